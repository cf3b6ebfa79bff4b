#include "suite/trisko/Tabele.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/runtime/Kolacja.h"
#include "suite/dbf/Rekord.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/OtwartaTabela.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Slownik.h"
#include "suite/trisko/Xdl.h"

namespace trisko {

namespace {

using runtime::BladWykonania;
using runtime::Value;

// The file names of a directory by their upper-case spelling, read again whenever the directory
// changes (its modification time or identity): finding a table costs one stat, and a year that another
// process creates is seen at once.
struct Listing {
    timespec zmiana{};
    timespec odczyt{};  // the directories' clock just before the names were read
    dev_t urzadzenie = 0;
    ino_t wezel = 0;
    bool wczytany = false;
    std::map<std::string, std::vector<std::filesystem::path>, std::less<>> nazwy;  // full paths
};

// A directory's time comes from the kernel's coarse clock: a change in the same tick as the one before
// leaves it as it was. Names read once that tick has passed (that clock read just before the names)
// miss nothing: any later change gives the directory a later time. A time of whole seconds is taken for
// a file system that keeps no finer one, and in the network version the time may come from a file
// server's clock: both are given the coarsest tick there is.
constexpr int64_t kTaktGruby = 2'000'000'000;

int64_t nanosekundy(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

timespec zegarKatalogow() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &t);
    return t;
}

bool pewnyOdczyt(const timespec& zmiana, const timespec& odczyt) {
    if (zmiana.tv_nsec == 0 || runtime::pub().host.wersjaSieciowa)
        return nanosekundy(odczyt) >= nanosekundy(zmiana) + kTaktGruby;
    return nanosekundy(odczyt) > nanosekundy(zmiana);
}

bool pewny(const Listing& l) { return pewnyOdczyt(l.zmiana, l.odczyt); }

// wymus: an unchanged listing is read again too, unless it is sure.
const Listing* listingKatalogu(const std::filesystem::path& katalog, bool wymus) {
    static std::map<std::string, Listing, std::less<>> listingi;
    struct stat st = {};
    const std::string& k = katalog.native();
    if (::stat(k.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (auto it = listingi.find(k); it != listingi.end()) listingi.erase(it);
        return nullptr;
    }
    auto it = listingi.find(k);
    if (it == listingi.end()) it = listingi.emplace(k, Listing{}).first;
    Listing& l = it->second;
    if (!l.wczytany || l.zmiana.tv_sec != st.st_mtim.tv_sec || l.zmiana.tv_nsec != st.st_mtim.tv_nsec ||
        l.urzadzenie != st.st_dev || l.wezel != st.st_ino || (wymus && !pewny(l))) {
        l.odczyt = zegarKatalogow();
        l.nazwy.clear();
        for (auto& n : runtime::Directory(katalog / "*")) l.nazwy[runtime::Upper(n)].push_back(katalog / n);
        l.zmiana = st.st_mtim;
        l.urzadzenie = st.st_dev;
        l.wezel = st.st_ino;
        l.wczytany = true;
    }
    return &l;
}

// The work tables' directory: the host's, or one made for this process alone on first use, which
// nobody else can have made or entered.
const std::filesystem::path& katalogRoboczy() {
    auto& k = runtime::pub().host.katalogRoboczy;
    if (k.empty()) {
        auto nowy = runtime::UtworzKatalogPrywatny(KatalogTymczasowy(),
                                                   PrzedrostekKataloguRoboczego + std::to_string(::getpid()) + "-");
        if (!nowy) throw BladWykonania(nowy.blad().komunikat);
        k = nowy.wartosc();
        return k;
    }
    runtime::MakeDir(k);
    return k;
}

// A work table's files are this user's alone.
void tylkoDlaWlasciciela(const std::filesystem::path& katalog, const std::string& nazwa) {
    for (const std::string& plik : runtime::Directory(katalog / (nazwa + ".*")))
        ::chmod((katalog / plik).c_str(), S_IRUSR | S_IWUSR);
}

struct Zapytanie {
    int obszar;
    int poprzedni;
    std::vector<uint32_t> rekordy;
    size_t nastepny = 0;
};

// The queries still open, innermost last. A query whose area was closed behind its back
// (PulaZbiorow::zamknijWszystkie) is over and dropped; area numbers are never given twice, so its
// number names no other area.
std::vector<Zapytanie>& zapytania() {
    static std::vector<Zapytanie> z;
    ZachowajObszar zachowany;
    std::erase_if(z, [](const Zapytanie& q) {
        Select(q.obszar);
        return !Used();
    });
    return z;
}

bool rowne(const Value& pole, const Value& wartosc) {
    if (pole.isTekst() && wartosc.isTekst()) return runtime::RTrim(pole.tekst()) == runtime::RTrim(wartosc.tekst());
    return pole == wartosc;
}

// Tables found before, by directory and upper-case name: in a single-user installation only this
// process changes the data directories, and it forgets them all whenever it creates, copies or deletes
// a table file (ZapomnijPolozenia).
std::map<std::string, std::filesystem::path, std::less<>>& polozenia() {
    static std::map<std::string, std::filesystem::path, std::less<>> p;
    return p;
}

}  // namespace

void ZapomnijPolozenia() {
    polozenia().clear();
    OtwartaTabela::oznaczZmianeTabel();
}

std::vector<int> LataDanych(int od, int doRoku) {
    // The root's subdirectories of four digits, read again whenever the root changes (its time or
    // identity), and while the names may still miss a directory made in the tick of the root's time.
    static struct {
        std::string katalog;
        timespec zmiana{};
        timespec odczyt{};
        dev_t urzadzenie = 0;
        ino_t wezel = 0;
        std::vector<int> lata;
    } korzen;
    std::string k = runtime::pub().KatalogKorzenia.native();
    while (k.size() > 1 && k.back() == '/') k.pop_back();
    struct stat st = {};
    if (::stat(k.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    if (korzen.katalog != k || korzen.zmiana.tv_sec != st.st_mtim.tv_sec || korzen.zmiana.tv_nsec != st.st_mtim.tv_nsec ||
        korzen.urzadzenie != st.st_dev || korzen.wezel != st.st_ino || !pewnyOdczyt(korzen.zmiana, korzen.odczyt)) {
        korzen.odczyt = zegarKatalogow();
        korzen.lata.clear();
        std::error_code blad;
        for (const auto& e : std::filesystem::directory_iterator(k, blad)) {
            const std::string n = e.path().filename().string();
            if (n.size() == 4 && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                e.is_directory(blad))
                korzen.lata.push_back(std::stoi(n));
        }
        std::sort(korzen.lata.begin(), korzen.lata.end());
        korzen.katalog = k;
        korzen.zmiana = st.st_mtim;
        korzen.urzadzenie = st.st_dev;
        korzen.wezel = st.st_ino;
    }
    std::vector<int> lata;
    for (int rok : korzen.lata)
        if (rok >= od && rok <= doRoku) lata.push_back(rok);
    return lata;
}

namespace {

std::string brakTabeli(const std::filesystem::path& katalog, std::string_view tabela) {
    return "Nie można otworzyć tabeli " + (katalog / tabela).string() + ": tabela nie istnieje.";
}

runtime::Wynik<std::filesystem::path> szukajTabeli(const std::filesystem::path& katalog, std::string_view nazwa) {
    std::string szukana = runtime::Upper(nazwa);
    szukana += ".DBF";
    const Listing* l = listingKatalogu(katalog, false);
    // A table missing from names read too soon after the directory changed is looked for once more.
    if (l && !l->nazwy.contains(szukana) && !pewny(*l)) l = listingKatalogu(katalog, true);
    if (!l) return std::filesystem::path();
    auto it = l->nazwy.find(szukana);
    if (it == l->nazwy.end()) return std::filesystem::path();
    const auto& znalezione = it->second;
    if (znalezione.size() > 1)
        return runtime::Blad{"Tabela " + std::string(nazwa) + " istnieje w katalogu " + katalog.string() +
                             " pod dwiema nazwami: " + znalezione[0].filename().string() + " i " +
                             znalezione[1].filename().string() + "."};
    return znalezione[0];
}

}  // namespace

namespace {

// By the name as spelled: another spelling of one table is one more entry for the same file.
const std::string& kluczPolozenia(const std::string& katalog, std::string_view nazwa) {
    static std::string klucz;
    klucz.assign(katalog);
    klucz += '/';
    klucz += nazwa;
    return klucz;
}

// The file of a table found before, single-user installation; null when not known.
const std::filesystem::path* znanaTabela(const std::string& katalog, std::string_view nazwa) {
    if (runtime::pub().host.wersjaSieciowa) return nullptr;
    auto& p = polozenia();
    auto it = p.find(kluczPolozenia(katalog, nazwa));
    return it == p.end() ? nullptr : &it->second;
}

runtime::Wynik<std::filesystem::path> znajdzWKatalogu(const std::string& katalog, std::string_view nazwa) {
    if (runtime::pub().host.wersjaSieciowa) return szukajTabeli(katalog, nazwa);
    if (const auto* znana = znanaTabela(katalog, nazwa)) return *znana;
    const std::string& klucz = kluczPolozenia(katalog, nazwa);
    auto& p = polozenia();
    auto plik = szukajTabeli(katalog, nazwa);
    if (plik && !plik.wartosc().empty()) p.emplace(klucz, plik.wartosc());
    return plik;
}

}  // namespace

runtime::Wynik<std::filesystem::path> ZnajdzTabele(const std::filesystem::path& katalog, std::string_view nazwa) {
    return znajdzWKatalogu(katalog.native(), nazwa);
}

std::filesystem::path KatalogTymczasowy() {
    std::error_code ec;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : tmp;
}

const std::filesystem::path& KatalogTabeli(std::string_view nazwa) {
    const DefinicjaTabeli* d = Definicja(nazwa);
    if (d && d->robocza) return katalogRoboczy();
    if (d && d->wKorzeniu) return runtime::pub().KatalogKorzenia;
    return runtime::pub().KatalogDanych;
}

int OtworzZbior(const std::filesystem::path& nazwa, std::optional<int> porzadek) {
    // A name alone, the usual call, is looked up as it stands, without path objects made for it.
    const bool zKatalogiem = nazwa.native().find('/') != std::string::npos;
    std::filesystem::path podany;
    if (zKatalogiem) podany = nazwa.parent_path();
    const std::filesystem::path& katalog = zKatalogiem ? podany : KatalogTabeli(nazwa.native());
    const std::string tabela = zKatalogiem ? nazwa.filename().string() : nazwa.native();
    // Found before: opened by the path kept, without a copy of it.
    if (const auto* znana = znanaTabela(katalog.native(), tabela)) return OtworzPlikWObszarze(*znana, porzadek);
    auto plik = ZnajdzTabele(katalog, tabela);
    if (!plik) throw BladWykonania(plik.blad().komunikat);
    if (plik.wartosc().empty()) {
        const DefinicjaTabeli* d = Definicja(tabela);
        if (!(d && (d->robocza || d->wKorzeniu) && !zKatalogiem))
            throw BladWykonania(brakTabeli(katalog, tabela));
        // A work table, or a table of the data root, is made on its first use.
        if (auto s = XdlCreate(katalog / d->nazwa, d->nazwa); !s) throw BladWykonania(s.blad().komunikat);
        if (d->robocza) tylkoDlaWlasciciela(katalog, d->nazwa);
        plik = ZnajdzTabele(katalog, tabela);
        if (!plik || plik.wartosc().empty()) throw BladWykonania("Nie można utworzyć tabeli " + tabela + ".");
    }
    return OtworzPlikWObszarze(plik.wartosc(), porzadek);
}

void ZamknijZbior(std::optional<bool>) { ZamknijObszar(); }

runtime::Status SprawdzTabele(std::initializer_list<std::string_view> tabele) {
    // Opening the files afresh, as building the indexes does, finds what this process no longer holds
    // and writes nothing.
    for (std::string_view tabela : tabele) {
        const std::filesystem::path katalog = KatalogTabeli(tabela);
        auto plik = ZnajdzTabele(katalog, tabela);
        if (!plik) return plik.blad();
        if (plik.wartosc().empty()) return runtime::Blad{brakTabeli(katalog, tabela)};
        std::error_code ec;
        if (std::filesystem::is_directory(plik.wartosc(), ec))
            return runtime::Blad{"Nie można otworzyć tabeli " + plik.wartosc().string() +
                                 ": w miejscu jej pliku jest katalog."};
        if (auto s = XdlCreateIndexes(katalog / std::string(tabela), tabela); !s) return s;
    }
    return runtime::Sukces();
}

WlasnaTabelaRobocza::WlasnaTabelaRobocza(std::string_view tabelaRobocza) {
    const std::filesystem::path katalog = katalogRoboczy();
    for (;;) {
        const DefinicjaTabeli& d = ZajmijKopieRobocza(tabelaRobocza);
        auto plik = ZnajdzTabele(katalog, d.nazwa);
        if (!plik) throw BladWykonania(plik.blad().komunikat);
        // A file of that name belongs to someone else (a directory several processes were given): its
        // name stays taken, and the next one is tried.
        if (!plik.wartosc().empty()) continue;
        if (auto s = XdlCreate(katalog / d.nazwa, d.nazwa); !s) {
            OddajKopieRobocza(d.nazwa);
            throw BladWykonania(s.blad().komunikat);
        }
        tylkoDlaWlasciciela(katalog, d.nazwa);
        nazwa_ = d.nazwa;
        plik_ = katalog / (d.nazwa + ".dbf");
        return;
    }
}

WlasnaTabelaRobocza::~WlasnaTabelaRobocza() {
    // A file that will not go keeps its name taken, so no later copy lands on it.
    if (XdlDelete(plik_.parent_path() / nazwa_)) OddajKopieRobocza(nazwa_);
}

GrupaDopisow::GrupaDopisow(std::string_view tabela) {
    if (runtime::pub().host.wersjaSieciowa) return;
    // A table that cannot be found or opened is left to the run's own opening, and its message.
    auto plik = ZnajdzTabele(KatalogTabeli(tabela), tabela);
    if (!plik || plik.wartosc().empty()) return;
    auto t = PulaZbiorow::pobierz(plik.wartosc());
    if (!t) return;
    if (t.wartosc()->tabela().grupujDopisy(true)) tabela_ = t.wartosc();
}

GrupaDopisow::~GrupaDopisow() {
    if (auto t = tabela_.lock()) t->tabela().grupujDopisy(false);
}

void GrupaDopisow::zakoncz() {
    auto t = tabela_.lock();
    tabela_.reset();
    if (!t) return;
    if (auto s = t->tabela().grupujDopisy(false); !s) throw BladWykonania(s.blad().komunikat);
}

bool RecLock() { return ObszarRecLock(); }
void ForceRecLock() { ObszarForceRecLock(); }
void RecAppend() {
    dbAppend();
    ObszarForceRecLock();
}
void RecUnlock() { ObszarRecUnlock(); }
void UsunRekord() { dbDelete(); }

void Podmien(std::string_view tabela, int porzadek, const std::pair<std::string, Value>& klucz,
             const std::vector<std::pair<std::string, Value>>& pola) {
    ZachowajObszar zachowany;
    // Its own area is closed on every path, before the caller's is selected again.
    struct Zamykany {
        int numer;
        ~Zamykany() {
            Select(numer);
            ZamknijZbior();
        }
    } obszar{OtworzZbior(std::string(tabela), porzadek)};
    std::vector<int> rekordy;
    for (dbSeek(klucz.second); !Eof() && rowne(FieldGet(klucz.first), klucz.second); dbSkip(1))
        rekordy.push_back(RecNo());
    for (int r : rekordy) {
        dbGoto(r);
        ForceRecLock();
        for (const auto& [pole, wartosc] : pola) FieldPut(pole, wartosc);
        RecUnlock();
    }
}

namespace {

// A record as this process's areas see it: a write an area still holds back, otherwise the file's.
void czytajRekord(OtwartaTabela& t, uint32_t numer, dbf::Rekord& r) {
    if (!t.czytajOdlozony(numer, r))
        if (auto s = t.tabela().czytaj(numer, r); !s) throw BladWykonania(s.blad().komunikat);
}

}  // namespace

void CzytajRekordy(const std::filesystem::path& plikDbf, const std::vector<std::string_view>& pola,
                   const std::function<void(const PoleOdczytu&)>& naRekordzie) {
    auto otwarta = PulaZbiorow::pobierz(plikDbf);
    if (!otwarta) throw BladWykonania(otwarta.blad().komunikat);
    const std::shared_ptr<OtwartaTabela> t = otwarta.wartosc();
    t->odswiezJesliZmieniona();
    dbf::Tabela& tabela = t->tabela();
    std::vector<size_t> indeksy;
    for (std::string_view nazwa : pola) {
        auto i = tabela.indeksPola(nazwa);
        if (!i) throw BladWykonania("Tabela " + tabela.nazwa() + " nie ma pola " + std::string(nazwa) + ".");
        indeksy.push_back(*i);
    }
    dbf::Rekord r(tabela);
    const PoleOdczytu pole = [&](std::string_view nazwa) -> Value {
        for (size_t k = 0; k < pola.size(); ++k) {
            if (pola[k] != nazwa) continue;
            auto w = r.pobierz(indeksy[k]);
            if (!w) throw BladWykonania(w.blad().komunikat);
            return w.wartosc();
        }
        throw BladWykonania("Pole " + std::string(nazwa) + " tabeli " + tabela.nazwa() + " nie zostało odczytane.");
    };
    for (uint32_t n = 1; n <= tabela.liczbaRekordow(); ++n) {
        czytajRekord(*t, n, r);
        if (!r.usuniety()) naRekordzie(pole);
    }
}

namespace {

// The table and the field of "FROM <table> WHERE ROK={1} AND <field>={2}"; nothing for any other text.
std::optional<std::pair<std::string, std::string>> rozbierzZapytanie(std::string_view t) {
    auto nazwa = [&](std::string_view& reszta) -> std::string {
        size_t n = 0;
        while (n < reszta.size() && (std::isalnum(static_cast<unsigned char>(reszta[n])) || reszta[n] == '_')) ++n;
        if (n == 0 || std::isdigit(static_cast<unsigned char>(reszta[0]))) return "";
        std::string w(reszta.substr(0, n));
        reszta.remove_prefix(n);
        return w;
    };
    auto stale = [&](std::string_view& reszta, std::string_view s) {
        if (!reszta.starts_with(s)) return false;
        reszta.remove_prefix(s.size());
        return true;
    };
    std::string_view r = t;
    if (!stale(r, "FROM ")) return std::nullopt;
    std::string tabela = nazwa(r);
    if (tabela.empty() || !stale(r, " WHERE ROK={1} AND ")) return std::nullopt;
    std::string pole = nazwa(r);
    if (pole.empty() || !stale(r, "={2}") || !r.empty()) return std::nullopt;
    return std::make_pair(tabela, pole);
}

}  // namespace

bool Xql(std::string_view tekst, int rok, const Value& wartosc) {
    auto czesci = rozbierzZapytanie(tekst);
    if (!czesci) {
        BladKrytyczny("Nieobsługiwane zapytanie: " + std::string(tekst));
        return false;
    }
    const auto& [tabela, pole] = *czesci;
    std::string katalogRoku = runtime::pub().KatalogKorzenia.native();
    if (!katalogRoku.empty() && katalogRoku.back() != '/') katalogRoku += '/';
    katalogRoku += runtime::StrZero(rok, 4);
    auto plik = znajdzWKatalogu(katalogRoku, tabela);
    if (!plik) throw BladWykonania(plik.blad().komunikat);
    if (plik.wartosc().empty()) {
        // Only a past year may lack a table; the year worked on would be read as having no records.
        if (rok == runtime::pub().RokKsiegowy) throw BladWykonania(brakTabeli(katalogRoku, tabela));
        return false;
    }

    int poprzedni = Select();
    int obszar = OtworzPlikWObszarze(plik.wartosc(), 0);
    std::vector<uint32_t> rekordy;
    try {
        auto t = OtwartaTabelaObszaru();
        auto indeksPola = t->tabela().indeksPola(pole);
        if (!indeksPola) throw BladWykonania("Tabela " + tabela + " nie ma pola " + pole + ".");
        dbf::Rekord r(t->tabela());
        auto pasuje = [&](uint32_t numer) {
            czytajRekord(*t, numer, r);
            if (r.usuniety()) return false;
            auto w = r.pobierz(*indeksPola);
            if (!w) throw BladWykonania(w.blad().komunikat);
            return rowne(w.wartosc(), wartosc);
        };
        int porzadek = 0;
        bool dokladny = false;
        std::optional<std::string> prefiks;
        for (int n = 1; n <= t->liczbaPorzadkow() && !prefiks; ++n)
            if (t->maPorzadek(n) && (prefiks = t->klucz(n).prefiksDla(pole, wartosc, dokladny))) porzadek = n;
        if (prefiks) {
            // Deleted records are in no index.
            Indeks& ix = t->indeks(porzadek);
            std::string k = runtime::kluczSortowania(*prefiks);
            for (auto p = ix.pierwszyZPrefiksem(k); !ix.naKoncu(p) && std::string_view(ix.klucz(p)).starts_with(k);
                 p = ix.nastepna(p))
                if (dokladny || pasuje(ix.rekord(p))) rekordy.push_back(ix.rekord(p));
        } else {
            for (uint32_t n = 1; n <= t->tabela().liczbaRekordow(); ++n)
                if (pasuje(n)) rekordy.push_back(n);
        }
    } catch (...) {
        ZamknijObszar();
        Select(poprzedni);
        throw;
    }
    if (rekordy.empty()) {
        ZamknijObszar();
        Select(poprzedni);
        return false;
    }
    dbGoto(static_cast<int>(rekordy.front()));
    zapytania().push_back({obszar, poprzedni, std::move(rekordy), 0});
    return true;
}

bool XqlNext() {
    auto& otwarte = zapytania();
    if (otwarte.empty()) return false;
    Zapytanie& z = otwarte.back();
    Select(z.obszar);
    while (z.nastepny < z.rekordy.size()) {
        int r = static_cast<int>(z.rekordy[z.nastepny++]);
        // The first match is where Xql left the area.
        if (z.nastepny > 1 || RecNo() != r) dbGoto(r);
        if (!Deleted()) return true;
    }
    return false;
}

void XqlClose() {
    auto& otwarte = zapytania();
    if (otwarte.empty()) return;
    Zapytanie z = otwarte.back();
    otwarte.pop_back();
    Select(z.obszar);
    ZamknijObszar();
    Select(z.poprzedni);
}

}  // namespace trisko
