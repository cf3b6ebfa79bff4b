#include "suite/trisko/Tabele.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <regex>

#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/runtime/Kolacja.h"
#include "suite/dbf/Rekord.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/OtwartaTabela.h"
#include "suite/trisko/Slownik.h"
#include "suite/trisko/Xdl.h"

namespace trisko {

namespace {

using runtime::BladWykonania;
using runtime::Value;

// The file names of a directory, read again whenever the directory changes (its modification time):
// so finding a table costs one stat, and a year another process creates is seen at once.
struct Listing {
    timespec zmiana;
    dev_t urzadzenie;
    ino_t wezel;
    std::vector<std::string> nazwy;
};

const std::vector<std::string>* nazwyWKatalogu(const std::filesystem::path& katalog) {
    static std::map<std::string, Listing> listingi;
    struct stat st = {};
    std::string k = katalog.string();
    if (::stat(k.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        listingi.erase(k);
        return nullptr;
    }
    auto& l = listingi[k];
    if (l.nazwy.empty() || l.zmiana.tv_sec != st.st_mtim.tv_sec || l.zmiana.tv_nsec != st.st_mtim.tv_nsec ||
        l.urzadzenie != st.st_dev || l.wezel != st.st_ino) {
        l.nazwy = runtime::Directory(katalog / "*");
        l.zmiana = st.st_mtim;
        l.urzadzenie = st.st_dev;
        l.wezel = st.st_ino;
    }
    return &l.nazwy;
}

std::filesystem::path katalogRoboczy() {
    auto& k = runtime::pub().host.katalogRoboczy;
    if (k.empty()) k = std::filesystem::temp_directory_path() / ("srodki-trwale-" + std::to_string(::getpid()));
    runtime::MakeDir(k);
    return k;
}

struct Zapytanie {
    int obszar;
    int poprzedni;
    std::vector<uint32_t> rekordy;
    size_t nastepny = 0;
};

std::vector<Zapytanie>& zapytania() {
    static std::vector<Zapytanie> z;
    return z;
}

bool rowne(const Value& pole, const Value& wartosc) {
    if (pole.isTekst() && wartosc.isTekst()) return runtime::RTrim(pole.tekst()) == runtime::RTrim(wartosc.tekst());
    return pole == wartosc;
}

}  // namespace

runtime::Wynik<std::filesystem::path> ZnajdzTabele(const std::filesystem::path& katalog, std::string_view nazwa) {
    const auto* nazwy = nazwyWKatalogu(katalog);
    if (!nazwy) return std::filesystem::path();
    std::string szukana = runtime::Upper(std::string(nazwa) + ".dbf");
    std::vector<std::string> znalezione;
    for (const auto& n : *nazwy)
        if (runtime::Upper(n) == szukana) znalezione.push_back(n);
    if (znalezione.empty()) return std::filesystem::path();
    if (znalezione.size() > 1)
        return runtime::Blad{"Tabela " + std::string(nazwa) + " istnieje w katalogu " + katalog.string() +
                             " pod dwiema nazwami: " + znalezione[0] + " i " + znalezione[1] + "."};
    return katalog / znalezione[0];
}

std::filesystem::path KatalogTabeli(std::string_view nazwa) {
    const DefinicjaTabeli* d = Definicja(nazwa);
    if (d && d->robocza) return katalogRoboczy();
    return runtime::pub().KatalogDanych;
}

int OtworzZbior(const std::filesystem::path& nazwa, std::optional<int> porzadek) {
    std::filesystem::path katalog = nazwa.has_parent_path() ? nazwa.parent_path() : KatalogTabeli(nazwa.string());
    std::string tabela = nazwa.filename().string();
    auto plik = ZnajdzTabele(katalog, tabela);
    if (!plik) throw BladWykonania(plik.blad().komunikat);
    if (plik.wartosc().empty()) {
        const DefinicjaTabeli* d = Definicja(tabela);
        if (!(d && d->robocza && !nazwa.has_parent_path()))
            throw BladWykonania("Nie można otworzyć tabeli " + (katalog / tabela).string() + ": tabela nie istnieje.");
        // A work table is made on its first use.
        if (auto s = XdlCreate(katalog / d->nazwa, d->nazwa); !s) throw BladWykonania(s.blad().komunikat);
        plik = ZnajdzTabele(katalog, tabela);
        if (!plik || plik.wartosc().empty()) throw BladWykonania("Nie można utworzyć tabeli " + tabela + ".");
    }
    return OtworzPlikWObszarze(plik.wartosc(), porzadek);
}

void ZamknijZbior(std::optional<bool>) { ZamknijObszar(); }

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
    OtworzZbior(std::string(tabela), porzadek);
    std::vector<int> rekordy;
    for (dbSeek(klucz.second); !Eof() && rowne(FieldGet(klucz.first), klucz.second); dbSkip(1))
        rekordy.push_back(RecNo());
    try {
        for (int r : rekordy) {
            dbGoto(r);
            ForceRecLock();
            for (const auto& [pole, wartosc] : pola) FieldPut(pole, wartosc);
            RecUnlock();
        }
    } catch (...) {
        ZamknijZbior();
        throw;
    }
    ZamknijZbior();
}

bool Xql(std::string_view tekst, int rok, const Value& wartosc) {
    static const std::regex wzor(R"(^FROM ([A-Za-z_][A-Za-z0-9_]*) WHERE ROK=\{1\} AND ([A-Za-z_][A-Za-z0-9_]*)=\{2\}$)");
    std::cmatch m;
    if (!std::regex_match(tekst.data(), tekst.data() + tekst.size(), m, wzor)) {
        BladKrytyczny("Nieobsługiwane zapytanie: " + std::string(tekst));
        return false;
    }
    std::string tabela = m[1].str(), pole = m[2].str();
    auto plik = ZnajdzTabele(runtime::pub().KatalogKorzenia / runtime::StrZero(rok, 4), tabela);
    if (!plik || plik.wartosc().empty()) return false;

    int poprzedni = Select();
    int obszar = OtworzPlikWObszarze(plik.wartosc(), 0);
    std::vector<uint32_t> rekordy;
    try {
        auto t = OtwartaTabelaObszaru();
        auto indeksPola = t->tabela().indeksPola(pole);
        if (!indeksPola) throw BladWykonania("Tabela " + tabela + " nie ma pola " + pole + ".");
        dbf::Rekord r(t->tabela());
        auto pasuje = [&](uint32_t numer) {
            if (auto s = t->tabela().czytaj(numer, r); !s) throw BladWykonania(s.blad().komunikat);
            if (r.usuniety()) return false;
            auto w = r.pobierz(*indeksPola);
            if (!w) throw BladWykonania(w.blad().komunikat);
            return rowne(w.wartosc(), wartosc);
        };
        int porzadek = 0;
        std::optional<std::string> prefiks;
        for (int n = 1; n <= t->liczbaPorzadkow() && !prefiks; ++n)
            if (t->maPorzadek(n) && (prefiks = t->klucz(n).prefiksDla(pole, wartosc))) porzadek = n;
        if (prefiks) {
            Indeks& ix = t->indeks(porzadek);
            std::string k = runtime::kluczSortowania(*prefiks);
            for (auto p = ix.pierwszyZPrefiksem(k); !ix.naKoncu(p) && std::string_view(ix.klucz(p)).starts_with(k);
                 p = ix.nastepna(p))
                if (pasuje(ix.rekord(p))) rekordy.push_back(ix.rekord(p));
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
    if (zapytania().empty()) return false;
    Zapytanie& z = zapytania().back();
    Select(z.obszar);
    while (z.nastepny < z.rekordy.size()) {
        dbGoto(static_cast<int>(z.rekordy[z.nastepny++]));
        if (!Deleted()) return true;
    }
    return false;
}

void XqlClose() {
    if (zapytania().empty()) return;
    Zapytanie z = zapytania().back();
    zapytania().pop_back();
    Select(z.obszar);
    ZamknijObszar();
    Select(z.poprzedni);
}

}  // namespace trisko
