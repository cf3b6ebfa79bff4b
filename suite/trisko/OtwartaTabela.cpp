/*
 * Keeps one open DBF file, its in-memory indexes and its record locks in step with each other. A
 * change goes through zapisz, dopisz, usun or zap, which pass it to the file or to odlozone_,
 * raise wersja_ and the process-wide counter, and adjust the built indexes. With wersjaSieciowa
 * set, writes go to the file at once and a change by another process drops the indexes; without
 * it, written records wait in odlozone_. Appended numbers wait in dopisane_ until indeks() places
 * them, so an index is complete only when reached through that method.
 */
#include "suite/trisko/OtwartaTabela.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "suite/dbf/BlokadaNaglowkaOfd.h"
#include "suite/dbf/CzytnikSekwencyjny.h"
#include "suite/dbf/ObszarBlokad.h"
#include "suite/runtime/Kolacja.h"
#include "suite/runtime/Publiczne.h"

namespace trisko {

namespace {

// One identity per distinct field layout, for the compiled expressions; never freed, so an identity
// is never reused by another layout.
const void* ukladPol(const dbf::Tabela& t) {
    // The signature joins name, type, width and decimals of each field in order: KURS of type N,
    // 10 wide with 4 decimals, gives "KURS:N10,4;". The address of the one-byte allocation is the
    // identity; the byte itself is not read.
    static std::mutex m;
    static std::map<std::string, std::unique_ptr<char>> uklady;
    std::string podpis;
    for (const auto& p : t.pola()) {
        podpis += p.nazwa;
        podpis += ':';
        podpis += p.typ;
        podpis += std::to_string(p.dlugosc) + "," + std::to_string(p.dziesietne) + ";";
    }
    std::lock_guard l(m);
    auto& u = uklady[podpis];
    if (!u) u = std::make_unique<char>();
    return u.get();
}

// Sets or clears a lock on the single byte that stands for the record, retrying when a signal
// interrupts the call. False covers a byte locked elsewhere as well as any other fcntl error.
bool blokadaJadra(int fd, uint32_t numer, short typ, bool czekaj = false) {
    struct flock f = {};
    f.l_type = typ;
    f.l_whence = SEEK_SET;
    f.l_start = static_cast<off_t>(dbf::ObszarBlokad::rekord(numer));
    f.l_len = 1;
    // Open-file-description locks require a zero l_pid; the kernel rejects the call otherwise.
    f.l_pid = 0;
    int r;
    do {
        r = fcntl(fd, czekaj ? F_OFD_SETLKW : F_OFD_SETLK, &f);
    } while (r == -1 && errno == EINTR);
    return r == 0;
}

}  // namespace

runtime::Wynik<std::shared_ptr<OtwartaTabela>> OtwartaTabela::otworz(const std::filesystem::path& plik,
                                                                    const DefinicjaTabeli* definicja) {
    auto t = dbf::Tabela::otworz(plik);
    if (!t) return t.blad();
    std::shared_ptr<OtwartaTabela> o(new OtwartaTabela());
    o->tabela_ = std::move(t.wartosc());
    o->sciezka_ = plik;
    o->definicja_ = definicja;
    struct stat st = {};
    // Device and inode let tenSamPlik recognise the file under another path; both stay 0 when
    // fstat fails.
    if (::fstat(o->tabela_->deskryptor(), &st) == 0) {
        o->urzadzenie_ = st.st_dev;
        o->wezel_ = st.st_ino;
    }
    if (runtime::pub().host.wersjaSieciowa && o->tabela_->deskryptor() >= 0)
        o->tabela_->ustawBlokadeNaglowka(std::make_unique<dbf::BlokadaNaglowkaOfd>(o->tabela_->deskryptor()));
    o->uklad_ = ukladPol(*o->tabela_);
    o->tabela_->odroczNaglowek(!runtime::pub().host.wersjaSieciowa);
    o->tabela_->czytajBlokami(!runtime::pub().host.wersjaSieciowa);
    if (definicja) {
        // A key naming a field the file lacks throws in the KluczPorzadku constructor; here that
        // becomes a returned error like the other failures of opening.
        try {
            for (const auto& p : definicja->porzadki) {
                // An order without parts still takes its slot, since orders are addressed by
                // position: the empty fourth order of DOKUMENT keeps the next one at number 5.
                if (p.czesci.empty())
                    o->klucze_.emplace_back();
                else
                    o->klucze_.emplace_back(KluczPorzadku(p, *o->tabela_));
            }
        } catch (const runtime::BladWykonania& e) {
            return runtime::Blad{e.what()};
        }
        // indeksy_[n - 1] pairs with klucze_[n - 1], so both need the same size before an index is
        // asked for.
        o->indeksy_.resize(o->klucze_.size());
    }
    return o;
}

OtwartaTabela::~OtwartaTabela() {
    try {
        zapiszOdlozone();
    } catch (const runtime::BladWykonania&) {
        // A record the file refuses now was accepted into the record before; nothing more can be done here.
    }
}

void OtwartaTabela::blad(const runtime::Blad& b) const { throw runtime::BladWykonania(b.komunikat); }

// When the table counts 10 records, waiting entries from 11 up are dropped and those up to 10 go
// on waiting.
void OtwartaTabela::bladZapisu(const runtime::Blad& b) {
    // Appends that did not reach the file are counted no more: what waited for them goes, and the
    // indexes and every area take the table again as the file holds it.
    odlozone_.erase(odlozone_.upper_bound(tabela_->liczbaRekordow()), odlozone_.end());
    przebudujIndeksy();
    blad(b);
}

void OtwartaTabela::kluczSortowania(int n, const dbf::Rekord& rekord, std::string& out) const {
    klucz(n).kluczSortowania(rekord, out);
}

namespace {
uint64_t zmianyTabelProcesu = 1;
}  // namespace

uint64_t OtwartaTabela::zmianyTabel() { return zmianyTabelProcesu; }
void OtwartaTabela::oznaczZmianeTabel() { ++zmianyTabelProcesu; }

// Order n must have a key (see maPorzadek). przebudujIndeksy destroys the object behind the
// returned reference, so ask again after a change or refresh instead of keeping it.
Indeks& OtwartaTabela::indeks(int n) {
    umiescDopisane();
    auto& ix = indeksy_[n - 1];
    if (ix) return *ix;
    // The sequential reader takes records from the file, so those still in odlozone_ would
    // otherwise enter the index with outdated keys.
    zapiszOdlozone();
    Indeks::Budowa budowa;
    // Widened before multiplying: 200 million records times 24 would overflow 32 bits.
    budowa.rezerwuj(tabela_->liczbaRekordow(), size_t{tabela_->liczbaRekordow()} * 24);
    dbf::Rekord r(*tabela_);
    dbf::CzytnikSekwencyjny czytnik(*tabela_);
    std::string k;
    for (;;) {
        auto jest = czytnik.czytaj(r);
        if (!jest) blad(jest.blad());
        if (!jest.wartosc()) break;
        if (r.usuniety()) continue;
        kluczSortowania(n, r, k);
        budowa.dodaj(k, r.numer());
    }
    // The slot is filled only after a complete read, so a read error leaves it empty and the next
    // call builds from the start.
    ix.emplace();
    ix->zbuduj(std::move(budowa));
    return *ix;
}

// Only drops the indexes; indeks() builds each again on its next use. That build reads the
// appended records too, so their waiting list is emptied.
void OtwartaTabela::przebudujIndeksy() {
    for (auto& ix : indeksy_) ix.reset();
    dopisane_.clear();
    ++wersja_;
    oznaczZmianeTabel();
}

void OtwartaTabela::umiescDopisane() {
    if (dopisane_.empty()) return;
    std::vector<uint32_t> dopisane;
    dopisane.swap(dopisane_);
    dbf::Rekord r(*tabela_);
    for (uint32_t numer : dopisane) {
        if (!czytajOdlozony(numer, r))
            if (auto s = tabela_->czytaj(numer, r); !s) blad(s.blad());
        // No old key is passed, because a waiting number is in no built index yet. A record
        // deleted since its append is left out.
        if (!r.usuniety()) wIndeksach(nullptr, &r);
    }
}

bool OtwartaTabela::zmieniaIndeksy(uint32_t numer, size_t pole) const {
    if (czekaNaIndeksy(numer)) return false;
    for (int n = 1; n <= liczbaPorzadkow(); ++n)
        if (indeksy_[n - 1] && klucz(n).zawieraPole(pole)) return true;
    return false;
}

// The binary search relies on ascending numbers: dopisz pushes only the number that follows the
// previous record count.
bool OtwartaTabela::czekaNaIndeksy(uint32_t numer) const {
    return std::binary_search(dopisane_.begin(), dopisane_.end(), numer);
}

void OtwartaTabela::odswiezJesliZmieniona() {
    // Only a multi-user installation shares its tables with other processes.
    if (!runtime::pub().host.wersjaSieciowa) return;
    // Shared now: every read goes to the file, so a record locked is read as the other left it.
    tabela_->czytajBlokami(false);
    auto zmiana = tabela_->zmienionaPrzezInnych();
    if (!zmiana) blad(zmiana.blad());
    if (!zmiana.wartosc()) return;
    if (auto s = tabela_->odswiez(); !s) blad(s.blad());
    przebudujIndeksy();
}

// A null przed means the record has no entries yet, a null po that it leaves the indexes.
void OtwartaTabela::wIndeksach(const dbf::Rekord* przed, const dbf::Rekord* po, std::optional<size_t> pole) {
    std::string stary, nowy;
    for (int n = 1; n <= liczbaPorzadkow(); ++n) {
        auto& ix = indeksy_[n - 1];
        // An index not built yet needs no change: its build will read the record as it then
        // stands.
        if (!ix) continue;
        // A write of one field changes only the keys that hold it.
        if (pole && !klucz(n).zawieraPole(*pole)) continue;
        if (przed) kluczSortowania(n, *przed, stary);
        if (po) kluczSortowania(n, *po, nowy);
        // An entry is the key with the record number, so an equal key leaves it where it is.
        if (przed && po && stary == nowy) continue;
        if (przed) ix->usun(stary, przed->numer());
        if (po) ix->wstaw(nowy, po->numer());
    }
}

bool OtwartaTabela::czytajOdlozony(uint32_t numer, dbf::Rekord& rekord) const {
    auto it = odlozone_.find(numer);
    if (it == odlozone_.end()) return false;
    rekord = it->second;
    return true;
}

void OtwartaTabela::zapiszOdlozony(uint32_t numer) {
    auto it = odlozone_.find(numer);
    if (it == odlozone_.end()) {
        // A blank append left without a field written reaches the file as it stands (a group's appends
        // wait for their block).
        if (numer > tabela_->liczbaRekordowWPliku() && numer <= tabela_->liczbaRekordow() &&
            !tabela_->grupujeDopisy())
            if (auto s = tabela_->zapiszZalegle(); !s) bladZapisu(s.blad());
        return;
    }
    // The entry leaves the map before the write, so each pass of the loop in zapiszOdlozone
    // shortens the map.
    dbf::Rekord r = std::move(it->second);
    odlozone_.erase(it);
    if (auto s = tabela_->zapisz(r); !s) bladZapisu(s.blad());
}

void OtwartaTabela::zapiszOdlozone() {
    while (!odlozone_.empty()) zapiszOdlozony(odlozone_.begin()->first);
    if (auto s = tabela_->zapiszZalegle(); !s) bladZapisu(s.blad());
    // The header's counter and date follow the records; a failure to write them loses nothing of the
    // records.
    tabela_->zapiszNaglowekZalegly();
}

void OtwartaTabela::zapisz(const dbf::Rekord& przed, const dbf::Rekord& po, std::optional<size_t> pole) {
    if (runtime::pub().host.wersjaSieciowa) {
        if (auto s = tabela_->zapisz(po); !s) blad(s.blad());
    } else {
        // A later write of the same record replaces the waiting copy, so several field changes
        // cost one file write.
        odlozone_.insert_or_assign(po.numer(), po);
    }
    ++wersja_;
    oznaczZmianeTabel();
    if (runtime::pub().host.wersjaSieciowa) {
        // A change of another process met while writing: the indexes are rebuilt from the file.
        auto obca = tabela_->zmienionaPrzezInnych();
        if (obca && obca.wartosc()) {
            odswiezJesliZmieniona();
            return;
        }
    }
    if (czekaNaIndeksy(po.numer())) return;
    // A changed deletion mark moves the record in or out of every built index, not only those
    // whose key holds the field.
    if (pole && przed.usuniety() != po.usuniety()) pole.reset();
    wIndeksach(przed.usuniety() ? nullptr : &przed, po.usuniety() ? nullptr : &po, pole);
}

void OtwartaTabela::dopisz(dbf::Rekord& rekord, bool doWypelnienia) {
    uint32_t przed = tabela_->liczbaRekordow();
    const bool odlozony = doWypelnienia && !runtime::pub().host.wersjaSieciowa;
    if (auto s = odlozony ? tabela_->dopiszOdlozony(rekord) : tabela_->dopisz(rekord); !s) bladZapisu(s.blad());
    ++wersja_;
    oznaczZmianeTabel();
    // With 10 records counted before, number 11 is expected; getting 12 means record 11 came from
    // elsewhere.
    if (rekord.numer() != przed + 1) {
        // Another process appended meanwhile.
        tabela_->odswiez();
        przebudujIndeksy();
        return;
    }
    if (runtime::pub().host.wersjaSieciowa) {
        auto obca = tabela_->zmienionaPrzezInnych();
        if (obca && obca.wartosc()) {
            odswiezJesliZmieniona();
            return;
        }
    }
    // With no index built there is nothing to catch up: the first build finds the record itself.
    bool zbudowane = false;
    for (const auto& ix : indeksy_) zbudowane = zbudowane || ix.has_value();
    if (zbudowane) dopisane_.push_back(rekord.numer());
}

void OtwartaTabela::usun(dbf::Rekord& rekord) {
    if (rekord.usuniety()) return;
    // A copy left waiting would hide the deletion from readers and later be written over it.
    zapiszOdlozony(rekord.numer());
    dbf::Rekord przed = rekord;
    if (auto s = tabela_->usun(rekord); !s) bladZapisu(s.blad());
    ++wersja_;
    oznaczZmianeTabel();
    if (czekaNaIndeksy(rekord.numer())) return;  // placed later as deleted: in no index
    wIndeksach(&przed, nullptr);
}

void OtwartaTabela::zap() {
    // Waiting records carry numbers that the emptied table no longer has.
    odlozone_.clear();
    dopisane_.clear();
    if (auto s = tabela_->zap(); !s) blad(s.blad());
    for (auto& ix : indeksy_)
        if (ix) ix->wyczysc();
    ++wersja_;
    oznaczZmianeTabel();
}

// Areas of this process share the lock by count: a second request succeeds without asking the
// kernel. A refused kernel lock leaves no entry behind.
bool OtwartaTabela::zablokuj(uint32_t numer) {
    auto it = blokady_.find(numer);
    if (it != blokady_.end()) {
        ++it->second.liczba;
        return true;
    }
    // A single-user installation has the data root to itself (the host holds it exclusively).
    int fd = tabela_->deskryptor();
    bool wJadrze = fd >= 0 && runtime::pub().host.wersjaSieciowa;
    if (wJadrze && !blokadaJadra(fd, numer, F_WRLCK)) return false;
    blokady_[numer] = Blokada{1, wJadrze};
    return true;
}

void OtwartaTabela::odblokuj(uint32_t numer) {
    try {
        zapiszOdlozony(numer);
    } catch (const runtime::BladWykonania&) {
        zwolnij(numer);
        throw;
    }
    zwolnij(numer);
}

// A record locked twice stays locked after the first call and is released by the second; a number
// not held is ignored.
void OtwartaTabela::zwolnij(uint32_t numer) {
    auto it = blokady_.find(numer);
    if (it == blokady_.end()) return;
    if (--it->second.liczba > 0) return;
    bool wJadrze = it->second.wJadrze;
    blokady_.erase(it);
    if (wJadrze) blokadaJadra(tabela_->deskryptor(), numer, F_UNLCK);
}

}  // namespace trisko
