/*
 * Builds the callbacks that fill list cells and formats their numbers as text. BlokPola decides
 * once whether its text is a plain field or an expression to compile; the callback then reads
 * whichever work area is current when it is called. Amounts pass through jakoKwota and FormatKwoty
 * to FormatLiczby, where rounding, grouping and the decimal comma are applied.
 */
#include "suite/trisko/BlokPola.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/runtime/Zaokraglenie.h"
#include "suite/runtime/expr/Wyrazenie.h"
#include "suite/runtime/expr/ZrodloRekordu.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/OtwartaTabela.h"

namespace trisko {

namespace {

using runtime::Value;

// The current area's record as an expression sees it.
class ZrodloBiezacegoObszaru : public runtime::expr::ZrodloRekordu {
public:
    // FieldPos counts from 1 and gives 0 for a missing field, which becomes the -1 that
    // ZrodloRekordu requires.
    int indeksPola(std::string_view nazwa) const override { return FieldPos(nazwa) - 1; }
    Value wartoscPola(int indeks) const override { return FieldGet(FieldName(indeks + 1)); }
    const void* struktura() const override { return OtwartaTabelaObszaru()->uklad(); }
};

// A bare field name, with or without the FIELD-> alias; empty when the text is an expression.
std::string samoPole(std::string_view t) {
    std::string s = runtime::AllTrim(t);
    std::string u = runtime::Upper(s);
    // The prefix is matched in the upper-case copy but cut from s, so " field->Cena " gives "Cena"
    // with its case kept.
    if (u.rfind("FIELD->", 0) == 0) s = runtime::AllTrim(s.substr(7));
    // A leading digit means a number such as 12, which is left to the expression compiler, as are
    // names over 10 bytes.
    if (s.empty() || s.size() > 10 || std::isdigit(static_cast<unsigned char>(s[0]))) return "";
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return "";
    return s;
}

Value jakoKwota(const Value& v) {
    if (!v.isLiczba()) return v;
    if (v.liczba() == 0 && runtime::pub().Opcje.ukryjWartoscZero) return Value("");
    return Value(FormatKwoty(v.liczba()));
}

}  // namespace

std::string FormatLiczby(double n, int dziesietne, bool tysiace) {
    dziesietne = std::max(0, dziesietne);
    // Rounding comes first and the sign is taken from its result, so -0.001 with 2 decimals shows
    // "0,00" without a minus.
    const double zaokraglona = runtime::Zaokraglij(n, dziesietne);
    std::string t = runtime::AllTrim(runtime::Str(std::fabs(zaokraglona), 30, dziesietne));
    const auto kropka = t.find('.');
    const std::string calkowite = t.substr(0, kropka);
    std::string wynik;
    for (size_t i = 0; i < calkowite.size(); ++i) {
        // A blank goes in where the digits left are a multiple of 3: 1234567 gets one at i = 1 and
        // i = 4, giving "1 234 567".
        if (tysiace && i > 0 && (calkowite.size() - i) % 3 == 0) wynik += ' ';
        wynik += calkowite[i];
    }
    if (kropka != std::string::npos) wynik += ',' + t.substr(kropka + 1);
    return (zaokraglona < 0 ? "-" : "") + wynik;
}

std::string FormatKwoty(double kwota) { return FormatLiczby(kwota, 2, true); }

KomorkaKolumny BlokKwoty(KomorkaKolumny komorka) {
    // The zero option is read at each call, so changing it affects columns already built.
    return [komorka = std::move(komorka)] { return jakoKwota(komorka()); };
}

KomorkaKolumny BlokLiczby(KomorkaKolumny komorka, int dziesietne) {
    return [komorka = std::move(komorka), dziesietne] {
        Value v = komorka();
        return v.isLiczba() ? Value(FormatLiczby(v.liczba(), dziesietne)) : v;
    };
}

KomorkaKolumny BlokPola(std::string_view poleLubWyrazenie, std::string_view rodzaj) {
    bool kwota = runtime::Upper(runtime::AllTrim(rodzaj)) == "UN";
    std::string pole = samoPole(poleLubWyrazenie);
    if (!pole.empty()) {
        return [pole, kwota] {
            Value v = FieldGet(pole);
            return kwota ? jakoKwota(v) : v;
        };
    }
    // Compiled here, once per column, so a malformed text is reported when the column is built and
    // not for each painted cell.
    auto w = runtime::expr::Wyrazenie::kompiluj(poleLubWyrazenie);
    if (!w) {
        BladKrytyczny("Błędne wyrażenie kolumny \"" + std::string(poleLubWyrazenie) + "\": " + w.blad().komunikat);
        return [] { return Value(""); };
    }
    return [wyrazenie = w.wartosc(), kwota] {
        auto v = wyrazenie.oblicz(ZrodloBiezacegoObszaru());
        // An evaluation fault comes back as an error value and is rethrown as BladWykonania, so
        // the handler in force can receive it.
        if (!v) throw runtime::BladWykonania("Błąd wyrażenia \"" + wyrazenie.tekstDoWydruku() + "\": " + v.blad().komunikat);
        return kwota ? jakoKwota(v.wartosc()) : v.wartosc();
    };
}

}  // namespace trisko
