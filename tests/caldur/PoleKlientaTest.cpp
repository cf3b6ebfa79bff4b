/*
 * Drives a contractor field in a real window over test tables, by clicks, key presses and direct
 * calls. The fixture builds the window, puts the field on it and records what bZmiana reports; the
 * tests then go from the field to its picker, on to the window for a new card, and back to the
 * field's value. What the windows save is read back through KartotekaKontrahentow, and the last
 * group checks the register's own refusals without any window.
 */
#include "suite/caldur/PoleKlienta.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTableView>
#include <memory>
#include <vector>

#include "suite/caldur/KartotekaKontrahentow.h"
#include "suite/caldur/NowyKontrahent.h"
#include "suite/caldur/WyborKontrahenta.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/Przegladarka.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PrzyciskPola.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/support/velmor/ZrzutEkranu.h"

namespace {

using caldur::KartotekaKontrahentow;
using caldur::Kontrahent;
using caldur::PoleKlienta;
using runtime::Value;
using testy::RodzajKomunikatu;
using testy::kliknij;
using velmor::Punkt;
using velmor::Rozmiar;

// Values come out of the field padded with blanks to Dlugosc, so expectations are padded the same
// way: a bare "HURTEX" would not match what PobierzDana gives.
Value nazwa(const std::string& t) { return runtime::PadR(t, PoleKlienta::Dlugosc); }

class PoleKlientaTest : public testy::SrodowiskoTabel {
protected:
    // The base prepares the tables, and the Qt application must exist before the first widget, so
    // both come before the window. From here on the calls of bZmiana land in zmiany in order.
    void SetUp() override {
        SrodowiskoTabel::SetUp();
        testy::aplikacjaTestowa();
        okno = std::make_unique<velmor::OknoModalne>(Rozmiar(360, 80), "Dane środka trwałego");
        pole = new PoleKlienta(&okno->drawingArea(), Punkt(130, 30), Rozmiar(210, 20));
        pole->create(529);
        pole->bZmiana = [this](const Value& poprzednia, const Value& biezaca) { zmiany.push_back({poprzednia, biezaca}); };
        okno->show();
    }
    // The window goes first and queued events run before the base tears the tables down, so no
    // late handler finds them gone. pole is a plain pointer and must not be used after the reset.
    void TearDown() override {
        okno.reset();
        testy::przetworzZdarzenia();
        SrodowiskoTabel::TearDown();
    }

    // ASSERT_TRUE leaves only this helper, not the calling test: a card that could not be added is
    // reported and the test runs on with fewer cards.
    void kartoteka(const std::vector<std::string>& skroty) {
        for (const std::string& s : skroty) ASSERT_TRUE(KartotekaKontrahentow::dodaj({s, "Firma " + s, "", ""}));
    }
    // The click returns while the picker is open, so the test can work on it. After a choice or
    // Anuluj wyborKontrahenta() is null, and the reference must not be touched any more.
    caldur::WyborKontrahenta& otworzWybor() {
        kliknij(*pole->oWybierz);
        EXPECT_NE(pole->wyborKontrahenta(), nullptr);
        return *pole->wyborKontrahenta();
    }
    // The short names the picker's list shows, from the top.
    static std::vector<std::string> wiersze(caldur::WyborKontrahenta& w) {
        // If the inner widget is no table view, the cast yields null and the list comes back
        // empty. Reading column 0 of the model also covers rows scrolled out of view.
        auto* widok = qobject_cast<QTableView*>(testy::fokus(*w.oLista));
        std::vector<std::string> t;
        for (int r = 0; widok && r < widok->model()->rowCount(); ++r)
            t.push_back(widok->model()->index(r, 0).data().toString().toStdString());
        return t;
    }

    testy::SkryptowaneKomunikatyGui komunikaty;
    std::unique_ptr<velmor::OknoModalne> okno;
    PoleKlienta* pole = nullptr;
    std::vector<std::pair<Value, Value>> zmiany;
};

struct Wartosc {
    const char* nazwa;
    Value ustawiona;
    Value pobrana;
};

class ProtokolWartosci : public PoleKlientaTest, public ::testing::WithParamInterface<Wartosc> {};

TEST_P(ProtokolWartosci, PobierzDanaDajeNazweSkroconaJakWNazwaSkr) {
    EXPECT_EQ(&pole->UstawDana(GetParam().ustawiona), pole);
    EXPECT_EQ(pole->PobierzDana(), GetParam().pobrana);
    EXPECT_EQ(runtime::Len(pole->PobierzDana().tekst()), static_cast<size_t>(PoleKlienta::Dlugosc));
    EXPECT_TRUE(zmiany.empty()) << "a value set in code runs no bZmiana";
}

// A value that is already padded must not grow, and an empty Value reads back as a full width of
// blanks, not as Nil. The first member becomes part of the test's name, so it keeps to ASCII
// letters.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ProtokolWartosci,
    ::testing::Values(Wartosc{"Krotka", "HURTEX", nazwa("HURTEX")},
                      Wartosc{"ZapisanaZDopelnieniem", nazwa("HURTEX"), nazwa("HURTEX")},
                      Wartosc{"Nil", Value(), nazwa("")},
                      Wartosc{"PolskieZnaki", "Zakład Ślusarski Łączność-Żółw Gęś Ćma",
                              nazwa("Zakład Ślusarski Łączność-Żółw Gęś Ćma")}),
    [](const ::testing::TestParamInfo<Wartosc>& i) { return std::string(i.param.nazwa); });

TEST_F(PoleKlientaTest, CreateIDisableZwracajaPoleAPisanieUruchamiaBZmiana) {
    PoleKlienta* inne = new PoleKlienta(&okno->drawingArea(), Punkt(130, 5), Rozmiar(210, 20));
    EXPECT_EQ(&inne->create(529), inne);
    EXPECT_EQ(&inne->disable(), inne);
    pole->UstawDana("HURTEX");
    testy::fokus(*pole->oNazwaSkr)->setFocus();
    // End must put the caret right after HURTEX and not after the padding, or the 2 would not give
    // HURTEX2.
    QTest::keyClick(testy::fokus(*pole->oNazwaSkr), Qt::Key_End);
    QTest::keyClicks(testy::fokus(*pole->oNazwaSkr), "2");
    ASSERT_EQ(zmiany.size(), 1u);
    EXPECT_EQ(zmiany[0].first, nazwa("HURTEX"));
    EXPECT_EQ(zmiany[0].second, nazwa("HURTEX2"));
}

TEST_F(PoleKlientaTest, DisableWylaczaPoleIWybor) {
    kartoteka({"ALFA"});
    pole->disable();
    EXPECT_FALSE(pole->isEnabled());
    EXPECT_FALSE(testy::fokus(*pole->oNazwaSkr)->isEnabled());
    EXPECT_FALSE(testy::fokus(*pole->oWybierz)->isEnabled());
    // Called directly, past the disabled button: the field itself has to refuse to open the
    // picker.
    pole->wybierz();
    EXPECT_EQ(pole->wyborKontrahenta(), nullptr);
    pole->enable();
    EXPECT_TRUE(pole->isEnabled());
    EXPECT_TRUE(testy::fokus(*pole->oNazwaSkr)->isEnabled());
    EXPECT_TRUE(testy::fokus(*pole->oWybierz)->isEnabled());
}

TEST_F(PoleKlientaTest, WyborPokazujeKartyWedlugNazwyIUstawiaWybrana) {
    // Added out of order, so the sorted list below cannot come from the order of records.
    kartoteka({"GAMMA", "ALFA", "BETA"});
    pole->UstawDana(nazwa("BETA"));
    auto& wybor = otworzWybor();
    EXPECT_TRUE(testy::widzet(wybor)->isVisible());
    EXPECT_EQ(wiersze(wybor), (std::vector<std::string>{"ALFA", "BETA", "GAMMA"}));
    EXPECT_EQ(wybor.zaznaczony(), "BETA");
    // Typing narrows the list to the cards that hold the text.
    wybor.oLista->keyboard('g');
    // A small g finds GAMMA, so case does not matter; "Firma ALFA" and "Firma BETA" hold no g
    // either. The selected BETA drops out of the list and the selection moves to the card left.
    EXPECT_EQ(wiersze(wybor), std::vector<std::string>{"GAMMA"});
    EXPECT_EQ(wybor.zaznaczony(), "GAMMA");
    kliknij(*wybor.oWybierz);
    EXPECT_EQ(pole->wyborKontrahenta(), nullptr);
    EXPECT_EQ(pole->PobierzDana(), nazwa("GAMMA"));
    // Typing in the picker reported nothing; the choice alone runs bZmiana, once, unlike a value
    // set by UstawDana.
    ASSERT_EQ(zmiany.size(), 1u);
    EXPECT_EQ(zmiany[0], std::make_pair(nazwa("BETA"), nazwa("GAMMA")));
}

TEST_F(PoleKlientaTest, AnulujNieZmieniaWartosci) {
    kartoteka({"ALFA", "BETA"});
    pole->UstawDana("ALFA");
    auto& wybor = otworzWybor();
    // Positions count from 1, so 2 is BETA. Moving the selection leaves the field alone until a
    // choice is made.
    wybor.oLista->nPos(2);
    ASSERT_EQ(wybor.zaznaczony(), "BETA");
    kliknij(*wybor.oAnuluj);
    EXPECT_EQ(pole->wyborKontrahenta(), nullptr);
    EXPECT_EQ(pole->PobierzDana(), nazwa("ALFA"));
    EXPECT_TRUE(zmiany.empty());
}

TEST_F(PoleKlientaTest, DodanaKartaTrafiaDoKartotekiWKorzeniuIDoListy) {
    auto& wybor = otworzWybor();
    EXPECT_EQ(wybor.zaznaczony(), "");
    kliknij(*wybor.oWybierz);
    EXPECT_NE(pole->wyborKontrahenta(), nullptr) << "nothing to choose: the picker stays";
    kliknij(*wybor.oDodaj);
    caldur::NowyKontrahent* nowy = wybor.nowyKontrahent();
    ASSERT_NE(nowy, nullptr);
    QTest::keyClicks(testy::fokus(*nowy->oNazwaSkr), "NOWAK");
    nowy->oNazwa->UstawDana("Jan Nowak Usługi Leśne");
    QTest::keyClicks(testy::fokus(*nowy->oAdres), "ul. Polna 5, Opole");
    QTest::keyClicks(testy::fokus(*nowy->oNip), "123-456-78-90x");
    kliknij(*nowy->oZapisz);
    EXPECT_EQ(wybor.nowyKontrahent(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(korzen / "KONTRAH.dbf"));
    const std::vector<Kontrahent> karty = KartotekaKontrahentow::wszystkie();
    ASSERT_EQ(karty.size(), 1u);
    EXPECT_EQ(karty[0].nazwaSkr, "NOWAK");
    EXPECT_EQ(karty[0].nazwa, "Jan Nowak Usługi Leśne");
    EXPECT_EQ(karty[0].adres, "ul. Polna 5, Opole");
    EXPECT_EQ(karty[0].nip, "123-456-78-90");
    // The list selects the card just added, so the next click chooses it without a search.
    EXPECT_EQ(wybor.zaznaczony(), "NOWAK");
    kliknij(*wybor.oWybierz);
    EXPECT_EQ(pole->PobierzDana(), nazwa("NOWAK"));
}

TEST_F(PoleKlientaTest, ZrzutyEkranu) {
    kartoteka({"ALFA", "BETA"});
    pole->UstawDana("BETA");
    // Pending events run before each picture so that the window is laid out and painted. The
    // pictures are not compared with anything; only a non-empty result is asked for.
    testy::przetworzZdarzenia();
    EXPECT_FALSE(testy::zapiszZrzut(*okno, "PoleKlienta").empty());
    auto& wybor = otworzWybor();
    testy::przetworzZdarzenia();
    EXPECT_FALSE(testy::zapiszZrzut(wybor, "WyborKontrahenta").empty());
    kliknij(*wybor.oDodaj);
    ASSERT_NE(wybor.nowyKontrahent(), nullptr);
    testy::przetworzZdarzenia();
    EXPECT_FALSE(testy::zapiszZrzut(*wybor.nowyKontrahent(), "NowyKontrahent").empty());
}

struct OdmowaKarty {
    const char* nazwa;
    const char* nazwaSkr;
    const char* komunikat;
};

class OdmowaDodania : public PoleKlientaTest, public ::testing::WithParamInterface<OdmowaKarty> {};

TEST_P(OdmowaDodania, MowiDlaczegoIZostawiaOknoZWpisanym) {
    kartoteka({"ALFA"});
    auto& wybor = otworzWybor();
    kliknij(*wybor.oDodaj);
    caldur::NowyKontrahent* nowy = wybor.nowyKontrahent();
    ASSERT_NE(nowy, nullptr);
    nowy->oNazwaSkr->UstawDana(GetParam().nazwaSkr);
    nowy->oNazwa->UstawDana("Inna firma");
    kliknij(*nowy->oZapisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), std::vector<std::string>{GetParam().komunikat});
    // The same window must still be open, not a fresh one, or what the user typed would be lost.
    ASSERT_EQ(wybor.nowyKontrahent(), nowy);
    EXPECT_EQ(runtime::RTrim(nowy->oNazwa->getData()), "Inna firma");
    EXPECT_EQ(KartotekaKontrahentow::wszystkie().size(), 1u);
}

// A leading blank does not make a new name: " ALFA" is refused as ALFA. Three blanks count as no
// name.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, OdmowaDodania,
    ::testing::Values(OdmowaKarty{"Powtorzona", " ALFA", "Kontrahent o nazwie skróconej ALFA jest już w kartotece."},
                      OdmowaKarty{"Pusta", "   ", "Podaj nazwę skróconą kontrahenta."}),
    [](const ::testing::TestParamInfo<OdmowaKarty>& i) { return std::string(i.param.nazwa); });

struct NiepasujacaKarta {
    const char* nazwa;
    Kontrahent karta;
    const char* poczatekKomunikatu;
};

class KartaPozaPlikiem : public PoleKlientaTest, public ::testing::WithParamInterface<NiepasujacaKarta> {};

TEST_P(KartaPozaPlikiem, OdmowaPrzedZapisem) {
    kartoteka({"ALFA"});
    const runtime::Status s = KartotekaKontrahentow::dodaj(GetParam().karta);
    ASSERT_FALSE(s);
    // rfind from position 0 can match only at the start, so a result of 0 means the message begins
    // with the given text.
    EXPECT_EQ(s.blad().komunikat.rfind(GetParam().poczatekKomunikatu, 0), 0u) << s.blad().komunikat;
    EXPECT_EQ(KartotekaKontrahentow::wszystkie().size(), 1u);
}

// A short name of 41 characters and a name of 101 are refused, not cut. The third card is short
// enough, but its address holds a euro sign, and the message starts with that field's name.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, KartaPozaPlikiem,
    ::testing::Values(NiepasujacaKarta{"NazwaSkroconaZaDluga", {std::string(41, 'A'), "", "", ""}, "Nazwa skrócona mieści"},
                      NiepasujacaKarta{"NazwaZaDluga", {"BETA", std::string(101, 'x'), "", ""}, "Nazwa mieści"},
                      NiepasujacaKarta{"ZnakSpozaStronyKodowej", {"BETA", "", "€ 5", ""}, "Adres:"}),
    [](const ::testing::TestParamInfo<NiepasujacaKarta>& i) { return std::string(i.param.nazwa); });

}  // namespace
