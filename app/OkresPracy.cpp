/*
 * Works out a year's directory under the data root, creates that directory with its tables, and
 * switches the published period. ustaw checks the directory first, so a failed switch leaves the
 * period and its open tables as they were.
 */
#include "app/OkresPracy.h"

#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Xdl.h"

namespace OkresPracy {

// /dane and 2025 give /dane/2025/.
std::filesystem::path katalogRoku(const std::filesystem::path& katalogKorzenia, int rok) {
    return katalogKorzenia / runtime::StrZero(rok, 4) / "";
}

runtime::Status utworzRok(const std::filesystem::path& katalogKorzenia, int rok) {
    const std::filesystem::path katalog = katalogRoku(katalogKorzenia, rok);
    if (auto s = runtime::MakeDir(katalog); !s) return s;
    for (const char* tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"}) {
        auto plik = trisko::ZnajdzTabele(katalog, tabela);
        if (!plik) return plik.blad();
        // A non-empty path means the table was found. After an error a repeated call goes on with
        // the tables still to be made.
        if (!plik.wartosc().empty()) continue;
        if (auto s = trisko::XdlCreate(katalog / tabela, tabela); !s) return s;
    }
    return runtime::Sukces();
}

runtime::Status ustaw(int rok, int miesiac) {
    runtime::Publiczne& p = runtime::pub();
    const std::filesystem::path katalog = katalogRoku(p.KatalogKorzenia, rok);
    if (!runtime::KatalogIstnieje(katalog))
        return runtime::Blad{"Brak katalogu danych roku " + std::to_string(rok) + ": " + katalog.string()};
    trisko::PulaZbiorow::zamknijWszystkie();
    p.RokKsiegowy = rok;
    p.MiesiacKsiegowy = miesiac;
    p.KatalogDanych = katalog;
    return runtime::Sukces();
}

}  // namespace OkresPracy
