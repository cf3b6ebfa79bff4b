// The card of a declining-balance asset carried into the year, edited between the monthly runs chosen
// in their dialog: a change of its descriptive data keeps the year's monthly write-off, a change of the
// rate or the coefficient works it out anew, and the next run writes off what the card saved.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "core/SrodkiTrwale.h"
#include "documents/EdycjaSrodkaTrwalego.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/runtime/Rejestr.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/Przycisk.h"
#include "tests/documents/OkresZModulem.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using S = SlotyOknaEdycji;

class KartaINaliczanie;

struct ZmianaKarty {
    const char* nazwa;
    int naliczonePrzed;  // months run before the card is opened
    std::function<void(KartaINaliczanie&)> wpisz;
    double miesiecznie;  // the monthly write-off stored, and written off by the next run
};

void PrintTo(const ZmianaKarty& z, std::ostream* os) { *os << z.nazwa; }

class KartaINaliczanie : public testy::OkresZModulem, public ::testing::WithParamInterface<ZmianaKarty> {
public:
    // The user replaces the text of a control.
    static void wpisz(const velmor::Kontrolka& k, const char* tekst) { testy::wpisz(k, tekst); }
    PoleDanychSrodkaTrwalego& dane() const { return *dynamic_cast<PoleDanychSrodkaTrwalego*>(karta->Pole[S::DaneSrodka]); }
    PoleWartosciSrodkaTrwalego& wartosci() const {
        return *dynamic_cast<PoleWartosciSrodkaTrwalego*>(karta->Pole[S::Wartosci]);
    }

protected:
    void SetUp() override {
        OkresZModulem::SetUp();
        runtime::pub().MiesiacKsiegowy = 6;
    }
    void TearDown() override {
        if (karta) karta->zamknijBezPytan();
        karta.reset();
        OkresZModulem::TearDown();
    }

    double odpis(int nMiesiac) const {
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(katalogRoku(Rok) / "AMORTYZ", 0);
        double w = -1;
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
            if (trisko::FieldGet("MSC_AMO").liczba() == nMiesiac && !trisko::FieldGet("NR_INWEN").tekst().empty())
                w = trisko::FieldGet("WARTOSC").liczba();
        trisko::ZamknijZbior();
        return w;
    }

    std::shared_ptr<EdycjaSrodkaTrwalego> karta;
};

TEST_P(KartaINaliczanie, OdpisMiesiecznyPrzeliczanyTylkoPrzyZmianieParametrow) {
    const ZmianaKarty& z = GetParam();
    // 10 000.00 at 20 % declining balance with coefficient 2, 2 000.00 written off before the year:
    // (10 000 - 2 000) x 2 x 20 % / 12 = 266.67 a month.
    const int rekord = srodek("ST/1", {{"WART_POCZ", 10000.0}, {"WART_INWEN", 10000.0}, {"UMORZENIE", 2000.0},
                                       {"AMORTYZ", 2}, {"WSKAZNIK", 2.0}, {"MIES_OA", 266.67}});
    dokument("ST/1", "BO", dzien(1, 1), {{"WART_POCZ", 10000.0}, {"WART_INWEN", 10000.0}, {"UMORZENIE", 2000.0}});
    for (int m = 1; m <= z.naliczonePrzed; ++m) naliczDialogiem(m);
    komunikaty.wyczysc();

    const int kartoteka = trisko::OtworzZbior("SRODKI");
    trisko::dbGoto(rekord);
    karta = std::make_shared<EdycjaSrodkaTrwalego>();
    karta->init(EdycjaSrodkaTrwalego::Tytul, kartoteka, rekord, nullptr);
    EXPECT_DOUBLE_EQ(wartosci().oMiesiecznyOdpis->PobierzDana().liczba(), 266.67);
    z.wpisz(*this);
    EXPECT_DOUBLE_EQ(wartosci().oMiesiecznyOdpis->PobierzDana().liczba(), z.miesiecznie);
    QTest::mouseClick(testy::fokus(*karta->Przycisk[velmor::OknoEdycji::PrzyciskZapisz]), Qt::LeftButton);
    testy::przetworzZdarzenia();
    EXPECT_FALSE(karta->otwarte());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    trisko::Select(kartoteka);
    trisko::ZamknijZbior();
    EXPECT_EQ(pole("SRODKI", rekord, "MIES_OA"), Value(z.miesiecznie));

    naliczDialogiem(z.naliczonePrzed + 1);
    EXPECT_DOUBLE_EQ(odpis(z.naliczonePrzed + 1), z.miesiecznie);
}

INSTANTIATE_TEST_SUITE_P(
    Karta, KartaINaliczanie,
    ::testing::Values(
        ZmianaKarty{"OpisPoPieciuMiesiacach", 5, [](KartaINaliczanie& t) { t.wpisz(*t.dane().oCharakterystyka, "Po remoncie"); },
                    266.67},
        ZmianaKarty{"NazwaPoPieciuMiesiacach", 5, [](KartaINaliczanie& t) { t.wpisz(*t.dane().oNazwa, "Tokarka CNC"); },
                    266.67},
        ZmianaKarty{"MiejscePrzedNaliczeniem", 0, [](KartaINaliczanie& t) { t.wpisz(*t.dane().oMiejsce, "Hala B"); }, 266.67},
        // Before its first write-off of the year the rate and the coefficient may change: the amount
        // follows them, from the value less what is written off.
        ZmianaKarty{"WspolczynnikPrzedNaliczeniem", 0,
                    [](KartaINaliczanie& t) { t.wpisz(*t.wartosci().oWspolczynnik, "1.5"); }, 200.0},
        ZmianaKarty{"StawkaPrzedNaliczeniem", 0, [](KartaINaliczanie& t) { t.wpisz(*t.wartosci().oStawkaAmortyzacji, "25"); },
                    333.33}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
