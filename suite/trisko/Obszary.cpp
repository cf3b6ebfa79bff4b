#include "suite/trisko/Obszary.h"

#include <chrono>
#include <exception>
#include <map>
#include <set>
#include <thread>

#include "suite/dbf/CzytnikSekwencyjny.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Kolacja.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/runtime/expr/Wyrazenie.h"
#include "suite/runtime/expr/ZrodloRekordu.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/OtwartaTabela.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"

namespace trisko {

namespace {

using runtime::BladWykonania;
using runtime::Value;

struct Obszar {
    Obszar(int n, std::shared_ptr<OtwartaTabela> tab) : numer(n), t(std::move(tab)), rek(t->tabela()) {}
    // An area of a closed one, its record buffer kept.
    Obszar(int n, std::shared_ptr<OtwartaTabela> tab, dbf::Rekord bufor)
        : numer(n), t(std::move(tab)), rek(std::move(bufor)) {
        rek.dlaTabeli(t->tabela());
    }
    int numer;
    std::shared_ptr<OtwartaTabela> t;
    dbf::Rekord rek;  // number 0: the phantom record past the end
    bool eof = true;
    bool bof = true;
    bool found = false;
    int porzadek = 0;
    std::optional<runtime::expr::Wyrazenie> filtr;
    std::set<uint32_t> blokady;
    uint64_t wersja = 0;  // the table's version when rek was read
    // The current record's place in the active index, valid while the index's version holds.
    Indeks::Pozycja poz;
    uint64_t wersjaPoz = 0;
    bool pozWazna = false;
    // Opened and not yet positioned: the first use goes to the top (an open followed by a seek reads
    // one record, not two).
    bool doGory = false;

    bool fantom() const { return rek.numer() == 0; }
};

struct Srodowisko {
    using Obszary = std::map<int, std::unique_ptr<Obszar>>;
    Obszary obszary;
    // The last area closed, without its table: the next open takes its memory.
    Obszary::node_type zapas;
    // May name an area that is not open; obszarBiezacy checks that on use.
    int biezacy = 1;
    // Only grows, so the number of a closed area is not given out again.
    int nastepny = 1;
    // Called between tries for a lock; may be empty.
    std::function<void()> oczekiwanie;
};

Srodowisko& sr() {
    static Srodowisko s;
    return s;
}

Obszar* obszar(int n) {
    auto& s = sr();
    auto it = s.obszary.find(n);
    return it == s.obszary.end() ? nullptr : it->second.get();
}

void poZaKoncem(Obszar& o);

// The current area as it is, positioned or not: for what does not depend on the record.
Obszar& obszarBiezacy() {
    Obszar* o = obszar(sr().biezacy);
    if (!o) throw BladWykonania("W obszarze roboczym " + std::to_string(sr().biezacy) + " nie ma otwartej tabeli.");
    // Its record gone from the table (an append whose write failed): past the end.
    if (o->rek.numer() > o->t->tabela().liczbaRekordow()) [[unlikely]]
        poZaKoncem(*o);
    return *o;
}

void gora(Obszar& o);

// The current area on its record.
Obszar& biezacy() {
    Obszar& o = obszarBiezacy();
    if (o.doGory) {
        // Cleared before the walk, so a call of biezacy() made during it does not start the walk
        // again.
        o.doGory = false;
        gora(o);
    }
    return o;
}

// The current area about to be positioned anew.
Obszar& biezacyDoUstawienia() {
    Obszar& o = obszarBiezacy();
    // Left set, the flag would make the next biezacy() move the area off the record chosen now.
    o.doGory = false;
    return o;
}

// Lets a filter expression read fields from the area's buffer. It keeps a reference to the area,
// so it must not outlive it; filtrPrzepuszcza makes one for each evaluation.
class ZrodloObszaru : public runtime::expr::ZrodloRekordu {
public:
    explicit ZrodloObszaru(const Obszar& o) : o_(o) {}
    int indeksPola(std::string_view nazwa) const override {
        auto i = o_.t->tabela().indeksPola(nazwa);
        // A field the table lacks is reported as -1, not as an error.
        return i ? static_cast<int>(*i) : -1;
    }
    Value wartoscPola(int indeks) const override {
        auto w = o_.rek.pobierz(static_cast<size_t>(indeks));
        if (!w) throw BladWykonania(w.blad().komunikat);
        return w.wartosc();
    }
    const void* struktura() const override { return o_.t->uklad(); }

private:
    const Obszar& o_;
};

// Loads a record into the buffer. The flags eof and bof and the index place are left to the
// caller, which must bring them in line.
void czytaj(Obszar& o, uint32_t numer) {
    // The record the area leaves goes to the file.
    if (o.rek.numer() != 0 && o.rek.numer() != numer) o.t->zapiszOdlozony(o.rek.numer());
    // The table is asked for a deferred copy first; the file is read only when it has none.
    if (o.t->czytajOdlozony(numer, o.rek)) {
        o.wersja = o.t->wersja();
        return;
    }
    if (auto s = o.t->tabela().czytaj(numer, o.rek); !s) throw BladWykonania(s.blad().komunikat);
    // Taken after the read, so the buffer counts as current until the table's next change.
    o.wersja = o.t->wersja();
}

// Moves past the end. It sets eof but not bof, which callers set themselves: both are true when no
// record is visible at all.
void naFantom(Obszar& o) {
    if (o.rek.numer() != 0) o.t->zapiszOdlozony(o.rek.numer());
    o.rek.wyczysc();
    o.eof = true;
    o.pozWazna = false;
    o.wersja = o.t->wersja();
}

void poZaKoncem(Obszar& o) {
    const uint32_t liczba = o.t->tabela().liczbaRekordow();
    for (auto it = o.blokady.upper_bound(liczba); it != o.blokady.end(); it = o.blokady.erase(it))
        o.t->odblokuj(*it);
    o.rek.wyczysc();
    o.eof = true;
    o.found = false;
    o.pozWazna = false;
    o.wersja = o.t->wersja();
}

// The record buffer as the file holds it now (another area may have written it).
void odswiezBufor(Obszar& o) {
    // The phantom has nothing to reread, and equal versions mean the table has not changed since
    // the buffer was filled.
    if (o.fantom() || o.wersja == o.t->wersja()) return;
    // Emptied under the area (a zap in another area): past the end, as a goto beyond the last record.
    if (o.rek.numer() > o.t->tabela().liczbaRekordow()) {
        naFantom(o);
        return;
    }
    czytaj(o, o.rek.numer());
}

bool filtrPrzepuszcza(Obszar& o) {
    if (!o.filtr) return true;
    // The filter's fields are the area's own, and the area is current while it runs.
    int poprzedni = sr().biezacy;
    sr().biezacy = o.numer;
    auto w = o.filtr->oblicz(ZrodloObszaru(o));
    // Put back before the result is examined, so an error reported by the filter does not leave
    // this area selected.
    sr().biezacy = poprzedni;
    if (!w) throw BladWykonania("Błąd filtru \"" + o.filtr->tekstDoWydruku() + "\": " + w.blad().komunikat);
    // A result that is not logical hides the record.
    return w.wartosc().isLogiczny() && w.wartosc().logiczny();
}

// The deletion mark is tested first, so the filter does not run on deleted records.
bool widoczny(Obszar& o) { return !o.rek.usuniety() && filtrPrzepuszcza(o); }

// Needs an active order; callers deal with order 0 beforehand.
Indeks& indeks(Obszar& o) { return o.t->indeks(o.porzadek); }

void ustawPozycje(Obszar& o, Indeks& ix, Indeks::Pozycja p) {
    o.poz = p;
    o.wersjaPoz = ix.wersja();
    o.pozWazna = true;
}

// The place of the current record in the active index: exact, or the entry that follows it (the record
// was deleted or its key changed meanwhile).
Indeks::Pozycja pozycjaBiezacego(Obszar& o, Indeks& ix, bool& dokladna) {
    // An unchanged index version proves that the remembered place still holds, which saves the
    // read and the search.
    if (o.pozWazna && o.wersjaPoz == ix.wersja()) {
        dokladna = true;
        return o.poz;
    }
    // The key is computed from a fresh copy, because the buffer may be older than the table; the
    // buffer itself is left alone. The area must stand on a real record.
    dbf::Rekord r(o.t->tabela());
    if (!o.t->czytajOdlozony(o.rek.numer(), r))
        if (auto s = o.t->tabela().czytaj(o.rek.numer(), r); !s) throw BladWykonania(s.blad().komunikat);
    std::string k;
    o.t->kluczSortowania(o.porzadek, r, k);
    auto p = ix.dolnaGranica(k, o.rek.numer());
    // The record number alone is not enough: the entry found must also carry the record's present
    // key.
    dokladna = !ix.naKoncu(p) && ix.rekord(p) == o.rek.numer() && ix.klucz(p) == k;
    if (dokladna) ustawPozycje(o, ix, p);
    return p;
}

// From an index position onwards (or backwards) to the first visible record.
bool szukajWIndeksie(Obszar& o, Indeks& ix, Indeks::Pozycja p, bool wprzod) {
    while (!ix.naKoncu(p)) {
        // Read into the area's own buffer, because the filter takes its fields from there.
        czytaj(o, ix.rekord(p));
        if (widoczny(o)) {
            ustawPozycje(o, ix, p);
            o.eof = false;
            return true;
        }
        p = wprzod ? ix.nastepna(p) : ix.poprzednia(p);
    }
    // The buffer now holds the last record tried, so the caller must go to the phantom or read the
    // former record back.
    return false;
}

bool szukajWPliku(Obszar& o, uint32_t od, bool wprzod) {
    uint32_t n = o.t->tabela().liczbaRekordow();
    // Going back from record 1, r becomes 0 and ends the loop; a start at 0, as in an empty table,
    // does not enter it.
    for (uint32_t r = od; r >= 1 && r <= n; r = wprzod ? r + 1 : r - 1) {
        czytaj(o, r);
        if (widoczny(o)) {
            o.eof = false;
            return true;
        }
    }
    return false;
}

void gora(Obszar& o) {
    o.t->odswiezJesliZmieniona();
    o.found = false;
    bool jest = o.porzadek ? szukajWIndeksie(o, indeks(o), indeks(o).poczatek(), true) : szukajWPliku(o, 1, true);
    // bof is set only when no record is visible; naFantom then adds eof.
    o.bof = !jest;
    if (!jest) naFantom(o);
}

void dol(Obszar& o) {
    o.t->odswiezJesliZmieniona();
    o.found = false;
    // Walking back from the first entry gives koniec(), which ends the search just as it does
    // going forwards.
    bool jest = o.porzadek ? szukajWIndeksie(o, indeks(o), indeks(o).ostatnia(), false)
                           : szukajWPliku(o, o.t->tabela().liczbaRekordow(), false);
    o.bof = !jest;
    if (!jest) naFantom(o);
}

// One step; false when there is no visible record in that direction (the area is left unchanged then).
bool krok(Obszar& o, bool wprzod) {
    uint32_t z = o.rek.numer();
    if (o.porzadek == 0) {
        uint32_t od = wprzod ? z + 1 : z - 1;
        // Stops before the unsigned z - 1 can be used with z at 0 or 1.
        if (!wprzod && z <= 1) return false;
        if (szukajWPliku(o, od, wprzod)) return true;
    } else {
        Indeks& ix = indeks(o);
        bool dokladna = false;
        auto p = pozycjaBiezacego(o, ix, dokladna);
        // An inexact place is already the following entry, so another step would skip it: with
        // entries A and C and a current key B, p stands at C. Going back, the entry before p is
        // right in both cases.
        if (wprzod)
            p = dokladna ? ix.nastepna(p) : p;
        else
            p = ix.poprzednia(p);
        if (szukajWIndeksie(o, ix, p, wprzod)) return true;
    }
    // The search moved the buffer but not the remembered index place, which a failure leaves
    // untouched, so reading z back makes the two agree.
    czytaj(o, z);
    return false;
}

std::string tekstKlucza(const Value& v) {
    if (v.isTekst()) return v.tekst();
    // A date is searched for by its dbf text; values other than text and dates are refused.
    if (v.isData()) return v.data().dbf();
    throw BladWykonania("Klucz wyszukiwania musi być tekstem lub datą.");
}

size_t indeksPola(Obszar& o, std::string_view nazwa) {
    auto i = o.t->tabela().indeksPola(nazwa);
    // Raises an error here, where FieldPos answers 0.
    if (!i) throw BladWykonania("Tabela " + o.t->tabela().nazwa() + " nie ma pola " + std::string(nazwa) + ".");
    return *i;
}

// Every lock goes, even when the write of a record fails; the first failure is raised after.
void zwolnijBlokady(Obszar& o) {
    std::exception_ptr blad;
    for (uint32_t r : o.blokady) {
        try {
            o.t->odblokuj(r);
        } catch (const BladWykonania&) {
            if (!blad) blad = std::current_exception();
        }
    }
    o.blokady.clear();
    if (blad) std::rethrow_exception(blad);
}

}  // namespace

int OtworzPlikWObszarze(const std::filesystem::path& plikDbf, std::optional<int> porzadek) {
    auto t = PulaZbiorow::pobierz(plikDbf);
    if (!t) throw BladWykonania(t.blad().komunikat);
    t.wartosc()->odswiezJesliZmieniona();
    auto& s = sr();
    int n = s.nastepny++;
    Srodowisko::Obszary::node_type wezel = std::move(s.zapas);
    if (wezel) {
        wezel.key() = n;
        *wezel.mapped() = Obszar(n, std::move(t.wartosc()), std::move(wezel.mapped()->rek));
    } else {
        Srodowisko::Obszary jeden;
        jeden.emplace(n, std::make_unique<Obszar>(n, std::move(t.wartosc())));
        wezel = jeden.extract(jeden.begin());
    }
    Obszar& o = *wezel.mapped();
    int p = porzadek.value_or(1);
    o.porzadek = o.t->maPorzadek(p) ? p : 0;
    o.doGory = true;
    s.obszary.insert(s.obszary.end(), std::move(wezel));
    s.biezacy = n;
    return n;
}

void ZamknijObszar() {
    auto& s = sr();
    auto it = s.obszary.find(s.biezacy);
    if (it == s.obszary.end()) return;
    // Closed even when its record cannot be written; the failure is raised after.
    struct Zapas {
        Srodowisko::Obszary::node_type wezel;
        ~Zapas() {
            // The table goes with the area; the memory stays for the next one.
            Obszar& o = *wezel.mapped();
            o.t.reset();
            o.filtr.reset();
            sr().zapas = std::move(wezel);
        }
    } zapas{s.obszary.extract(it)};
    Obszar& o = *zapas.wezel.mapped();
    zwolnijBlokady(o);
    if (o.rek.numer() != 0) o.t->zapiszOdlozony(o.rek.numer());
}

void ZamknijWszystkieObszary() {
    auto& s = sr();
    std::map<int, std::unique_ptr<Obszar>> obszary;
    obszary.swap(s.obszary);
    s.biezacy = 1;
    std::exception_ptr blad;
    for (auto& [n, o] : obszary) {
        try {
            zwolnijBlokady(*o);
            o->t->zapiszOdlozone();
        } catch (const BladWykonania&) {
            if (!blad) blad = std::current_exception();
        }
    }
    if (blad) std::rethrow_exception(blad);
}

// Accepts any number; a missing area raises an error only when a function needs it.
void Select(int n) { sr().biezacy = n; }
int Select() { return sr().biezacy; }
bool Used() { return obszar(sr().biezacy) != nullptr; }
std::string Alias() {
    const OtwartaTabela& t = *obszarBiezacy().t;
    // A table without a definition is named after its file: faktury.dbf gives FAKTURY.
    return t.definicja() ? t.definicja()->nazwa : runtime::Upper(t.sciezka().stem().string());
}

int RecNo() {
    Obszar& o = biezacy();
    // The phantom counts as one past the last record: 11 in a table of 10, 1 in an empty one.
    return o.fantom() ? static_cast<int>(o.t->tabela().liczbaRekordow()) + 1 : static_cast<int>(o.rek.numer());
}
int LastRec() { return static_cast<int>(obszarBiezacy().t->tabela().liczbaRekordow()); }
// Asked right after an open, this first moves the area to the top, so the answer reflects the
// table and not the initial flags.
bool Eof() { return biezacy().eof; }
bool Bof() { return biezacy().bof; }
bool Found() { return biezacy().found; }
bool Deleted() {
    Obszar& o = biezacy();
    odswiezBufor(o);
    return o.rek.usuniety();
}

Value FieldGet(std::string_view nazwa) {
    Obszar& o = biezacy();
    size_t i = indeksPola(o, nazwa);
    // Another area on the same table may have written the record since it was read.
    odswiezBufor(o);
    auto w = o.rek.pobierz(i);
    if (!w) throw BladWykonania(w.blad().komunikat);
    return w.wartosc();
}

void FieldPut(std::string_view nazwa, const Value& wartosc) {
    Obszar& o = biezacy();
    size_t i = indeksPola(o, nazwa);
    if (o.fantom()) throw BladWykonania("Zapis pola " + std::string(nazwa) + " poza ostatnim rekordem.");
    // The record as the file holds it: the area's own buffer while nothing changed the table since it
    // was read (another process may have, in a multi-user installation).
    const bool biezacyBufor = !runtime::pub().host.wersjaSieciowa && o.wersja == o.t->wersja();
    if (biezacyBufor && !o.t->zmieniaIndeksy(o.rek.numer(), i)) {
        // No key holds the field: no copy of the record as it was is needed. A refused value leaves
        // the buffer as it was.
        if (auto s = o.rek.ustaw(i, wartosc); !s) throw BladWykonania(s.blad().komunikat);
        // The same record serves as before and after, which is right only because no index key
        // depends on this field.
        o.t->zapisz(o.rek, o.rek, i);
        // The write may have changed the version; taking it over keeps the area's own buffer
        // current.
        o.wersja = o.t->wersja();
        return;
    }
    dbf::Rekord przed(o.t->tabela());
    if (biezacyBufor)
        przed = o.rek;
    else if (!o.t->czytajOdlozony(o.rek.numer(), przed))
        if (auto s = o.t->tabela().czytaj(o.rek.numer(), przed); !s) throw BladWykonania(s.blad().komunikat);
    // Both states are kept apart because a key may change: the old record leads to the entry to
    // replace, the new one gives its successor.
    dbf::Rekord po = przed;
    if (auto s = po.ustaw(i, wartosc); !s) throw BladWykonania(s.blad().komunikat);
    o.t->zapisz(przed, po, i);
    // Taken over only after the write, so an error in ustaw or zapisz leaves the buffer as it was.
    o.rek = std::move(po);
    // The place in the index stays valid unless the index changed, which its version tells.
    o.wersja = o.t->wersja();
}

int FieldPos(std::string_view nazwa) {
    auto i = obszarBiezacy().t->tabela().indeksPola(nazwa);
    // Positions count from 1, so 0 can mean that there is no such field.
    return i ? static_cast<int>(*i) + 1 : 0;
}
int FCount() { return static_cast<int>(obszarBiezacy().t->tabela().pola().size()); }
std::string FieldName(int pozycja) {
    const auto& pola = obszarBiezacy().t->tabela().pola();
    if (pozycja < 1 || pozycja > static_cast<int>(pola.size())) return "";
    return pola[pozycja - 1].nazwa;
}

void dbGoTop() { gora(biezacyDoUstawienia()); }
void dbGoBottom() { dol(biezacyDoUstawienia()); }

void dbGoto(int rekord) {
    Obszar& o = biezacyDoUstawienia();
    o.t->odswiezJesliZmieniona();
    o.found = false;
    o.bof = false;
    o.pozWazna = false;
    // Only the range is checked: a goto may land on a deleted or filtered record, which the moves
    // would pass over.
    if (rekord < 1 || static_cast<uint32_t>(rekord) > o.t->tabela().liczbaRekordow()) {
        naFantom(o);
        return;
    }
    czytaj(o, static_cast<uint32_t>(rekord));
    o.eof = false;
}

void dbSkip(int ile) {
    Obszar& o = biezacy();
    o.t->odswiezJesliZmieniona();
    o.found = false;
    if (ile == 0) {
        // A skip of 0 rereads the record and leaves eof and bof alone.
        if (!o.fantom()) czytaj(o, o.rek.numer());
        return;
    }
    o.bof = false;
    if (ile > 0) {
        if (o.fantom()) return;
        for (int i = 0; i < ile; ++i) {
            if (!krok(o, true)) {
                // With three visible records, a skip of 5 from the second reaches the third and
                // then ends past the end.
                naFantom(o);
                return;
            }
        }
        return;
    }
    if (o.fantom()) {
        dol(o);
        // Stepping from the phantom to the last visible record counts as one step, so a skip of -1
        // ends there and the loop below does not run.
        ++ile;
        if (o.fantom()) {
            o.bof = true;
            return;
        }
    }
    for (int i = 0; i > ile; --i) {
        if (!krok(o, false)) {
            // Past the beginning: on the first visible record, as a skip from a deleted or filtered
            // record before it must not stay there.
            gora(o);
            // Must follow gora, which clears bof when it finds a record.
            o.bof = true;
            return;
        }
    }
}

PolozenieObszaru ZapamietajPolozenie() {
    Obszar& o = obszarBiezacy();
    // Read without biezacy(), so saving a position does not carry out a pending move to the top
    // but records that it is pending.
    return {o.fantom() ? 0 : static_cast<int>(o.rek.numer()), o.eof, o.bof, o.found, o.doGory};
}

void PrzywrocPolozenie(const PolozenieObszaru& p) {
    Obszar& o = biezacyDoUstawienia();
    if (p.doGory) {
        o.doGory = true;
        return;
    }
    // The saved record may lie beyond the end by now, if the table was emptied in between.
    if (p.rekord == 0 || static_cast<uint32_t>(p.rekord) > o.t->tabela().liczbaRekordow()) {
        naFantom(o);
    } else if (o.fantom() || o.rek.numer() != static_cast<uint32_t>(p.rekord)) {
        // Reached only when the area stands elsewhere; on the same record the buffer and the index
        // place are kept.
        czytaj(o, static_cast<uint32_t>(p.rekord));
        o.pozWazna = false;
    }
    o.eof = p.eof;
    o.bof = p.bof;
    o.found = p.found;
}

void OrdSetFocus(int porzadek) {
    Obszar& o = biezacy();
    if (porzadek != 0 && !o.t->maPorzadek(porzadek))
        throw BladWykonania("Tabela " + o.t->tabela().nazwa() + " nie ma porządku " + std::to_string(porzadek) + ".");
    o.porzadek = porzadek;
    // The current record stays, but its remembered place belongs to the previous index.
    o.pozWazna = false;
}
int IndexOrd() { return obszarBiezacy().porzadek; }
int OrdCount() { return obszarBiezacy().t->liczbaPorzadkow(); }

bool dbSeek(const Value& klucz, bool, bool ostatni) {
    Obszar& o = biezacyDoUstawienia();
    if (o.porzadek == 0) throw BladWykonania("Wyszukiwanie bez porządku indeksowego.");
    o.t->odswiezJesliZmieniona();
    // The refresh comes first, because it may change the index and make a position taken earlier
    // stale.
    Indeks& ix = indeks(o);
    std::string prefiks = runtime::kluczSortowania(tekstKlucza(klucz));
    auto p = ostatni ? ix.ostatniZPrefiksem(prefiks) : ix.pierwszyZPrefiksem(prefiks);
    o.bof = false;
    // A match is any entry whose sort key begins with the sought one; hidden records among the
    // matches are passed over, backwards when the last one is wanted.
    while (!ix.naKoncu(p) && std::string_view(ix.klucz(p)).starts_with(prefiks)) {
        czytaj(o, ix.rekord(p));
        if (widoczny(o)) {
            ustawPozycje(o, ix, p);
            o.eof = false;
            o.found = true;
            return true;
        }
        p = ostatni ? ix.poprzednia(p) : ix.nastepna(p);
    }
    // A failed search leaves the area past the end, not on a neighbouring key.
    naFantom(o);
    o.found = false;
    return false;
}

Value OrdKeyVal() {
    Obszar& o = biezacy();
    if (o.porzadek == 0) return Value();
    odswiezBufor(o);
    std::string t;
    // Computed from the record's fields, so this is the key's text and not the sort form kept in
    // the index.
    o.t->klucz(o.porzadek).tekst(o.rek, t);
    return Value(std::move(t));
}

int OrdKeyNo() {
    Obszar& o = biezacy();
    if (o.fantom()) return 0;
    if (o.porzadek == 0) return static_cast<int>(o.rek.numer());
    Indeks& ix = indeks(o);
    bool dokladna = false;
    auto p = pozycjaBiezacego(o, ix, dokladna);
    // Counts index entries, so records hidden by a filter are included; 0 means the record is not
    // in the index under its present key.
    return dokladna ? static_cast<int>(ix.numer(p)) : 0;
}

std::string OrdKey(int porzadek) {
    Obszar& o = obszarBiezacy();
    // 0 asks for the active order.
    int n = porzadek ? porzadek : o.porzadek;
    return o.t->maPorzadek(n) ? o.t->klucz(n).opis() : "";
}

bool dbSetFilter(std::string_view tekst) {
    Obszar& o = biezacy();
    auto w = runtime::expr::Wyrazenie::kompiluj(tekst);
    if (!w) {
        // A faulty expression is reported, not thrown, and the previous filter stays in force. The
        // position is counted from 0, hence the 1 added for the reader.
        BladKrytyczny("Błędne wyrażenie filtru \"" + std::string(tekst) + "\" (pozycja " +
                      std::to_string(w.blad().pozycja + 1) + "): " + w.blad().komunikat);
        return false;
    }
    // The area does not move, so the current record may be one that the new filter hides until the
    // next move.
    o.filtr = w.wartosc();
    return true;
}

void dbClearFilter() { biezacy().filtr.reset(); }
std::string dbFilter() {
    Obszar& o = obszarBiezacy();
    return o.filtr ? o.filtr->tekst() : "";
}

bool dbLocate(const std::function<bool()>& warunek) {
    Obszar& o = biezacyDoUstawienia();
    // The condition may select another area; the walk goes on in this one.
    for (gora(o); !o.eof; dbSkip(1)) {
        bool spelnia = warunek();
        // Must come before the next dbSkip, which acts on whichever area is selected.
        Select(o.numer);
        if (spelnia) {
            o.found = true;
            return true;
        }
    }
    o.found = false;
    return false;
}

void dbEval(const std::function<void()>& blok) {
    int n = Select();
    for (dbGoTop(); !obszar(n)->eof; dbSkip(1)) {
        // A block that changes the active key moves the record in the index, and the walk goes on
        // from its new place: records may then be met twice or passed over.
        blok();
        Select(n);
    }
}

void dbAppend() {
    Obszar& o = biezacyDoUstawienia();
    o.t->odswiezJesliZmieniona();
    dbf::Rekord r(o.t->tabela());
    o.t->dopisz(r, true);
    o.rek = r;
    o.wersja = o.t->wersja();
    o.eof = o.bof = o.found = false;
    o.pozWazna = false;
}

void dbDelete() {
    Obszar& o = biezacy();
    if (o.fantom()) return;
    // The mark is set on the record as the table holds it now, not on an older buffer. The area
    // then stays on the deleted record until it is moved.
    czytaj(o, o.rek.numer());
    o.t->usun(o.rek);
    o.wersja = o.t->wersja();
    o.pozWazna = false;
}

void dbZap() {
    Obszar& o = biezacyDoUstawienia();
    // The locks are for record numbers that are about to disappear.
    zwolnijBlokady(o);
    o.t->zap();
    naFantom(o);
    o.bof = true;
}

void DbImport(const std::filesystem::path& plikDbf) {
    Obszar& o = biezacyDoUstawienia();
    // The source is read straight from its file, so writes still deferred for it must get there
    // first.
    PulaZbiorow::zapiszWszystko();
    auto plik = ZnajdzTabele(plikDbf.parent_path(), plikDbf.stem().string());
    if (!plik) throw BladWykonania(plik.blad().komunikat);
    if (plik.wartosc().empty())
        throw BladWykonania("Nie można otworzyć tabeli " + plikDbf.string() + ": plik nie istnieje.");
    auto zrodlo = dbf::Tabela::otworz(plik.wartosc());
    if (!zrodlo) throw BladWykonania(zrodlo.blad().komunikat);
    dbf::Tabela& z = *zrodlo.wartosc();
    std::vector<std::pair<size_t, size_t>> mapa;  // source field -> target field
    // Fields are matched by name: source fields without a counterpart are dropped, and target
    // fields without one keep what a new record holds.
    for (size_t i = 0; i < z.pola().size(); ++i)
        if (auto j = o.t->tabela().indeksPola(z.pola()[i].nazwa)) mapa.emplace_back(i, *j);
    dbf::Rekord rz(z);
    dbf::CzytnikSekwencyjny czytnik(z);
    for (;;) {
        auto jest = czytnik.czytaj(rz);
        if (!jest) throw BladWykonania(jest.blad().komunikat);
        if (!jest.wartosc()) break;
        if (rz.usuniety()) continue;
        dbf::Rekord r(o.t->tabela());
        for (auto [i, j] : mapa) {
            auto w = rz.pobierz(i);
            if (!w) throw BladWykonania(w.blad().komunikat);
            if (auto s = r.ustaw(j, w.wartosc()); !s) throw BladWykonania(s.blad().komunikat);
        }
        // Records are appended one at a time, so those added before an error stay in the table.
        o.t->dopisz(r);
        // The last record imported is the current one.
        o.rek = r;
        o.eof = o.bof = o.found = false;
    }
    o.wersja = o.t->wersja();
    o.pozWazna = false;
}

bool ObszarRecLock() {
    Obszar& o = biezacy();
    if (o.fantom()) return false;
    uint32_t n = o.rek.numer();
    // Already held by this area: the table is not asked twice, so one unlock is enough.
    if (o.blokady.count(n)) return true;
    if (!o.t->zablokuj(n)) return false;
    o.blokady.insert(n);
    // Another process may have changed the record before it was ours; alone on the data, the buffer is
    // current while the table shows no change since it was read.
    if (runtime::pub().host.wersjaSieciowa || o.wersja != o.t->wersja()) {
        o.t->odswiezJesliZmieniona();
        czytaj(o, n);
    }
    return true;
}

void ObszarForceRecLock() {
    int n = Select();
    while (!ObszarRecLock()) {
        // On the phantom ObszarRecLock fails every time, so waiting would never end.
        if (biezacy().fantom()) throw BladWykonania("Blokada rekordu poza ostatnim rekordem.");
        // The window repaints between the tries; the pause keeps the wait from spinning.
        if (sr().oczekiwanie) {
            sr().oczekiwanie();
            // The callback may have selected another area, and the next try must lock in this one.
            Select(n);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Releases every lock of the area, not just that of the current record.
void ObszarRecUnlock() { zwolnijBlokady(obszarBiezacy()); }

// Looks at this area's locks only; one held through another area on the same table does not count.
bool ObszarTrzyma(int rekord) { return obszarBiezacy().blokady.count(static_cast<uint32_t>(rekord)) > 0; }

void UstawOczekiwanieNaBlokade(std::function<void()> oczekiwanie) { sr().oczekiwanie = std::move(oczekiwanie); }

dbf::Tabela& TabelaObszaru() { return obszarBiezacy().t->tabela(); }
// The caller shares ownership, so the table object outlives the closing of the area.
std::shared_ptr<OtwartaTabela> OtwartaTabelaObszaru() { return obszarBiezacy().t; }

}  // namespace trisko
