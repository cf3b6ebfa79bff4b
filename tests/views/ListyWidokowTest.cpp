// The register and the document list as a bookkeeper sees them on a register of a dozen assets: the
// rows shown (nothing under the last one), whole headings at the default font and at a larger desktop
// font, and the list and the panel after a new asset is saved or a document deleted.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "documents/SlotyOknaEdycji.h"
#include "documents/ZakupSrodkaTrwalego.h"
#include "fields/PoleKst.h"
#include "fields/PoleTypuAmortyzacji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/OknoEdycji.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/Przycisk.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/TekstKomorki.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/ListaNaEkranie.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/support/velmor/ZrzutEkranu.h"
#include "tests/views/SrodowiskoKartoteki.h"
#include "views/PlanDokumentowSrodkowTrwalych.h"
#include "views/PlanEwidencjiSrodkowTrwalych.h"

namespace {

using runtime::Data;
using testy::RodzajKomunikatu;
using Teksty = std::vector<std::string>;

// Opens the register and the document list over twelve assets and thirteen documents and compares
// the rows on the screen with the records written. How many rows fit depends on the font, so the
// tests read the visible rows first and cut the expected list to that length. The font is set
// before a view opens and put back at the end, because the whole application shares it. A second
// group changes the data through the views, by saving a purchase or deleting a document, then
// checks the list again together with the panel or the table.
const char* const Nazwy[] = {"Koparka gąsienicowa z osprzętem",  "Samochód dostawczy do 3,5 t",
                             "Zestaw komputerowy księgowości",   "Regały magazynowe wysokiego składowania",
                             "Wózek widłowy elektryczny",        "Tokarka uniwersalna",
                             "Budynek biurowy przy ul. Polnej",  "Kserokopiarka wielofunkcyjna",
                             "Klimatyzator kanałowy",            "Serwer plików z macierzą dyskową",
                             "Piec konwekcyjno-parowy",          "Sprężarka śrubowa"};

// Padding to three digits makes the order as text agree with the order by number: 3 gives
// "ST/003", which comes before "ST/012".
std::string numer(int i) { return "ST/" + runtime::StrZero(i, 3); }

// The register of a dozen assets accepted this year, each with its "OT"; ST/003 also has an "MT".
// The font: the default, or a desktop font of that many points.
class ListyWidokow : public testy::SrodowiskoKartoteki, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SrodowiskoKartoteki::SetUp();
        // Kept before any change, so that TearDown can restore it for the tests that follow.
        czcionka_ = QApplication::font();
        // Zero leaves the default font alone.
        if (GetParam()) {
            QFont f = czcionka_;
            f.setPointSize(GetParam());
            QApplication::setFont(f);
        }
        auto& p = runtime::pub();
        // The dates of the records below all fall in this year.
        p.RokKsiegowy = 2025;
        p.TypAmortyzacji = runtime::Tablica{"Brak", "Liniowa", "Degresywna", "Jednorazowa"};
        p.TypDokumentu = runtime::Tablica{"BO - Bilans otwarcia",
                                          "OT - Przyjęcie środka trwałego",
                                          "MT - Modernizacja środka trwałego",
                                          "LT - Likwidacja środka trwałego",
                                          "PK - Korekta wartości początkowych",
                                          "PT - Zmiana miejsca użytkowania i przeznaczenia"};
        for (int i = 1; i <= 12; ++i) {
            // Gives each asset a day of its own, from 3 February for the first to 14 February for
            // the twelfth.
            const Data dzien = Data::z(i + 2, 2, 2025);
            // For the first asset 20% of 12345.67 a year is 2469.13, and a twelfth of that is
            // 205.76, the MIES_OA given; the others are multiples of it. Asset i takes Nazwy[i -
            // 1], so the names and the loop's upper bound must change together.
            dopiszDo("SRODKI", {{"NR_INWEN", numer(i)},      {"NAZWA", Nazwy[i - 1]},   {"GR_RODZ", "491"},
                                {"NUMER_DOK", std::to_string(i) + "/2025"}, {"DATA_DOK", dzien},
                                {"NUMER_ZAK", "FV " + std::to_string(i) + "/2025"}, {"DATA_ZAK", dzien},
                                {"DATA_PRZ", dzien},         {"WART_POCZ", 12345.67 * i}, {"WART_INWEN", 12345.67 * i},
                                {"AMORTYZ", 1},              {"ST_AMORT", 20.0},       {"WSKAZNIK", 1.0},
                                {"MIES_OA", 205.76 * i},     {"MIEJSCE", "Plac budowy"}});
            // These numbers are not padded, so as text "10/2025" comes before "2/2025";
            // dokumenty() has to follow that order.
            dopiszDo("DOKUMENT", {{"DOKUMENT", "OT"}, {"NUMER_DOK", std::to_string(i) + "/2025"},
                                  {"NR_INWEN", numer(i)}, {"DATA_DOK", dzien}, {"NAZWA", Nazwy[i - 1]},
                                  {"WART_POCZ", 12345.67 * i}});
        }
        // The number repeats that of the first asset's "OT", so only the type tells the two
        // documents apart.
        dopiszDo("DOKUMENT", {{"DOKUMENT", "MT"}, {"NUMER_DOK", "1/2025"}, {"NR_INWEN", numer(3)},
                              {"DATA_DOK", Data::z(10, 5, 2025)}, {"WARTOSC", 300.0}});
    }
    void TearDown() override {
        // A test that opened only the register leaves lista_ empty. An open list is destroyed
        // first, before the base fixture ends.
        if (lista_) lista_->destroy();
        lista_.reset();
        SrodowiskoKartoteki::TearDown();
        QApplication::setFont(czcionka_);
    }

    // Creates the view by its registered name, as the program's registry does, and keeps it in
    // lista_ for TearDown to destroy.
    PlanDokumentowSrodkowTrwalych& otworzListe() {
        lista_ = std::dynamic_pointer_cast<PlanDokumentowSrodkowTrwalych>(
            runtime::rejestr().utworz("PlanDokumentowSrodkowTrwalych"));
        EXPECT_TRUE(lista_);
        testy::przetworzZdarzenia();
        return *lista_;
    }
    // The column whose heading is that (lines joined by character 13), from 0.
    static int kolumna(const velmor::ProstaPrzegladarka& l, const std::string& naglowek) {
        const auto& k = l.kolumny();
        // The heading must match exactly, line break included. A heading not found is recorded as
        // a failure and column 0 is returned, so the test runs on with the wrong column and may
        // report more failures after that one.
        for (size_t i = 0; i < k.size(); ++i)
            if (k[i].cNaglowek == naglowek) return static_cast<int>(i);
        ADD_FAILURE() << naglowek;
        return 0;
    }
    static Teksty pokazane(const velmor::ProstaPrzegladarka& l, const std::string& naglowek) {
        // repaint() draws at once instead of waiting for the event loop, so the rows read next
        // come from the present state of the list.
        testy::widzet(l)->window()->repaint();
        return testy::wierszeListy(l, kolumna(l, naglowek));
    }
    static velmor::Kontrolka& przycisk(const velmor::Plan& w, const std::string& podpis) {
        // The caption must match exactly. With no button to return a reference to, the function
        // throws and so ends the test.
        for (velmor::PrzyciskRamki* p : w.Ramka->przyciski())
            if (qobject_cast<QAbstractButton*>(testy::widzet(*p))->text().toStdString() == podpis) return *p;
        throw std::runtime_error(podpis);
    }
    static std::string wPanelu(const PlanEwidencjiSrodkowTrwalych& w, int slot) {
        // Trailing spaces are cut so that the value compares equal to a plain string.
        return runtime::RTrim(velmor::tekstKomorki(w.poleZbiornika(slot).PobierzDana()));
    }
    // The documents as the list orders them, with the MT or without it.
    static Teksty dokumenty(bool zMT) {
        Teksty w;
        if (zMT) w.push_back("MT 1/2025");
        for (int i = 1; i <= 12; ++i) w.push_back("OT " + std::to_string(i) + "/2025");
        // Byte order decides: "MT" comes before "OT", and "OT 1/2025" before "OT 10/2025" because
        // "/" is less than "0". "OT 2/2025" therefore follows "OT 12/2025", and "OT 9/2025" is the
        // last.
        std::sort(w.begin(), w.end());
        return w;
    }
    // "DOKUMENT NUMER_DOK" of each record of DOKUMENT that is not deleted, in that order.
    static Teksty kolumnaTabeli(const char* cTabela) {
        trisko::ZachowajObszar z;
        trisko::OtworzZbior(cTabela);
        Teksty w;
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
            w.push_back(runtime::RTrim(trisko::FieldGet("DOKUMENT").tekst()) + " " +
                        runtime::RTrim(trisko::FieldGet("NUMER_DOK").tekst()));
        trisko::ZamknijZbior(true);
        // Sorted the same way as dokumenty(), so the two compare element by element whatever the
        // order of the records.
        std::sort(w.begin(), w.end());
        return w;
    }
    std::string nazwaZrzutu(const std::string& widok) const {
        // The size keeps the runs' pictures apart: "rejestr" for the default font, "rejestr_11pt"
        // for 11 points.
        return widok + (GetParam() ? std::string("_").append(std::to_string(GetParam())).append("pt") : std::string());
    }

    // The application font as it was before the test.
    QFont czcionka_;
    // Empty unless the test called otworzListe().
    std::shared_ptr<PlanDokumentowSrodkowTrwalych> lista_;
};

// The last rows of the register down to ST/012, and none under it.
Teksty ostatnie(int ile) {
    Teksty w;
    // For 3 the loop runs from 10 and gives ST/010, ST/011 and ST/012. More than 12 would start at
    // zero or below, so the caller must limit the count.
    for (int i = 13 - ile; i <= 12; ++i) w.push_back(numer(i));
    return w;
}

TEST_P(ListyWidokow, RejestrPokazujeTylkoSrodkiZCalymiNaglowkami) {
    PlanEwidencjiSrodkowTrwalych& w = otworz();
    const velmor::ProstaPrzegladarka& l = *w.Przegladarka;
    const Teksty numery = pokazane(l, "Numer\rinwentarzowy");
    ASSERT_FALSE(numery.empty());
    // The expected list never exceeds twelve rows, so a blank row drawn under ST/012 makes the two
    // lengths differ and the test fail.
    EXPECT_EQ(numery, ostatnie(std::min<int>(12, static_cast<int>(numery.size()))));
    // Reads a second column of the same last row: Nazwy[11] belongs to ST/012.
    EXPECT_EQ(pokazane(l, "Nazwa środka trwałego lub\rwartości niematerialnej i prawnej").back(), Nazwy[11]);
    EXPECT_EQ(testy::obcieteNaglowki(l), Teksty{});
    EXPECT_FALSE(testy::zapiszZrzut(w, nazwaZrzutu("rejestr")).empty());
}

TEST_P(ListyWidokow, ListaDokumentowPokazujeTylkoDokumentyZCalymiNaglowkami) {
    PlanDokumentowSrodkowTrwalych& w = otworzListe();
    const velmor::ProstaPrzegladarka& l = *w.Przegladarka;
    const Teksty numery = pokazane(l, "Numer\rdokumentu");
    ASSERT_FALSE(numery.empty());
    // In the order of the document numbers as text; the list opens on the last.
    Teksty oczekiwane = dokumenty(true);
    // Keeps as many documents from the end as there are rows: with 8 shown, the first 5 of 13 are
    // dropped. The smaller of the two sizes keeps the iterator from passing the beginning if more
    // rows than documents are drawn.
    oczekiwane.erase(oczekiwane.begin(), oczekiwane.end() - std::min(oczekiwane.size(), numery.size()));
    EXPECT_EQ(numery, oczekiwane);
    EXPECT_EQ(testy::obcieteNaglowki(l), Teksty{});
    EXPECT_FALSE(testy::zapiszZrzut(w, nazwaZrzutu("lista_dokumentow")).empty());
}

// The parameter is the point size, and 0 stands for the default font.
INSTANTIATE_TEST_SUITE_P(Czcionka, ListyWidokow, ::testing::Values(0, 11, 12),
                         [](const auto& info) { return info.param ? std::to_string(info.param) + "pt" : "domyslna"; });

// A class of its own lets these tests be instantiated with other parameters than the display tests
// above.
class ListyPoZmianie : public ListyWidokow {};

TEST_P(ListyPoZmianie, PoZapisieNowegoSrodkaPanelINajnizszyWierszPokazujaGo) {
    PlanEwidencjiSrodkowTrwalych& w = otworz();
    // The starting state: the panel is on the last asset, so "ST/100" seen there later can only
    // come from the save.
    EXPECT_EQ(wPanelu(w, 1), numer(12));
    // Set up before the click, which brings up the menu that needs the key.
    testy::GdyPokazane wybierz(testy::GdyPokazane::klasa("QMenu"), [](QWidget& q) { QTest::keyClick(&q, Qt::Key_O); });
    testy::kliknij(przycisk(w, "Nowy"));
    testy::przetworzZdarzenia();
    const auto otwarte = okna<ZakupSrodkaTrwalego>();
    ASSERT_EQ(otwarte.size(), 1u);
    ZakupSrodkaTrwalego& o = *otwarte[0];
    using S = SlotyOknaEdycji;
    // Pole holds the controls by a base type, so the cast is needed to reach UstawDana().
    auto wartosc = [&](int n) -> velmor::KontrolkaWartosci& { return *dynamic_cast<velmor::KontrolkaWartosci*>(o.Pole[n]); };
    auto& dane = *dynamic_cast<PoleDanychSrodkaTrwalego*>(o.Pole[S::DaneSrodka]);
    auto& wartosci = *dynamic_cast<PoleWartosciSrodkaTrwalego*>(o.Pole[S::Wartosci]);
    wartosc(S::Data).UstawDana(Data::z(20, 6, 2025));
    wartosc(S::NumerZakupu).UstawDana("FV 70/2025");
    wartosc(S::DataZakupu).UstawDana(Data::z(10, 6, 2025));
    wartosc(S::DataPrzekazania).UstawDana(Data::z(12, 6, 2025));
    // Sorts after "ST/012", which puts the new asset in the lowest row.
    dane.oNumerInwentarzowy->UstawDana("ST/100");
    dane.oKst->UstawDana("491");
    dane.oNazwa->UstawDana("Spycharka");
    wartosci.oWartoscPoczatkowa->UstawDana(12000.0);
    wartosci.oRodzajAmortyzacji->UstawDana(1);
    wartosci.oStawkaAmortyzacji->UstawDana(20.0);
    wartosci.oWspolczynnik->UstawDana(1.0);
    // Comes after the initial value, the rate and the factor are set, so that it works from them.
    wartosci.Oblicz();
    // The answer has to be ready before the save button is clicked.
    komunikaty.odpowiedz(false);  // not posted now
    testy::kliknij(*o.Przycisk[velmor::OknoEdycji::PrzyciskZapisz]);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
    // The window closes only on a successful save, so none may be left open.
    EXPECT_TRUE(okna<ZakupSrodkaTrwalego>().empty());
    // Number and name both have to be the new asset's, so a panel refreshed only in part fails.
    EXPECT_EQ(wPanelu(w, 1), "ST/100");
    EXPECT_EQ(wPanelu(w, 3), "Spycharka");
    EXPECT_EQ(pokazane(*w.Przegladarka, "Numer\rinwentarzowy").back(), "ST/100");
}

TEST_P(ListyPoZmianie, PoUsunieciuMTListaPokazujePozostaleDokumenty) {
    PlanDokumentowSrodkowTrwalych& w = otworzListe();
    const velmor::ProstaPrzegladarka& l = *w.Przegladarka;
    // The MT comes first: Home takes the list there.
    QApplication::setActiveWindow(testy::widzet(w));
    QTest::keyClick(&testy::tabelaListy(l), Qt::Key_Home);
    // Stops the test if another document is at the top, since the deletion below acts on the
    // current one.
    ASSERT_EQ(pokazane(l, "Numer\rdokumentu").front(), "MT 1/2025");
    komunikaty.odpowiedz(true);
    testy::kliknij(przycisk(w, "Usuń"));
    testy::przetworzZdarzenia();
    // Exactly one question, with the view's own wording.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Teksty{PlanDokumentowSrodkowTrwalych::PytanieUsuniecia});
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), Teksty{});
    const Teksty po = pokazane(l, "Numer\rdokumentu");
    ASSERT_FALSE(po.empty());
    Teksty oczekiwane = dokumenty(false);
    // The list is still at its top, so the first documents are expected: with 8 rows these are OT
    // 1, 10, 11, 12, 2, 3, 4 and 5.
    oczekiwane.resize(std::min(oczekiwane.size(), po.size()));
    EXPECT_EQ(po, oczekiwane);
    // Reads the table itself, so a document that only vanished from the screen would be noticed.
    EXPECT_EQ(kolumnaTabeli("DOKUMENT"), dokumenty(false));
}

// The default font is enough here, as the results do not depend on the size of the letters.
INSTANTIATE_TEST_SUITE_P(Rejestr, ListyPoZmianie, ::testing::Values(0));

// Derives from the plain environment and not from ListyWidokow, so the twelve assets are not
// written.
class PustyRejestr : public testy::SrodowiskoKartoteki {};

TEST_F(PustyRejestr, NiePokazujeZadnegoWiersza) {
    PlanEwidencjiSrodkowTrwalych& w = otworz();
    testy::widzet(w)->repaint();
    // Columns count from 0, so 1 and 6 are the second and the seventh; neither may show even a
    // blank row.
    EXPECT_EQ(testy::wierszeListy(*w.Przegladarka, 1), Teksty{});
    EXPECT_EQ(testy::wierszeListy(*w.Przegladarka, 6), Teksty{});
}

}  // namespace
