#pragma once
// The tax-deductible share of the write-off (slot 42 of the asset windows): a tick box "Niepełny odpis
// do KUP" and, while it is ticked, the share as a percentage, as the largest total (that percentage of
// the initial value) and as a monthly amount (that percentage of the cost-relevant monthly write-off);
// editing one of the three recomputes the other two. Stored in KUP, KUP_PROC, KUP_CALK and KUP_KWOTA
// of the current record.
#include <functional>
#include <optional>
#include <vector>

#include "suite/runtime/Value.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/XbpStaticScalable.h"

class PoleKup : public velmor::XbpStaticScalable {
public:
    PoleKup(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar);

    static void initClass();

    // The six controls, then zmianaCzy: an unticked box leaves the three amounts 0, hidden.
    PoleKup& create(std::optional<velmor::Pomoc> pomoc = std::nullopt) override;
    // The box, the monthly amount and the percentage, then the container; the total keeps the state the
    // tick-box handling gave it, and zmianaCzy is not run.
    PoleKup& disable() override;
    PoleKup& enable() override;

    // The tick, the monthly amount, the percentage and the total; each NIL is taken from the current
    // record first. The box is set and zmianaCzy run before the three values, so that they are what
    // is shown at the end (not clamped).
    PoleKup& ustawDana(const runtime::Value& lKup = runtime::Value(), const runtime::Value& nKwota = runtime::Value(),
                       const runtime::Value& nProcent = runtime::Value(),
                       const runtime::Value& nKwotaCalkowita = runtime::Value());
    PoleKup& UstawDana(const runtime::Value& lKup = runtime::Value(), const runtime::Value& nKwota = runtime::Value(),
                       const runtime::Value& nProcent = runtime::Value(),
                       const runtime::Value& nKwotaCalkowita = runtime::Value()) {
        return ustawDana(lKup, nKwota, nProcent, nKwotaCalkowita);
    }
    PoleKup& wypelnij();
    bool saZmiany() const;
    // Into the current record; the window has selected the table and holds the lock.
    PoleKup& zapiszZmiany();
    // Tested only while the box is ticked, whether or not the field is enabled.
    bool waliduj();

    // The handlers of the box and of the three amounts.
    PoleKup& zmianaCzy();
    PoleKup& zmianaProcent();
    PoleKup& zmianaKwoty();
    PoleKup& zmianaKwotyCalkowitej();
    // The window's reference amounts changed: the total and the monthly amount follow the percentage,
    // also while the field is disabled.
    PoleKup& oblicz();
    PoleKup& Oblicz() { return oblicz(); }

    bool czyKup() const;
    double kwota() const;
    double kwotaCalkowita() const;
    double procent() const;

    velmor::PoleZaznaczenia* oCzyKup = nullptr;
    velmor::PoleZlotowki* oKwota = nullptr;
    velmor::PoleZlotowki* oKwotaCalkowita = nullptr;
    velmor::PoleZlotowki* oProcent = nullptr;
    // "Maksymalnie" and "Miesięcznie".
    std::vector<velmor::Napis*> aNapis;

    // Set by the window before create: the cost-relevant monthly write-off and the initial value.
    std::function<double()> bMiesiecznyOdpis;
    std::function<double()> bWartoscPoczatkowa;

private:
    // The result of bMiesiecznyOdpis, 0 without it; read anew at every use.
    double miesiecznyOdpis() const;
    void pokazKwoty(bool lPokaz);
};
