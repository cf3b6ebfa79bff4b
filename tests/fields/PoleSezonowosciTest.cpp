/*
 * Drives a season field, a tick box with a twelve-month picker, inside a test window and checks
 * what it reports. The fixture makes a fresh field before each test and counts its notifications;
 * tests then fill the field in code or act on it as a user would, and read back the tick, the
 * month mask, the picker's visibility and the number of months to divide by. Both routes work on
 * the same box and mask but follow different rules: a click on the box fills or clears the mask,
 * while a logical set in code leaves it alone.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "fields/PoleSezonowosci.h"
#include "tests/fields/OknoPol.h"

namespace {

using runtime::Value;
using velmor::Punkt;
using velmor::Rozmiar;

// A mask has twelve positions, one a month: 'T' for a chosen month, 'N' for one left out.
const std::string BrakMiesiecy(12, 'N');
const std::string WszystkieMiesiace(12, 'T');

class Sezonowosc : public testy::OknoPol {
protected:
    void SetUp() override {
        OknoPol::SetUp();
        // As the value panel makes it.
        pole = &(new PoleSezonowosci(obszar(), Punkt(130, 30), Rozmiar(300, 20)))->create();
        // Attached after create, so the count starts from the finished field.
        pole->selected = [this] { ++wybrane; };
    }
    bool zaznaczone() const { return pole->pobierzDana("L").logiczny(); }
    std::string maska() const { return pole->pobierzDana("C").tekst(); }

    PoleSezonowosci* pole = nullptr;
    int wybrane = 0;
};

TEST_F(Sezonowosc, PoUtworzeniuWylaczonaZUkrytymWyboremMiesiecy) {
    // A second field, examined between constructor and create: the box exists at once, the picker
    // only after create.
    auto* nowe = new PoleSezonowosci(obszar(), Punkt(130, 60), Rozmiar(300, 20));
    ASSERT_NE(nowe->oSezon, nullptr);
    EXPECT_EQ(nowe->oMiesiace, nullptr);
    nowe->create();
    EXPECT_EQ(nowe->oSezon->currentPos(), Punkt(0, 0));
    EXPECT_EQ(static_cast<QCheckBox*>(testy::widzet(*nowe->oSezon))->text(), "Amortyzacja sezonowa");
    ASSERT_TRUE(nowe->oSezon->helplink);
    EXPECT_EQ(nowe->oSezon->helplink->podpowiedz(),
              "Zaznacz jeśli zgodnie z art.22h ust.5 Ustawy o PIT od używanych sezonowo środków trwałych oraz "
              "wartości niematerialnych i prawnych wysokość odpisu miesięcznego w okresie ich wykorzystywania "
              "ustalana będzie przez podzielenie rocznej kwoty odpisów amortyzacyjnych przez 12 miesięcy w roku w "
              "przeciwnym wypadku ustalana będzie przez podzielenie rocznej kwoty odpisów amortyzacyjnych przez "
              "liczbę miesięcy w sezonie");
    ASSERT_NE(nowe->oMiesiace, nullptr);
    EXPECT_EQ(nowe->oMiesiace->currentPos(), Punkt(140, 0));
    EXPECT_FALSE(widoczny(*nowe->oMiesiace));
    EXPECT_EQ(nowe->pobierzDana(), Value(false));
    // Without a season the divisor is the whole year, not zero.
    EXPECT_EQ(nowe->liczbaMiesiecy(), 12);
}

// The panel fills the field with SEZON_M and then SEZON: the mask decides.
struct Wypelnienie {
    bool lSezonM;
    std::string cSezon;
    bool zaznaczone;
    std::string maska;
    int miesiecy;
};

std::ostream& operator<<(std::ostream& os, const Wypelnienie& w) { return os << w.lSezonM << " '" << w.cSezon << "'"; }

class WypelnienieSezonowosci : public Sezonowosc, public ::testing::WithParamInterface<Wypelnienie> {};

// The second value overrides the first: false followed by NNNNNTTTNNNN ends ticked with 3 months,
// true followed by twelve spaces ends unticked with 12.
TEST_P(WypelnienieSezonowosci, MaskaZRekorduRozstrzyga) {
    const Wypelnienie& w = GetParam();
    pole->ustawDana(w.lSezonM);
    EXPECT_EQ(wybrane, 0) << "a logical only sets the box";
    pole->ustawDana(w.cSezon);
    EXPECT_EQ(zaznaczone(), w.zaznaczone);
    EXPECT_EQ(widoczny(*pole->oMiesiace), w.zaznaczone);
    EXPECT_EQ(maska(), w.maska);
    EXPECT_EQ(pole->liczbaMiesiecy(), w.miesiecy);
    EXPECT_EQ(wybrane, 1);
}

// Blank, empty and all-N masks count as no season and read back as twelve N. A short mask is
// padded: two spaces and a T become NNT and nine N, one month.
INSTANTIATE_TEST_SUITE_P(
    Sezonowosc, WypelnienieSezonowosci,
    ::testing::Values(Wypelnienie{true, "NNNNNTTTNNNN", true, "NNNNNTTTNNNN", 3},
                      Wypelnienie{false, "NNNNNTTTNNNN", true, "NNNNNTTTNNNN", 3},
                      Wypelnienie{true, std::string(12, ' '), false, BrakMiesiecy, 12},
                      Wypelnienie{true, BrakMiesiecy, false, BrakMiesiecy, 12},
                      Wypelnienie{true, "", false, BrakMiesiecy, 12},
                      Wypelnienie{false, WszystkieMiesiace, true, WszystkieMiesiace, 12},
                      Wypelnienie{true, "  T", true, "NNTNNNNNNNNN", 1}));

TEST_F(Sezonowosc, UstawDanaInnegoTypuNicNieRobi) {
    pole->ustawDana("NNNNNTTTNNNN");
    // The fill above has already notified once, so the count restarts here.
    wybrane = 0;
    for (const Value& v : {Value(1), Value(), Value(runtime::Tablica{"T"})}) pole->ustawDana(v);
    EXPECT_TRUE(zaznaczone());
    EXPECT_EQ(maska(), "NNNNNTTTNNNN");
    EXPECT_EQ(wybrane, 0);
}

TEST_F(Sezonowosc, OdznaczonaDzieliPrzez12ChocWyborTrzymaMiesiace) {
    pole->ustawDana("NNNNNTTTNNNN");
    // Unticking in code keeps the three months in the mask, yet the divisor follows the box and
    // returns to 12.
    pole->ustawDana(false);
    EXPECT_EQ(maska(), "NNNNNTTTNNNN");
    EXPECT_EQ(pole->liczbaMiesiecy(), 12);
}

TEST_F(Sezonowosc, ZaznaczonaBezMiesiecyNigdyNieDzieliPrzezZero) {
    // A logical adds no months, so the mask stays empty of them and the divisor falls back to 12.
    pole->ustawDana(true);
    EXPECT_TRUE(zaznaczone());
    EXPECT_EQ(maska(), BrakMiesiecy);
    EXPECT_EQ(pole->liczbaMiesiecy(), 12);
}

TEST_F(Sezonowosc, ZaznaczenieBezMiesiecyWybieraWszystkieAOdznaczenieCzysci) {
    kliknij(*pole->oSezon);
    EXPECT_TRUE(zaznaczone());
    EXPECT_TRUE(widoczny(*pole->oMiesiace));
    EXPECT_EQ(maska(), WszystkieMiesiace);
    EXPECT_EQ(pole->liczbaMiesiecy(), 12);
    EXPECT_EQ(wybrane, 1);

    wybierzMiesiace(*pole->oMiesiace, "TTTNNNNNNNNN");
    EXPECT_EQ(pole->liczbaMiesiecy(), 3);
    EXPECT_EQ(wybrane, 2);

    kliknij(*pole->oSezon);
    EXPECT_FALSE(zaznaczone());
    EXPECT_FALSE(widoczny(*pole->oMiesiace));
    EXPECT_EQ(maska(), BrakMiesiecy);
    EXPECT_EQ(wybrane, 3);

    // Ticked again: every month, not the months of before.
    kliknij(*pole->oSezon);
    EXPECT_EQ(maska(), WszystkieMiesiace);
}

TEST_F(Sezonowosc, UsuniecieWszystkichMiesiecyOdznaczaPole) {
    pole->ustawDana("NNNNNTTTNNNN");
    wybrane = 0;
    // Emptying the picker unticks the box as well, and both changes together give a single
    // notification.
    wybierzMiesiace(*pole->oMiesiace, BrakMiesiecy);
    EXPECT_FALSE(zaznaczone());
    EXPECT_FALSE(widoczny(*pole->oMiesiace));
    EXPECT_EQ(maska(), BrakMiesiecy);
    EXPECT_EQ(pole->liczbaMiesiecy(), 12);
    EXPECT_EQ(wybrane, 1);
}

TEST_F(Sezonowosc, ZmianaZInnaKontrolkaTylkoPokazujeIPowiadamia) {
    pole->ustawDana(true);
    // The sender is neither the box nor the picker, so the mask is not filled with all months as a
    // click would do.
    pole->zmiana(obszar());
    EXPECT_TRUE(zaznaczone());
    EXPECT_TRUE(widoczny(*pole->oMiesiace));
    EXPECT_EQ(maska(), BrakMiesiecy);
    EXPECT_EQ(wybrane, 1);
}

TEST_F(Sezonowosc, RodzajWartosciPorownywanyDokladnie) {
    pole->ustawDana("TNNNNNNNNNNT");
    EXPECT_EQ(pole->pobierzDana(), pole->pobierzDana("L"));
    EXPECT_EQ(pole->pobierzDana("L"), Value(true));
    EXPECT_EQ(pole->pobierzDana("C"), Value("TNNNNNNNNNNT"));
    // Kinds are case-sensitive and matched whole; an unknown one gives nil, not the default
    // logical.
    for (const char* rodzaj : {"l", "c", "N", "", "LC"}) EXPECT_TRUE(pole->pobierzDana(rodzaj).isNil()) << rodzaj;
}

TEST_F(Sezonowosc, WlaczaWyborMiesiecyTylkoPrzyZaznaczeniuAKontenerZostaje) {
    pole->disable();
    EXPECT_FALSE(pole->oSezon->isEnabled());
    EXPECT_FALSE(pole->oMiesiace->isEnabled());
    EXPECT_TRUE(pole->isEnabled());

    // enable looks at the tick at the moment of the call. A later click shows the picker but
    // leaves it disabled until enable runs again.
    pole->enable();
    EXPECT_TRUE(pole->oSezon->isEnabled());
    EXPECT_FALSE(pole->oMiesiace->isEnabled());
    kliknij(*pole->oSezon);
    EXPECT_TRUE(widoczny(*pole->oMiesiace));
    EXPECT_FALSE(pole->oMiesiace->isEnabled());

    pole->enable();
    EXPECT_TRUE(pole->oMiesiace->isEnabled());
}

TEST_F(Sezonowosc, WylaczonaNieReagujeNaKlikniecie) {
    pole->disable();
    kliknij(*pole->oSezon);
    EXPECT_FALSE(zaznaczone());
    EXPECT_EQ(wybrane, 0);
}

}  // namespace
