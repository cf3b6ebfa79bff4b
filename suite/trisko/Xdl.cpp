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

}  // namespace

Status XdlCreate(const std::filesystem::path& sciezka, std::string_view nazwa) {
    Blad b;
    const DefinicjaTabeli* d = definicjaDla(nazwa, b);
    if (!d) return b;
    auto plik = sciezka.parent_path() / (d->nazwa + ".dbf");
    PulaZbiorow::zapomnij(plik);
    auto t = dbf::Tabela::utworz(plik, d->pola);
    if (!t) return t.blad();
    return runtime::Sukces();
}

Status XdlCreateIndexes(const std::filesystem::path& sciezka, std::string_view nazwa) {
    Blad b;
    if (!definicjaDla(nazwa, b)) return b;
    auto plik = ZnajdzTabele(sciezka.parent_path(), sciezka.filename().string());
    if (!plik) return plik.blad();
    if (plik.wartosc().empty()) return Blad{"Nie ma tabeli " + sciezka.string() + "."};
    PulaZbiorow::zapomnij(plik.wartosc());
    auto t = dbf::Tabela::otworz(plik.wartosc());
    if (!t) return t.blad();
    return runtime::Sukces();
}

Status XdlDelete(const std::filesystem::path& sciezka) {
    for (auto& p : plikiTabeli(sciezka)) {
        PulaZbiorow::zapomnij(p);
        if (auto s = runtime::UsunPlik(p); !s) return s;
    }
    return runtime::Sukces();
}

Status XdlStructureUpdate(const std::filesystem::path& sciezka) {
    Blad b;
    const DefinicjaTabeli* d = definicjaDla(sciezka.filename().string(), b);
    if (!d) return b;
    auto plik = ZnajdzTabele(sciezka.parent_path(), sciezka.filename().string());
    if (!plik) return plik.blad();
    if (plik.wartosc().empty()) return Blad{"Nie ma tabeli " + sciezka.string() + "."};
    PulaZbiorow::zapomnij(plik.wartosc());
    auto t = dbf::Tabela::otworz(plik.wartosc());
    if (!t) return t.blad();
    dbf::Tabela& stara = *t.wartosc();
    if (taSamaStruktura(stara.pola(), d->pola)) return runtime::Sukces();

    // The new structure is built beside the old table and takes its place when complete.
    auto katalog = plik.wartosc().parent_path();
    auto tymczasowy = katalog / ("~" + d->nazwa + ".dbf");
    for (const char* ext : {".dbf", ".dbt"}) runtime::UsunPlik(katalog / ("~" + d->nazwa + ext));
    auto n = dbf::Tabela::utworz(tymczasowy, d->pola);
    if (!n) return n.blad();
    dbf::Tabela& nowa = *n.wartosc();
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
            // A value the new field cannot take (another type, too wide) is left blank there.
            rn.ustaw(j, w.wartosc());
        }
        if (auto s = nowa.dopisz(rn); !s) return s;
    }
    if (auto s = nowa.synchronizuj(); !s) return s;
    bool nowaMaMemo = nowa.maMemo();
    n.wartosc().reset();
    t.wartosc().reset();
    for (auto& p : plikiTabeli(katalog / d->nazwa)) runtime::UsunPlik(p);
    std::error_code ec;
    std::filesystem::rename(tymczasowy, katalog / (d->nazwa + ".dbf"), ec);
    if (!ec && nowaMaMemo) std::filesystem::rename(katalog / ("~" + d->nazwa + ".dbt"), katalog / (d->nazwa + ".dbt"), ec);
    if (ec) return Blad{"Nie można zastąpić tabeli " + plik.wartosc().string() + ": " + ec.message()};
    return runtime::Sukces();
}

std::string DomyslnySilnik() { return "DBF"; }
std::string DbComponentDataExt(std::string_view) { return "dbf"; }

Status CopyFile(const std::filesystem::path& zrodlo, const std::filesystem::path& cel) {
    PulaZbiorow::zapomnij(cel);
    return runtime::KopiujPlik(zrodlo, cel);
}

Status DeleteFile(const std::filesystem::path& plik) {
    PulaZbiorow::zapomnij(plik);
    return runtime::UsunPlik(plik);
}

Status RemoveDir(const std::filesystem::path& katalog) {
    if (!runtime::KatalogIstnieje(katalog)) return runtime::Sukces();
    return runtime::UsunKatalog(katalog);
}

}  // namespace trisko
