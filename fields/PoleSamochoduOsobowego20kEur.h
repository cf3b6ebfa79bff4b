#pragma once
// The passenger-car limit (slot 37 of the asset windows): a tick box for a passenger car above
// 20 000 EUR and, while it is ticked, the EUR rate of the day of acceptance, the limit in PLN at that
// rate and the largest monthly write-off that counts as a cost, computed from the value panel's rate,
// coefficient and season. Stored in SAMOCHOD, KURS, TABELA, TABELA_D, WARTOSC and MIES_OAS of the
// current record.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "fields/PoleSezonowosci.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Value.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleKursu.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/XbpStaticScalable.h"

class PoleSamochoduOsobowego20kEur : public velmor::XbpStaticScalable {
public:
    static constexpr double LimitEur = 20000;

    // Neither the field nor its parent clips the children: the two-line caption reaches below the field.
    PoleSamochoduOsobowego20kEur(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar);

    static void initClass();

    // The links oData, oStawkaAmortyzacji, oWspolczynnik and oSezonowosc are set before: the rate
    // control takes oData, and the closing zmianaCzy already recomputes.
    PoleSamochoduOsobowego20kEur& create(std::optional<velmor::Pomoc> pomoc = std::nullopt) override;
    // The four controls first, then the container; the base's result.
    velmor::Kontrolka& disable() override;
    velmor::Kontrolka& enable() override;

    // The tick, the rate, the rate table's identifier and date, the limit and the maximum; each NIL is
    // taken from the current record. Then zmianaCzy without fetching: an enabled field recomputes from
    // the loaded rate, a disabled one shows the values as loaded.
    PoleSamochoduOsobowego20kEur& ustawDana(const runtime::Value& lCzy = runtime::Value(),
                                            const runtime::Value& nKurs = runtime::Value(),
                                            const runtime::Value& cTabela = runtime::Value(),
                                            const runtime::Value& dTabela = runtime::Value(),
                                            const runtime::Value& nWartosc = runtime::Value(),
                                            const runtime::Value& nMiesiecznyOdpisMax = runtime::Value());
    PoleSamochoduOsobowego20kEur& UstawDana(const runtime::Value& lCzy = runtime::Value(),
                                            const runtime::Value& nKurs = runtime::Value(),
                                            const runtime::Value& cTabela = runtime::Value(),
                                            const runtime::Value& dTabela = runtime::Value(),
                                            const runtime::Value& nWartosc = runtime::Value(),
                                            const runtime::Value& nMiesiecznyOdpisMax = runtime::Value()) {
        return ustawDana(lCzy, nKurs, cTabela, dTabela, nWartosc, nMiesiecznyOdpisMax);
    }
    void wypelnij();
    bool saZmiany() const;
    // Into the current record; the window has selected the table and holds the lock.
    PoleSamochoduOsobowego20kEur& zapiszZmiany();
    // The field has no rule of its own.
    bool waliduj() const { return true; }

    // The tick box's handler: in an enabled field a ticked box fetches the rate of oData's day (unless
    // lPobierz is false) and enables the rate, an unticked one sets the rate to 0; both recompute. In a
    // disabled field only what is shown follows the box.
    PoleSamochoduOsobowego20kEur& zmianaCzy(std::optional<bool> lPobierz = std::nullopt);
    PoleSamochoduOsobowego20kEur& zmianaKursu();
    // The limit and the maximum from the rate, then bZmianaMiesiecznegoOdpisu; nothing while disabled.
    PoleSamochoduOsobowego20kEur& oblicz();
    PoleSamochoduOsobowego20kEur& Oblicz() { return oblicz(); }

    bool czy() const;
    double kurs() const;
    std::string tabela() const;
    runtime::Data tabelaZDnia() const;
    double wartosc() const;
    double miesiecznyOdpisMax() const;

    // Set by the window before create.
    velmor::KontrolkaWartosci* oData = nullptr;              // the date of acceptance for use
    velmor::KontrolkaWartosci* oStawkaAmortyzacji = nullptr;  // the panel's yearly rate, percent
    velmor::KontrolkaWartosci* oWspolczynnik = nullptr;       // the panel's coefficient
    PoleSezonowosci* oSezonowosc = nullptr;
    // Set by the window after create; run after every recomputation.
    std::function<void()> bZmianaMiesiecznegoOdpisu;

protected:
    velmor::PoleZaznaczenia* oCzy = nullptr;
    velmor::PoleKursu* oKurs = nullptr;
    velmor::PoleZlotowki* oWartosc = nullptr;
    velmor::PoleZlotowki* oMiesiecznyOdpisMax = nullptr;
    std::array<velmor::Napis*, 3> aNapis{};

private:
    // Shows or hides the rate, the limit, the maximum and the labels.
    void pokaz(bool lPokaz);
};
