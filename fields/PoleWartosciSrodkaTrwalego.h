#pragma once
// The values and depreciation of an asset (slot 10 of the asset windows): initial value, accumulated
// depreciation, net value, method, rate, coefficient, seasonality, monthly and yearly write-off and the
// first month of depreciation. Every change of an input recomputes the write-offs and the start months
// (Oblicz). Fills from, compares with and writes into the current SRODKI record; copies three amounts
// into a new DOKUMENT record; checks the values of a new asset ("OT", "BO").
//
// The window sets Typ, Tryb and the callbacks bDataDokumentu, bDataPrzekazaniaDoUzytkowania and
// bWDniuPrzekazania before create, bZmianaMiesiecznegoOdpisu after it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "suite/runtime/Data.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/XbpStaticScalable.h"

class PoleTypuAmortyzacji;
class PoleSezonowosci;
class PoleWDniuPrzekazania;

class PoleWartosciSrodkaTrwalego : public velmor::XbpStaticScalable {
public:
    PoleWartosciSrodkaTrwalego(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar);

    static void initClass();

    // The container, then the labels and controls row by row from the top. Gives nothing: the window
    // keeps the panel from new.
    void create();
    void wymagane();
    // From the current record; runs no change callback and does not recompute.
    void wypelnij();
    bool saZmiany() const;
    // Into the current record; the window holds its lock.
    void zapiszZmiany();
    // WART_POCZ, WART_INWEN and UMORZENIE of the current DOKUMENT record.
    PoleWartosciSrodkaTrwalego& zapiszZmianyDoDokumentu();
    // The first rule that fails is told to the user; the result is false.
    bool waliduj();
    // The controls first (not the net value), then the container.
    PoleWartosciSrodkaTrwalego& enable() override;
    PoleWartosciSrodkaTrwalego& disable() override;

    // The net value, the monthly write-off of the method, the yearly write-off and the start months.
    PoleWartosciSrodkaTrwalego& Oblicz();
    PoleWartosciSrodkaTrwalego& oblicz() { return Oblicz(); }
    // An opening balance dated in January switches a declining-balance asset to straight line when that
    // gives at least as much; dated in another month its monthly write-off is typed by the user.
    PoleWartosciSrodkaTrwalego& AktualizujBO();
    PoleWartosciSrodkaTrwalego& AktualizujRocznyOdpis();
    // Rebuilds the list of months in which depreciation may start; nothing while the list is disabled.
    PoleWartosciSrodkaTrwalego& AktualizujMiesiacAmortyzacji();
    PoleWartosciSrodkaTrwalego& AktualizujRodzajAmortyzacji();
    // "Brak" and "Jednorazowa" fix the rate and the coefficient (0 and 0, 100 and 1), which the user then
    // cannot edit; the write-offs shown are left as they are.
    PoleWartosciSrodkaTrwalego& AktualizujStawke();
    // The chosen start month as a key "YYYYMM", or "". Until the list is rebuilt after filling, the
    // stored month it shows, while the dates still allow it.
    std::string miesiacAmortyzacji() const;
    // The caption of a month; a month above 12 is January of the next year, 0 or less gives "".
    static std::string Miesiac(int nMiesiac, int nRok);

    runtime::Data dataDokumentu() const;
    runtime::Data dataPrzeakazaniaDoUzytkowania() const;
    // The method code 0 to 3.
    int TypAmortyzacji() const;
    // A number is shown as the initial value (nothing recomputed); gives the value shown.
    double wartoscPoczatkowa(std::optional<double> nWartosc = std::nullopt);

    velmor::PoleZlotowki* oWartoscPoczatkowa = nullptr;
    velmor::PoleZlotowki* oWartoscDotychczasowegoUmozenia = nullptr;
    velmor::PoleZlotowki* oWartoscInwentarzowa = nullptr;
    PoleTypuAmortyzacji* oRodzajAmortyzacji = nullptr;
    velmor::PoleZlotowki* oStawkaAmortyzacji = nullptr;
    velmor::PoleLiczby* oWspolczynnik = nullptr;
    velmor::PoleZlotowki* oMiesiecznyOdpis = nullptr;
    velmor::PoleZlotowki* oRocznyOdpis = nullptr;
    PoleSezonowosci* oSezonowosc = nullptr;
    velmor::PoleZwijane* oMiesiacRozpoczeciaAmortyzacji = nullptr;
    std::function<runtime::Data()> bDataDokumentu;
    std::function<runtime::Data()> bDataPrzekazaniaDoUzytkowania;
    // The window's day-of-acceptance field, or none.
    std::function<PoleWDniuPrzekazania*()> bWDniuPrzekazania;
    // "BO", "OT", "MT", "LT" or "PK".
    std::string Typ;
    // 0 the document windows, 1 the card edit window, 2 the card view window.
    int Tryb = 0;
    // Told after the panel changed the monthly write-off.
    std::function<void()> bZmianaMiesiecznegoOdpisu;

private:
    // The toolkit's create builds the whole panel as well.
    XbpStaticScalable& create(std::optional<velmor::Pomoc> pomoc) override;
    // Shows a new monthly write-off and tells bZmianaMiesiecznegoOdpisu; an unchanged one does nothing.
    void ustawMiesiecznyOdpis(double nOdpis);
    void ustawWartoscInwentarzowa();
    // The depreciation base of a new asset: its whole initial value. The accumulated depreciation of an
    // opening balance is written off from it month by month, never taken off it beforehand.
    double podstawaAmortyzacji() const;
    bool typDokumentuPrzyjecia() const;
    // The divisor of a yearly amount.
    int miesiace() const;
    static double liczba(const velmor::KontrolkaWartosci* k);

    struct MiesiacRoku {
        int nMiesiac;  // above 12: January of the next year
        int nRok;
    };
    // The months the start-month list offers now, in its order.
    std::vector<MiesiacRoku> miesiaceDoWyboru() const;
    // The stored start month is one that the list would offer now (always so on a card).
    bool miesiacZRekorduAktualny() const;
    // The 1-based position of the stored start month among those months; 0 when it is not there.
    int pozycjaZapisanego(const std::vector<MiesiacRoku>& aMiesiace) const;

    // The start month that wypelnij put in the list; gone once the list is rebuilt.
    std::optional<std::string> miesiacZRekordu_;
};
