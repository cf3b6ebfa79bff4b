#pragma once
// A text field of a given length. PobierzDana gives the text padded with blanks to the length; the
// user cannot type beyond the length, nor a character that code page 852 cannot hold (told at the
// field). A longer text set in code is shown whole, so nothing is cut.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "suite/velmor/KontrolkaWartosci.h"

namespace velmor {

class PoleTekstowe : public KontrolkaWartosci {
public:
    static constexpr int DoLewej = 0;
    static constexpr int DoSrodka = 1;
    static constexpr int DoPrawej = 2;

    // No length: any length, no padding.
    PoleTekstowe(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar,
                 std::optional<int> dlugosc = std::nullopt);
    ~PoleTekstowe() override;

    PoleTekstowe& create(std::optional<Pomoc> pomoc = std::nullopt) override;
    // A text; NIL empties the field.
    PoleTekstowe& UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych = std::nullopt) override;
    runtime::Value PobierzDana() const override;
    // Of a text the user changed: a character code page 852 lacks, or more characters than the length.
    // A text set in code is the window's own and stays as it is.
    std::optional<std::string> bladWartosci() const override;

    bool brakWartosci() const;  // nothing but blanks
    std::string getData() const;  // as PobierzDana
    PoleTekstowe& setData(const runtime::Value& wartosc);  // as UstawDana
    std::string editBuffer() const;  // the text as it stands, unpadded
    // The marked characters, 1-based {first, past the last}; both the cursor's position when none.
    std::pair<int, int> queryMarked() const;
    PoleTekstowe& setMarked(std::pair<int, int> zaznaczenie);
    int bufferLength() const;  // the length, 0 for any

    bool border(std::optional<bool> l = std::nullopt);
    int align(std::optional<int> n = std::nullopt);

protected:
    // Characters the field accepts beyond code page 852's test; every one by default.
    virtual bool dozwolonyZnak(char32_t znak) const;

private:
    struct Stan;
    std::unique_ptr<Stan> stan_;
    friend struct Stan;
};

}  // namespace velmor
