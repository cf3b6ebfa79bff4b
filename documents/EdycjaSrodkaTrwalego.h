#pragma once
// The asset card edit window: corrects the SRODKI record of an asset that its own "OT" or "BO" window
// can no longer edit (written off in the accounting year, or carried in from an earlier year). It writes
// no document. The user may change the purchase document number, the descriptive asset data, only the
// day of the purchase date and of the date of acceptance, the rate, the coefficient and the seasonality
// (under the change rules of PolaWypelnione), and, while the asset has no write-off in the accounting
// year, the day-of-acceptance options, the passenger-car limit and the deductible share. A change of the
// symbol, the name, the purchase document number or a date reaches the asset's AMORTYZ and DOKUMENT
// records of the accounting year.
//
// The fields live in the slots of Pole (SlotyOknaEdycji.h); the class keeps nothing else.
#include <string>

#include "suite/velmor/OknoEdycji.h"

class PoleDanychSrodkaTrwalego;
class PoleWartosciSrodkaTrwalego;
class PoleWDniuPrzekazania;
class PoleSamochoduOsobowego20kEur;
class PoleKup;
namespace velmor {
class PoleDaty;
class PoleTekstowe;
}  // namespace velmor

class EdycjaSrodkaTrwalego : public velmor::OknoEdycji {
public:
    static constexpr const char* Tytul = "Edycja środka trwałego";

    static constexpr const char* TekstBrakNumeruZakupu = "Pole numeru dokumentu zakupu nie zostało wypełnione";
    static constexpr const char* TekstDataPrzyjecia =
        "Data przyjęcia do użytkowania nie może być mniejsza od daty nabycia";
    static constexpr const char* TekstZlaDataNabycia = "Data nabycia nie została prawidłowo wypełniona";
    static constexpr const char* TekstZlaDataPrzyjecia =
        "Data przyjęcia do użytkowania nie została prawidłowo wypełniona";
    static constexpr const char* TekstNumerInwentarzowy =
        "Nie można zmienić numeru inwentarzowego środka trwałego, dla którego wprowadzono dokumenty lub naliczono "
        "amortyzację";

    static constexpr const char* TekstStawkaNaliczona =
        "Naliczono już amortyzację. Korektę stawki amortyzacyjnej można dokonać na początku przyszłego roku "
        "podatkowego";
    static constexpr const char* TekstStawkaBrak =
        "Nie można zmienić stawki amortyzacyjnej środka trwałego, który nie podlega amortyzacji";
    static constexpr const char* TekstStawkaJednorazowa =
        "Dla amortyzacji jednorazowej nie można zmienić stawki amortyzacyjnej";
    static constexpr const char* TekstSezonNaliczona =
        "Naliczono już amortyzację. Zmianę amortyzacji sezonowej można dokonać na początku przyszłego roku "
        "podatkowego";
    static constexpr const char* TekstSezonBrak =
        "Nie można zmienić sezonowości środka trwałego, który nie podlega amortyzacji";
    static constexpr const char* TekstSezonJednorazowa =
        "Dla amortyzacji jednorazowej nie można zmienić amortyzacji sezonowej";
    static constexpr const char* TekstWspolczynnikBrak =
        "Nie można zmienić współczynnika przeliczeniowego dla środka trwałego, który nie podlega amortyzacji";
    static constexpr const char* TekstWspolczynnikGrudzien =
        "Naliczono już amortyzację na miesiąc grudzień. Korektę współczynnika przeliczeniowego można dokonać na "
        "początku przyszłego roku podatkowego";
    static constexpr const char* TekstWspolczynnikDegresywna =
        "Dla tego środka trwałego była już naliczana amortyzacja. Korektę współczynnika przeliczeniowego można "
        "dokonać na początku roku podatkowego";
    static constexpr const char* TekstWspolczynnikJednorazowa =
        "Dla amortyzacji jednorazowej nie można zmienić współczynnika przeliczeniowego";

    EdycjaSrodkaTrwalego() = default;

    // The controls in their slots, linked; the window's settings.
    velmor::OknoEdycji& TworzPola() override;
    // Something shown differs from the asset's record.
    bool SaZmiany() override;
    // The record rewritten under its lock, the copies in AMORTYZ and DOKUMENT following; a refused lock
    // writes nothing. The current area is the same afterwards.
    velmor::OknoEdycji& ZapiszZmiany() override;
    // The entry rules, then the rules on changing the rate, the seasonality and the coefficient; the
    // first that fails has been told to the user.
    bool PolaWypelnione() override;
    // From the current record (WorkSpace's, the asset); a seasonal flag without a season is cleared in
    // the record first.
    velmor::OknoEdycji& WypelnijPola() override;

    // The value panel's monthly write-off, no more than the passenger car's largest one while its box is
    // ticked.
    double miesiecznyOdpis() const;

    // The title, the work area of SRODKI, the asset's record number and the register's browse.
    EdycjaSrodkaTrwalego& init(const std::string& cTytul, int nWorkSpace, int nRekord,
                               velmor::ProstaPrzegladarka* oZrodlo);

protected:
    // The fields of the slots, as the window put them there.
    velmor::PoleTekstowe& numerZakupu() const;
    velmor::PoleDaty& dataZakupu() const;
    velmor::PoleDaty& dataPrzekazania() const;
    PoleDanychSrodkaTrwalego& daneSrodka() const;
    PoleWartosciSrodkaTrwalego& wartosci() const;
    PoleWDniuPrzekazania& wDniuPrzekazania() const;
    PoleSamochoduOsobowego20kEur& samochod() const;
    PoleKup& kup() const;

private:
    bool zmianyWartosciDozwolone();
};
