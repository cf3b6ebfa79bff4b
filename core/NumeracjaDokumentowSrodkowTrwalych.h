#pragma once
// Serials of the numbering series of asset documents in the accounting year's DOKUMENT, read through
// its document-number order (5). Only records whose NUMER_DOKS is true belong to the series; a
// free-form number never makes a serial taken. Reads only and takes no lock; every call opens its own
// work area and leaves the caller's current, on the same record.
#include <optional>
#include <string>
#include <string_view>

#include "suite/runtime/Obiekt.h"

class NumeracjaDokumentowSrodkowTrwalych : public runtime::Obiekt {
public:
    static void initClass();
    NumeracjaDokumentowSrodkowTrwalych& init();

    // The first serial from the start (none: 1) upward that no numbered record of the series carries.
    static int pierwszyWolny(int rok, std::string_view symbol, int miesiac, std::optional<int> numer,
                             std::string_view trzeciCzlon);
    // The serial after the series' last numbered record, or 1 when there is none or when the serials
    // restart every month and that record lies in another month. The given serial plays no part.
    static int kolejnyWolny(int rok, std::string_view symbol, int miesiac, std::optional<int> numer,
                            std::string_view trzeciCzlon);
    // No numbered record of the series carries the serial.
    static bool wolny(int rok, std::string_view symbol, int miesiac, int numer, std::string_view trzeciCzlon);

private:
    static void ustaw(int rok, std::string_view symbol, int miesiac, std::optional<int> numer,
                      std::string_view trzeciCzlon);
    static void SetOrder();
    // The current record is numbered (belongs to the series).
    static bool Warunek();
    // The order-5 key of the class variables.
    static std::string Klucz();
    // The key every record of the series begins with.
    static std::string kluczSerii();
    static int numerRekordu();

    // The arguments of the last call.
    static int nRok;
    static std::string cSymbol;
    static int nMiesiac;
    static std::optional<int> nNumer;
    static std::string c3Czlon;
};
