#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "suite/dbf/Tabela.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleKursu.h"
#include "tests/support/TymczasowyKatalog.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::RodzajKomunikatu;
using velmor::Punkt;
using velmor::Rozmiar;

class PoleKursu : public testy::TestGui {
protected:
    void SetUp() override {
        TestGui::SetUp();
        // The public variables are shared by the whole program, so they are reset before the root
        // is pointed at this test's directory, and again in TearDown. Appending "" leaves the path
        // with a closing separator.
        runtime::resetujPubliczne();
        runtime::pub().KatalogKorzenia = katalog.sciezka() / "";
        okno = std::make_unique<velmor::OknoModalne>(Rozmiar(300, 110), "Samochód");
        data = new velmor::PoleDaty(&okno->drawingArea(), Punkt(10, 60));
        data->create();
        // The rate field is given a pointer to the date field, which therefore has to exist first.
        // The date is read at lookup time, so tests may change it between calls.
        kurs = new velmor::PoleKursu(&okno->drawingArea(), Punkt(210, 10), Rozmiar(60, 20), "EUR", data);
        kurs->create(1643);
        inne = new velmor::PoleDaty(&okno->drawingArea(), Punkt(10, 10));
        inne->create();
    }
    void TearDown() override {
        // The window and its fields go first, and the work areas are closed once no field can use
        // them.
        okno.reset();
        trisko::ZamknijWszystkieObszary();
        runtime::resetujPubliczne();
        TestGui::TearDown();
    }
    // The table of rates as the demo data root carries it.
    void tabelaKursow(const std::vector<std::tuple<Data, const char*, double, const char*>>& kursy) {
        const auto plik = katalog / "KURSY.dbf";
        ASSERT_TRUE(dbf::Tabela::utworz(plik, {{"DATA", 'D'}, {"WALUTA", 'C', 3}, {"KURS", 'N', 10, 4}, {"TABELA", 'C', 20}}));
        // The guard gives back the area that was selected before. The table is closed again at the
        // end, so the field under test has to open it by itself.
        trisko::ZachowajObszar obszar;
        trisko::OtworzZbior(katalog / "KURSY", 0);
        for (const auto& [d, waluta, k, tabela] : kursy) {
            trisko::RecAppend();
            trisko::FieldPut("DATA", d);
            trisko::FieldPut("WALUTA", waluta);
            trisko::FieldPut("KURS", k);
            trisko::FieldPut("TABELA", tabela);
            trisko::RecUnlock();
        }
        trisko::ZamknijZbior();
    }

    testy::TymczasowyKatalog katalog;
    testy::SkryptowaneKomunikatyGui komunikaty;
    std::unique_ptr<velmor::OknoModalne> okno;
    velmor::PoleDaty* data = nullptr;
    velmor::PoleKursu* kurs = nullptr;
    velmor::PoleDaty* inne = nullptr;
};

TEST_F(PoleKursu, OstatniKursWalutyZDniaLubWczesniejszy) {
    // For 15 March the EUR rates of the 1st and the 14th qualify and the later one wins. The USD
    // row of that very day is passed over, and the rate of the 20th lies in the future. Asked for
    // the 20th, the same lookup takes that day's own rate.
    tabelaKursow({{Data::z(1, 3, 2024), "EUR", 4.3005, "043/A/NBP/2024"},
                  {Data::z(14, 3, 2024), "EUR", 4.3117, "052/A/NBP/2024"},
                  {Data::z(15, 3, 2024), "USD", 3.9512, "053/A/NBP/2024"},
                  {Data::z(20, 3, 2024), "EUR", 4.3390, "056/A/NBP/2024"}});
    data->UstawDana(Data::z(15, 3, 2024));
    EXPECT_TRUE(kurs->pobierzZDanegoDnia());
    EXPECT_EQ(kurs->PobierzDana(), Value(4.3117));
    EXPECT_EQ(kurs->pobierzTabele(), "052/A/NBP/2024");
    EXPECT_EQ(kurs->pobierzDateTabeli(), Data::z(14, 3, 2024));
    data->UstawDana(Data::z(20, 3, 2024));
    EXPECT_TRUE(kurs->pobierzZDanegoDnia());
    EXPECT_EQ(kurs->PobierzDana(), Value(4.339));
}

TEST_F(PoleKursu, BezKursuMowiOTymIZostawiaCoMa) {
    tabelaKursow({{Data::z(14, 3, 2024), "EUR", 4.3117, "052/A/NBP/2024"}});
    kurs->UstawDana(4.25);
    kurs->UstawTabele("001/A/NBP/2024").UstawDateTabeli(Data::z(2, 1, 2024));
    // The one rate is dated a day after the date asked for, so nothing qualifies. The rate, table
    // number and date set by hand must outlive the failed lookup.
    data->UstawDana(Data::z(13, 3, 2024));
    EXPECT_FALSE(kurs->pobierzZDanegoDnia());
    EXPECT_EQ(kurs->PobierzDana(), Value(4.25));
    EXPECT_EQ(kurs->pobierzTabele(), "001/A/NBP/2024");
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::ShowHelp),
              std::vector<std::string>{"Brak kursu EUR z dnia 13.03.2024 w tabeli kursów walut.\rWpisz kurs."});
}

TEST_F(PoleKursu, WpisanyKursPrzeliczaPrzyKazdejZmianieIJestZapisywanyPoZgodzie) {
    tabelaKursow({});
    std::vector<Value> zmiany;
    kurs->bZmiana = [&](const Value&, const Value& biezaca) { zmiany.push_back(biezaca); };
    int utratyFokusu = 0;
    kurs->killInputFocusBlok = [&] { ++utratyFokusu; };
    data->UstawDana(Data::z(13, 3, 2024));
    okno->show();
    // Qt gives the keyboard focus to a widget of the active window, and both the typing and the
    // loss of focus below depend on it.
    QApplication::setActiveWindow(testy::widzet(*okno));
    EXPECT_FALSE(kurs->pobierzZDanegoDnia());

    velmor::SetAppFocus(*kurs);
    testy::wpisz(*kurs, "4.32");
    // Four keys give three calls: after "4." the value is still 4, so the point reports no change.
    EXPECT_EQ(zmiany, (std::vector<Value>{4, 4.3, 4.32}));
    // The answer is queued before the focus moves, because the question is asked as the field
    // loses it.
    komunikaty.odpowiedz(true);
    velmor::SetAppFocus(inne->Pole(1));
    testy::przetworzZdarzenia();
    EXPECT_EQ(utratyFokusu, 1);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie),
              std::vector<std::string>{"Zapisać kurs EUR 4,3200 z dnia 13.03.2024 w tabeli kursów walut?"});

    // Clears the rate in the field, so that the 4.32 found next can come from nowhere but the
    // table.
    kurs->UstawDana(0);
    EXPECT_TRUE(kurs->pobierzZDanegoDnia());
    EXPECT_EQ(kurs->PobierzDana(), Value(4.32));
    EXPECT_EQ(kurs->pobierzDateTabeli(), Data::z(13, 3, 2024));
}

// No KURSY file is made here, and a missing table has to end like a missing rate: a false result
// and one message.
TEST_F(PoleKursu, BezTabeliKursowTakzeMowiOBrakuKursu) {
    data->UstawDana(Data::z(13, 3, 2024));
    EXPECT_FALSE(kurs->pobierzZDanegoDnia());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::ShowHelp).size(), 1u);
}

}  // namespace
