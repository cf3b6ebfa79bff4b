#pragma once
// The classification symbol of an asset (GR_RODZ): a framed four-character text with a picture button
// at its right edge. The button, Up and Down open the classification list; a chosen code replaces the
// text and, while a rate control is linked, its yearly rate goes into that control with a passing hint.
// The owner labels, fills, reads back and validates it; the field checks no typed code.
#include <optional>
#include <string>
#include <utility>

#include "suite/velmor/PoleNieedytowane.h"

namespace velmor {
class PrzyciskGraficzny;
}
class PoleKstInner;

class PoleKst : public velmor::PoleNieedytowane {
public:
    PoleKst(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar);

    // The frame with the help link, then the text, then the button.
    PoleKst& create(std::optional<velmor::Pomoc> pomoc = std::nullopt) override;

    // The value is the text: the code padded with blanks to four characters.
    PoleKst& UstawDana(const runtime::Value& wartosc, std::optional<bool> zDanych = std::nullopt) override;
    runtime::Value PobierzDana() const override;
    std::string getData() const;
    PoleKst& setData(const runtime::Value& wartosc);
    std::string editBuffer() const;
    std::pair<int, int> queryMarked() const;
    PoleKst& setMarked(std::pair<int, int> zaznaczenie);

    // The frame looks focused and the keyboard focus goes into the text.
    void setInputFocus() override;
    // Resizing refits the text and keeps the button at the right edge; moving carries both along.
    PoleKst& setSize(std::optional<velmor::Rozmiar> rozmiar, bool odswiez = true) override;
    PoleKst& setPos(velmor::Punkt pozycja, bool odswiez = true) override;
    PoleKst& setPosAndSize(velmor::Punkt pozycja, std::optional<velmor::Rozmiar> rozmiar, bool odswiez = true) override;
    // The button, the text, then the frame.
    PoleKst& enable() override;
    PoleKst& disable() override;
    void destroy() override;

    // The classification list opened on the code shown.
    PoleKst& wybierz();
    // Up and Down open the list; any other key goes to the frame's own handling.
    void keyboard(int nKey) override;

    // The rate control that receives the rate of a chosen code; none: a choice changes only the code.
    velmor::KontrolkaWartosci* oPoleStawkiAmortyzacji = nullptr;

private:
    void dopasujWnetrze(velmor::Rozmiar rozmiar, bool odswiez);

    PoleKstInner* oInner;
    velmor::PrzyciskGraficzny* oPrzycisk = nullptr;
};
