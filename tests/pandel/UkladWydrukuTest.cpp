// How a printout is laid out on paper, read back from the PDF word by word: the size of its type, the
// wrapping of long texts, tables wider than a page, the head and foot of every page, forms to file.
#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "suite/pandel/Drukuj.h"
#include "suite/pandel/Wydruk.h"
#include "suite/runtime/Publiczne.h"
#include "tests/pandel/SrodowiskoWydruku.h"
#include "tests/pandel/WidokZastepczy.h"
#include "tests/support/SlowaPdf.h"

namespace {

using testy::SlowoPdf;

std::vector<SlowoPdf> slowa(const std::filesystem::path& plik) { return testy::slowaPdf(plik, PDFTOTEXT); }

// The words set smaller than body text may be (8 pt, less what reading the boxes back loses).
std::vector<std::string> zaMale(const std::vector<SlowoPdf>& s) { return testy::mniejszeNiz(s, 7.9); }

std::vector<SlowoPdf> takie(const std::vector<SlowoPdf>& s, const std::string& tekst) {
    std::vector<SlowoPdf> wynik;
    for (const auto& w : s)
        if (w.tekst == tekst) wynik.push_back(w);
    return wynik;
}

// A register-like table: an identifying number, long names and descriptions, amounts.
struct Ksztalt {
    const char* nazwa;
    int wierszy;
    int kolumnKwot;  // amount columns after the texts
    size_t dlugoscOpisu;  // characters of the description column
    bool dzieliSie;  // does not fit across one page
};

void PrintTo(const Ksztalt& k, std::ostream* o) { *o << k.nazwa; }

pandel::Raport rejestr(const Ksztalt& k) {
    pandel::Raport r;
    r.tytul = "Rejestr próbny";
    r.firma = "Przedsiębiorstwo Handlowo-Usługowe Żuraw";
    r.okres = "Rok obrachunkowy 2025";
    r.dataWydruku = "02.01.2027";
    r.kolumny.push_back({{"Numer", "inwentarzowy"}, 20, pandel::Wyrownanie::DoLewej, true});
    r.kolumny.push_back({{"Nazwa środka trwałego lub", "wartości niematerialnej i prawnej"}, 50, pandel::Wyrownanie::DoLewej});
    r.kolumny.push_back({{"Charakterystyka"}, 50, pandel::Wyrownanie::DoLewej});
    for (int c = 1; c <= k.kolumnKwot; ++c)
        r.kolumny.push_back({{"Kwota", "nr " + std::to_string(c)}, 15, pandel::Wyrownanie::DoPrawej});
    std::string opis;
    while (opis.size() < k.dlugoscOpisu) opis += "opis" + std::to_string(opis.size()) + " ";
    for (int w = 1; w <= k.wierszy; ++w) {
        pandel::WierszRaportu wiersz{"ST/" + std::to_string(w), "Koparka gąsienicowa z osprzętem nr " + std::to_string(w), opis};
        for (int c = 1; c <= k.kolumnKwot; ++c) wiersz.push_back(std::to_string(w) + " 013 374," + std::to_string(10 + c));
        r.wiersze.push_back(wiersz);
    }
    r.suma = pandel::WierszRaportu(r.kolumny.size(), "");
    (*r.suma)[1] = "Razem";
    return r;
}

class UkladTabeli : public testy::SrodowiskoWydruku, public ::testing::WithParamInterface<Ksztalt> {};

TEST_P(UkladTabeli, CzytelnaNaKazdejStronie) {
    const Ksztalt& k = GetParam();
    const auto plik = korzen / "rejestr.pdf";
    ASSERT_TRUE(pandel::ZapiszPdf(rejestr(k), plik));
    const auto s = slowa(plik);
    const int stron = testy::stronSlow(s);

    EXPECT_EQ(zaMale(s), std::vector<std::string>{});
    for (const auto& w : takie(s, "Rejestr")) EXPECT_GE(w.punkty(), 12) << "the title is larger";

    // Every cell is there: each row's number once per part of the table, each amount once.
    const auto czesci = takie(s, "część");
    EXPECT_EQ(!czesci.empty(), k.dzieliSie) << stron << " pages";
    const size_t czesciTabeli = czesci.size() + 1;
    for (int w = 1; w <= k.wierszy; ++w) {
        EXPECT_EQ(takie(s, "ST/" + std::to_string(w)).size(), czesciTabeli) << w;
        for (int c = 1; c <= k.kolumnKwot; ++c)
            EXPECT_EQ(takie(s, "374," + std::to_string(10 + c)).size(), static_cast<size_t>(k.wierszy)) << c;
    }

    // The head and the foot of every page.
    for (int p = 1; p <= stron; ++p) {
        const std::string t = testy::tekstStrony(s, p);
        EXPECT_NE(t.find("Przedsiębiorstwo Handlowo-Usługowe Żuraw"), std::string::npos) << p << ": " << t;
        EXPECT_NE(t.find("Rok obrachunkowy 2025"), std::string::npos) << p;
        EXPECT_NE(t.find("Data wydruku: 02.01.2027"), std::string::npos) << p;
        EXPECT_NE(t.find("Strona " + std::to_string(p) + " z " + std::to_string(stron)), std::string::npos) << p;
        // The totals row is never alone below the headings.
        if (t.find("Razem") != std::string::npos) {
            EXPECT_NE(t.find("ST/"), std::string::npos) << p << ": " << t;
        }
    }

    // The long description wraps inside its column: its words stand on several lines, none beyond
    // the column's right edge, which the next column's heading begins after.
    std::set<std::pair<int, double>> linieOpisu;
    double prawyBrzegOpisu = 0;
    for (const auto& w : s)
        if (w.tekst.rfind("opis", 0) == 0 && w.strona == 1) {
            linieOpisu.insert({w.strona, std::round(w.y0)});
            prawyBrzegOpisu = std::max(prawyBrzegOpisu, w.x1);
        }
    if (k.dlugoscOpisu > 200) {
        EXPECT_GT(linieOpisu.size(), 2u * static_cast<size_t>(std::min(k.wierszy, 3)));
    }
    const auto kwoty = takie(s, "Kwota");
    if (!kwoty.empty() && kwoty.front().strona == 1) {
        EXPECT_LT(prawyBrzegOpisu, kwoty.front().x0);
    }

    // Amounts stand right-aligned: in each column on each page their right edges line up.
    std::map<std::pair<int, std::string>, std::set<double>> prawe;
    for (const auto& w : s)
        if (w.tekst.rfind("374,", 0) == 0) prawe[{w.strona, w.tekst}].insert(std::round(w.x1 * 2) / 2);
    for (const auto& [gdzie, brzegi] : prawe) EXPECT_LE(brzegi.size(), 1u) << gdzie.first << " " << gdzie.second;
}

INSTANTIATE_TEST_SUITE_P(Ksztalty, UkladTabeli,
                         ::testing::Values(Ksztalt{"Waska", 13, 2, 30, false},
                                           Ksztalt{"DlugiOpis", 13, 4, 400, false},
                                           Ksztalt{"TrzydziesciKolumn", 13, 30, 60, true},
                                           Ksztalt{"DlugaISzeroka", 60, 24, 120, true}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// A table split by width repeats its identifying column on every page, and every part is the rows in
// their order.
using Wydruk = testy::SrodowiskoWydruku;

TEST_F(Wydruk, PodzielonaTabelaPowtarzaKolumneNumeru) {
    const auto plik = korzen / "rejestr.pdf";
    ASSERT_TRUE(pandel::ZapiszPdf(rejestr({"", 13, 30, 60, true}), plik));
    const auto s = slowa(plik);
    const int stron = testy::stronSlow(s);
    ASSERT_GE(stron, 2);
    std::vector<int> numery;
    for (int p = 1; p <= stron; ++p) {
        const std::string t = testy::tekstStrony(s, p);
        EXPECT_NE(t.find("inwentarzowy"), std::string::npos) << p;
    }
    for (const auto& w : s)
        if (w.tekst.rfind("ST/", 0) == 0) numery.push_back(std::stoi(w.tekst.substr(3)));
    std::vector<int> oczekiwane;
    for (size_t c = 0; c <= takie(s, "część").size(); ++c)
        for (int n = 1; n <= 13; ++n) oczekiwane.push_back(n);
    EXPECT_EQ(numery, oczekiwane);
    // Every amount column's heading is printed once, on some page.
    for (int c = 1; c <= 30; ++c) {
        size_t ile = 0;
        for (const auto& w : s) ile += w.tekst == std::to_string(c) && w.y0 < 200;
        EXPECT_GE(ile, 1u) << c;
    }
}

// Texts that repeat from row to row (the same amount, date or place) stand in every row on its own line:
// beside the row's number, an amount right-aligned and a text left-aligned, over pages and in the bold
// totals row.
TEST_F(Wydruk, PowtarzaneTekstyWKazdymWierszu) {
    pandel::Raport r;
    r.tytul = "Rejestr próbny";
    r.kolumny.push_back({{"Numer"}, 12, pandel::Wyrownanie::DoLewej, true});
    r.kolumny.push_back({{"Miejsce"}, 20, pandel::Wyrownanie::DoLewej});
    r.kolumny.push_back({{"Kwota"}, 15, pandel::Wyrownanie::DoPrawej});
    const int wierszy = 140;
    for (int w = 1; w <= wierszy; ++w) r.wiersze.push_back({"ST/" + std::to_string(w), "Hala", w % 2 ? "12000,00" : "400,00"});
    r.suma = pandel::WierszRaportu{"Razem", "Hala", "12000,00"};
    const auto plik = korzen / "powtorzenia.pdf";
    ASSERT_TRUE(pandel::ZapiszPdf(r, plik));
    const auto s = slowa(plik);
    ASSERT_GE(testy::stronSlow(s), 2);

    // The words of a text on one line with a row's number, on its page.
    auto wWierszu = [&](const SlowoPdf& numer, const std::string& tekst) {
        std::vector<SlowoPdf> w;
        for (const auto& x : takie(s, tekst))
            if (x.strona == numer.strona && std::abs(x.y1 - numer.y1) < 0.5) w.push_back(x);
        return w;
    };
    std::set<double> prawe, lewe;
    int numerow = 0;
    for (const auto& numer : s) {
        if (numer.tekst.rfind("ST/", 0) != 0 && numer.tekst != "Razem") continue;
        const bool razem = numer.tekst == "Razem";
        const int w = razem ? 1 : std::stoi(numer.tekst.substr(3));
        numerow += !razem;
        const auto kwoty = wWierszu(numer, w % 2 ? "12000,00" : "400,00");
        const auto miejsca = wWierszu(numer, "Hala");
        ASSERT_EQ(kwoty.size(), 1u) << numer.tekst;
        ASSERT_EQ(miejsca.size(), 1u) << numer.tekst;
        EXPECT_GT(miejsca.front().x0, numer.x1) << numer.tekst;
        EXPECT_GT(kwoty.front().x0, miejsca.front().x1) << numer.tekst;
        prawe.insert(std::round(kwoty.front().x1 * 2) / 2);
        lewe.insert(std::round(miejsca.front().x0 * 2) / 2);
    }
    EXPECT_EQ(numerow, wierszy);
    EXPECT_EQ(prawe.size(), 1u);
    EXPECT_EQ(lewe.size(), 1u);
}

// The forms as filed: the firm at the head, signature boxes at the foot; an acceptance and a change of
// place are handed over and received.
struct Forma {
    const char* symbol;
    bool przekazanie;
};

void PrintTo(const Forma& f, std::ostream* o) { *o << f.symbol; }

class FormularzDoTeczki : public testy::SrodowiskoWydruku, public ::testing::WithParamInterface<Forma> {
protected:
    void SetUp() override {
        SrodowiskoWydruku::SetUp();
        runtime::pub().FIRMA = runtime::Value(runtime::Tablica{"Żuraw", "Przedsiębiorstwo Handlowo-Usługowe Żuraw"});
        runtime::pub().RokKsiegowy = 2025;
    }
};

TEST_P(FormularzDoTeczki, FirmaIPodpisy) {
    runtime::Tablica t(36);
    t[0] = runtime::Value(std::string(GetParam().symbol));
    t[1] = runtime::Value("1/2025");
    t[8] = runtime::Value("Koparka gąsienicowa z osprzętem");
    using Drukuj = void (*)(const runtime::Tablica&);
    static const std::map<std::string, Drukuj> drukuj{{"OT", pandel::DrukujOT}, {"BO", pandel::DrukujBO},
                                                       {"MT", pandel::DrukujMT}, {"PT", pandel::DrukujPT},
                                                       {"LT", pandel::DrukujLT}, {"PK", pandel::DrukujPK}};
    drukuj.at(GetParam().symbol)(t);
    ASSERT_EQ(wydruki().size(), 1u);
    const auto s = slowa(wydruki()[0]);
    EXPECT_EQ(testy::stronSlow(s), 1);
    EXPECT_EQ(zaMale(s), std::vector<std::string>{});
    const std::string tekst = testy::tekstStrony(s, 1);
    EXPECT_NE(tekst.find("Przedsiębiorstwo Handlowo-Usługowe Żuraw"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Rok obrachunkowy 2025"), std::string::npos);
    EXPECT_NE(tekst.find("Data wydruku: " + QDate::currentDate().toString("dd.MM.yyyy").toStdString()), std::string::npos);
    EXPECT_NE(tekst.find("Strona 1 z 1"), std::string::npos);
    EXPECT_NE(tekst.find("Sporządził"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Zatwierdził"), std::string::npos);
    EXPECT_EQ(tekst.find("Przekazujący") != std::string::npos, GetParam().przekazanie);
    EXPECT_EQ(tekst.find("Przyjmujący") != std::string::npos, GetParam().przekazanie);
    // The signatures below the document's values.
    EXPECT_LT(takie(s, "Koparka").front().y0, takie(s, "Sporządził").front().y0);
}

INSTANTIATE_TEST_SUITE_P(Dokumenty, FormularzDoTeczki,
                         ::testing::Values(Forma{"OT", true}, Forma{"BO", false}, Forma{"MT", false},
                                           Forma{"PT", true}, Forma{"LT", false}, Forma{"PK", false}),
                         [](const auto& i) { return std::string(i.param.symbol); });

// A list printed from its view heads every page with the firm and the year; a record the view calls
// its totals row prints as the table's total, not as a row.
class WidokZSuma : public testy::WidokZastepczy {
public:
    using WidokZastepczy::WidokZastepczy;
    bool wierszSumyWydruku() const override {
        trisko::Select(obszarWydruku());
        return trisko::FieldGet("NR_INWEN").tekst().rfind("RAZEM", 0) == 0;
    }
};

TEST_F(Wydruk, ListaZWidokuZFirmaIRokiemIWierszemSumy) {
    runtime::pub().FIRMA = runtime::Value("Żuraw sp. z o.o.");
    runtime::pub().RokKsiegowy = 2025;
    utworz("AMORTYZ");
    for (int i = 1; i <= 90; ++i)
        dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/" + std::to_string(100 + i)}, {"NAZWA", "Wiertarka"}, {"MSC_AMO", 1}, {"WARTOSC", 10.0}});
    dopiszDo("AMORTYZ", {{"NR_INWEN", "RAZEM"}, {"NAZWA", "ogółem"}, {"MSC_AMO", 1}, {"WARTOSC", 999.0}});
    WidokZSuma widok(1, "");
    pandel::DrukujAM(widok);
    ASSERT_EQ(wydruki().size(), 1u);
    const auto s = slowa(wydruki()[0]);
    const int stron = testy::stronSlow(s);
    ASSERT_GE(stron, 2);
    for (int p = 1; p <= stron; ++p) {
        const std::string t = testy::tekstStrony(s, p);
        EXPECT_NE(t.find("Żuraw sp. z o.o."), std::string::npos) << p;
        EXPECT_NE(t.find("Rok obrachunkowy 2025"), std::string::npos) << p;
        EXPECT_NE(t.find("Strona " + std::to_string(p) + " z " + std::to_string(stron)), std::string::npos) << p;
    }
    // The view's own total stands last, and the column total of the rows is not added to it.
    const std::string ostatnia = testy::tekstStrony(s, stron);
    EXPECT_NE(ostatnia.find("RAZEM ogółem 999,00"), std::string::npos) << ostatnia;
    EXPECT_EQ(takie(s, "900,00").size(), 0u);
    EXPECT_EQ(zaMale(s), std::vector<std::string>{});
}

}  // namespace
