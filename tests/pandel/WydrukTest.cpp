/*
 * These tests follow a printout to its end: the PDF file, its text, fonts, page layout and
 * orientation, the messages on failure and the preview window. DrukujAM prints a filtered view
 * over a real table, while the layout tests hand synthetic reports from lista straight to
 * ZapiszPdf or Wydrukuj. The PDFs are read back with the tools wrapped by SrodowiskoWydruku. Tests
 * of Wydrukuj change the shared print settings before the call, and the fixture's teardown puts
 * them back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <fstream>
#include <optional>
#include <sstream>

#include "suite/pandel/Drukuj.h"
#include "suite/pandel/UstawieniaWydruku.h"
#include "suite/pandel/Wydruk.h"
#include "suite/trisko/Obszary.h"
#include "tests/pandel/SrodowiskoWydruku.h"
#include "tests/pandel/WidokZastepczy.h"
#include "tests/support/trisko/SkryptowaneKomunikaty.h"
#include "tests/support/velmor/AplikacjaTestowa.h"

namespace {

using testy::RodzajKomunikatu;

// Reads the whole file in binary, so two PDFs can be compared byte for byte. A file that cannot be
// opened gives an empty text.
std::string zawartosc(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

size_t ile(const std::string& tekst, const std::string& szukany) {
    size_t n = 0;
    for (auto p = tekst.find(szukany); p != std::string::npos; p = tekst.find(szukany, p + 1)) ++n;
    return n;
}

// pdffonts' rows end with emb, sub, uni, object and ID.
bool wszystkieOsadzone(const std::string& fonty) {
    // True when at least one font is listed and each is embedded. An empty list, as after a tool's
    // error message, counts as false, so the check cannot pass on nothing.
    std::istringstream linie(fonty);
    std::string linia;
    for (int i = 0; i < 2; ++i) std::getline(linie, linia);  // the heading
    int fontow = 0;
    while (std::getline(linie, linia)) {
        std::istringstream slowa(linia);
        std::vector<std::string> s;
        for (std::string w; slowa >> w;) s.push_back(w);
        if (s.size() < 6) continue;
        ++fontow;
        // The columns are counted from the end because a font type may consist of several words.
        // In "DejaVuSans CID TrueType Identity-H yes yes yes 7 0" there are nine words, and s[4]
        // is the emb column; the object ID takes up the last two.
        if (s[s.size() - 5] != "yes") return false;
    }
    return fontow > 0;
}

class DrukujAM : public testy::SrodowiskoWydruku {
protected:
    // The tables come before the view, which opens AMORTYZ when it is constructed. Record 1 is 003
    // and record 2 is 001, so the order of appending differs from the order of the view.
    void SetUp() override {
        SrodowiskoWydruku::SetUp();
        utworz("AMORTYZ");
        for (auto [nr, nazwa, msc, odpis] : {std::tuple{"003", "Wiertarka żółta", 1, 100.5},
                                             std::tuple{"001", "Łódź wiosłowa", 1, 1234.56},
                                             std::tuple{"002", "Koparka", 2, 999.0}})
            dopiszDo("AMORTYZ", {{"NR_INWEN", nr}, {"NAZWA", nazwa}, {"MSC_AMO", msc}, {"WARTOSC", odpis}});
        widok.emplace(4, "MSC_AMO = 1");
        widok->filtrUzytkownika = "Miesiąc: styczeń";
    }
    std::optional<testy::WidokZastepczy> widok;
};

TEST_F(DrukujAM, PdfZawieraWierszeFiltrowanegoWidokuPoPolskuIZostawiaRekord) {
    trisko::Select(widok->obszarWydruku());
    trisko::dbGoto(1);

    pandel::DrukujAM(*widok);

    // The area is not selected again before this check, so it covers both the record and the
    // selected area after printing.
    EXPECT_EQ(trisko::RecNo(), 1);
    ASSERT_EQ(wydruki(), std::vector{katalogWydrukow() / "AM-0001.pdf"});
    const std::string t = testy::tekstPdf(katalogWydrukow() / "AM-0001.pdf");
    EXPECT_NE(t.find("Zestawienie amortyzacji miesięcznej"), std::string::npos) << t;
    EXPECT_NE(t.find("Zestawienie amortyzacji na styczeń"), std::string::npos);
    EXPECT_NE(t.find("Filtr:"), std::string::npos);
    EXPECT_NE(t.find("Miesiąc: styczeń"), std::string::npos);
    EXPECT_NE(t.find("Numer inwentarzowy"), std::string::npos);
    EXPECT_NE(t.find("inwentarzowy"), std::string::npos);
    EXPECT_NE(t.find("miesięczny"), std::string::npos);
    EXPECT_NE(t.find("Łódź wiosłowa"), std::string::npos);
    EXPECT_NE(t.find("Wiertarka żółta"), std::string::npos);
    EXPECT_LT(t.find("Łódź wiosłowa"), t.find("Wiertarka żółta"));  // in the order of the view
    EXPECT_EQ(t.find("Koparka"), std::string::npos);                // hidden by the filter
    // 1234.56 + 100.50 = 1335.06; the hidden Koparka would have added 999.00.
    EXPECT_NE(t.find("1 335,06"), std::string::npos);               // the total
    const std::string fonty = testy::fontyPdf(katalogWydrukow() / "AM-0001.pdf");
    EXPECT_NE(fonty.find("DejaVuSans"), std::string::npos) << fonty;
    EXPECT_TRUE(wszystkieOsadzone(fonty)) << fonty;
}

TEST_F(DrukujAM, KolejnyWydrukNieNadpisujePoprzedniego) {
    pandel::DrukujAM(*widok);
    // The first file's bytes are kept before the second printout, so the test notices an overwrite
    // even if a file with the next number appears as well.
    const std::string pierwszy = zawartosc(katalogWydrukow() / "AM-0001.pdf");
    pandel::DrukujAM(*widok);
    EXPECT_EQ(wydruki(), (std::vector{katalogWydrukow() / "AM-0001.pdf", katalogWydrukow() / "AM-0002.pdf"}));
    EXPECT_EQ(zawartosc(katalogWydrukow() / "AM-0001.pdf"), pierwszy);
}

// A list of numbered rows for the layout.
pandel::Raport lista(int wierszy, int kolumn, int szerokosc) {
    // Each cell names its row and column and ends in a letter, as in w5k1ż. The ending keeps a
    // search for column 1 from matching w5k10ż, and the leading w keeps row 1 from matching row
    // 11. At least one column is needed, because the total row writes its first cell.
    pandel::Raport r;
    r.tytul = "Lista próbna";
    for (int k = 1; k <= kolumn; ++k)
        r.kolumny.push_back({{"Kolumna", "nr " + std::to_string(k)}, szerokosc, pandel::Wyrownanie::DoLewej});
    for (int w = 1; w <= wierszy; ++w) {
        pandel::WierszRaportu wiersz;
        for (int k = 1; k <= kolumn; ++k) wiersz.push_back("w" + std::to_string(w) + "k" + std::to_string(k) + "ż");
        r.wiersze.push_back(wiersz);
    }
    r.suma = pandel::WierszRaportu(static_cast<size_t>(kolumn), "");
    r.suma->front() = "Razem";
    return r;
}

using Uklad = testy::SrodowiskoWydruku;

TEST_F(Uklad, DlugaTabelaPrzechodziNaKolejneStronyZNaglowkami) {
    const auto plik = korzen / "lista.pdf";
    ASSERT_TRUE(pandel::ZapiszPdf(lista(150, 3, 10), plik));
    const auto strony = testy::stronyPdf(plik);
    // The test needs a real page break, and strony[0] and strony.back() below need pages to exist.
    ASSERT_GE(strony.size(), 2u);
    std::string wszystko;
    for (size_t i = 0; i < strony.size(); ++i) {
        EXPECT_NE(strony[i].find("Kolumna"), std::string::npos) << "headings on page " << i + 1;
        EXPECT_NE(strony[i].find("Strona " + std::to_string(i + 1) + " z " + std::to_string(strony.size())),
                  std::string::npos);
        wszystko += strony[i];
    }
    EXPECT_EQ(ile(strony[0], "Lista próbna"), 1u);
    EXPECT_EQ(ile(wszystko, "Lista próbna"), 1u);  // the title only once
    EXPECT_NE(strony.back().find("Razem"), std::string::npos);
    size_t poprzedni = 0;
    for (int w = 1; w <= 150; ++w) {
        // The trailing blank is there because column 1 is followed by further columns. Finding
        // each cell once shows that no row is lost or repeated at a page break.
        const std::string komorka = "w" + std::to_string(w) + "k1ż ";
        EXPECT_EQ(ile(wszystko, komorka), 1u) << komorka;
        const auto p = wszystko.find(komorka);
        // Positions in the joined pages must grow from row to row, so rows that changed places
        // across pages would fail here. Starting from 0 works since the title and headings precede
        // the first row.
        EXPECT_GT(p, poprzedni) << komorka;
        poprzedni = p;
    }
}

// A table of equally wide columns and the orientation expected for it. Three columns of 10
// characters make 30 and stay upright; ten make 100 and 33 columns of 14 make 462, which both need
// the page on its side.
struct Szerokosc {
    int kolumn;
    int znakow;
    bool pozioma;
};

void PrintTo(const Szerokosc& s, std::ostream* o) { *o << s.kolumn << " x " << s.znakow; }

class OrientacjaStrony : public testy::SrodowiskoWydruku, public ::testing::WithParamInterface<Szerokosc> {};

TEST_P(OrientacjaStrony, SzerokaTabelaNaPoziomejStronieBezUcinania) {
    const auto [kolumn, znakow, pozioma] = GetParam();
    const auto plik = korzen / "lista.pdf";
    ASSERT_TRUE(pandel::ZapiszPdf(lista(5, kolumn, znakow), plik));
    const auto [szer, wys] = testy::rozmiarStronyPdf(plik);
    EXPECT_EQ(szer > wys, pozioma) << szer << " x " << wys;
    const std::string t = testy::tekstPdf(plik);
    // Row 5 is the last data row, and looking for every column of it reveals one dropped at the
    // right edge.
    for (int k = 1; k <= kolumn; ++k) EXPECT_NE(t.find("w5k" + std::to_string(k) + "ż"), std::string::npos) << k;
}

INSTANTIATE_TEST_SUITE_P(Tabele, OrientacjaStrony,
                         ::testing::Values(Szerokosc{3, 10, false}, Szerokosc{10, 10, true},
                                           Szerokosc{33, 14, true}),
                         [](const auto& i) {
                             return std::to_string(i.param.kolumn) + "x" + std::to_string(i.param.znakow);
                         });

TEST_F(Uklad, FormularzBezTabeliNaPionowejStronie) {
    pandel::Raport r;
    r.tytul = "Formularz";
    // The second field has no value, yet its caption must still be printed. A report without
    // columns has no table width to turn the page for.
    r.naglowek = {{"Nazwa środka trwałego", "Koparka"}, {"Data zakupu", ""}};
    const auto plik = korzen / "formularz.pdf";
    ASSERT_TRUE(pandel::ZapiszPdf(r, plik));
    const auto [szer, wys] = testy::rozmiarStronyPdf(plik);
    EXPECT_LT(szer, wys);
    const std::string t = testy::tekstPdf(plik);
    EXPECT_NE(t.find("Nazwa środka trwałego:"), std::string::npos) << t;
    EXPECT_NE(t.find("Data zakupu:"), std::string::npos);
    EXPECT_EQ(t.find("Filtr"), std::string::npos);  // only a list prints its filter
}

// A way to make the output directory unusable, with the beginning of the message expected for it.
struct ZlyKatalog {
    const char* nazwa;
    bool plikZamiastKatalogu;  // else no directory set
    const char* komunikat;
};

void PrintTo(const ZlyKatalog& k, std::ostream* o) { *o << k.nazwa; }

class KatalogWydrukow : public testy::SrodowiskoWydruku, public ::testing::WithParamInterface<ZlyKatalog> {};

TEST_P(KatalogWydrukow, NiedostepnyZglaszaISieNiePsuje) {
    if (GetParam().plikZamiastKatalogu) {
        // The temporary stream closes at the end of the statement, leaving an ordinary file. A
        // directory cannot be created beneath a file, so the path on the next line is bound to
        // fail.
        std::ofstream(korzen / "plik") << "x";
        pandel::ustawieniaWydruku().katalogWyjsciowy = korzen / "plik" / "wydruki";
    } else {
        pandel::ustawieniaWydruku().katalogWyjsciowy.clear();
    }
    // The recorder has to exist before Wydrukuj is called, so that the failure message is captured
    // instead of being shown to a user.
    testy::SkryptowaneKomunikaty komunikaty;
    EXPECT_TRUE(pandel::Wydrukuj(lista(2, 2, 5)).empty());
    auto bledy = komunikaty.teksty(RodzajKomunikatu::Niepowodzenie);
    ASSERT_EQ(bledy.size(), 1u);
    // Searching backwards from position 0 can match just at the start, so this tests a prefix and
    // lets the message go on with details.
    EXPECT_EQ(bledy[0].rfind(GetParam().komunikat, 0), 0u) << bledy[0];
}

INSTANTIATE_TEST_SUITE_P(
    Katalogi, KatalogWydrukow,
    ::testing::Values(ZlyKatalog{"Nieustawiony", false, "Nie ustawiono katalogu wydruków."},
                      ZlyKatalog{"PodPlikiem", true, "Nie można utworzyć katalogu wydruków"}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(Uklad, PodgladOtwieraSieBezPlikuIZamykaBezSladu) {
    pandel::ustawieniaWydruku().podglad = true;
    // An empty path is also what a failed printout returns; here it means that the preview opened
    // and no file was written. The call returns while the window is still open, which lets the
    // test look for it among the top-level widgets.
    EXPECT_TRUE(pandel::Wydrukuj(lista(40, 4, 10)).empty());

    QPrintPreviewDialog* podglad = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible()) podglad = d;
    ASSERT_NE(podglad, nullptr);
    EXPECT_EQ(podglad->windowTitle().toStdString(), "Lista próbna");
    EXPECT_TRUE(wydruki().empty());

    // QPointer turns null when its object is destroyed. The deletion waits for the event loop, so
    // events must be processed between closing the window and the check, and podglad must not be
    // used after that.
    QPointer<QPrintPreviewDialog> zamykany(podglad);
    podglad->close();
    testy::przetworzZdarzenia();
    EXPECT_TRUE(zamykany.isNull());
}

}  // namespace
