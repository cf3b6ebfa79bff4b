// The PDF a printout writes, read back with poppler's tools: a cross-reference table that holds, the
// text in every font with its Polish letters, the fonts embedded as subsets, pages of the size and count the layout decided, glyphs drawn
// from the embedded programs; a character the font lacks keeps the file whole. And the print preview
// lays the report out on as many pages as the file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "suite/pandel/UstawieniaWydruku.h"
#include "suite/pandel/Wydruk.h"
#include "tests/pandel/SrodowiskoWydruku.h"
#include "tests/support/SlowaPdf.h"
#include "tests/support/velmor/AplikacjaTestowa.h"

namespace {

std::string wyjscie(const std::string& polecenie) {
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(polecenie.c_str(), "r"), pclose);
    std::string tekst;
    std::array<char, 4096> bufor;
    size_t n = 0;
    while (p && (n = fread(bufor.data(), 1, bufor.size(), p.get())) > 0) tekst.append(bufor.data(), n);
    return tekst;
}

// The first line of pdfinfo's that begins with the key, after it.
std::string info(const std::string& pdfinfo, const std::string& klucz) {
    std::istringstream linie(pdfinfo);
    for (std::string l; std::getline(linie, l);)
        if (l.rfind(klucz, 0) == 0) return l.substr(l.find_first_not_of(' ', klucz.size()));
    return {};
}

// pdffonts' rows: name, then emb, sub, uni counted from the end.
struct Font {
    std::string nazwa, osadzony, podzbior, unicode;
};

std::vector<Font> fonty(const std::string& pdffonts) {
    std::istringstream linie(pdffonts);
    std::string l;
    for (int i = 0; i < 2; ++i) std::getline(linie, l);
    std::vector<Font> wynik;
    while (std::getline(linie, l)) {
        std::istringstream slowa(l);
        std::vector<std::string> s;
        for (std::string w; slowa >> w;) s.push_back(w);
        if (s.size() >= 6) wynik.push_back({s[0], s[s.size() - 5], s[s.size() - 4], s[s.size() - 3]});
    }
    return wynik;
}

// The dark pixels of a region of a page (in points from the top left corner, rendered at 288 dpi: the
// points times 4).
int ciemnych(const std::filesystem::path& plik, int strona, int x, int y, int w, int h) {
    x *= 4, y *= 4, w *= 4, h *= 4;
    const std::string pgm = wyjscie(std::string(PDFTOPPM) + " -gray -r 288 -f " + std::to_string(strona) + " -l " + std::to_string(strona) + " -x " + std::to_string(x) + " -y " +
                                    std::to_string(y) + " -W " + std::to_string(w) + " -H " + std::to_string(h) + " '" +
                                    plik.string() + "' 2>/dev/null");
    // P5, width, height, maxval, then one byte a pixel.
    std::istringstream naglowek(pgm);
    std::string magia;
    int sz = 0, wys = 0, max = 0;
    naglowek >> magia >> sz >> wys >> max;
    if (magia != "P5" || sz * wys <= 0) return -1;
    const size_t dane = static_cast<size_t>(naglowek.tellg()) + 1;
    int n = 0;
    for (size_t i = dane; i < pgm.size(); ++i) n += static_cast<unsigned char>(pgm[i]) < 128;
    return n;
}

std::string zawartosc(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The objects the cross-reference table lists that do not begin where it says (poppler would rebuild
// the table silently); empty when every one does.
std::vector<std::string> zleOdsylacze(const std::string& pdf) {
    const auto start = pdf.rfind("startxref\n");
    if (start == std::string::npos) return {"no startxref"};
    const size_t xref = std::stoul(pdf.substr(start + 10));
    std::istringstream tabela(pdf.substr(xref));
    std::string slowo;
    size_t pierwszy = 0, ile = 0;
    tabela >> slowo >> pierwszy >> ile;
    if (slowo != "xref" || pierwszy != 0 || ile < 2) return {"no xref at " + std::to_string(xref)};
    std::vector<std::string> zle;
    for (size_t i = 0; i < ile; ++i) {
        std::string polozenie, generacja, rodzaj;
        tabela >> polozenie >> generacja >> rodzaj;
        if (i == 0 || rodzaj != "n") continue;
        const std::string obiekt = std::to_string(i) + " 0 obj";
        if (pdf.compare(std::stoul(polozenie), obiekt.size(), obiekt) != 0) zle.push_back(obiekt + " at " + polozenie);
    }
    return zle;
}

struct Przypadek {
    const char* nazwa;
    int wierszy;
    int kolumn;  // of amounts besides the number and the name
    bool pozioma;
};

void PrintTo(const Przypadek& p, std::ostream* o) { *o << p.nazwa; }

constexpr const char* Zdanie = "Zażółć gęślą jaźń";
constexpr const char* Wersaliki = "ZAŻÓŁĆ GĘŚLĄ JAŹŃ";
// Letters the font composes of a base letter and an accent, and the base letters alone.
constexpr const char* Akcenty = "ąćęńóśźż";
constexpr const char* Litery = "acenoszz";

// Polish letters in the title (14 pt bold), the subtitle (11 pt), the header values (9 pt, bold
// captions), the headings and rows (8 pt, bold totals), the head and foot of the pages and the
// signatures.
pandel::Raport raport(const Przypadek& p) {
    pandel::Raport r;
    r.tytul = Zdanie;
    r.podtytul = Wersaliki;
    r.firma = "Przedsiębiorstwo Handlowo-Usługowe Żuraw";
    r.okres = "Rok obrachunkowy 2025";
    r.dataWydruku = "02.01.2027";
    r.naglowek = {{"Miejsce użytkowania", "Łąkowa, hala źródlana"}, {"Znaki", std::string(Akcenty) + " " + Litery}};
    r.filtr = "Grupa: środki transportu";
    r.kolumny.push_back({{"Numer", "inwentarzowy"}, 14, pandel::Wyrownanie::DoLewej, true});
    r.kolumny.push_back({{"Nazwa środka trwałego"}, 36, pandel::Wyrownanie::DoLewej});
    for (int k = 1; k <= p.kolumn; ++k)
        r.kolumny.push_back({{"Wartość", "nr " + std::to_string(k)}, 14, pandel::Wyrownanie::DoPrawej});
    for (int w = 1; w <= p.wierszy; ++w) {
        pandel::WierszRaportu wiersz{"ŚT/" + std::to_string(w), "Łódź żaglowa źrebięca nr " + std::to_string(w)};
        for (int k = 1; k <= p.kolumn; ++k) wiersz.push_back(std::to_string(w) + " 000,0" + std::to_string(k % 10));
        r.wiersze.push_back(wiersz);
    }
    r.suma = pandel::WierszRaportu(r.kolumny.size(), "");
    (*r.suma)[1] = "Razem żółć";
    r.podpisy = {"Sporządził", "Zatwierdził"};
    return r;
}

class PlikPdf : public testy::SrodowiskoWydruku, public ::testing::WithParamInterface<Przypadek> {};

TEST_P(PlikPdf, TekstFontyIStronyCzytelneDlaPopplera) {
    const Przypadek& p = GetParam();
    const auto plik = korzen / "raport.pdf";
    ASSERT_TRUE(pandel::ZapiszPdf(raport(p), plik));

    EXPECT_EQ(zleOdsylacze(zawartosc(plik)), std::vector<std::string>{});
    const std::string pdfinfo = wyjscie(std::string(PDFINFO) + " '" + plik.string() + "' 2>&1");
    EXPECT_EQ(pdfinfo.find("Error"), std::string::npos) << pdfinfo;
    EXPECT_EQ(info(pdfinfo, "Title:"), Zdanie);
    const auto [szer, wys] = testy::rozmiarStronyPdf(plik);
    EXPECT_NEAR(p.pozioma ? wys : szer, 595, 1) << szer << " x " << wys;
    EXPECT_NEAR(p.pozioma ? szer : wys, 842, 1) << szer << " x " << wys;

    const auto s = testy::slowaPdf(plik, PDFTOTEXT);
    const int stron = testy::stronSlow(s);
    EXPECT_EQ(info(pdfinfo, "Pages:"), std::to_string(stron));
    if (p.wierszy > 200) {
        EXPECT_GE(stron, p.wierszy / 70);
    }
    std::string wszystko;
    for (int n = 1; n <= stron; ++n) {
        const std::string t = testy::tekstStrony(s, n);
        EXPECT_NE(t.find("Przedsiębiorstwo Handlowo-Usługowe Żuraw"), std::string::npos) << n;
        EXPECT_NE(t.find("Strona " + std::to_string(n) + " z " + std::to_string(stron)), std::string::npos) << n;
        EXPECT_NE(t.find("Numer inwentarzowy"), std::string::npos) << "headings on page " << n;
        wszystko += t + "\n";
    }
    for (const char* tekst : {Zdanie, Wersaliki, "Miejsce użytkowania: Łąkowa, hala źródlana", "Filtr:", "Grupa: środki transportu",
                              "Nazwa środka trwałego", "Razem żółć", Akcenty, "Sporządził", "(data i podpis)"})
        EXPECT_NE(wszystko.find(tekst), std::string::npos) << tekst;
    for (int w = 1; w <= p.wierszy; ++w) {
        const std::string numer = "ŚT/" + std::to_string(w) + " Łódź żaglowa źrebięca nr " + std::to_string(w) + " ";
        const auto gdzie = wszystko.find(numer);
        ASSERT_NE(gdzie, std::string::npos) << numer;
        EXPECT_EQ(wszystko.find(numer, gdzie + 1), std::string::npos) << numer;
    }
    EXPECT_EQ(testy::mniejszeNiz(s, 7.9), std::vector<std::string>{});

    const auto f = fonty(testy::fontyPdf(plik));
    ASSERT_EQ(f.size(), 2u) << testy::fontyPdf(plik);
    std::set<std::string> kroje;
    for (const Font& x : f) {
        const auto plus = x.nazwa.find('+');
        ASSERT_EQ(plus, 6u) << x.nazwa;
        kroje.insert(x.nazwa.substr(plus + 1));
        EXPECT_EQ(x.osadzony, "yes") << x.nazwa;
        EXPECT_EQ(x.podzbior, "yes") << x.nazwa;
        EXPECT_EQ(x.unicode, "yes") << x.nazwa;
    }
    EXPECT_EQ(kroje, (std::set<std::string>{"DejaVuSans", "DejaVuSans-Bold"}));

    // The letters are drawn from the embedded glyphs, accents and all: the accented letters are darker
    // than the same letters without their accents.
    const auto slowo = [&](const std::string& tekst) {
        for (const auto& w : s)
            if (w.tekst == tekst) return w;
        ADD_FAILURE() << tekst;
        return testy::SlowoPdf{};
    };
    const auto ciemnoscSlowa = [&](const testy::SlowoPdf& w) {
        return ciemnych(plik, w.strona, static_cast<int>(w.x0), static_cast<int>(w.y0), static_cast<int>(w.x1 - w.x0) + 1,
                        static_cast<int>(w.y1 - w.y0) + 1);
    };
    const int akcenty = ciemnoscSlowa(slowo(Akcenty)), litery = ciemnoscSlowa(slowo(Litery));
    EXPECT_GT(litery, 300);
    EXPECT_GT(akcenty, litery + litery / 16) << akcenty << " " << litery;
}

INSTANTIATE_TEST_SUITE_P(Raporty, PlikPdf,
                         ::testing::Values(Przypadek{"PolskieLitery", 3, 2, false},
                                           Przypadek{"DlugaTabela", 3000, 2, false},
                                           Przypadek{"Pozioma", 40, 12, true}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

using Znaki = testy::SrodowiskoWydruku;

// Characters DejaVu Sans lacks (a Chinese one, one beyond the basic plane) and a broken UTF-8 sequence
// print as the font's missing glyph: the file stays whole and the text around them reads back.
TEST_F(Znaki, BrakujacyGlifNiePsujePliku) {
    pandel::Raport r;
    r.tytul = "Tytuł \u4E2D koniec";
    r.kolumny.push_back({{"Nazwa"}, 30, pandel::Wyrownanie::DoLewej});
    r.kolumny.push_back({{"Kwota"}, 12, pandel::Wyrownanie::DoPrawej});
    r.wiersze.push_back({"przed \u4E2D\U00010348 po", "12,50"});
    r.wiersze.push_back({"żółw", "1,00"});
    r.wiersze.push_back({"zły \xC5 bajt", "2,00"});
    const auto plik = korzen / "znaki.pdf";
    ASSERT_TRUE(pandel::ZapiszPdf(r, plik));

    EXPECT_EQ(zleOdsylacze(zawartosc(plik)), std::vector<std::string>{});
    const std::string pdfinfo = wyjscie(std::string(PDFINFO) + " '" + plik.string() + "' 2>&1");
    EXPECT_EQ(info(pdfinfo, "Pages:"), "1") << pdfinfo;
    EXPECT_EQ(pdfinfo.find("Error"), std::string::npos) << pdfinfo;
    const std::string t = testy::tekstPdf(plik);
    EXPECT_EQ(t.find("Error"), std::string::npos) << t;
    for (const char* tekst : {"Tytuł", "koniec", "przed", "po", "12,50", "żółw", "1,00", "zły", "bajt", "2,00", "Strona 1 z 1"})
        EXPECT_NE(t.find(tekst), std::string::npos) << tekst << "\n" << t;
    for (const Font& x : fonty(testy::fontyPdf(plik))) EXPECT_EQ(x.osadzony, "yes") << x.nazwa;
    EXPECT_GT(ciemnych(plik, 1, 34, 58, 160, 17), 100);
}

// Control characters (a tab, a memo's CR LF in the one-line page head, a line break in the title) print
// as blanks and read back as blanks, not as missing glyphs.
TEST_F(Znaki, ZnakiSterujaceJakOdstepy) {
    pandel::Raport r;
    r.firma = "Firma\r\nDruga";
    r.tytul = "Tytuł\tpo tabulatorze";
    r.kolumny.push_back({{"Opis"}, 30, pandel::Wyrownanie::DoLewej});
    r.wiersze.push_back({"Linia 1\r\nLinia 2\tdalej\x7f koniec"});
    const auto plik = korzen / "sterujace.pdf";
    ASSERT_TRUE(pandel::ZapiszPdf(r, plik));
    const std::string t = testy::tekstPdf(plik);
    EXPECT_EQ(t.find("\xEF\xBF\xBD"), std::string::npos) << t;
    for (const char* tekst : {"Firma Druga", "Tytuł po tabulatorze", "Linia 1", "Linia 2 dalej koniec"})
        EXPECT_NE(t.find(tekst), std::string::npos) << tekst << "\n" << t;
    // Drawn as the same report with blanks in their place: no missing glyph's box anywhere on the page.
    pandel::Raport odstepy = r;
    odstepy.firma = "Firma  Druga";
    odstepy.tytul = "Tytuł po tabulatorze";
    odstepy.wiersze = {{"Linia 1\nLinia 2 dalej  koniec"}};
    const auto wzor = korzen / "odstepy.pdf";
    ASSERT_TRUE(pandel::ZapiszPdf(odstepy, wzor));
    EXPECT_EQ(ciemnych(plik, 1, 0, 0, 595, 842), ciemnych(wzor, 1, 0, 0, 595, 842));
}

// The preview lays the report out as the file does: the same pages.
TEST_F(Znaki, PodgladMaTyleStronCoPlik) {
    pandel::Raport r = raport({"", 400, 3, false});
    const auto plik = korzen / "raport.pdf";
    ASSERT_TRUE(pandel::ZapiszPdf(r, plik));
    const int stron = testy::stronSlow(testy::slowaPdf(plik, PDFTOTEXT));
    ASSERT_GE(stron, 5);

    pandel::ustawieniaWydruku().podglad = true;
    EXPECT_TRUE(pandel::Wydrukuj(r).empty());
    QPrintPreviewDialog* podglad = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible()) podglad = d;
    ASSERT_NE(podglad, nullptr);
    testy::przetworzZdarzenia();
    auto* widok = podglad->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widok, nullptr);
    EXPECT_EQ(widok->pageCount(), stron);
    podglad->close();
    testy::przetworzZdarzenia();
}

}  // namespace
