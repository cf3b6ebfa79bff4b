/*
 * Builds the report of one asset document by walking a fixed list of element numbers. The symbol
 * selects a form, which gives the title, the file name and the numbers to print in their order;
 * each number leads to a caption and a kind, and the kind decides how a numeric value is written.
 * The tables are built on first use and then only read, so calls share no changing state.
 */
#include "suite/pandel/FormularzDokumentu.h"

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/velmor/TekstWartosci.h"

namespace pandel {

namespace {

// Equals the highest number in the element table, so once the length is checked each number a form
// lists can index the array.
constexpr size_t DlugoscTablicy = 36;

// Matters for numeric values only; a text, a date or a logical value prints the same whatever its
// kind.
enum class Rodzaj { Zwykly, Kwota, Metoda, Procent, Wspolczynnik };

struct Element {
    const char* etykieta;
    Rodzaj rodzaj = Rodzaj::Zwykly;
};

struct Formularz {
    const char* symbol;
    const char* tytul;
    std::vector<int> elementy;  // in the order printed
};

std::vector<int> polacz(std::initializer_list<std::vector<int>> czesci) {
    std::vector<int> wynik;
    for (const auto& c : czesci) wynik.insert(wynik.end(), c.begin(), c.end());
    return wynik;
}

// Numbers that no form prints (1, 16 to 18, 28 to 31) have no entry, and at() throws for them. A
// number added to a form therefore needs an entry here too.
const Element& element(int numer) {
    static const std::map<int, Element> elementy{
        {2, {"Numer dokumentu"}},
        {3, {"Data dokumentu"}},
        {4, {"Numer dokumentu zakupu"}},
        {5, {"Data zakupu"}},
        {6, {"Data przyjęcia do używania"}},
        {7, {"Numer inwentarzowy"}},
        {8, {"Symbol KŚT"}},
        {9, {"Nazwa środka trwałego"}},
        {10, {"Wartość początkowa", Rodzaj::Kwota}},
        {11, {"Dotychczasowe umorzenie", Rodzaj::Kwota}},
        {12, {"Metoda amortyzacji", Rodzaj::Metoda}},
        {13, {"Stawka amortyzacji", Rodzaj::Procent}},
        {14, {"Współczynnik", Rodzaj::Wspolczynnik}},
        {15, {"Wartość netto", Rodzaj::Kwota}},
        {19, {"Data likwidacji"}},
        {20, {"Podstawa likwidacji"}},
        {21, {"Wartość modernizacji", Rodzaj::Kwota}},
        {22, {"Zmiana wartości początkowej", Rodzaj::Kwota}},
        {23, {"Zmiana umorzenia", Rodzaj::Kwota}},
        {24, {"Zmiana odpisu miesięcznego", Rodzaj::Kwota}},
        {25, {"Charakterystyka"}},
        {26, {"Dostawca"}},
        {27, {"Miejsce użytkowania"}},
        {32, {"Data zmiany miejsca użytkowania"}},
        {33, {"Podstawa zmiany miejsca"}},
        {34, {"Nowe miejsce użytkowania"}},
        {35, {"Jednorazowy odpis do 50 000 EUR"}},
        {36, {"Kwota jednorazowego odpisu", Rodzaj::Kwota}},
    };
    return elementy.at(numer);
}

const Formularz& formularz(std::string_view symbol) {
    // The document, the asset's data and, but for a "PT", its values.
    const std::vector<int> dokument{2, 3}, srodek{7, 8, 9, 25, 26, 27}, wartosci{10, 11, 15, 12, 13, 14};
    // The order inside each list is the order on paper: 15, the net value, comes before 12 to 14,
    // the method and its rates.
    static const std::array<Formularz, 6> formularze{{
        {"OT", "OT - Przyjęcie środka trwałego", polacz({dokument, {4, 5, 6}, srodek, wartosci, {35, 36}})},
        {"BO", "BO - Bilans otwarcia", polacz({dokument, {4, 5, 6}, srodek, wartosci, {35, 36}})},
        {"MT", "MT - Modernizacja środka trwałego", polacz({dokument, srodek, wartosci, {21}})},
        {"PT", "PT - Zmiana miejsca użytkowania i przeznaczenia", polacz({dokument, srodek, {32, 33, 34}})},
        {"LT", "LT - Likwidacja środka trwałego", polacz({dokument, srodek, wartosci, {19, 20}})},
        {"PK", "PK - Korekta wartości początkowych", polacz({dokument, srodek, wartosci, {22, 23, 24}})},
    }};
    // The comparison is exact, so "ot" or "OT " is refused like any unknown symbol.
    for (const auto& f : formularze)
        if (symbol == f.symbol) return f;
    throw runtime::BladWykonania("Nieznany rodzaj dokumentu \"" + std::string(symbol) + "\".");
}

// A value as the form shows it: texts without trailing blanks, numbers with a decimal comma (the rate
// with two decimals, the coefficient with one), amounts as money, dates with DToC, the one-off option
// as "Tak" or "Nie".
std::string tekst(Rodzaj rodzaj, const runtime::Value& v) {
    if (v.isLiczba()) {
        if (rodzaj == Rodzaj::Kwota) return trisko::FormatKwoty(v.liczba());
        // The method's caption, when the module has declared them (element code + 1).
        const auto& typy = runtime::pub().TypAmortyzacji;
        // The code indexes the captions from 0: code 2 shows typy[2], the third one. A negative
        // code, one past the end or one whose caption is not a text falls through and prints as a
        // plain number.
        if (rodzaj == Rodzaj::Metoda && v.liczba() >= 0 && v.liczba() < static_cast<double>(typy.size()) &&
            typy[static_cast<size_t>(v.liczba())].isTekst())
            return runtime::RTrim(typy[static_cast<size_t>(v.liczba())].tekst());
        // The rate and the coefficient with the decimals their table fields keep.
        if (rodzaj == Rodzaj::Procent) return trisko::FormatLiczby(v.liczba(), 2) + " %";
        if (rodzaj == Rodzaj::Wspolczynnik) return trisko::FormatLiczby(v.liczba(), 1);
        return velmor::TekstWartosci(v);
    }
    if (v.isLogiczny()) return v.logiczny() ? "Tak" : "Nie";
    return runtime::RTrim(velmor::TekstWartosci(v));
}

}  // namespace

Raport FormularzDokumentu(std::string_view symbol, const runtime::Tablica& tablica) {
    // The symbol is looked up before the length is checked, so when both are wrong the error names
    // the symbol.
    const Formularz& f = formularz(symbol);
    if (tablica.size() != DlugoscTablicy)
        throw runtime::BladWykonania("Tablica wydruku dokumentu ma " + std::to_string(tablica.size()) +
                                     " elementów zamiast " + std::to_string(DlugoscTablicy) + ".");
    Raport r;
    r.tytul = f.tytul;
    r.nazwaPliku = f.symbol;
    // The asset changes hands on an acceptance and on a change of place.
    if (symbol == "OT" || symbol == "PT") r.podpisy = {"Przekazujący", "Przyjmujący"};
    // Appended after the two names above, which gives "OT" and "PT" four signatures and the other
    // types two.
    r.podpisy.insert(r.podpisy.end(), {"Sporządził", "Zatwierdził"});
    for (int numer : f.elementy) {
        const Element& e = element(numer);
        // A copy, since the caption may change for this document while the element table is shared
        // by all.
        std::string etykieta = e.etykieta;
        // A "PT" also prints element 34, the new place, so here element 27 has to read as the
        // place used so far.
        if (numer == 27 && symbol == "PT") etykieta = "Dotychczasowe miejsce użytkowania";
        // Elements are numbered from 1 but the array is indexed from 0: number 10, the initial
        // value, is tablica[9].
        r.naglowek.push_back({etykieta, tekst(e.rodzaj, tablica[static_cast<size_t>(numer) - 1])});
    }
    return r;
}

}  // namespace pandel
