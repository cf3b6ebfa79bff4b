#pragma once
// The window of the documents that bring an asset into the register: "OT" (acceptance of a purchased
// asset into use, the default) and "BO" (an asset of the opening balance). The only window in which a new
// asset is entered; it also re-edits an asset whose own document is still open to changes. Shows the
// whole asset card with the document's symbol, number and date and the purchase document's number and
// date; the save writes the asset record and the asset's own DOKUMENT record and, for an "OT", offers
// the ledger entry of the purchase.
#include <optional>
#include <string>

#include "documents/NowyDokumentSrodkowTrwalych.h"

class PoleDanychSrodkaTrwalego;
class PoleKup;
class PoleNumeruDokumentuSrodkaTrwalego;
class PoleSamochoduOsobowego20kEur;
class PoleWDniuPrzekazania;
class PoleWartosciSrodkaTrwalego;
namespace velmor {
class PoleDaty;
class PoleTekstowe;
}  // namespace velmor

class ZakupSrodkaTrwalego : public NowyDokumentSrodkowTrwalych {
public:
    static constexpr const char* TekstRokDokumentu = "Dokument może dotyczyć tylko obecnego roku księgowego ";
    static constexpr const char* TekstBrakNumeruZakupu = "Pole numeru dokumentu nabycia nie zostało wypełnione";
    static constexpr const char* TekstPrzyjeciePrzedNabyciem =
        "Data przyjęcia do użytkowania nie może być wcześniejsza niż data nabycia środka trwałego";
    static constexpr const char* TekstNabyciePoDokumencie = "Data nabycia nie może być większa od daty dokumentu";
    static constexpr const char* TekstBOPrzyjeciePoDokumencie =
        "Dla dokumentu BO data przyjęcia do użytkowania nie może być większa od daty dokumentu";
    static constexpr const char* TekstBOMiesiacNabycia =
        "Dla dokumentu BO miesiąc nabycia musi być mniejszy od miesiąca dokumentu. W przeciwnym wypadku Środek "
        "trwały należy przyjąć dokumentem OT";
    static constexpr const char* TekstBOMiesiacPrzyjecia =
        "Dla dokumentu BO miesiąc przekazania do użytkowania musi być mniejszy od miesiąca dokumentu. W przeciwnym "
        "wypadku Środek trwały należy przyjąć dokumentem OT";
    static constexpr const char* TekstOstatniaAmortyzacja = "Ostatnia amortyzacja Środków Trwałych była w miesiącu ";
    static constexpr const char* TekstNastepnyMiesiac =
        ". Środek trwały może zostać przyjęty do użytkowania w następnym miesiącu";
    static constexpr const char* PytaniePrzyjeciePoMiesiacuDokumentu =
        "Miesiąc przyjęcia do użytkowania nie powinien być większy niż miesiąc dokumentu. Czy chcesz mimo to "
        "wprowadzić taką datę?";
    static constexpr const char* TekstBrakDokumentu = "Nie można poprawić dokumentu Środków Trwałych";
    static constexpr const char* PytanieKsiegowanie = "Czy chcesz teraz zaksięgować zakup środka trwałego?";

    ZakupSrodkaTrwalego() = default;

    static void initClass();

    // The title, the work area of SRODKI, the asset's record number (0 for a new asset), the register's
    // browse and the document symbol ("OT" when absent); the first four go to the base.
    ZakupSrodkaTrwalego& init(const std::string& cTytul, int nWorkSpace, int nRekord,
                              velmor::ProstaPrzegladarka* oZrodlo, std::optional<std::string> cDokument = std::nullopt);

    velmor::OknoEdycji& TworzPola() override;
    bool SaZmiany() override;
    velmor::OknoEdycji& ZapiszZmiany() override;
    bool PolaWypelnione() override;
    velmor::OknoEdycji& WypelnijPola() override;

private:
    velmor::PoleTekstowe& poleSymbolu() const;
    PoleNumeruDokumentuSrodkaTrwalego& poleNumeru() const;
    velmor::PoleDaty& poleDaty(int nSlot) const;
    velmor::PoleTekstowe& poleNumeruZakupu() const;
    PoleDanychSrodkaTrwalego& poleDanych() const;
    PoleWartosciSrodkaTrwalego& poleWartosci() const;
    PoleWDniuPrzekazania& poleWDniu() const;
    PoleSamochoduOsobowego20kEur& poleSamochodu() const;
    PoleKup& poleKup() const;

    runtime::Data data(int nSlot) const;
    // The month key "YYYYMM" from the year and month parts of a date field.
    std::string kluczMiesiaca(int nSlot) const;
    // The "OT" and "BO" rules after the common ones.
    bool regulyBO();
    bool regulyOT();
    // Writes the asset's own DOKUMENT record into the selected, locked record.
    void zapiszDokument();
    void odswiezRejestr() const;
    void zaproponujKsiegowanie() const;
};
