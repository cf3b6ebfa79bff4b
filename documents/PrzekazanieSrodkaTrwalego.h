#pragma once
// The window of the document "PT": the asset in use moves to a new place of use from a given date, on a
// given basis. The save writes the new place into the asset's SRODKI record and appends one "PT" record
// to DOKUMENT with the date of the change, the old and the new place and the basis, beside the document
// number, date and the asset snapshot. The change must fall after the last month the monthly run has
// computed. The window never edits an existing record.
#include <string>

#include "documents/NowyDokumentSrodkowTrwalych.h"

class PrzekazanieSrodkaTrwalego : public NowyDokumentSrodkowTrwalych {
public:
    static constexpr const char* Symbol = "PT";
    // The register's title of the window, with the name its menu entry gives the document.
    static constexpr const char* Tytul = "PT - przeniesienie środka trwałego (zmiana miejsca użytkowania)";

    static constexpr const char* TekstRokDokumentu = "Dokument może dotyczyć tylko obecnego roku księgowego ";
    static constexpr const char* TekstOstatniaAmortyzacja =
        "Ostatnia amortyzacja środków trwałych była w miesiącu ";
    static constexpr const char* TekstNastepnyMiesiac =
        ". Środek trwały może zostać przeniesiony dopiero w następnym miesiącu.";
    static constexpr const char* TekstBrakPodstawy =
        "Pole podstawy przeniesienia środka trwałego nie zostało wypełnione";
    static constexpr const char* TekstBrakMiejsca =
        "Pole nowego miejsca użytkowania środka trwałego nie zostało wypełnione";

    PrzekazanieSrodkaTrwalego() = default;

    // The controls of the document and the print button.
    velmor::OknoEdycji& TworzPola() override;
    // Valid when the number, the document's year, the month of the change, the basis and the new place
    // pass; an empty date is named by its field before its rule. The first failure is reported and
    // moves the focus.
    bool PolaWypelnione() override;
    // The document date in the accounting month, the asset's data and its place as the new one.
    velmor::OknoEdycji& WypelnijPola() override;
    // The new place into the asset and a new "PT" record into DOKUMENT, under the asset's lock; a
    // refused lock writes nothing, silently. The selected work area stays selected.
    velmor::OknoEdycji& ZapiszZmiany() override;
    // Always true.
    bool SaZmiany() override;

    // The title, the work area of SRODKI, the asset's record number and the register's browse.
    PrzekazanieSrodkaTrwalego& init(const std::string& cTytul, int nWorkSpace, int nRekord,
                                    velmor::ProstaPrzegladarka* oZrodlo);
};
