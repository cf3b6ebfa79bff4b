#include "core/PunktPrzywrocenia.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/BILANSOTWARCIASRODKOWTRWALYCH.h"
#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Xdl.h"

namespace {

namespace fs = std::filesystem;
using runtime::Blad;
using runtime::Status;

const fs::path& katalogDanych() { return runtime::pub().KatalogDanych; }

// The data and memo files of a table in a directory: the table's name followed by ".db*".
std::vector<std::string> plikiDanych(const fs::path& katalog, std::string_view tabela) {
    return runtime::Directory(katalog / (std::string(tabela) + ".db*"));
}

fs::path obok(const fs::path& punkt, const char* przyrostek) {
    fs::path w = punkt;
    w += przyrostek;
    return w;
}

// A point goes under another name first: a removal cut short leaves no part of a point under a point's
// name, where it would hold its month as computed and be refused as damaged.
Status usunPunkt(const fs::path& punkt) {
    const fs::path usuwany = obok(punkt, ".usuwany");
    if (auto s = trisko::RemoveDir(usuwany); !s) return s;
    if (!runtime::KatalogIstnieje(punkt)) return runtime::Sukces();
    if (auto s = runtime::Przemianuj(punkt, usuwany); !s) return s;
    if (auto s = runtime::SynchronizujKatalog(punkt.parent_path()); !s) return s;
    return trisko::RemoveDir(usuwany);
}

}  // namespace

fs::path PunktPrzywrocenia::katalog(int nMiesiac) { return katalogDanych() / ("ST-" + runtime::StrZero(nMiesiac, 2)); }

int PunktPrzywrocenia::miesiac(const fs::path& cKatalog) {
    for (int m = 1; m <= 12; ++m)
        if (cKatalog == katalog(m)) return m;
    return 13;
}

Status PunktPrzywrocenia::utworz(int nMiesiac) {
    // The files as every area has written them.
    trisko::PulaZbiorow::zapiszWszystko();
    const fs::path cel = katalog(nMiesiac);
    const fs::path boczny = obok(cel, ".tmp");
    // What an interrupted run or withdrawal left behind is no point.
    if (auto s = trisko::RemoveDir(boczny); !s) return s;
    if (auto s = trisko::RemoveDir(obok(cel, ".usuwany")); !s) return s;
    if (auto s = runtime::MakeDir(boczny); !s) return s;
    Status wynik = runtime::Sukces();
    for (std::string_view tabela : Tabele) {
        for (const std::string& plik : plikiDanych(katalogDanych(), tabela)) {
            wynik = runtime::KopiujPlik(katalogDanych() / plik, boczny / plik);
            if (!wynik) break;
        }
        if (!wynik) break;
    }
    // The copies and their names are on the disk before the point takes its name, and the name before
    // the run writes the tables.
    if (wynik) wynik = runtime::SynchronizujKatalog(boczny);
    if (wynik) wynik = runtime::Przemianuj(boczny, cel);
    if (wynik) wynik = runtime::SynchronizujKatalog(katalogDanych());
    if (!wynik) trisko::RemoveDir(boczny);
    return wynik;
}

Status PunktPrzywrocenia::sprawdz(const fs::path& cKatalog) {
    // Building the indexes opens the table as every reader does and writes nothing.
    for (std::string_view tabela : Tabele)
        if (auto s = trisko::XdlCreateIndexes(cKatalog / std::string(tabela), tabela); !s) return s;
    return runtime::Sukces();
}

Status PunktPrzywrocenia::przywroc(const fs::path& cKatalog) {
    const fs::path& dane = katalogDanych();

    // Temporary names begin with "~", so no table's pattern matches them.
    std::vector<std::pair<fs::path, fs::path>> kopie;  // temporary copy, the table's file
    std::set<std::string> przywracane;
    auto usunKopie = [&] {
        for (const auto& [kopia, plik] : kopie) {
            std::error_code ec;
            fs::remove(kopia, ec);
        }
    };
    for (const std::string& plik : runtime::Directory(cKatalog / "*.db*")) {
        kopie.emplace_back(dane / ("~" + plik + ".przywracany"), dane / plik);
        przywracane.insert(plik);
        if (auto s = runtime::KopiujPlik(cKatalog / plik, kopie.back().first); !s) {
            usunKopie();
            return s;
        }
    }

    if (auto s = runtime::SynchronizujKatalog(dane); !s) {
        usunKopie();
        return s;
    }

    for (int m = miesiac(cKatalog) + 1; m <= 12; ++m) {
        if (auto s = usunPunkt(katalog(m)); !s) {
            usunKopie();
            return s;
        }
    }

    for (size_t i = 0; i < kopie.size(); ++i) {
        trisko::PulaZbiorow::zapomnij(kopie[i].second);
        if (auto s = runtime::Przemianuj(kopie[i].first, kopie[i].second); !s) {
            kopie.erase(kopie.begin(), kopie.begin() + static_cast<std::ptrdiff_t>(i));
            usunKopie();
            return s;
        }
    }
    if (auto s = runtime::SynchronizujKatalog(dane); !s) return s;
    // Whatever else belongs to the tables (another spelling of a name, a memo file the point has not,
    // index files) goes.
    for (std::string_view tabela : Tabele)
        for (const std::string& plik : runtime::Directory(dane / (std::string(tabela) + "*.*")))
            if (!przywracane.contains(plik))
                if (auto s = trisko::DeleteFile(dane / plik); !s) return s;

    for (std::string_view tabela : Tabele) {
        if (runtime::Directory(dane / (std::string(tabela) + "*.*")).empty()) continue;
        const fs::path sciezka = dane / std::string(tabela);
        if (auto s = trisko::XdlStructureUpdate(sciezka); !s) return s;
        if (auto s = trisko::XdlCreateIndexes(sciezka, tabela); !s) return s;
    }
    // The documents are back as they were before any opening balance settled them.
    if (auto s = BilansOtwarcia::zapomnijRozliczone(dane); !s) return s;
    return usunPunkt(cKatalog);
}
