#include "suite/trisko/Xdl.h"

#include <cstdio>

#include "suite/dbf/CzytnikSekwencyjny.h"
#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Slownik.h"
#include "suite/trisko/Tabele.h"

namespace trisko {

namespace {

using runtime::Blad;
using runtime::Status;

const DefinicjaTabeli* definicjaDla(std::string_view nazwa, Blad& blad) {
    const DefinicjaTabeli* d = Definicja(nazwa);
    if (!d) blad = Blad{"Słownik tabel nie zna tabeli " + std::string(nazwa) + "."};
    return d;
}

bool taSamaStruktura(const std::vector<dbf::Pole>& a, const std::vector<dbf::Pole>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (runtime::Upper(a[i].nazwa) != runtime::Upper(b[i].nazwa) || a[i].typ != b[i].typ) return false;
        if (a[i].typ == 'C' || a[i].typ == 'N')
            if (a[i].dlugosc != b[i].dlugosc || a[i].dziesietne != b[i].dziesietne) return false;
    }
    return true;
}

// Every case variant of the table's data and memo files in its directory.
std::vector<std::filesystem::path> plikiTabeli(const std::filesystem::path& sciezka) {
    std::vector<std::filesystem::path> pliki;
    auto katalog = sciezka.parent_path();
    auto nazwa = sciezka.filename().string();
    for (const char* ext : {".dbf", ".dbt"})
        for (auto& p : runtime::ZnajdzPlik(katalog, nazwa + ext)) pliki.push_back(p);
    return pliki;
}

// The records of a table that are not deleted, copied by field name into a new table of that structure.
// A value the new structure cannot hold refuses the whole copy: nothing is lost on the way.
Status przepisz(dbf::Tabela& stara, const std::filesystem::path& plik, const std::vector<dbf::Pole>& pola,
                bool& maMemo) {
    auto n = dbf::Tabela::utworz(plik, pola);
    if (!n) return n.blad();
    dbf::Tabela& nowa = *n.wartosc();
    maMemo = nowa.maMemo();
    std::vector<std::pair<size_t, size_t>> mapa;
    for (size_t i = 0; i < stara.pola().size(); ++i)
        if (auto j = nowa.indeksPola(stara.pola()[i].nazwa)) mapa.emplace_back(i, *j);
    dbf::Rekord rs(stara);
    dbf::CzytnikSekwencyjny czytnik(stara);
    for (;;) {
        auto jest = czytnik.czytaj(rs);
        if (!jest) return jest.blad();
        if (!jest.wartosc()) break;
        if (rs.usuniety()) continue;
        dbf::Rekord rn(nowa);
        for (auto [i, j] : mapa) {
            auto w = rs.pobierz(i);
            if (!w) return w.blad();
            // An empty value of another type is the new field's own empty value.
            if (auto u = rn.ustaw(j, w.wartosc()); !u && !runtime::Empty(w.wartosc()))
                return Blad{"Nie można zmienić struktury tabeli " + stara.nazwa() + ": rekord nr " +
                            std::to_string(rs.numer()) + ", " + u.blad().komunikat};
        }
        if (auto s = nowa.dopisz(rn); !s) return s;
    }
    return nowa.synchronizuj();
}

}  // namespace

Status XdlCreate(const std::filesystem::path& sciezka, std::string_view nazwa) {
    Blad b;
    const DefinicjaTabeli* d = definicjaDla(nazwa, b);
    if (!d) return b;
    // Another spelling of the table's name would make two variants of one table.
    auto istniejacy = ZnajdzTabele(sciezka.parent_path(), d->nazwa);
    if (!istniejacy) return istniejacy.blad();
    if (!istniejacy.wartosc().empty()) return Blad{"Tabela " + istniejacy.wartosc().string() + " już istnieje."};
    auto plik = sciezka.parent_path() / (d->nazwa + ".dbf");
    PulaZbiorow::zapomnij(plik);
    auto t = dbf::Tabela::utworz(plik, d->pola);
    if (!t) return t.blad();
    return runtime::Sukces();
}

Status XdlCreateIndexes(const std::filesystem::path& sciezka, std::string_view nazwa) {
    PulaZbiorow::zapiszWszystko();
    Blad b;
    if (!definicjaDla(nazwa, b)) return b;
    auto plik = ZnajdzTabele(sciezka.parent_path(), sciezka.filename().string());
    if (!plik) return plik.blad();
    if (plik.wartosc().empty()) return Blad{"Nie ma tabeli " + sciezka.string() + "."};
    // The file stays as it is, so what the process holds of it stays valid: the areas on it share one
    // open file, its locks and its indexes.
    auto t = dbf::Tabela::otworz(plik.wartosc());
    if (!t) return t.blad();
    return runtime::Sukces();
}

Status XdlDelete(const std::filesystem::path& sciezka) {
    PulaZbiorow::zapiszWszystko();
    for (auto& p : plikiTabeli(sciezka)) {
        PulaZbiorow::zapomnij(p);
        if (auto s = runtime::UsunPlik(p); !s) return s;
    }
    return runtime::Sukces();
}

Status XdlStructureUpdate(const std::filesystem::path& sciezka) {
    PulaZbiorow::zapiszWszystko();
    Blad b;
    const DefinicjaTabeli* d = definicjaDla(sciezka.filename().string(), b);
    if (!d) return b;
    auto plik = ZnajdzTabele(sciezka.parent_path(), sciezka.filename().string());
    if (!plik) return plik.blad();
    if (plik.wartosc().empty()) return Blad{"Nie ma tabeli " + sciezka.string() + "."};
    auto t = dbf::Tabela::otworz(plik.wartosc());
    if (!t) return t.blad();
    dbf::Tabela& stara = *t.wartosc();
    if (taSamaStruktura(stara.pola(), d->pola)) return runtime::Sukces();
    PulaZbiorow::zapomnij(plik.wartosc());

    // The new structure is built beside the old table and takes its place when complete.
    auto katalog = plik.wartosc().parent_path();
    auto tymczasowy = katalog / ("~" + d->nazwa + ".dbf");
    auto tymczasowyMemo = katalog / ("~" + d->nazwa + ".dbt");
    auto usunTymczasowe = [&] {
        std::error_code ec;
        std::filesystem::remove(tymczasowy, ec);
        std::filesystem::remove(tymczasowyMemo, ec);
    };
    usunTymczasowe();
    bool nowaMaMemo = false;
    Status s = przepisz(stara, tymczasowy, d->pola, nowaMaMemo);
    t.wartosc().reset();
    if (!s) {
        usunTymczasowe();
        return s;
    }
    // Renamed over the canonical names, so the table is never missing; other spellings go afterwards.
    auto dane = katalog / (d->nazwa + ".dbf");
    auto memo = katalog / (d->nazwa + ".dbt");
    std::error_code ec;
    if (nowaMaMemo) std::filesystem::rename(tymczasowyMemo, memo, ec);
    if (!ec) std::filesystem::rename(tymczasowy, dane, ec);
    if (ec) {
        usunTymczasowe();
        return Blad{"Nie można zastąpić tabeli " + plik.wartosc().string() + ": " + ec.message()};
    }
    for (auto& p : plikiTabeli(katalog / d->nazwa))
        if (p != dane && !(nowaMaMemo && p == memo))
            if (auto u = runtime::UsunPlik(p); !u) return u;
    return runtime::Sukces();
}

std::string DomyslnySilnik() { return "DBF"; }
std::string DbComponentDataExt(std::string_view) { return "dbf"; }

Status CopyFile(const std::filesystem::path& zrodlo, const std::filesystem::path& cel) {
    PulaZbiorow::zapiszWszystko();
    PulaZbiorow::zapomnij(cel);
    return runtime::KopiujPlik(zrodlo, cel);
}

Status DeleteFile(const std::filesystem::path& plik) {
    PulaZbiorow::zapomnij(plik);
    return runtime::UsunPlik(plik);
}

Status RemoveDir(const std::filesystem::path& katalog) {
    ZapomnijPolozenia();
    if (!runtime::KatalogIstnieje(katalog)) return runtime::Sukces();
    return runtime::UsunKatalog(katalog);
}

}  // namespace trisko
