#pragma once
// The one-off write-offs of the day of acceptance (slot 30 of the asset windows): up to 2006 the 30 %
// box and the rate-times-three box, which exclude each other; from 2007 the 50 000 EUR box with the
// amount of its write-off. The accounting year decides the controls once, in create; a control the
// year does not offer stays null and its table field is left alone. Stored in TRZY, PROPORCJA,
// PIECDZIES and WART_50 of the current record.
#include <functional>
#include <optional>
#include <vector>

#include "suite/runtime/Value.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/XbpStaticScalable.h"

class PoleWDniuPrzekazania : public velmor::XbpStaticScalable {
public:
    PoleWDniuPrzekazania(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar);

    static void initClass();

    PoleWDniuPrzekazania& create(std::optional<velmor::Pomoc> pomoc = std::nullopt) override;
    // The sub-controls first, then the container.
    PoleWDniuPrzekazania& disable() override;
    PoleWDniuPrzekazania& enable() override;
    // The 30 % flag, the proportional flag, the 50 000 EUR flag and its amount; each NIL is taken from
    // the current record first. The amount and its label are then shown, and the amount enabled with
    // its box, exactly while the 50 000 EUR box is ticked; no handler runs and bZmiana is not called.
    PoleWDniuPrzekazania& ustawDana(const runtime::Value& lTrzy = runtime::Value(),
                                    const runtime::Value& lProporcja = runtime::Value(),
                                    const runtime::Value& lPiecdzies = runtime::Value(),
                                    const runtime::Value& nWart50 = runtime::Value());
    PoleWDniuPrzekazania& UstawDana(const runtime::Value& lTrzy = runtime::Value(),
                                    const runtime::Value& lProporcja = runtime::Value(),
                                    const runtime::Value& lPiecdzies = runtime::Value(),
                                    const runtime::Value& nWart50 = runtime::Value()) {
        return ustawDana(lTrzy, lProporcja, lPiecdzies, nWart50);
    }
    PoleWDniuPrzekazania& wypelnij();
    bool saZmiany() const;
    // Into the current record; the window has selected the table and holds the lock.
    PoleWDniuPrzekazania& zapiszZmiany();
    // A ticked 50 000 EUR box needs its amount; tested whether or not the field is enabled.
    bool waliduj();

    bool trzydziesciProcent() const;
    bool proporcja() const;
    bool piecdziesiatTysiecy() const;

    // Run when the user clicks the boxes.
    void zmianaTrzydziesciProcent();
    void zmianaProporcji();
    void zmianaPiecDziesiat();

    velmor::PoleZaznaczenia* oTrzydziesciProcent = nullptr;
    velmor::PoleZaznaczenia* oProporcja = nullptr;
    velmor::PoleZaznaczenia* oPiecdziesiatTysiecy = nullptr;
    velmor::Napis* oPiecdziesiatTysiecyWartoscNapis = nullptr;
    velmor::PoleZlotowki* oPiecdziesiatTysiecyWartosc = nullptr;
    // Run after every click on a box; the windows rebuild the value panel's start months there.
    std::function<void()> bZmiana;

private:
    // The amount and its label shown, and the amount enabled, while the box is ticked.
    void pokazKwote(bool lPokaz);
    // The controls that enable and disable switch, in their order, those the year offers.
    std::vector<velmor::Kontrolka*> przelaczane() const;
};
