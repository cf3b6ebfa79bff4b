// Filters typed with Polish letters: the document list's beginnings of the inventory number and of the
// classification symbol, and the register's inventory number, each typed into its dialog and confirmed
// from the keyboard. A letter of two bytes counts as one character of the beginning.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/Przycisk.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/views/SrodowiskoKartoteki.h"
#include "tests/views/SrodowiskoListyDokumentow.h"

namespace {

using runtime::Value;
using Teksty = std::vector<std::string>;

// A field of every record the view's filter lets through, from the top.
Teksty widoczne(int nObszar, const char* cPole) {
    trisko::ZachowajObszar z;
    trisko::Select(nObszar);
    Teksty w;
    for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) w.push_back(runtime::RTrim(trisko::FieldGet(cPole).tekst()));
    return w;
}

void spacja(velmor::Kontrolka& k) {
    QTest::keyClick(testy::fokus(k), Qt::Key_Space);
    testy::przetworzZdarzenia();
}

struct Wpisany {
    const char* nazwa;
    size_t nWiersz;  // the row whose box is ticked and whose text is typed
    const char* tekst;
    Teksty widoczne;
};

void PrintTo(const Wpisany& p, std::ostream* os) { *os << p.nazwa; }

class FiltrListyDokumentow : public testy::SrodowiskoListyDokumentow, public ::testing::WithParamInterface<Wpisany> {
protected:
    void SetUp() override {
        SrodowiskoListyDokumentow::SetUp();
        for (auto [numer, nr, symbol] : {std::tuple{"OT 1", "ŁÓDŹ/1", "Ż01"}, {"OT 2", "ŁÓDŹ/2", "Ż1"},
                                          {"OT 3", "ŁA/1", "Z01"}, {"OT 4", "LODZ/1", "Żó"}})
            dopiszDo("DOKUMENT", {{"DOKUMENT", "OT"}, {"NUMER_DOK", numer}, {"NR_INWEN", nr}, {"GR_RODZ", symbol}});
    }
};

TEST_P(FiltrListyDokumentow, PoczatekZPolskimiLiterami) {
    const Wpisany& p = GetParam();
    PlanDokumentowSrodkowTrwalych& w = otworzWidok();
    w.UstawFiltr();
    ASSERT_TRUE(w.oknoFiltru());
    // Row by row, the tick box first: type, inventory number, classification symbol; then the buttons.
    std::vector<velmor::Kontrolka*> pola;
    velmor::Przycisk* ok = nullptr;
    for (velmor::Kontrolka* k : w.oknoFiltru()->drawingArea().childList()) {
        if (dynamic_cast<velmor::KontrolkaWartosci*>(k)) pola.push_back(k);
        if (auto* b = dynamic_cast<velmor::Przycisk*>(k); b && !ok) ok = b;
    }
    ASSERT_EQ(pola.size(), 6u);
    ASSERT_NE(ok, nullptr);
    spacja(*pola[2 * (p.nWiersz - 1)]);
    testy::piszKlawiszami(*pola[2 * (p.nWiersz - 1) + 1], QString::fromUtf8(p.tekst));
    spacja(*ok);
    EXPECT_FALSE(w.oknoFiltru());
    EXPECT_EQ(widoczne(w.WorkSpace, "NUMER_DOK"), p.widoczne);
    EXPECT_EQ(runtime::RTrim(w.Filtr[p.nWiersz].tekst()), p.tekst);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

INSTANTIATE_TEST_SUITE_P(
    ListaDokumentow, FiltrListyDokumentow,
    ::testing::Values(Wpisany{"NumerOdLodz", 2, "ŁÓDŹ/", {"OT 1", "OT 2"}},
                      Wpisany{"NumerOdL", 2, "Ł", {"OT 1", "OT 2", "OT 3"}},
                      // Capitals and small letters differ.
                      Wpisany{"NumerOdMalych", 2, "Łó", {}},
                      Wpisany{"SymbolOdZ", 3, "Ż", {"OT 1", "OT 2", "OT 4"}},
                      Wpisany{"SymbolOdZ0", 3, "Ż0", {"OT 1"}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

class FiltrKartoteki : public testy::SrodowiskoKartoteki, public ::testing::WithParamInterface<Wpisany> {
protected:
    void SetUp() override {
        SrodowiskoKartoteki::SetUp();
        runtime::pub().TypAmortyzacji = runtime::Tablica{"Brak", "Liniowa", "Degresywna", "Jednorazowa"};
        for (auto [nr, symbol, miejsce] : {std::tuple{"ŁÓDŹ/1", "Ż01", "Hala"}, {"ŁÓDŹ/2", "Ż1", "Biuro"},
                                            {"ŁA/1", "Z01", "Żuraw"}, {"LODZ/1", "Żó", "Hala"}})
            dopiszDo("SRODKI", {{"NR_INWEN", nr}, {"GR_RODZ", symbol}, {"MIEJSCE", miejsce}});
    }
};

TEST_P(FiltrKartoteki, WpisanyZPolskimiLiterami) {
    const Wpisany& p = GetParam();
    PlanEwidencjiSrodkowTrwalych& w = otworz();
    w.UstawFiltr();
    ASSERT_TRUE(w.oknoFiltru());
    // Made top to bottom: rows 4, 5, 6, 7, 8, 1, 2, 3, tick box then value, then "OK" and "Anuluj".
    const auto k = w.oknoFiltru()->drawingArea().childList();
    ASSERT_EQ(k.size(), 18u);
    const std::vector<size_t> kolejnosc = {4, 5, 6, 7, 8, 1, 2, 3};
    const size_t n = static_cast<size_t>(std::find(kolejnosc.begin(), kolejnosc.end(), p.nWiersz) - kolejnosc.begin());
    spacja(*k[2 * n]);
    testy::piszKlawiszami(*k[2 * n + 1], QString::fromUtf8(p.tekst));
    spacja(*k[16]);
    EXPECT_FALSE(w.oknoFiltru());
    EXPECT_EQ(widoczne(w.WorkSpace, "NR_INWEN"), p.widoczne) << w.ustawionyFiltr();
    EXPECT_EQ(runtime::RTrim(w.Filtr[p.nWiersz].tekst()), p.tekst);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kartoteka, FiltrKartoteki,
    ::testing::Values(Wpisany{"SymbolOdZ", 1, "Ż", {"LODZ/1", "ŁÓDŹ/1", "ŁÓDŹ/2"}},
                      Wpisany{"SymbolOdZ0", 1, "Ż0", {"ŁÓDŹ/1"}},
                      Wpisany{"NumerZawieraODZ", 7, "ÓDŹ/", {"ŁÓDŹ/1", "ŁÓDŹ/2"}},
                      Wpisany{"MiejsceZawieraZ", 8, "Żu", {"ŁA/1"}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
