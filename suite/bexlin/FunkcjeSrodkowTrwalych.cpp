/*
 * Builds sortable text keys for document numbers: kluczRekordu splits a stored number into parts
 * and passes them to kluczDokumentu, so record keys and search keys share one layout.
 */
#include "suite/bexlin/FunkcjeSrodkowTrwalych.h"

#include <algorithm>

#include "suite/bexlin/NumerDokumentuSrodkaTrwalego.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Tekst.h"

namespace bexlin {

namespace {

// Clamping keeps the width fixed: a negative n becomes 0, one too large becomes najwieksza.
std::string cyfry(int n, int szerokosc, int najwieksza) { return runtime::StrZero(std::clamp(n, 0, najwieksza), szerokosc); }

}  // namespace

std::string FunkcjeSrodkowTrwalych::kluczDokumentu(int rok, std::string_view symbol, int miesiac,
                                                   std::optional<int> numer) {
    const std::string s = runtime::RTrim(symbol);
    if (runtime::Len(s) > 2) throw runtime::BladWykonania("Nieprawidłowy symbol dokumentu: " + s);
    std::string klucz = cyfry(rok, 4, 9999) + runtime::PadR(s, 2);
    // With monthly serials, 2024, "OT", month 3, serial 17 give 2024OT030000000017; otherwise the
    // 03 is left out.
    if (NumerDokumentuSrodkaTrwalego::preferowanaNumeracja(rok) != 0) klucz += cyfry(miesiac, 2, 99);
    if (numer) klucz += cyfry(*numer, 10, 2147483647);
    return klucz;
}

std::string FunkcjeSrodkowTrwalych::kluczRekordu(std::string_view dokument, std::string_view numerDok) {
    using N = NumerDokumentuSrodkaTrwalego;
    // A month or serial that cannot be read counts as 0, an unreadable year as the accounting
    // year.
    return kluczDokumentu(N::rok(numerDok), dokument, N::miesiac(numerDok), N::numer(numerDok));
}

}  // namespace bexlin
