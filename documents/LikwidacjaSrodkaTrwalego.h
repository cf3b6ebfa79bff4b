#pragma once
// The window of the document "LT": the liquidation or the sale of one asset in use. Shows the asset's data
// and values read-only and takes the document number and date, the liquidation date, its basis and whether
// the asset is sold. Saving marks the asset liquidated (DATA_LIK, PODSTAWA, SPRZEDAZ) and appends one "LT"
// record to DOKUMENT carrying the net value left after the write-off of the liquidation month.
//
// KsiegujMenu and Ksieguj prepare the ledger entry of the undepreciated value in orvik's editor, from what
// the window shows or, without a window, from the current "LT" record of the current work area (the
// document list). They write nothing to the module's tables; the entry is a cost proposed in column 13.
// A value below half a grosz, a document dated in another year and, unless the user confirms it, a
// document the year's ledger already holds are not posted.
#include <string>

#include "documents/NowyDokumentSrodkowTrwalych.h"
#include "suite/runtime/Data.h"

class PoleDanychSrodkaTrwalego;
class PoleNumeruDokumentuSrodkaTrwalego;
class PoleWartosciSrodkaTrwalego;

namespace velmor {
class Kontrolka;
class PoleDaty;
class KontrolkaWartosci;
}  // namespace velmor

class LikwidacjaSrodkaTrwalego : public NowyDokumentSrodkowTrwalych {
public:
    static constexpr const char* Tytul = "LT - likwidacja lub zbycie środka trwałego";

    static constexpr const char* TekstInnegoRoku = "Dokument może dotyczyć tylko obecnego roku księgowego ";
    static constexpr const char* TekstPrzedPrzyjeciem =
        "Data likwidacji lub zbycia nie może być wcześniejsza niż data przyjęcia do użytkowania";
    static constexpr const char* TekstOstatniejAmortyzacji = "Ostatnia amortyzacja środków trwałych była w miesiącu ";
    static constexpr const char* TekstNastepnegoMiesiaca =
        ". Środek trwały może zostać zlikwidowany w następnym miesiącu.";
    static constexpr const char* TekstBrakuPodstawy = "Pole podstawy likwidacji środka trwałego nie zostało wypełnione";

    static constexpr const char* TekstKsieguj = "Księguj";
    static constexpr int IkonaKsieguj = 10;
    static constexpr int PomocKsieguj = 1669;
    static constexpr const char* PozycjaBezDowodu = "Księguj &bez DW";
    static constexpr const char* PozycjaZDowodem = "Księguj &z DW";

    static constexpr const char* TekstRyczaltu =
        "Nie można zaksięgować niezamortyzowanej wartości ŚT rozliczając się według ewidencji przychodów";
    static constexpr const char* TekstZerowejWartosci =
        "Nie można zaksięgować niezamortyzowanej wartości ŚT, gdyż wartość ta jest równa zeru.";
    static constexpr const char* TytulEdytora = "Księgowanie Niezamortyzowanej Wartości Środka Trwałego";
    static constexpr const char* OpisWpisu = "Niezamortyzowana wartość ŚT";
    static constexpr const char* PrzedrostekNumeru = "Dokument LT ";

    LikwidacjaSrodkaTrwalego() = default;

    static void initClass();

    // The title, the register's SRODKI work area, the asset's record number and the register's browse.
    LikwidacjaSrodkaTrwalego& init(const std::string& cTytul, int nWorkSpace, int nRekord,
                                   velmor::ProstaPrzegladarka* oZrodlo);

    velmor::OknoEdycji& TworzPola() override;
    bool PolaWypelnione() override;
    velmor::OknoEdycji& WypelnijPola() override;
    // Marks the asset liquidated and appends the "LT" record, both under the asset's lock.
    velmor::OknoEdycji& ZapiszZmiany() override;
    // A new document: always something to save.
    bool SaZmiany() override;

    // The menu of the two postings at the pressed button; the chosen one runs before it returns.
    static void KsiegujMenu(velmor::Kontrolka& oPrzycisk, LikwidacjaSrodkaTrwalego* oOkno = nullptr);
    // The ledger entry of the undepreciated value, with an internal voucher when lDowod is true. With a
    // window: from what it shows, WorkSpace on the asset; without: from the current DOKUMENT record of
    // the current work area. False only when refused under Ryczalt. The current work area stays current.
    static bool Ksieguj(bool lDowod = false, LikwidacjaSrodkaTrwalego* oOkno = nullptr);

private:
    // The undepreciated value of a passenger car whose write-offs are partly not a cost: the part of
    // its limit not yet written off, from the current SRODKI record; any other asset keeps nWartosc.
    static double regulaSamochodu(double nWartosc, double nUmorzenie, bool lSprzedaz);

    PoleNumeruDokumentuSrodkaTrwalego& numer() const;
    PoleDanychSrodkaTrwalego& dane() const;
    PoleWartosciSrodkaTrwalego& wartosci() const;
    velmor::PoleDaty& data(int nSlot) const;
    velmor::KontrolkaWartosci& wartosc(int nSlot) const;

    // DATA_PRZ of the asset, read when the window is filled.
    runtime::Data dDataPrzekazaniaDoUzytkowania;
};
