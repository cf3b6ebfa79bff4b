/*
 * Holds the dictionary of table layouts and index orders, and turns records into the keys those
 * orders sort by. zbuduj makes the fixed definitions once; numbered copies of work tables are
 * added at run time under a mutex, and Definicja searches both. When a table is opened, a
 * KluczPorzadku is made from each order that has parts, with field names resolved to positions in
 * that file. From then on tekst gives the readable key, kluczSortowania the bytes the indexes
 * compare, and prefiksDla the start of a key for a searched value. Definitions are handed out by
 * pointer or reference, so they must stay in place as long as the process runs.
 */
#include "suite/trisko/Slownik.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

#include "suite/bexlin/FunkcjeSrodkowTrwalych.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Kolacja.h"
#include "suite/runtime/Tekst.h"

namespace trisko {

namespace {

using R = CzescKlucza::Rodzaj;

// These helpers spell out one DBF field each. For N the width is the whole stored text, decimal
// point included: 10 with 4 decimals leaves five characters before the point.
dbf::Pole C(const char* n, int w) { return {n, 'C', w, 0, 0}; }
dbf::Pole N(const char* n, int w, int d) { return {n, 'N', w, d, 0}; }
// Eight characters hold a DBF date as year, month and day, which makes its text sort by time.
dbf::Pole D(const char* n) { return {n, 'D', 8, 0, 0}; }
dbf::Pole L(const char* n) { return {n, 'L', 1, 0, 0}; }
dbf::Pole M(const char* n) { return {n, 'M', 10, 0, 0}; }

// Keys are computed from czesci alone; opis is only text, quoted when a field is missing, so a
// change to one has to be repeated in the other.
DefinicjaPorzadku porzadek(std::vector<CzescKlucza> czesci, std::string opis) {
    return {std::move(czesci), std::move(opis)};
}

// Equal to the width of NR_INWEN in the tables below, so a number filling its whole field still
// fits.
constexpr int SzerNumeru = 20;  // inventory numbers right-aligned for the numeric orders

// An order's number is its place in the list, counted from 1, so an order added anywhere but at
// the end renumbers those after it.
std::vector<DefinicjaTabeli> zbuduj() {
    std::vector<DefinicjaTabeli> t;

    // Orders 1 and 3 use the same field differently: as plain text 10 comes before 9,
    // right-aligned to 20 characters 9 comes before 10.
    t.push_back({"SRODKI",
                 {C("NR_INWEN", 20),  C("GR_RODZ", 4),    C("NAZWA", 50),     C("OPIS", 50),
                  C("NAZWA_SKR", 40), C("MIEJSCE", 30),   C("TYP", 30),       C("NR_FABR", 30),
                  C("NUMER_DOK", 30), D("DATA_DOK"),      C("NUMER_ZAK", 30), D("DATA_ZAK"),
                  D("DATA_PRZ"),      D("DATA_LIK"),      C("PODSTAWA", 25),  L("SPRZEDAZ"),
                  N("WART_POCZ", 14, 2), N("WART_INWEN", 14, 2), N("UMORZENIE", 14, 2), N("AMORTYZ", 1, 0),
                  N("ST_AMORT", 6, 2), N("WSKAZNIK", 4, 1), N("MIES_OA", 14, 2), C("MIES_NAMOR", 6),
                  C("SEZON", 12),     L("SEZON_M"),       L("TRZY"),          L("PROPORCJA"),
                  L("PIECDZIES"),     N("WART_50", 14, 2), L("SAMOCHOD"),     N("KURS", 10, 4),
                  C("TABELA", 20),    D("TABELA_D"),      N("WARTOSC", 14, 2), N("MIES_OAS", 11, 2),
                  L("KUP"),           N("KUP_PROC", 9, 4), N("KUP_CALK", 14, 2), N("KUP_KWOTA", 14, 2),
                  L("BRAK_AMO"),      D("DATA_OAM"),      M("UWAGI")},
                 {porzadek({{R::Tekst, "NR_INWEN"}}, "NR_INWEN"),
                  porzadek({{R::Tekst, "GR_RODZ"}}, "GR_RODZ"),
                  porzadek({{R::Numerycznie, "NR_INWEN", SzerNumeru}}, "PadL(AllTrim(NR_INWEN),20)"),
                  porzadek({{R::Tekst, "NAZWA"}}, "NAZWA"),
                  porzadek({{R::Data, "DATA_ZAK"}}, "DTOS(DATA_ZAK)"),
                  porzadek({{R::Data, "DATA_PRZ"}}, "DTOS(DATA_PRZ)")},
                 false});

    // Order 2 lists an item's OT and BO documents before its others. Order 4 is empty but holds
    // its number, so the last order remains 5. That last one also reads DOKUMENT, although its
    // part names only NUMER_DOK.
    t.push_back({"DOKUMENT",
                 {C("DOKUMENT", 2),    C("NUMER_DOK", 30), L("NUMER_DOKS"),    D("DATA_DOK"),
                  C("NR_INWEN", 20),   C("GR_RODZ", 4),    C("NAZWA", 50),     C("NUMER_ZAK", 30),
                  D("DATA_ZAK"),       D("DATA_PRZ"),      L("SPRZEDAZ"),      N("WART_POCZ", 14, 2),
                  N("WART_INWEN", 14, 2), N("UMORZENIE", 14, 2), N("WARTOSC", 14, 2), N("ZM_WINWEN", 14, 2),
                  N("ZM_WUMORZ", 14, 2), N("ZM_WAMORT", 14, 2), D("DATA_LIK"),   C("PODSTAWA", 25),
                  D("DATA_ZMIAN"),     C("MIEJSCE_ST", 30), C("MIEJSCE_NW", 30), L("ROZLICZ")},
                 {porzadek({{R::Tekst, "DOKUMENT"}, {R::Tekst, "NUMER_DOK"}}, "DOKUMENT+NUMER_DOK"),
                  porzadek({{R::Tekst, "NR_INWEN"}, {R::WlasnyNajpierw, "DOKUMENT"}},
                           "NR_INWEN+IIF(DOKUMENT $ \"OT BO\",\"0\",\"1\")"),
                  porzadek({{R::Numerycznie, "NR_INWEN", SzerNumeru}}, "PadL(AllTrim(NR_INWEN),20)"),
                  porzadek({}, ""),
                  porzadek({{R::NumerDokumentu, "NUMER_DOK"}}, "kluczDokumentu(DOKUMENT,NUMER_DOK)")},
                 false});

    // The month is written two wide, so 3 becomes " 3" and sorts before "12". Orders 1 and 2 hold
    // the same two parts in opposite sequence, by month first or by item first.
    t.push_back({"AMORTYZ",
                 {C("NR_INWEN", 20), C("GR_RODZ", 4), C("NAZWA", 50), N("MSC_AMO", 2, 0),
                  N("WART_INWEN", 14, 2), N("UMORZENIE", 14, 2), N("AMORTYZ", 1, 0), N("WARTOSC", 14, 2)},
                 {porzadek({{R::Liczba, "MSC_AMO", 2}, {R::Tekst, "NR_INWEN"}}, "Str(MSC_AMO,2)+NR_INWEN"),
                  porzadek({{R::Tekst, "NR_INWEN"}, {R::Liczba, "MSC_AMO", 2}}, "NR_INWEN+Str(MSC_AMO,2)"),
                  porzadek({{R::Numerycznie, "NR_INWEN", SzerNumeru}}, "PadL(AllTrim(NR_INWEN),20)"),
                  porzadek({{R::Tekst, "NR_INWEN"}}, "NR_INWEN")},
                 false});

    // Collected in a separate list because the monthly columns are added by a loop before the
    // closing fields.
    std::vector<dbf::Pole> tabela = {C("NR_INWEN", 20), C("NAZWA", 50),     C("GR_RODZ", 4),    C("OPIS", 50),
                                     C("NAZWA_SKR", 40), C("MIEJSCE", 30),  C("TYP", 30),       C("NR_FABR", 30),
                                     C("NUMER_ZAK", 30), D("DATA_ZAK"),     D("DATA_PRZ"),      N("WART_INWEN", 16, 2),
                                     N("BRUTTO", 16, 2), N("ST_AMORT", 6, 2), N("WSKAZNIK", 4, 1), D("DATA_LIK"),
                                     C("PODSTAWA", 25)};
    for (int m = 1; m <= 12; ++m) {
        static const char* nazwy[] = {"MSC_01", "MSC_02", "MSC_03", "MSC_04", "MSC_05", "MSC_06",
                                      "MSC_07", "MSC_08", "MSC_09", "MSC_10", "MSC_11", "MSC_12"};
        tabela.push_back(N(nazwy[m - 1], 16, 2));
    }
    for (auto p : {N("ODPIS_ROCZ", 16, 2), N("UMORZENIE", 16, 2), N("ULEPSZENIE", 16, 2), L("RAZEM")})
        tabela.push_back(p);
    // Every order starts with the RAZEM flag, so rows marked as totals ("1") come after all the
    // ordinary rows ("0") whichever order is chosen.
    t.push_back({"TABELA",
                 tabela,
                 {porzadek({{R::RazemNaKoncu, "RAZEM"}, {R::Tekst, "NR_INWEN"}}, "IIF(RAZEM,\"1\",\"0\")+NR_INWEN"),
                  porzadek({{R::RazemNaKoncu, "RAZEM"}, {R::Tekst, "NAZWA"}}, "IIF(RAZEM,\"1\",\"0\")+NAZWA"),
                  porzadek({{R::RazemNaKoncu, "RAZEM"}, {R::Numerycznie, "NR_INWEN", SzerNumeru}},
                           "IIF(RAZEM,\"1\",\"0\")+PadL(AllTrim(NR_INWEN),20)"),
                  porzadek({{R::RazemNaKoncu, "RAZEM"}, {R::Data, "DATA_PRZ"}}, "IIF(RAZEM,\"1\",\"0\")+DTOS(DATA_PRZ)")},
                 true});

    t.push_back({"HISTORST",
                 {D("DATA_DOK"), C("DOKUMENT", 2), C("NUMER_DOK", 30), N("WART_INWEN", 14, 2), N("UMORZENIE", 14, 2),
                  N("WARTOSC", 14, 2), N("WARTOSC_M", 14, 2), N("ZM_WINWEN", 14, 2), N("ZM_WAMORT", 14, 2),
                  N("ZM_WUMORZ", 14, 2), D("DATA_LIK"), D("DATA_ZMIAN"), C("PODSTAWA", 25), C("MIEJSCE_ST", 30),
                  C("MIEJSCE_NW", 30)},
                 {porzadek({{R::Data, "DATA_DOK"}}, "DTOS(DATA_DOK)")},
                 true});
    // Exchange rates of the data root: the rate valid on a day is the latest one dated on or before it.
    t.push_back({"KURSY",
                 {D("DATA"), C("WALUTA", 3), N("KURS", 10, 4), C("TABELA", 20)},
                 {porzadek({{R::Tekst, "WALUTA"}, {R::Data, "DATA"}}, "WALUTA+DTOS(DATA)")},
                 false,
                 true});

    // The suite's ledger entries of the year (orvik); layout in docs/formats/ksiega.md. NUMER_DOK takes
    // "Dokument LT " and a 30-character number, OPIS "Zakup środka trwałego " and a 50-character name.
    std::vector<dbf::Pole> ksiega = {D("DATA"),           N("MIESIAC", 2, 0), N("DZIEN", 2, 0),   C("NUMER_DOK", 50),
                                     C("KONTRAHENT", 40), C("OPIS", 100),     N("REJESTR", 1, 0), N("KOLUMNA", 2, 0)};
    // Four groups of three fields, named KOD_VAT1, NETTO1, VAT1 up to KOD_VAT4, NETTO4, VAT4. The
    // suffix goes onto the loop's own copy of the field.
    for (const char* wiersz : {"1", "2", "3", "4"}) {
        for (auto p : {N("KOD_VAT", 2, 0), N("NETTO", 16, 2), N("VAT", 16, 2)}) {
            p.nazwa += wiersz;
            ksiega.push_back(p);
        }
    }
    for (auto p : {N("KWOTA", 17, 2), L("DW"), L("NIE_ROZL")}) ksiega.push_back(p);
    // Month and day are each two wide: 3 February gives " 2 3" and 12 February " 212", so the days
    // of a month stay in sequence.
    t.push_back({"KSIEGA",
                 ksiega,
                 {porzadek({{R::Liczba, "MIESIAC", 2}, {R::Liczba, "DZIEN", 2}}, "Str(MIESIAC,2)+Str(DZIEN,2)")},
                 false});

    // The suite's counterparty cards, one file of the data root (caldur).
    t.push_back({"KONTRAH",
                 {C("NAZWA_SKR", 40), C("NAZWA", 100), C("ADRES", 100), C("NIP", 13)},
                 {porzadek({{R::Tekst, "NAZWA_SKR"}}, "NAZWA_SKR")},
                 false,
                 true});
    return t;
}

// The four-iterator form of std::equal also compares lengths, so a name that merely begins another
// does not match. The cast is needed because toupper is undefined for negative char values.
bool rowneBezWielkosci(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// One numbered copy of a work table's definition. A new entry starts as taken because it is
// created only when someone asks for it; later zajeta switches as the copy is given back and taken
// again.
struct Kopia {
    DefinicjaTabeli definicja;
    std::string wzor;  // the work table's name
    bool zajeta = true;
};

// Growing a deque at its end leaves the existing elements where they are, whereas a vector would
// move them and break the pointers already given out.
struct Kopie {
    std::mutex mutex;
    std::deque<Kopia> kopie;  // never shrinks: open tables keep pointers to the definitions
};

Kopie& kopie() {
    static Kopie k;
    return k;
}

}  // namespace

// Built on the first call and unchanged afterwards, so it is read without a lock and pointers into
// it hold until the process ends.
const std::vector<DefinicjaTabeli>& WszystkieDefinicje() {
    static const std::vector<DefinicjaTabeli> definicje = zbuduj();
    return definicje;
}

// Fixed definitions are tried first, then the copies now taken; a copy given back is not found.
// Null means an unknown table, which OtwartaTabela opens without orders.
const DefinicjaTabeli* Definicja(std::string_view nazwa) {
    for (const auto& d : WszystkieDefinicje())
        if (rowneBezWielkosci(d.nazwa, nazwa)) return &d;
    Kopie& k = kopie();
    std::lock_guard blokada(k.mutex);
    for (const auto& c : k.kopie)
        if (c.zajeta && rowneBezWielkosci(c.definicja.nazwa, nazwa)) return &c.definicja;
    return nullptr;
}

// Gives the caller a copy of a work table under its own name. The first two requests for TABELA
// return TABELA_1 and TABELA_2; once TABELA_1 is given back, the next request gets it again. A
// table that is unknown or not a work table raises BladWykonania.
const DefinicjaTabeli& ZajmijKopieRobocza(std::string_view tabelaRobocza) {
    const DefinicjaTabeli* wzor = nullptr;
    for (const auto& d : WszystkieDefinicje())
        if (rowneBezWielkosci(d.nazwa, tabelaRobocza)) wzor = &d;
    if (!wzor || !wzor->robocza)
        throw runtime::BladWykonania("Tabela " + std::string(tabelaRobocza) + " nie jest tabelą roboczą.");
    Kopie& k = kopie();
    // Held through both the search and the insertion, so two threads cannot take the same copy or
    // make the same number.
    std::lock_guard blokada(k.mutex);
    size_t numer = 0;
    for (auto& c : k.kopie) {
        if (c.wzor != wzor->nazwa) continue;
        // Counts the copies of this table whether taken or free, which makes numer + 1 a name not
        // used before.
        ++numer;
        if (!c.zajeta) {
            c.zajeta = true;
            return c.definicja;
        }
    }
    // The base name is kept apart in wzor because the copied definition is renamed on the next
    // line.
    Kopia c{*wzor, wzor->nazwa};
    c.definicja.nazwa = wzor->nazwa + "_" + std::to_string(numer + 1);
    return k.kopie.emplace_back(std::move(c)).definicja;
}

// Only the flag changes; the definition stays in the deque for the next request. A name that
// matches no copy is ignored.
void OddajKopieRobocza(std::string_view nazwa) {
    Kopie& k = kopie();
    std::lock_guard blokada(k.mutex);
    for (auto& c : k.kopie)
        if (rowneBezWielkosci(c.definicja.nazwa, nazwa)) c.zajeta = false;
}

// Field names are looked up once here, so building a key for each record works by position alone.
// A missing field throws with the table, field and key in the message.
KluczPorzadku::KluczPorzadku(const DefinicjaPorzadku& definicja, const dbf::Tabela& tabela) : opis_(definicja.opis) {
    auto indeks = [&](const std::string& nazwa) {
        auto i = tabela.indeksPola(nazwa);
        if (!i) throw runtime::BladWykonania("Tabela " + tabela.nazwa() + " nie ma pola " + nazwa + " klucza " + opis_);
        return *i;
    };
    for (const auto& c : definicja.czesci) {
        Czesc cz{c.rodzaj, indeks(c.pole), 0, c.szerokosc, c.pole};
        // The width comes from the opened file and not from the dictionary, so prefiksDla pads to
        // what the records really hold.
        if (c.rodzaj == R::Tekst) cz.szerokosc = tabela.pole(cz.pole).dlugosc;
        if (c.rodzaj == R::NumerDokumentu) cz.pole2 = indeks("DOKUMENT");
        const dbf::Pole& p = tabela.pole(cz.pole);
        // True when the key text shows the whole field, as for MSC_AMO, 2 wide without decimals in
        // a part 2 wide. prefiksDla needs it to call a numeric prefix exact.
        cz.calkowite = c.rodzaj == R::Liczba && p.typ == 'N' && p.dziesietne == 0 && p.dlugosc == c.szerokosc;
        czesci_.push_back(cz);
    }
}

// Appends one part to out without clearing it. The buffers belong to the thread and are reused
// from record to record to spare allocations.
void KluczPorzadku::dopiszTekst(const Czesc& c, const dbf::Rekord& rekord, std::string& out) const {
    thread_local std::string t, t2;
    switch (c.rodzaj) {
        case R::Tekst:
            rekord.tekst(c.pole, t);
            out += t;
            break;
        case R::Liczba:
            out += runtime::Str(rekord.liczba(c.pole), c.szerokosc);
            break;
        case R::Data:
            out += rekord.data(c.pole).dbf();
            break;
        case R::Numerycznie:
            rekord.tekst(c.pole, t);
            out += runtime::PadL(runtime::AllTrim(t), c.szerokosc);
            break;
        case R::RazemNaKoncu:
            out += rekord.logiczny(c.pole) ? '1' : '0';
            break;
        case R::WlasnyNajpierw:
            rekord.tekst(c.pole, t);
            // OT and BO yield "0" and any other document type "1", which puts those two first
            // within the same inventory number.
            out += (t == "OT" || t == "BO") ? '0' : '1';
            break;
        case R::NumerDokumentu:
            rekord.tekst(c.pole2, t);
            rekord.tekst(c.pole, t2);
            out += bexlin::FunkcjeSrodkowTrwalych::kluczRekordu(t, t2);
            break;
    }
}

void KluczPorzadku::tekst(const dbf::Rekord& rekord, std::string& out) const {
    out.clear();
    for (const auto& c : czesci_) dopiszTekst(c, rekord, out);
}

// The order of the parts decides the order of the bytes, so the first part weighs most in a
// comparison.
void KluczPorzadku::kluczSortowania(const dbf::Rekord& rekord, std::string& out) const {
    thread_local std::string czesc;
    out.clear();
    for (const auto& c : czesci_) {
        // A plain text field goes from its raw bytes straight to sorting bytes, without the detour
        // through text that the other kinds take.
        if (c.rodzaj == R::Tekst) {
            runtime::dopiszKluczSortowaniaCp852(out, rekord.surowe(c.pole));
            continue;
        }
        // dopiszTekst appends, so the previous part has to be cleared or it would enter the key
        // twice.
        czesc.clear();
        dopiszTekst(c, rekord, czesc);
        runtime::dopiszKluczSortowania(out, czesc);
    }
}

// Tells the index upkeep which orders a field write can move. The second field counts for document
// numbers only: elsewhere pole2 is left at 0, and comparing it would make field 0 seem part of
// every key.
bool KluczPorzadku::zawieraPole(size_t pole) const {
    for (const auto& c : czesci_)
        if (c.pole == pole || (c.rodzaj == R::NumerDokumentu && c.pole2 == pole)) return true;
    return false;
}

// Gives the text with which the keys of matching records begin, or nothing when this order cannot
// serve the search. Only the first part is considered, since a prefix cannot skip over it.
// dokladny is set when no record with another value can begin the same way.
std::optional<std::string> KluczPorzadku::prefiksDla(std::string_view pole, const runtime::Value& w,
                                                     bool& dokladny) const {
    dokladny = false;
    if (czesci_.empty() || !rowneBezWielkosci(czesci_[0].nazwa, pole)) return std::nullopt;
    const Czesc& c = czesci_[0];
    switch (c.rodzaj) {
        case R::Tekst: {
            if (!w.isTekst()) return std::nullopt;
            // The field's whole padded text begins the key, and every character has its own weight.
            std::string t = runtime::RTrim(w.tekst());
            // A value longer than the field, say 25 characters against 20, is returned unpadded
            // and not marked exact.
            if (runtime::Len(t) > static_cast<size_t>(c.szerokosc)) return t;
            dokladny = true;
            // The padding ends the value: without it "A1" would also be the beginning of "A10".
            return runtime::PadR(t, c.szerokosc);
        }
        case R::Liczba: {
            if (!w.isLiczba()) return std::nullopt;
            std::string t = runtime::Str(w.liczba(), c.szerokosc);
            // A whole number in a field of whole numbers as wide as its text: only its own records
            // begin so.
            dokladny = c.calkowite && w.liczba() == std::trunc(w.liczba()) && t.find('*') == std::string::npos;
            // For MSC_AMO, 3 gives " 3" and is exact; 3.5 is not whole, and 123 does not fit two
            // characters, so neither is.
            return t;
        }
        case R::Data:
            if (!w.isData()) return std::nullopt;
            dokladny = true;
            return w.data().dbf();
        // The remaining kinds put a transformed value into the key, so the field's own value is
        // not used as a prefix.
        default:
            return std::nullopt;
    }
}

}  // namespace trisko
