// The register closed by its close box while an asset's window is open from it: a window holding what
// the user typed asks as its own "Anuluj" asks, and "no" keeps both the window, with the text, and the
// register; a window without changes goes without a question. Nothing is saved either way.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "documents/SlotyOknaEdycji.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/OknoEdycji.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/views/SrodowiskoKartoteki.h"

namespace {

using runtime::Data;
using testy::RodzajKomunikatu;

struct Zamkniecie {
    const char* nazwa;
    bool wpisane;                  // the user typed into the window
    std::vector<bool> odpowiedzi;  // to the window's question
    bool zostaja;                  // the register and the window stay open
};

void PrintTo(const Zamkniecie& z, std::ostream* os) { *os << z.nazwa; }

class ZamkniecieKartoteki : public testy::SrodowiskoKartoteki, public ::testing::WithParamInterface<Zamkniecie> {
protected:
    std::string numerZakupu() const {
        trisko::ZachowajObszar z;
        trisko::OtworzZbior(katalogRoku(RokBiezacy) / "SRODKI", 0);
        trisko::dbGoto(1);
        const std::string w = runtime::RTrim(trisko::FieldGet("NUMER_ZAK").tekst());
        trisko::ZamknijZbior();
        return w;
    }
};

TEST_P(ZamkniecieKartoteki, OknoZeZmianamiPytaINieZostawiaOba) {
    const Zamkniecie& z = GetParam();
    dopiszDo("SRODKI", {{"NR_INWEN", "ST/1"}, {"NAZWA", "Koparka"}, {"NUMER_DOK", "0001/06/2025"},
                        {"DATA_DOK", Data::z(12, 6, 2025)}, {"NUMER_ZAK", "FV 7/2025"},
                        {"DATA_ZAK", Data::z(10, 6, 2025)}, {"DATA_PRZ", Data::z(12, 6, 2025)},
                        {"WART_POCZ", 12000.0}, {"WART_INWEN", 12000.0}, {"AMORTYZ", 1}, {"ST_AMORT", 20.0},
                        {"WSKAZNIK", 1.0}, {"MIES_OA", 200.0}, {"MIES_NAMOR", "202507"}});
    dopiszDo("DOKUMENT", {{"DOKUMENT", "OT"}, {"NR_INWEN", "ST/1"}, {"DATA_DOK", Data::z(12, 6, 2025)}});
    otworz();
    ASSERT_TRUE(widok);
    trisko::Select(widok->WorkSpace);
    trisko::dbGoto(1);
    widok->Edytuj();
    testy::przetworzZdarzenia();
    ASSERT_EQ(okna<velmor::OknoEdycji>().size(), 1u);
    velmor::OknoEdycji& okno = *okna<velmor::OknoEdycji>()[0];
    velmor::Kontrolka* pole = okno.Pole[SlotyOknaEdycji::NumerZakupu];
    ASSERT_TRUE(pole);
    if (z.wpisane) testy::wpisz(*pole, "FV 99");

    for (bool o : z.odpowiedzi) komunikaty.odpowiedz(o);
    testy::widzet(*widok)->close();
    testy::przetworzZdarzenia();

    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie),
              std::vector<std::string>(z.odpowiedzi.size(), velmor::OknoEdycji::TekstPorzucenia));
    EXPECT_EQ(widok->otwarte(), z.zostaja);
    ASSERT_EQ(okna<velmor::OknoEdycji>().size(), z.zostaja ? 1u : 0u);
    if (z.zostaja) {
        EXPECT_EQ(okna<velmor::OknoEdycji>()[0], &okno);
        auto* edycja = qobject_cast<QLineEdit*>(testy::fokus(*pole));
        ASSERT_TRUE(edycja);
        EXPECT_EQ(runtime::RTrim(edycja->text().toStdString()), "FV 99");
    }
    EXPECT_EQ(numerZakupu(), "FV 7/2025");

    // Closed again with "yes" (or nothing to ask), both go.
    if (z.zostaja) {
        komunikaty.wyczysc();
        komunikaty.odpowiedz(true);
        testy::widzet(*widok)->close();
        testy::przetworzZdarzenia();
        EXPECT_FALSE(widok->otwarte());
        EXPECT_TRUE(okna<velmor::OknoEdycji>().empty());
        EXPECT_EQ(numerZakupu(), "FV 7/2025");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kartoteka, ZamkniecieKartoteki,
    ::testing::Values(Zamkniecie{"BezZmianBezPytania", false, {}, false},
                      Zamkniecie{"ZmianyNaNieZostaja", true, {false}, true},
                      Zamkniecie{"ZmianyNaTakZamknieteBezZapisu", true, {true}, false}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
