#pragma once
// The window of the document "PK": a correction of one asset's value, accumulated depreciation or
// monthly write-off. Shows the asset's data and values read-only and takes the document number and date
// and three signed corrections. Saving appends one "PK" record to DOKUMENT (the asset itself is not
// changed: the monthly computation settles the document) and refreshes the register it was opened from.
#include <string>

#include "documents/NowyDokumentSrodkowTrwalych.h"

class PoleDanychSrodkaTrwalego;
class PoleNumeruDokumentuSrodkaTrwalego;
class PoleWartosciSrodkaTrwalego;

class KorektaWartosciSrodkaTrwalego : public NowyDokumentSrodkowTrwalych {
public:
    static constexpr const char* Tytul = "PK - korekta wartości";

    static constexpr const char* TekstInnegoRoku = "Dokument może dotyczyć tylko obecnego roku księgowego ";
    static constexpr const char* TekstBrakuKorekty = "Przynajmniej jedno z pól wartości korekty musi zostać wypełnione";
    static constexpr const char* TekstUjemnejWartosci =
        "Korekta wartości inwentarzowej nie może powodować zmiany wartości inwentarzowej na ujemną";
    static constexpr const char* TekstUjemnegoUmorzenia =
        "Korekta wartości umorzenia nie może powodować zmiany wartości umorzenia na ujemną";

    KorektaWartosciSrodkaTrwalego() = default;

    static void initClass();

    // The title, the register's SRODKI work area, the asset's record number and the register's browse.
    KorektaWartosciSrodkaTrwalego& init(const std::string& cTytul, int nWorkSpace, int nRekord,
                                        velmor::ProstaPrzegladarka* oZrodlo);

    velmor::OknoEdycji& TworzPola() override;
    velmor::OknoEdycji& WypelnijPola() override;
    // A new document: always something to save.
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    // Appends the "PK" record under the asset's lock, then refreshes the register.
    velmor::OknoEdycji& ZapiszZmiany() override;

private:
    PoleNumeruDokumentuSrodkaTrwalego& numer() const;
    PoleDanychSrodkaTrwalego& dane() const;
    PoleWartosciSrodkaTrwalego& wartosci() const;
    double kwota(int nSlot) const;
    void odswiezRejestr() const;
};
