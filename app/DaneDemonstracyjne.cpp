/*
 * Fills a data root for demonstration in three steps: the year's tables, a table of EUR rates and
 * the classification file. utworz runs them in that order, and the first step to fail ends the run
 * with its error. The rates and the file are checked for before they are made, so a second run on
 * the same root neither adds rates again nor replaces the file. Table errors thrown while the
 * rates are written are turned into the Status that the other steps return.
 */
#include "app/DaneDemonstracyjne.h"

#include <string>
#include <system_error>

#include "app/OkresPracy.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Xdl.h"
#include "suite/velmor/uslugi/OtwartyZbior.h"

namespace {

// KURSY of the data root with a few EUR rates spanning the year, when the root has none yet. The table
// identifiers say that the rates are made up.
runtime::Status kursy(const std::filesystem::path& katalogKorzenia, int rok) {
    // Two outcomes are kept apart here: a search that failed is an error, while an empty path
    // means the table is not there yet and has to be made.
    auto plik = trisko::ZnajdzTabele(katalogKorzenia, "KURSY");
    if (!plik) return plik.blad();
    if (!plik.wartosc().empty()) return runtime::Sukces();
    if (auto s = trisko::XdlCreate(katalogKorzenia / "KURSY", "KURSY"); !s) return s;
    // The first rate belongs to the end of the year before: for rok 2024 the dates are 31.12.2023,
    // 31.03, 30.06 and 30.09.2024, so days before 31 March have an earlier rate too.
    const struct {
        int dzien, miesiac, rokKursu;
        double kurs;
    } notowania[] = {{31, 12, rok - 1, 4.2730}, {31, 3, rok, 4.2810}, {30, 6, rok, 4.2690}, {30, 9, rok, 4.2840}};
    try {
        // RecAppend and FieldPut name no table and work on the one opened here, so tabela has to
        // live through the whole loop.
        velmor::OtwartyZbior tabela(katalogKorzenia / "KURSY", 0);
        int numer = 0;
        for (const auto& k : notowania) {
            trisko::RecAppend();
            trisko::FieldPut("DATA", runtime::Data::z(k.dzien, k.miesiac, k.rokKursu));
            trisko::FieldPut("WALUTA", "EUR");
            trisko::FieldPut("KURS", k.kurs);
            // For rok 2024 the first record gets 001/DEMO/2023 and the second 002/DEMO/2024: the
            // number runs on, the year is that of the rate's date.
            trisko::FieldPut("TABELA", runtime::StrZero(++numer, 3) + "/DEMO/" + runtime::StrZero(k.rokKursu, 4));
            trisko::RecUnlock();
        }
    } catch (const runtime::BladWykonania& e) {
        return runtime::Blad{e.what()};
    }
    return runtime::Sukces();
}

}  // namespace

runtime::Status DaneDemonstracyjne::utworz(const std::filesystem::path& katalogKorzenia, int rok,
                                           const std::filesystem::path& katalogRdzenia,
                                           const std::filesystem::path& plikKst) {
    if (auto s = OkresPracy::utworzRok(katalogKorzenia, rok); !s) return s;
    if (auto s = kursy(katalogKorzenia, rok); !s) return s;
    // Copied under another name and renamed when complete: an interrupted copy is never taken for the file.
    const std::filesystem::path kst = katalogRdzenia / "Kst" / "Kst2016.xml";
    std::error_code ec;
    // With ec given, a failed check does not throw but counts as "not there", and the copy below
    // is tried.
    if (std::filesystem::exists(kst, ec)) return runtime::Sukces();
    if (auto s = runtime::MakeDir(kst.parent_path()); !s) return s;
    std::filesystem::path tymczasowy = kst;
    // += appends to the file name itself, giving Kst2016.xml.tmp in the same directory, so the
    // rename stays within one directory.
    tymczasowy += ".tmp";
    if (auto s = runtime::KopiujPlik(plikKst, tymczasowy); !s) return s;
    std::filesystem::rename(tymczasowy, kst, ec);
    if (ec) return runtime::Blad{"Nie można zapisać pliku " + kst.string() + ": " + ec.message()};
    return runtime::Sukces();
}
