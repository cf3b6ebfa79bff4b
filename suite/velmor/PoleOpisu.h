#pragma once
// A memo: text of several lines, kept with CR LF between them as memo fields hold it. Lines wrap at
// the field's width unless horizScroll is set.
#include <memory>
#include <optional>
#include <string>

#include "suite/velmor/KontrolkaWartosci.h"

namespace velmor {

class PoleOpisu : public KontrolkaWartosci {
public:
    PoleOpisu(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar);
    ~PoleOpisu() override;

    PoleOpisu& create(std::optional<Pomoc> pomoc = std::nullopt) override;
    // A text; NIL empties the memo. CR LF, a lone CR or LF break lines.
    PoleOpisu& UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych = std::nullopt) override;
    runtime::Value PobierzDana() const override;
    // Of a text the user changed: a character code page 852 lacks.
    std::optional<std::string> bladWartosci() const override;
    PoleOpisu& setData(const runtime::Value& wartosc);
    std::string getData() const;

    bool horizScroll(std::optional<bool> l = std::nullopt);

private:
    struct Stan;
    std::unique_ptr<Stan> stan_;
};

}  // namespace velmor
