/*
 * Searches DOKUMENT for document numbers that are free within a series, walking an index whose
 * keys begin with the key of the series. The parts of the number are static members: ustaw fills
 * them, the key methods read them, and each search overwrites what the previous one left. So ustaw
 * has to run before a key is built. In two of the searches nNumer is also the running candidate
 * and finally the result.
 */
#include "core/NumeracjaDokumentowSrodkowTrwalych.h"

#include "suite/velmor/uslugi/OtwartyZbior.h"
#include "core/PublikowanaNazwa.h"
#include "suite/bexlin/FunkcjeSrodkowTrwalych.h"
#include "suite/bexlin/NumerDokumentuSrodkaTrwalego.h"
#include "suite/trisko/Obszary.h"

namespace {

// The index order of DOKUMENT keyed by the parts of the document number.
constexpr int PorzadekNumeracji = 5;

// The end is tested first, as there is no record there to take a key from. The prefix test needs
// the key of the series to be the beginning of its records' full keys.
bool wSerii(const std::string& cKluczSerii) {
    return !trisko::Eof() && trisko::OrdKeyVal().tekst().starts_with(cKluczSerii);
}

}  // namespace

int NumeracjaDokumentowSrodkowTrwalych::nRok = 0;
std::string NumeracjaDokumentowSrodkowTrwalych::cSymbol;
int NumeracjaDokumentowSrodkowTrwalych::nMiesiac = 0;
std::optional<int> NumeracjaDokumentowSrodkowTrwalych::nNumer;
std::string NumeracjaDokumentowSrodkowTrwalych::c3Czlon;

void NumeracjaDokumentowSrodkowTrwalych::initClass() {}

NumeracjaDokumentowSrodkowTrwalych& NumeracjaDokumentowSrodkowTrwalych::init() { return *this; }

void NumeracjaDokumentowSrodkowTrwalych::ustaw(int rok, std::string_view symbol, int miesiac, std::optional<int> numer,
                                               std::string_view trzeciCzlon) {
    nRok = rok;
    cSymbol = symbol;
    nMiesiac = miesiac;
    nNumer = numer;
    c3Czlon = trzeciCzlon;
}

// Acts on the current work area, so the searches call it after opening DOKUMENT.
void NumeracjaDokumentowSrodkowTrwalych::SetOrder() { trisko::OrdSetFocus(PorzadekNumeracji); }

// Records for which this is false are passed over by all searches; their numbers don't take part
// in the numbering.
bool NumeracjaDokumentowSrodkowTrwalych::Warunek() { return trisko::FieldGet("NUMER_DOKS").logiczny(); }

std::string NumeracjaDokumentowSrodkowTrwalych::Klucz() {
    return bexlin::FunkcjeSrodkowTrwalych::kluczDokumentu(nRok, cSymbol, nMiesiac, nNumer);
}

std::string NumeracjaDokumentowSrodkowTrwalych::kluczSerii() {
    return bexlin::FunkcjeSrodkowTrwalych::kluczDokumentu(nRok, cSymbol, nMiesiac, std::nullopt);
}

int NumeracjaDokumentowSrodkowTrwalych::numerRekordu() {
    return bexlin::NumerDokumentuSrodkaTrwalego::numer(trisko::FieldGet("NUMER_DOK").tekst());
}

// Fills gaps: with 1, 2 and 4 taken and a start at 1, the candidate moves to 2, then 3, and stops
// at 4, giving 3. Repeated numbers do no harm, but the records must come in ascending order.
int NumeracjaDokumentowSrodkowTrwalych::pierwszyWolny(int rok, std::string_view symbol, int miesiac,
                                                      std::optional<int> numer, std::string_view trzeciCzlon) {
    ustaw(rok, symbol, miesiac, numer.value_or(1), trzeciCzlon);
    // Declared before the table, so it is destroyed after it and the caller's work area comes back
    // last.
    trisko::ZachowajObszar obszar;
    velmor::OtwartyZbior dokumenty("DOKUMENT");
    SetOrder();
    // No record has the starting number's key, so that number is returned without walking the
    // series.
    if (!trisko::dbSeek(Klucz())) return *nNumer;
    const std::string cKluczSerii = kluczSerii();
    for (; wSerii(cKluczSerii); trisko::dbSkip()) {
        if (!Warunek()) continue;
        const int n = numerRekordu();
        if (*nNumer < n) break;
        if (*nNumer == n) nNumer = *nNumer + 1;
    }
    return *nNumer;
}

// Continues after the last number and leaves gaps alone: 1, 2 and 4 give 5. The requested number
// is ignored, and an empty series starts at 1.
int NumeracjaDokumentowSrodkowTrwalych::kolejnyWolny(int rok, std::string_view symbol, int miesiac, std::optional<int>,
                                                     std::string_view trzeciCzlon) {
    ustaw(rok, symbol, miesiac, 1, trzeciCzlon);
    trisko::ZachowajObszar obszar;
    velmor::OtwartyZbior dokumenty("DOKUMENT");
    SetOrder();
    const std::string cKluczSerii = kluczSerii();
    if (!trisko::dbSeek(cKluczSerii)) return *nNumer;
    trisko::dbSeek(cKluczSerii, false, true);
    // Back over the free-form numbers at the series' end.
    while (!Warunek()) {
        trisko::dbSkip(-1);
        // The series holds nothing but free-form numbers, so the candidate is still 1.
        if (trisko::Bof() || !wSerii(cKluczSerii)) return *nNumer;
    }
    const int nRokDokumentu = trisko::FieldGet("DATA_DOK").data().rok();
    // If the last number is 7 and April is asked for, a last document of April gives 8 and one of
    // March gives 1. When preferowanaNumeracja returns 0 for the year of that document, the month
    // doesn't matter and both give 8.
    if (bexlin::NumerDokumentuSrodkaTrwalego::preferowanaNumeracja(nRokDokumentu) == 0 ||
        bexlin::NumerDokumentuSrodkaTrwalego::miesiac(trisko::FieldGet("NUMER_DOK").tekst()) == nMiesiac)
        nNumer = numerRekordu() + 1;
    return *nNumer;
}

bool NumeracjaDokumentowSrodkowTrwalych::wolny(int rok, std::string_view symbol, int miesiac, int numer,
                                               std::string_view trzeciCzlon) {
    ustaw(rok, symbol, miesiac, numer, trzeciCzlon);
    trisko::ZachowajObszar obszar;
    velmor::OtwartyZbior dokumenty("DOKUMENT");
    SetOrder();
    bool lWolny = true;
    const std::string cKlucz = Klucz();
    // Every record with this key is looked at: several may carry it.
    for (trisko::dbSeek(cKlucz); !trisko::Eof() && trisko::OrdKeyVal().tekst() == cKlucz; trisko::dbSkip())
        if (Warunek() && numerRekordu() == *nNumer) lWolny = false;
    return lWolny;
}

namespace {

using runtime::Argumenty;
using runtime::Value;
using A = PublikowanaNazwa;
using N = NumeracjaDokumentowSrodkowTrwalych;

// The fourth argument may be left out for pierwszyWolny and kolejnyWolny, while wolny reads it as
// a plain integer.
const PublikowanaNazwa publikacja(
    "NumeracjaDokumentowSrodkowTrwalych", A::bezArgumentow<N>(),
    {{"pierwszyWolny",
      [](const Argumenty& a) {
          return Value(N::pierwszyWolny(A::calkowita(a, 1), A::argument(a, 2).tekst(), A::calkowita(a, 3),
                                        A::calkowitaLubNic(a, 4), A::argument(a, 5).tekst()));
      }},
     {"kolejnyWolny",
      [](const Argumenty& a) {
          return Value(N::kolejnyWolny(A::calkowita(a, 1), A::argument(a, 2).tekst(), A::calkowita(a, 3),
                                       A::calkowitaLubNic(a, 4), A::argument(a, 5).tekst()));
      }},
     {"wolny", [](const Argumenty& a) {
          return Value(N::wolny(A::calkowita(a, 1), A::argument(a, 2).tekst(), A::calkowita(a, 3), A::calkowita(a, 4),
                                A::argument(a, 5).tekst()));
      }}});

}  // namespace
