/*
 * Shows a window for one entry of the year's ledger, checks what was typed and appends it to the
 * table as one record. New builds the controls and shows the window, and the chained setters then
 * prefill it and decide which controls the user may change. Saving runs poprawny, gathers the
 * controls into a list of named field values and hands that to dopisz, which tries them on a spare
 * record before it appends. The window closes only after a successful append; a refusal leaves it
 * open with its contents. czyKsiegowac is a separate step that looks for an entry already booked,
 * and zapisz does not call it.
 */
#include "suite/orvik/EdycjaWpisu.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <vector>

#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Cp852.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/trisko/Xdl.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/uslugi/OtwartyZbior.h"

namespace orvik {

namespace {

using runtime::BladWykonania;
using runtime::Value;
using velmor::Punkt;
using velmor::Rozmiar;

// Heights are measured from the bottom edge, so rows further down have smaller y: row 0 stands at
// 385, row 10 at 85 and row 11 at 55, above the buttons at 15. For a list 200 high in row 0,
// pozycjaListy gives 385 + 20 - 200 = 205, so its top edge at 405 lines up with the other boxes in
// that row.
constexpr double Szerokosc = 640;
constexpr double Wysokosc = 420;
constexpr double XPola = 150;
constexpr double WysokoscPola = 20;

// The bottom of the n-th row of fields, from the top.
double wiersz(int n) { return Wysokosc - 35 - 30 * n; }

// A drop-down list whose box stands in row n and whose open list reaches that far down.
Punkt pozycjaListy(double x, int n, double wysokoscListy) { return Punkt(x, wiersz(n) + WysokoscPola - wysokoscListy); }

// The index here is the register number that goes into the record; the list counts from 1, so its
// position is that number plus one.
constexpr const char* NazwyRejestrow[] = {"bez rejestru VAT", "rejestr sprzedaży VAT", "rejestr zakupów VAT"};
constexpr const char* NazwyKolumn[] = {"7 - sprzedaż towarów i usług",   "8 - pozostałe przychody",
                                       "10 - zakup towarów i materiałów", "11 - koszty uboczne zakupu",
                                       "12 - wynagrodzenia",              "13 - pozostałe wydatki",
                                       "16 - działalność badawczo-rozwojowa"};
// The list shows these names while kolumna() looks the number up in Kolumny by the same position.
// Only the lengths are compared here, so a change of order must be made in both arrays.
static_assert(std::size(NazwyKolumn) == std::tuple_size_v<decltype(EdycjaWpisu::Kolumny)>);

// Drops any fraction; for a drop-down list the value is the position of the chosen item, counted
// from 1.
int calkowita(const velmor::KontrolkaWartosci& k) { return static_cast<int>(k.PobierzDana().liczba()); }

void wlacz(velmor::Kontrolka& k, bool wlaczona) {
    if (wlaczona)
        k.enable();
    else
        k.disable();
}

// A character code page 852 lacks in its plain form: typographic punctuation as ASCII, a letter
// without its accents; "?" when there is none.
void dopiszProsty(std::string& w, char32_t c) {
    // These signs are settled before the decomposition below because it would not give their ASCII
    // form: the euro sign, for one, has no decomposition and would end as "?".
    switch (c) {
        case U'\u201E': case U'\u201C': case U'\u201D': case U'\u201F': case U'\u00AB': case U'\u00BB':
        case U'\u2033':
            w += '"';
            return;
        case U'\u201A': case U'\u2018': case U'\u2019': case U'\u201B': case U'\u2039': case U'\u203A':
        case U'\u2032':
            w += '\'';
            return;
        case U'\u2010': case U'\u2011': case U'\u2012': case U'\u2013': case U'\u2014': case U'\u2015':
        case U'\u2212':
            w += '-';
            return;
        case U'\u2026': w += "..."; return;
        case U'\u20AC': w += "EUR"; return;
        default: break;
    }
    const char32_t znak[] = {c};
    // Compatibility decomposition splits a letter into its base and combining marks, and the loop
    // keeps the base: "ñ" becomes "n" plus a tilde mark, and only "n" is added. Ligatures come
    // apart the same way, "ﬁ" giving "fi".
    const QString rozlozony = QString::fromUcs4(znak, 1).normalized(QString::NormalizationForm_KD);
    std::string prosty;
    for (const char32_t z : rozlozony.toUcs4()) {
        // Tested first, so that a space of unusual width, or a tab that gets this far, becomes a
        // plain blank instead of being dropped by the next condition.
        if (QChar::isSpace(z)) {
            prosty += ' ';
        } else if (z >= 0x20 && runtime::mozliwyWCp852(z) && QChar::category(z) != QChar::Mark_NonSpacing) {
            runtime::dopiszUtf8(prosty, z);
        }
    }
    w += prosty.empty() ? "?" : prosty;
}

// Characters the code page has pass unchanged, Polish letters included. The result can be longer
// than the input, since one sign may become three.
std::string postacProsta(std::string_view utf8) {
    std::string w;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = runtime::nastepnyZnak(utf8, i);
        if (runtime::mozliwyWCp852(c))
            runtime::dopiszUtf8(w, c);
        else
            dopiszProsty(w, c);
    }
    return w;
}

// The text cut to n characters after its last whole word that fits; within a word only when that
// word alone is longer than n.
std::string naSzerokosc(std::string_view utf8, size_t n) {
    // Counted in characters, not in UTF-8 bytes, so an accented letter takes one place and is
    // never cut in half.
    std::u32string t = runtime::doU32(runtime::RTrim(utf8));
    if (t.size() > n) {
        // The search starts at index n itself, because a space there means the first n characters
        // end on a whole word. With n = 5, "ABCDE FG" gives "ABCDE", "AB CDEF" gives "AB", and
        // "ABCDEFG", having no space, is cut to "ABCDE". A space at index 0 does not count, as
        // cutting there would leave nothing.
        const size_t odstep = t.find_last_of(U' ', n);
        t.resize(odstep != std::u32string::npos && odstep > 0 ? odstep : n);
        while (!t.empty() && (t.back() == U' ' || t.back() == U',')) t.pop_back();
    }
    std::string w;
    for (char32_t c : t) runtime::dopiszUtf8(w, c);
    return w;
}

// A field of the ledger record with the control it comes from, for the message when it does not fit.
struct PoleWpisu {
    std::string pole;
    Value wartosc;
    velmor::Kontrolka* kontrolka;
    std::string opis;
};

// A refusal in the editor's own words; any other error of the table engine may name a file.
class BladWpisu : public BladWykonania {
public:
    using BladWykonania::BladWykonania;
};

// Carries the control at fault, so that zapisz can move the focus to it. The reference is valid as
// long as the window's controls exist, which holds while zapisz handles the error.
class NieMiesciSie : public BladWpisu {
public:
    NieMiesciSie(const std::string& tekst, velmor::Kontrolka& k) : BladWpisu(tekst), kontrolka(k) {}
    velmor::Kontrolka& kontrolka;
};

// Why a value does not fit its field of the table, in the user's words: the table's own error names
// its file.
std::string dlaczegoNieMiesci(const dbf::Pole& pole, const Value& wartosc) {
    // The code page is checked before the length, since a text of fitting length may still contain
    // a character that cannot be stored. Trailing blanks are left out of the count shown to the
    // user.
    if (wartosc.isTekst()) {
        if (auto t = runtime::doCp852(wartosc.tekst()); !t) return t.blad().komunikat + ".";
        return "tekst ma " + std::to_string(runtime::Len(runtime::RTrim(wartosc.tekst()))) + " znaków, pole mieści " +
               std::to_string(pole.dlugosc) + ".";
    }
    if (wartosc.isLiczba()) return "liczba nie mieści się w polu o długości " + std::to_string(pole.dlugosc) + ".";
    return "wartość nie pasuje do pola.";
}

std::string ksiegaNiedostepna() {
    return "Księga roku " + std::to_string(runtime::pub().RokKsiegowy) + " (tabela " + EdycjaWpisu::Tabela +
           ") jest niedostępna.";
}

// The year's ledger, made with its first entry when lUtworz; false when there is none.
bool ksiegaRoku(bool lUtworz) {
    const std::filesystem::path katalog = trisko::KatalogTabeli(EdycjaWpisu::Tabela);
    // Three outcomes are kept apart: a failed search throws, a path means the ledger exists, and
    // an empty path means there is none yet.
    auto plik = trisko::ZnajdzTabele(katalog, EdycjaWpisu::Tabela);
    if (!plik) throw BladWpisu(ksiegaNiedostepna());
    if (!plik.wartosc().empty()) return true;
    if (!lUtworz) return false;
    if (auto s = trisko::XdlCreate(katalog / EdycjaWpisu::Tabela, EdycjaWpisu::Tabela); !s)
        throw BladWpisu("Nie można utworzyć księgi roku " + std::to_string(runtime::pub().RokKsiegowy) + ".");
    return true;
}

// Appends the record with every field, or nothing when a value does not fit its field.
void dopisz(const std::vector<PoleWpisu>& pola) {
    ksiegaRoku(true);
    velmor::OtwartyZbior zbior(EdycjaWpisu::Tabela);
    dbf::Tabela& tabela = trisko::TabelaObszaru();
    // A trial run in memory: each value is set in this buffer first, so an unknown field or a
    // value that does not fit throws before RecAppend, and the table is left without a half-filled
    // record.
    dbf::Rekord proba(tabela);
    for (const PoleWpisu& p : pola) {
        auto indeks = tabela.indeksPola(p.pole);
        if (!indeks) throw BladWpisu("Tabela " + std::string(EdycjaWpisu::Tabela) + " nie ma pola " + p.pole + ".");
        if (auto s = proba.ustaw(*indeks, p.wartosc); !s)
            throw NieMiesciSie(p.opis + ": " + dlaczegoNieMiesci(tabela.pola().at(*indeks), p.wartosc), *p.kontrolka);
    }
    // From here the record exists in the table. The lock is let go only after the last field is
    // put.
    trisko::RecAppend();
    for (const PoleWpisu& p : pola) trisko::FieldPut(p.pole, p.wartosc);
    trisko::RecUnlock();
}

bool kolumnaPrzychodow(int nKolumna) { return nKolumna == 7 || nKolumna == 8; }

}  // namespace

// Column numbers in list order. Item 1 of the list is "brak", so index i stands at item i + 2:
// column 10 has index 2 and is item 4.
const std::array<int, 7> EdycjaWpisu::Kolumny = {7, 8, 10, 11, 12, 13, 16};

// The window holds a shared pointer to itself in wlasny_, so it stays alive even when the caller
// drops the returned one; destroy ends that. The controls must be created before ustawDostepnosc,
// which dereferences them.
std::shared_ptr<EdycjaWpisu> EdycjaWpisu::New(std::string cTytul) {
    std::shared_ptr<EdycjaWpisu> e(new EdycjaWpisu(std::move(cTytul)));
    e->utworzPola();
    e->ustawDostepnosc();
    e->show();
    e->wlasny_ = e;
    return e;
}

EdycjaWpisu::EdycjaWpisu(std::string cTytul) : Okno(Rozmiar(Szerokosc, Wysokosc), std::move(cTytul)) {}

EdycjaWpisu::~EdycjaWpisu() = default;

void EdycjaWpisu::utworzPola() {
    velmor::Kontrolka* o = &drawingArea();
    auto etykieta = [&](double x, int n, const char* tekst) { new velmor::Napis(o, Punkt(x, wiersz(n) + 3), tekst); };

    etykieta(10, 0, "Data dokumentu");
    oData = new velmor::PoleDaty(o, Punkt(XPola, wiersz(0)));
    oData->create().UstawDana(runtime::Data());
    etykieta(285, 0, "Miesiąc księgowania");
    oMiesiac = new velmor::PoleZwijane(o, pozycjaListy(410, 0, 200), Rozmiar(120, 200));
    for (const Value& m : runtime::pub().MiesiacE) oMiesiac->addItem(m.tekst());
    oMiesiac->create().UstawDana(runtime::pub().MiesiacKsiegowy);
    etykieta(545, 0, "Dzień");
    oDzien = new velmor::PoleLiczby(o, Punkt(590, wiersz(0)), Rozmiar(35, WysokoscPola));
    oDzien->Ustaw(2, 0).create();

    etykieta(10, 1, "Numer dokumentu");
    oNumerDokumentu = new velmor::PoleTekstowe(o, Punkt(XPola, wiersz(1)), Rozmiar(330, WysokoscPola), 50);
    oNumerDokumentu->create();
    etykieta(10, 2, "Kontrahent");
    oKontrahent = new velmor::PoleTekstowe(o, Punkt(XPola, wiersz(2)), Rozmiar(330, WysokoscPola), 40);
    oKontrahent->create();
    etykieta(10, 3, "Opis zdarzenia");
    oOpis = new velmor::PoleTekstowe(o, Punkt(XPola, wiersz(3)), Rozmiar(475, WysokoscPola), 100);
    oOpis->create();

    etykieta(10, 4, "Rejestr");
    oRejestr = new velmor::PoleZwijane(o, pozycjaListy(XPola, 4, 100), Rozmiar(175, 100));
    for (const char* r : NazwyRejestrow) oRejestr->addItem(r);
    oRejestr->create().UstawDana(1);
    // VAT rows depend on the register, so a choice by the user has to refresh the controls. The
    // handler touches controls created further down, and is therefore of use only once utworzPola
    // has finished.
    oRejestr->itemSelected = [this] { ustawDostepnosc(); };
    etykieta(345, 4, "Kolumna KPiR");
    oKolumna = new velmor::PoleZwijane(o, pozycjaListy(435, 4, 200), Rozmiar(190, 200));
    oKolumna->addItem("brak");
    for (const char* k : NazwyKolumn) oKolumna->addItem(k);
    oKolumna->create().UstawDana(1);

    etykieta(10, 6, "Kwoty VAT");
    etykieta(XPola, 5, "Kod");
    etykieta(XPola + 60, 5, "Netto");
    etykieta(XPola + 190, 5, "VAT");
    // The rows start under the headings of row 5 and take rows 6, 7 and on. The amount has a fixed
    // place in row 10, so more than four VAT rows would run into it.
    for (int i = 0; i < WierszeVat; ++i) {
        PolaWierszaVat& w = aWierszeVat[static_cast<size_t>(i)];
        const double y = wiersz(6 + i);
        w.oKod = new velmor::PoleLiczby(o, Punkt(XPola, y), Rozmiar(40, WysokoscPola));
        w.oKod->Ustaw(2, 0).create();
        w.oNetto = new velmor::PoleZlotowki(o, Punkt(XPola + 60, y), Rozmiar(120, WysokoscPola));
        w.oNetto->Ustaw(12, 2, true).create();
        w.oVat = new velmor::PoleZlotowki(o, Punkt(XPola + 190, y), Rozmiar(120, WysokoscPola));
        w.oVat->Ustaw(12, 2, true).create();
    }

    etykieta(10, 10, "Kwota");
    oKwota = new velmor::PoleZlotowki(o, Punkt(XPola, wiersz(10)), Rozmiar(140, WysokoscPola));
    oKwota->Ustaw(13, 2, true).create();
    oDowodWewnetrzny = new velmor::PoleZaznaczenia(o, Punkt(XPola, wiersz(11)), "Dowód wewnętrzny");
    oDowodWewnetrzny->create();
    oNiePodlegaRozliczeniu = new velmor::PoleZaznaczenia(o, Punkt(XPola + 190, wiersz(11)), "Nie podlega rozliczeniu");
    oNiePodlegaRozliczeniu->create();

    oZapisz = new velmor::PrzyciskZIkona(o, Punkt(400, 15), Rozmiar(110, 25), "Zapisz", 9);
    oZapisz->activate = [this](const Value&, const Value&, velmor::Przycisk&) { zapisz(); };
    oAnuluj = new velmor::PrzyciskZIkona(o, Punkt(520, 15), Rozmiar(110, 25), "Anuluj", 24);
    oAnuluj->activate = [this](const Value&, const Value&, velmor::Przycisk&) { destroy(); };
}

// Works out the state of each input afresh from the flags and the chosen register, so it may be
// called any number of times. A setter that changes one of these must call it afterwards. The
// month, register and column need both the general switch and their own permission.
void EdycjaWpisu::ustawDostepnosc() {
    const bool p = polaWlaczone_;
    wlacz(*oData, p);
    wlacz(*oMiesiac, p && zmianaMiesiaca_);
    wlacz(*oDzien, p);
    wlacz(*oNumerDokumentu, p);
    wlacz(*oKontrahent, p);
    wlacz(*oOpis, p);
    wlacz(*oRejestr, p && zmianaRejestru_);
    wlacz(*oKolumna, p && zmianaKolumny_);
    // Without a VAT register the entry has no VAT rows to fill.
    const bool vat = p && rejestr() != 0;
    for (PolaWierszaVat& w : aWierszeVat) {
        wlacz(*w.oKod, vat);
        wlacz(*w.oNetto, vat);
        wlacz(*w.oVat, vat);
    }
    wlacz(*oKwota, p);
    wlacz(*oDowodWewnetrzny, p);
    wlacz(*oNiePodlegaRozliczeniu, p);
}

int EdycjaWpisu::rejestr() const { return calkowita(*oRejestr) - 1; }

// Gives the column's number, not its position in the list; 0 stands for "brak" or no choice.
int EdycjaWpisu::kolumna() const {
    const int pozycja = calkowita(*oKolumna);
    return pozycja >= 2 ? Kolumny[static_cast<size_t>(pozycja - 2)] : 0;
}

EdycjaWpisu& EdycjaWpisu::niePodlegaRozliczeniu() {
    oNiePodlegaRozliczeniu->UstawDana(true);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKontrahenta(const Value& kontrahent) {
    // An array stands for a contractor record whose first element, index 1, is the name. An empty
    // array is taken as the value itself and so is refused below as not being text; nil passes and
    // is handed to the control as it is.
    const Value& nazwa = kontrahent.isTablica() && kontrahent.dlugosc() > 0 ? kontrahent[1] : kontrahent;
    if (!nazwa.isNil() && !nazwa.isTekst())
        throw BladWykonania("Kontrahent wpisu musi być nazwą skróconą (tekstem), a jest typu " +
                            std::string(1, nazwa.litera()) + ".");
    if (nazwa.isNil())
        oKontrahent->UstawDana(nazwa);
    else
        oKontrahent->UstawDana(naSzerokosc(postacProsta(nazwa.tekst()), SzerokoscKontrahenta));
    return *this;
}

// The text goes in without the conversion and cutting that ustawKontrahenta does; what the table
// field cannot take is refused on saving.
EdycjaWpisu& EdycjaWpisu::ustawOpis(const std::string& cOpis) {
    oOpis->UstawDana(cOpis);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKwoty(const std::vector<WierszVat>& aWiersze) {
    if (aWiersze.size() > aWierszeVat.size())
        throw BladWykonania("Wpis mieści najwyżej " + std::to_string(WierszeVat) + " wiersze kwot VAT, podano " +
                            std::to_string(aWiersze.size()) + ".");
    // Goes through the window's rows, not the given ones: rows beyond the input are set to zero,
    // so a second call with fewer rows leaves nothing of the first.
    for (size_t i = 0; i < aWierszeVat.size(); ++i) {
        const PolaWierszaVat& p = aWierszeVat[i];
        const WierszVat w = i < aWiersze.size() ? aWiersze[i] : WierszVat{0, 0, 0};
        p.oKod->UstawDana(w.nKod);
        p.oNetto->UstawDana(w.nNetto);
        p.oVat->UstawDana(w.nVat);
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawRejestr(int nRejestr) {
    if (nRejestr < 0 || nRejestr > RejestrZakupow) throw BladWykonania("Nieznany rejestr wpisu: " + std::to_string(nRejestr));
    oRejestr->UstawDana(nRejestr + 1);
    ustawDostepnosc();
    return *this;
}

// Takes cost columns only and marks the entry as a cost. The mark stays, so poprawny still refuses
// a revenue column the user picks later.
EdycjaWpisu& EdycjaWpisu::ustawKolumneKosztu(int nKolumna) {
    const auto k = std::find(Kolumny.begin(), Kolumny.end(), nKolumna);
    if (k == Kolumny.end() || kolumnaPrzychodow(nKolumna))
        throw BladWykonania("Kolumna KPiR " + std::to_string(nKolumna) + " nie jest kolumną kosztów.");
    oKolumna->UstawDana(static_cast<int>(k - Kolumny.begin()) + 2);
    koszt_ = true;
    return *this;
}

// The flag also matters on saving: an amount without a column is refused only when the user was
// able to choose one.
EdycjaWpisu& EdycjaWpisu::moznaZmienicKolumnePKPiR(bool lMozna) {
    zmianaKolumny_ = lMozna;
    ustawDostepnosc();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::moznaZmienicRodzajRejestru(bool lMozna) {
    zmianaRejestru_ = lMozna;
    ustawDostepnosc();
    return *this;
}

// A date that is not empty overwrites the booking month and day too: 15 March sets month 3 and day
// 15. To book under another month or day, call ustawMiesiacKsiegowania or ustawDzienKsiegowania
// after this.
EdycjaWpisu& EdycjaWpisu::ustawDate(const runtime::Data& dData) {
    oData->UstawDana(dData);
    if (!dData.pusta()) {
        oMiesiac->UstawDana(dData.miesiac());
        oDzien->UstawDana(dData.dzien());
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawMiesiacKsiegowania(int nMiesiac, bool lMoznaZmienic) {
    if (nMiesiac < 1 || nMiesiac > 12) throw BladWykonania("Nieprawidłowy miesiąc księgowania: " + std::to_string(nMiesiac));
    oMiesiac->UstawDana(nMiesiac);
    zmianaMiesiaca_ = lMoznaZmienic;
    ustawDostepnosc();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDzienKsiegowania(int nDzien) {
    // Only the general range is checked, as the month may still change. Day 31 with April is
    // accepted here and refused by poprawny.
    if (nDzien < 1 || nDzien > 31) throw BladWykonania("Nieprawidłowy dzień księgowania: " + std::to_string(nDzien));
    oDzien->UstawDana(nDzien);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::wlaczeniePol() {
    polaWlaczone_ = true;
    ustawDostepnosc();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawNumerDokumentu(const std::string& cNumer) {
    oNumerDokumentu->UstawDana(cNumer);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::automatycznieWprowadzDowodWewnetrzny() {
    oDowodWewnetrzny->UstawDana(true);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKwote(double nKwota) {
    oKwota->UstawDana(nKwota);
    return *this;
}

// Moving wlasny_ into the timer's function leaves the member empty, so a second call schedules
// nothing. The timer is tied to the application, not to this window, and the last reference may go
// when it fires; the buttons call destroy from their own handlers, so an immediate release could
// delete them in mid-call.
void EdycjaWpisu::destroy() {
    velmor::Okno::destroy();
    // Let go of itself once the event loop turns: whoever called destroy may still be inside the object.
    if (wlasny_)
        QTimer::singleShot(0, QCoreApplication::instance(), [wlasny = std::move(wlasny_)]() mutable { wlasny.reset(); });
}

// Stops at the first failed check, shows its message and puts the focus on the control concerned.
// The order matters: the month is checked before it is used to find the number of days.
bool EdycjaWpisu::poprawny() {
    auto odmowa = [](const std::string& tekst, velmor::Kontrolka& k) {
        trisko::Niepowodzenie(tekst);
        velmor::SetAppFocus(k);
        return false;
    };
    const runtime::Data data = oData->PobierzDana().data();
    if (data.pusta()) return odmowa("Podaj prawidłową datę dokumentu.", *oData);
    const int rok = runtime::pub().RokKsiegowy;
    // Only the year ties the document to the ledger; the booking month may differ from the month
    // of the document's date.
    if (data.rok() != rok)
        return odmowa("Data dokumentu " + runtime::DToC(data) + " należy do roku " + std::to_string(data.rok()) +
                          ". Wpis można zapisać jedynie w księdze roku " + std::to_string(data.rok()) +
                          ", a otwarta jest księga roku " + std::to_string(rok) + ".",
                      *oData);
    const int miesiac = calkowita(*oMiesiac);
    if (miesiac < 1) return odmowa("Wybierz miesiąc księgowania.", *oMiesiac);
    const int dni = runtime::OstatniDzien(miesiac, rok);
    const int dzien = calkowita(*oDzien);
    if (dzien < 1 || dzien > dni)
        return odmowa("Dzień księgowania musi być liczbą od 1 do " + std::to_string(dni) + ".", *oDzien);
    // Compared after rounding to two places, so 0.004 counts as zero. Amounts are tested one by
    // one and not summed, so 100 and -100 do not cancel out, and negative amounts are accepted.
    auto zero = [](const velmor::KontrolkaWartosci& k) { return trisko::Zaokraglij(k.PobierzDana().liczba(), 2) == 0; };
    const bool bezKwot = std::all_of(aWierszeVat.begin(), aWierszeVat.end(),
                                     [&](const PolaWierszaVat& w) { return zero(*w.oNetto) && zero(*w.oVat); });
    if (zero(*oKwota) && bezKwot) return odmowa("Wpis nie zawiera żadnej kwoty do zaksięgowania.", *oKwota);
    if (zmianaKolumny_ && kolumna() == 0 && !zero(*oKwota))
        return odmowa("Wybierz kolumnę KPiR, w której ma być zaksięgowana kwota.", *oKolumna);
    if (koszt_ && kolumnaPrzychodow(kolumna()))
        return odmowa("Wpis jest kosztem, a kolumna " + oKolumna->pobierzZawartosc() +
                          " jest kolumną przychodów. Wybierz kolumnę wydatków.",
                      *oKolumna);
    return true;
}

void EdycjaWpisu::zapisz() {
    if (!otwarte() || !poprawny()) return;
    // The order of this list is the order in which dopisz tries the values, so the first one that
    // does not fit is the one reported. Register and column go in as their numbers, while the
    // month's list position is already its number.
    std::vector<PoleWpisu> pola = {
        {"DATA", oData->PobierzDana(), oData, "Data dokumentu"},
        {"MIESIAC", oMiesiac->PobierzDana(), oMiesiac, "Miesiąc księgowania"},
        {"DZIEN", oDzien->PobierzDana(), oDzien, "Dzień księgowania"},
        {"NUMER_DOK", runtime::RTrim(oNumerDokumentu->PobierzDana().tekst()), oNumerDokumentu, "Numer dokumentu"},
        {"KONTRAHENT", runtime::RTrim(oKontrahent->PobierzDana().tekst()), oKontrahent, "Kontrahent"},
        {"OPIS", runtime::RTrim(oOpis->PobierzDana().tekst()), oOpis, "Opis zdarzenia"},
        {"REJESTR", rejestr(), oRejestr, "Rejestr"},
        {"KOLUMNA", kolumna(), oKolumna, "Kolumna KPiR"},
    };
    for (size_t i = 0; i < aWierszeVat.size(); ++i) {
        const PolaWierszaVat& w = aWierszeVat[i];
        // Field names count rows from 1: index 0 fills KOD_VAT1, NETTO1 and VAT1.
        const std::string n = std::to_string(i + 1);
        pola.push_back({"KOD_VAT" + n, w.oKod->PobierzDana(), w.oKod, "Kod stawki VAT w wierszu " + n});
        pola.push_back({"NETTO" + n, w.oNetto->PobierzDana(), w.oNetto, "Kwota netto w wierszu " + n});
        pola.push_back({"VAT" + n, w.oVat->PobierzDana(), w.oVat, "Kwota VAT w wierszu " + n});
    }
    pola.push_back({"KWOTA", oKwota->PobierzDana(), oKwota, "Kwota"});
    pola.push_back({"DW", oDowodWewnetrzny->PobierzDana(), oDowodWewnetrzny, "Dowód wewnętrzny"});
    pola.push_back({"NIE_ROZL", oNiePodlegaRozliczeniu->PobierzDana(), oNiePodlegaRozliczeniu, "Nie podlega rozliczeniu"});

    // The handlers run from the most derived class to the base; with the base first, the focus and
    // the specific message would be lost. A plain BladWykonania gets a general message, because
    // its own text may name a file.
    try {
        dopisz(pola);
    } catch (const NieMiesciSie& e) {
        trisko::Niepowodzenie(std::string("Nie można zapisać wpisu.\r") + e.what());
        velmor::SetAppFocus(e.kontrolka);
        return;
    } catch (const BladWpisu& e) {
        trisko::Niepowodzenie(std::string("Nie można zapisać wpisu.\r") + e.what());
        return;
    } catch (const BladWykonania&) {
        trisko::Niepowodzenie("Nie można zapisać wpisu.\r" + ksiegaNiedostepna());
        return;
    }
    destroy();
}

// True means the entry may be booked: no ledger yet, no matching entry, a ledger that could not be
// read, or the user's consent. A match needs the same number and description, apart from blanks at
// the ends; case counts.
bool EdycjaWpisu::czyKsiegowac(std::string_view cNumer, std::string_view cOpis) {
    const std::string numer = runtime::AllTrim(cNumer);
    const std::string opis = runtime::AllTrim(cOpis);
    std::string wpis;
    try {
        // Asked without creating the ledger, since a mere question should not leave a new table
        // behind.
        if (!ksiegaRoku(false)) return true;
        velmor::OtwartyZbior zbior(Tabela);
        // The description of the match doubles as the stop signal: it is never empty once a match
        // is found, so the first match ends the loop.
        for (trisko::dbGoTop(); !trisko::Eof() && wpis.empty(); trisko::dbSkip()) {
            if (trisko::Deleted() || runtime::AllTrim(trisko::FieldGet("NUMER_DOK").tekst()) != numer ||
                runtime::AllTrim(trisko::FieldGet("OPIS").tekst()) != opis)
                continue;
            const double kwota = trisko::FieldGet("KWOTA").liczba();
            const double netto = trisko::FieldGet("NETTO1").liczba();
            wpis = "z dnia " + runtime::DToC(trisko::FieldGet("DATA").data()) + ", „" + numer + "”, " + opis;
            if (kwota != 0)
                wpis += ", kwota " + trisko::FormatKwoty(kwota);
            else if (netto != 0)
                wpis += ", netto " + trisko::FormatKwoty(netto);
        }
    } catch (const BladWykonania&) {
        // A ledger that cannot be read now is reported when the entry is saved.
        return true;
    }
    if (wpis.empty()) return true;
    // Asked outside the block above, so zbior has already been destroyed while the user decides.
    return trisko::Pytanie("W księdze roku " + std::to_string(runtime::pub().RokKsiegowy) + " jest już wpis " + wpis +
                           ".\rCzy zaksięgować go ponownie?");
}

}  // namespace orvik
