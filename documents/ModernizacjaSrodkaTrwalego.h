#pragma once
// The window of the document "MT": a modernisation that raises an asset's value or, with a negative
// amount, the detachment of a part that lowers it. Shows the asset's data and values read-only and takes
// the document number and date and the signed amount. Saving appends one "MT" record to DOKUMENT; the
// asset itself is not changed (the amount reaches its initial value through the documents).
#include <string>

#include "documents/NowyDokumentSrodkowTrwalych.h"

class PoleDanychSrodkaTrwalego;
class PoleNumeruDokumentuSrodkaTrwalego;
class PoleWartosciSrodkaTrwalego;

class ModernizacjaSrodkaTrwalego : public NowyDokumentSrodkowTrwalych {
public:
    static constexpr const char* Tytul = "MT - modernizacja środka trwałego";

    static constexpr const char* TekstInnegoRoku = "Dokument może dotyczyć tylko obecnego roku księgowego ";
    static constexpr const char* TekstBrakuWartosci =
        "Pole wartości modernizacji środka trwałego nie zostało wypełnione";
    static constexpr const char* PytanieUjemnejWartosci =
        "Wartość modernizacji (odłączenia) nie powinna powodować zmiany wartości inwentarzowej na ujemną. Czy mimo "
        "to wprowadzić dokument?";

    ModernizacjaSrodkaTrwalego() = default;

    static void initClass();

    // The title, the register's SRODKI work area, the asset's record number and the register's browse.
    ModernizacjaSrodkaTrwalego& init(const std::string& cTytul, int nWorkSpace, int nRekord,
                                     velmor::ProstaPrzegladarka* oZrodlo);

    velmor::OknoEdycji& TworzPola() override;
    velmor::OknoEdycji& WypelnijPola() override;
    // A new document: always something to save.
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    // Appends the "MT" record under the asset's lock.
    velmor::OknoEdycji& ZapiszZmiany() override;

private:
    PoleNumeruDokumentuSrodkaTrwalego& numer() const;
    PoleDanychSrodkaTrwalego& dane() const;
    PoleWartosciSrodkaTrwalego& wartosci() const;
    double kwota() const;
};
