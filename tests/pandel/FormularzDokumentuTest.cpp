/*
 * Checks document forms in two stages: FormularzDokumentu turns a 36-element array into captioned
 * header values, and the Drukuj functions write the same form to a PDF. The Formy table drives one
 * parameterised test, which compares titles, captions and their order on a nearly empty array and
 * then looks for them in the PDF's text. The WartosciFormularza tests use a full array from
 * pelnaTablica and compare the formatted values by caption. Arrays of another length must be
 * rejected before anything is printed.
 */
#include <gtest/gtest.h>

#include <map>

#include "suite/pandel/Drukuj.h"
#include "suite/pandel/FormularzDokumentu.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "tests/pandel/SrodowiskoWydruku.h"

namespace {

using runtime::Data;
using runtime::Tablica;
using runtime::Value;

// Every element a document can fill; 16 to 18 and 28 to 31 stay NIL as in every array.
Tablica pelnaTablica(const char* symbol) {
    Tablica a(36);
    // Takes element numbers counted from 1 and stores them from 0, so e(36, ...) fills a[35], the
    // last one.
    auto e = [&](int i, Value v) { a[static_cast<size_t>(i) - 1] = std::move(v); };
    e(1, symbol);
    e(2, "OT/1/2025");
    e(3, Data::z(15, 1, 2025));
    // The trailing spaces are deliberate: the form is expected to show "FV 12/2025" without them.
    e(4, "FV 12/2025      ");
    e(5, Data::z(10, 1, 2025));
    e(6, Data::z(14, 1, 2025));
    e(7, "ST/0001");
    e(8, "491");
    e(9, "Koparka gąsienicowa");
    e(10, 12345.67);
    e(11, 1000.0);
    // A code, not a text: with the module's descriptions loaded it selects entry 1 counted from 0,
    // "Liniowa"; without them the form shows "1".
    e(12, 1);
    e(13, 14.5);
    e(14, 1.2);
    e(15, 11345.67);
    e(19, Data::z(20, 6, 2025));
    e(20, "Sprzedaż");
    e(21, -250.5);
    e(22, 300.0);
    e(23, -40.0);
    e(24, 2.5);
    e(25, "Żółta, z łyżką");
    e(26, "Dostawca Łęczna");
    e(27, "Magazyn główny");
    e(32, Data::z(1, 7, 2025));
    e(33, "Decyzja kierownika");
    e(34, "Hala źródłowa");
    e(35, true);
    e(36, 5000.0);
    return a;
}

std::map<std::string, std::string> wartosci(const pandel::Raport& r) {
    // The map drops the order of the rows, and a repeated caption would keep its last value.
    // Reading a missing caption with [] gives an empty text, so the absence of a row has to be
    // tested with count.
    std::map<std::string, std::string> m;
    for (const auto& p : r.naglowek) m[p.etykieta] = p.wartosc;
    return m;
}

// symbol serves three purposes: the argument of FormularzDokumentu, the start of the PDF's name
// and the name of the test. etykiety lists the captions in the order of the form.
struct Forma {
    const char* symbol;
    void (*drukuj)(const Tablica&);
    const char* tytul;
    std::vector<std::string> etykiety;
};

void PrintTo(const Forma& f, std::ostream* o) { *o << f.symbol; }

// Formy is built from these lists during static initialisation, which follows the order of
// definition within a file, so they must stay above it.
const std::vector<std::string> Dokument{"Numer dokumentu", "Data dokumentu"};
const std::vector<std::string> Zakup{"Numer dokumentu zakupu", "Data zakupu", "Data przyjęcia do używania"};
const std::vector<std::string> Srodek{"Numer inwentarzowy", "Symbol KŚT", "Nazwa środka trwałego",
                                      "Charakterystyka", "Dostawca", "Miejsce użytkowania"};
const std::vector<std::string> Wartosci{"Wartość początkowa", "Dotychczasowe umorzenie", "Wartość netto",
                                        "Metoda amortyzacji", "Stawka amortyzacji", "Współczynnik"};
const std::vector<std::string> Odpis50{"Jednorazowy odpis do 50 000 EUR", "Kwota jednorazowego odpisu"};

std::vector<std::string> razem(std::initializer_list<std::vector<std::string>> czesci) {
    // Joins the groups in argument order, which matters because the test compares the complete
    // list of captions in sequence.
    std::vector<std::string> w;
    for (const auto& c : czesci) w.insert(w.end(), c.begin(), c.end());
    return w;
}

// OT and BO share their captions and differ in title and print function. PT spells out its own
// group, since there the place of use is captioned as the previous one, and it carries no values.
const Forma Formy[] = {
    {"OT", pandel::DrukujOT, "OT - Przyjęcie środka trwałego", razem({Dokument, Zakup, Srodek, Wartosci, Odpis50})},
    {"BO", pandel::DrukujBO, "BO - Bilans otwarcia", razem({Dokument, Zakup, Srodek, Wartosci, Odpis50})},
    {"MT", pandel::DrukujMT, "MT - Modernizacja środka trwałego", razem({Dokument, Srodek, Wartosci, {"Wartość modernizacji"}})},
    {"PT", pandel::DrukujPT, "PT - Zmiana miejsca użytkowania i przeznaczenia",
     razem({Dokument,
            {"Numer inwentarzowy", "Symbol KŚT", "Nazwa środka trwałego", "Charakterystyka", "Dostawca",
             "Dotychczasowe miejsce użytkowania"},
            {"Data zmiany miejsca użytkowania", "Podstawa zmiany miejsca", "Nowe miejsce użytkowania"}})},
    {"LT", pandel::DrukujLT, "LT - Likwidacja środka trwałego",
     razem({Dokument, Srodek, Wartosci, {"Data likwidacji", "Podstawa likwidacji"}})},
    {"PK", pandel::DrukujPK, "PK - Korekta wartości początkowych",
     razem({Dokument, Srodek, Wartosci, {"Zmiana wartości początkowej", "Zmiana umorzenia", "Zmiana odpisu miesięcznego"}})},
};

class FormularzDokumentu : public testy::SrodowiskoWydruku, public ::testing::WithParamInterface<Forma> {};

TEST_P(FormularzDokumentu, DrukujeElementyRodzajuZPodpisamiAPusteZostawiaPuste) {
    const Forma& f = GetParam();
    // Only the symbol, the number and the name filled: the form keeps every caption, the rest empty.
    Tablica a(36);
    a[0] = f.symbol;
    a[1] = "12/2025";
    a[8] = "Koparka gąsienicowa";

    // The pandel:: prefix is required, because inside this test the plain name means the fixture
    // class.
    auto r = pandel::FormularzDokumentu(f.symbol, a);
    EXPECT_EQ(r.tytul, f.tytul);
    std::vector<std::string> etykiety;
    for (const auto& p : r.naglowek) {
        etykiety.push_back(p.etykieta);
        const bool wypelniony = p.etykieta == "Numer dokumentu" || p.etykieta == "Nazwa środka trwałego";
        // Unfilled amounts, dates and logical values must come out as empty text, not as "0,00" or
        // "Nie". The two filled captions must not be empty.
        EXPECT_EQ(p.wartosc.empty(), !wypelniony) << p.etykieta << ": " << p.wartosc;
    }
    EXPECT_EQ(etykiety, f.etykiety);

    f.drukuj(a);
    const auto pliki = wydruki();
    // A first print is numbered 0001, so OT gives OT-0001.pdf. ASSERT guards the use of pliki[0]
    // below.
    ASSERT_EQ(pliki, std::vector{katalogWydrukow() / (std::string(f.symbol) + "-0001.pdf")});
    const std::string t = testy::tekstPdf(pliki[0]);
    EXPECT_NE(t.find(f.tytul), std::string::npos) << t;
    // The colon belongs to the printed page; the captions in naglowek are stored without it.
    for (const auto& e : f.etykiety) EXPECT_NE(t.find(e + ":"), std::string::npos) << e;
    EXPECT_NE(t.find("Koparka gąsienicowa"), std::string::npos);
    EXPECT_NE(t.find("12/2025"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Rodzaje, FormularzDokumentu, ::testing::ValuesIn(Formy),
                         [](const auto& i) { return std::string(i.param.symbol); });

using WartosciFormularza = testy::SrodowiskoWydruku;

TEST_F(WartosciFormularza, KwotyDatyLiczbyIMetodaJakNaFormularzu) {
    // Set here because the expected "Liniowa" is looked up in this list by the code in element 12.
    runtime::pub().TypAmortyzacji = {"Nie amortyzuje się", "Liniowa", "Degresywna", "Jednorazowa", "Indywidualna"};
    auto ot = wartosci(pandel::FormularzDokumentu("OT", pelnaTablica("OT")));
    EXPECT_EQ(ot["Numer dokumentu zakupu"], "FV 12/2025");
    EXPECT_EQ(ot["Data dokumentu"], "15.01.2025");
    // Amounts get a space between thousands, a comma and two decimals. The rate is also padded to
    // two decimals, 14.5 giving "14,50 %", but the coefficient is not: 1.2 stays "1,2".
    EXPECT_EQ(ot["Wartość początkowa"], "12 345,67");
    EXPECT_EQ(ot["Dotychczasowe umorzenie"], "1 000,00");
    EXPECT_EQ(ot["Metoda amortyzacji"], "Liniowa");
    EXPECT_EQ(ot["Stawka amortyzacji"], "14,50 %");
    EXPECT_EQ(ot["Współczynnik"], "1,2");
    EXPECT_EQ(ot["Charakterystyka"], "Żółta, z łyżką");
    EXPECT_EQ(ot["Jednorazowy odpis do 50 000 EUR"], "Tak");
    EXPECT_EQ(ot["Kwota jednorazowego odpisu"], "5 000,00");

    auto mt = wartosci(pandel::FormularzDokumentu("MT", pelnaTablica("MT")));
    EXPECT_EQ(mt["Wartość modernizacji"], "-250,50");
    auto pt = wartosci(pandel::FormularzDokumentu("PT", pelnaTablica("PT")));
    // Element 27 is the old place and element 34 the new one; their different texts would reveal a
    // swap.
    EXPECT_EQ(pt["Dotychczasowe miejsce użytkowania"], "Magazyn główny");
    EXPECT_EQ(pt["Nowe miejsce użytkowania"], "Hala źródłowa");
    EXPECT_EQ(pt["Data zmiany miejsca użytkowania"], "01.07.2025");
    EXPECT_EQ(pt.count("Wartość początkowa"), 0u);
}

TEST_F(WartosciFormularza, MetodaBezOpisowModuluJakoKod) {
    runtime::pub().TypAmortyzacji.clear();
    EXPECT_EQ(wartosci(pandel::FormularzDokumentu("LT", pelnaTablica("LT")))["Metoda amortyzacji"], "1");
}

TEST_F(WartosciFormularza, TablicaInnejDlugosciToBladProgramu) {
    // One element too few and one too many are both tried, the first on building the form and the
    // second on printing, where the exception must come before a file is created.
    EXPECT_THROW(pandel::FormularzDokumentu("OT", Tablica(35)), runtime::BladWykonania);
    EXPECT_THROW(pandel::DrukujPK(Tablica(37)), runtime::BladWykonania);
    EXPECT_TRUE(wydruki().empty());
}

}  // namespace
