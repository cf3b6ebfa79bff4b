#pragma once
// The seasonality of the value panel (its oSezonowosc): a tick box "Amortyzacja sezonowa" and, while
// it is ticked, a chooser of the season's months. Its value has two kinds: "L" the tick, "C" the
// 12-character mask with "T" for a month of the season. It reads and writes no table itself.
#include <functional>
#include <optional>
#include <string_view>

#include "suite/runtime/Value.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PrzyciskMiesiecy.h"
#include "suite/velmor/XbpStaticScalable.h"

class PoleSezonowosci : public velmor::XbpStaticScalable {
public:
    PoleSezonowosci(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar);

    static void initClass();

    // Builds the chooser, hidden, and wires both controls to zmiana.
    PoleSezonowosci& create(std::optional<velmor::Pomoc> pomoc = std::nullopt) override;
    // The tick box and the chooser only; the container is not touched.
    PoleSezonowosci& disable() override;
    // The tick box, and the chooser only while the box is ticked; the container is not touched.
    PoleSezonowosci& enable() override;
    // Brings the chooser in line with the tick box after oZmieniona changed, then runs selected.
    void zmiana(const velmor::Kontrolka* oZmieniona);
    // A logical: the tick only. A mask: the tick (a mask not blank), the months, then zmiana. Anything
    // else: nothing.
    void ustawDana(const runtime::Value& wartosc);
    // "L" the tick, "C" the mask, any other kind NIL (compared exactly).
    runtime::Value pobierzDana(std::string_view cRodzaj = "L") const;
    // The divisor of a yearly amount: 12 unless the box is ticked, otherwise the number of chosen
    // months; 12 also for a ticked box without a month, so that nothing divides by 0.
    int liczbaMiesiecy() const;

    velmor::PoleZaznaczenia* oSezon = nullptr;
    velmor::PrzyciskMiesiecy* oMiesiace = nullptr;
    // Run after every change of the field; the panel recomputes there.
    std::function<void()> selected;

private:
    bool zaznaczone() const;
    int wybraneMiesiace() const;
};
