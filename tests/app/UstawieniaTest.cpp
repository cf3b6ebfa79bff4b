// The host's settings: the INI file, the options over it, and what they put in the public variables.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/Ustawienia.h"
#include "suite/pandel/UstawieniaWydruku.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "tests/support/TymczasowyKatalog.h"

namespace {

namespace fs = std::filesystem;

// Runs Ustawienia::wczytaj on an argument list, often with an INI file written to a temporary
// directory, and checks either the settings it yields or the message it refuses them with. In most
// of the accepted cases zastosuj then copies the settings into runtime::pub() and
// pandel::ustawieniaWydruku(), and the expectations read them there. Both are global to the
// process, as is the clock, so the fixture puts all three back after each test. The refused cases
// are rows of a table run through one parameterised test.
class UstawieniaHosta : public ::testing::Test {
protected:
    // The fixed day, 14 March 2024, is what the default period is taken from: a test that gives no
    // year or month expects 2024 and 3.
    void SetUp() override { runtime::Data::ustawZegar([] { return runtime::Data::z(14, 3, 2024); }); }
    void TearDown() override {
        runtime::Data::ustawZegar({});
        runtime::resetujPubliczne();
        pandel::ustawieniaWydruku() = {};
    }

    // The temporary stream is closed at the end of its statement, so the text is on disk before
    // the path is returned. Binary mode keeps the mixed line endings of the text as written. The
    // default name matters too: the expected messages quote "st.ini".
    fs::path zapiszIni(const std::string& tekst, const std::string& nazwa = "st.ini") const {
        const fs::path plik = katalog / nazwa;
        std::ofstream(plik, std::ios::binary) << tekst;
        return plik;
    }

    testy::TymczasowyKatalog katalog;
};

// Mixes CRLF with LF, spaces around "=", a comment line, a key in lower case and a key given
// twice. Its values differ from the defaults, such as year 2023 against the clock's 2024 and "-"
// against ".", so a key that is not read shows up.
constexpr const char* PelnyIni =
    "; ustawienia stanowiska\r\n"
    "[Dane]\r\n"
    "Katalog = dane\r\n"
    "KatalogRoboczy=/tmp/robocze\r\n"
    "[Okres]\n"
    "Rok=2023\n"
    "Miesiac=11\n"
    "[Firma]\n"
    "Nazwa=Stolarnia Łęcka\n"
    "NazwaSkrocona=STOLARNIA ŁĘCKA\n"
    "Ryczalt=tak\n"
    "numerycznynist=T\n"
    "[Numeracja]\n"
    "PreferowanaNumeracja=1\n"
    "[FormatNumeracji]\n"
    "2023=NN/RRRR\n"
    "2024=NNNN/MM/RRRR/CCCCCCCCC\n"
    "[NumeracjaRoku]\n"
    "2023=1\n"
    "[Opcje]\n"
    "SeparatorDaty=-\n"
    "TabelaBezKoloru=tak\n"
    "UkryjWartoscZero=1\n"
    "[Siec]\n"
    "WersjaSieciowa=tak\n"
    "Uzytkownik=anna\n"
    "Zabronione=Otworzenie okna \"Naliczanie amortyzacji\"\n"
    "Zabronione=Otworzenie okna \"Wycofywanie amortyzacji\"\n"
    "[Wydruki]\n"
    "Katalog=pdf\n"
    "Podglad=nie\n";

TEST_F(UstawieniaHosta, PlikIniWypelniaZmiennePubliczneIUstawieniaSuity) {
    const fs::path ini = zapiszIni(PelnyIni);
    auto u = Ustawienia::wczytaj({"--ini", ini.string()});
    ASSERT_TRUE(u) << u.blad().komunikat;
    // Paths of the file are taken from the file's directory.
    EXPECT_EQ(u.wartosc().katalogKorzenia, katalog / "dane");

    u.wartosc().zastosuj();
    const runtime::Publiczne& p = runtime::pub();
    EXPECT_EQ(p.RokKsiegowy, 2023);
    EXPECT_EQ(p.MiesiacKsiegowy, 11);
    // Joining an empty name adds the trailing separator: the public variable holds ".../dane/",
    // while katalogKorzenia above has none. The data directory adds the year in the same way,
    // ".../dane/2023/".
    EXPECT_EQ(p.KatalogKorzenia, (katalog / "dane" / "").string());
    EXPECT_EQ(p.KatalogDanych, (katalog / "dane" / "2023" / "").string());
    // With no core directory given, the root stands in for it.
    EXPECT_EQ(p.KatalogRdzenia, p.KatalogKorzenia);
    // The short name first, the counterparty of the internal entries; the full name after it.
    EXPECT_EQ(p.FIRMA, runtime::Value(runtime::Tablica{"STOLARNIA ŁĘCKA", "Stolarnia Łęcka"}));
    EXPECT_TRUE(p.Ryczalt);
    // The file spells this key "numerycznynist" and its value "T": the case of a key does not
    // matter, and "T", "tak" and "1" all read as true.
    EXPECT_TRUE(p.oFirma.NumerycznyNISt);
    EXPECT_EQ(p.PreferowanaNumeracja, 1);
    EXPECT_EQ(p.Opcje.separatorDaty, '-');
    EXPECT_TRUE(p.Opcje.tabelaBezKoloru);
    EXPECT_TRUE(p.Opcje.ukryjWartoscZero);
    EXPECT_TRUE(p.host.wersjaSieciowa);
    EXPECT_EQ(p.host.uzytkownik, "anna");
    // A repeated key adds to the list in file order, and the quotes inside the value are kept.
    EXPECT_EQ(p.host.zabronioneOpcje, (std::vector<std::string>{"Otworzenie okna \"Naliczanie amortyzacji\"",
                                                                 "Otworzenie okna \"Wycofywanie amortyzacji\""}));
    EXPECT_EQ(p.host.formatNumeracji, (std::map<int, std::string>{{2023, "NN/RRRR"}, {2024, "NNNN/MM/RRRR/CCCCCCCCC"}}));
    EXPECT_EQ(p.host.preferowanaNumeracjaRoku, (std::map<int, int>{{2023, 1}}));
    EXPECT_EQ(p.host.katalogRoboczy, "/tmp/robocze");
    EXPECT_FALSE(pandel::ustawieniaWydruku().podglad);
    // A relative output directory is joined to the INI file's directory, not to the data root:
    // "pdf" lands beside "dane", not in it.
    EXPECT_EQ(pandel::ustawieniaWydruku().katalogWyjsciowy, katalog / "pdf");
    ASSERT_EQ(p.MiesiacE.size(), 12u);
    // The month tables count from 0, so index 1 is February and 11 is December. The size is
    // asserted first because these lines index into it.
    EXPECT_EQ(p.MiesiacE[1].tekst(), "Luty");
    EXPECT_EQ(p.Miesiace[11].tekst(), "Grudzień");
    EXPECT_TRUE(p.TypAmortyzacji.empty());
}

TEST_F(UstawieniaHosta, OpcjeMajaPierwszenstwoPrzedPlikiem) {
    const fs::path ini = zapiszIni(PelnyIni);
    // Values come both as "--opcja=x" and as "--opcja x", and both forms must work in one list.
    auto u = Ustawienia::wczytaj({"--ini=" + ini.string(), "--rok", "2024", "--firma=Piekarnia", "--firma-skrot", "PIEKARNIA", "--ryczalt=nie",
                                  "--separator-daty", "/", "--format-numeracji", "2023=NNNNN/RR", "--zabronione",
                                  "Otworzenie okna \"Bilans otwarcia na następny rok podatkowy\"", "--katalog-rdzenia",
                                  "/opt/st", "--podglad-wydrukow"});
    ASSERT_TRUE(u) << u.blad().komunikat;
    u.wartosc().zastosuj();
    const runtime::Publiczne& p = runtime::pub();
    EXPECT_EQ(p.RokKsiegowy, 2024);
    // The two sources combine: the root "dane" is the file's, the year 2024 the option's.
    EXPECT_EQ(p.KatalogDanych, (katalog / "dane" / "2024" / "").string());
    EXPECT_EQ(p.KatalogRdzenia, "/opt/st/");
    EXPECT_EQ(p.MiesiacKsiegowy, 11);  // not given as an option: the file's
    EXPECT_EQ(p.FIRMA, runtime::Value(runtime::Tablica{"PIEKARNIA", "Piekarnia"}));
    EXPECT_FALSE(p.Ryczalt);
    EXPECT_EQ(p.Opcje.separatorDaty, '/');
    // Formats merge year by year: the option replaces 2023 only, and the file's 2024 stays.
    EXPECT_EQ(p.host.formatNumeracji.at(2023), "NNNNN/RR");
    EXPECT_EQ(p.host.formatNumeracji.at(2024), "NNNN/MM/RRRR/CCCCCCCCC");
    // The command line's list replaces the file's.
    EXPECT_EQ(p.host.zabronioneOpcje,
              (std::vector<std::string>{"Otworzenie okna \"Bilans otwarcia na następny rok podatkowy\""}));
    EXPECT_TRUE(pandel::ustawieniaWydruku().podglad);
}

TEST_F(UstawieniaHosta, BezPlikuDzisiejszyOkresIDomyslneOpcje) {
    // The second argument is the default INI path. A missing default file is no error, whereas a
    // missing file named by --ini is refused.
    auto u = Ustawienia::wczytaj({"--katalog", "/srv/st"}, katalog / "brak.ini");
    ASSERT_TRUE(u) << u.blad().komunikat;
    u.wartosc().zastosuj();
    const runtime::Publiczne& p = runtime::pub();
    EXPECT_EQ(p.RokKsiegowy, 2024);
    EXPECT_EQ(p.MiesiacKsiegowy, 3);
    EXPECT_EQ(p.KatalogDanych, "/srv/st/2024/");
    EXPECT_EQ(p.Opcje.separatorDaty, '.');
    EXPECT_FALSE(p.Ryczalt);
    EXPECT_FALSE(p.host.wersjaSieciowa);
    EXPECT_TRUE(p.host.katalogRoboczy.empty());
    EXPECT_FALSE(pandel::ustawieniaWydruku().podglad);
    EXPECT_EQ(pandel::ustawieniaWydruku().katalogWyjsciowy, "/srv/st/Wydruki");
}

TEST_F(UstawieniaHosta, BezNazwySkroconejFirmaPodajeSwojaNazweDoSkrocenia) {
    // At 62 characters this is over the 40 allowed for a short name, yet it is accepted, since
    // that limit applies to a short name given explicitly.
    const std::string nazwa = "Przedsiębiorstwo Handlowo-Usługowe „Kowalski i Syn” Sp. z o.o.";
    auto u = Ustawienia::wczytaj({"--katalog", "/srv/st", "--firma", nazwa}, katalog / "brak.ini");
    ASSERT_TRUE(u) << u.blad().komunikat;
    u.wartosc().zastosuj();
    // The ledger-entry editor cuts it to its counterparty field.
    EXPECT_EQ(runtime::pub().FIRMA, runtime::Value(runtime::Tablica{nazwa, nazwa}));

    auto bez = Ustawienia::wczytaj({"--katalog", "/srv/st"}, katalog / "brak.ini");
    ASSERT_TRUE(bez) << bez.blad().komunikat;
    bez.wartosc().zastosuj();
    // Without a name FIRMA is a plain empty text, not a table of two. No reset comes between the
    // two calls of zastosuj, so this also shows the earlier name being overwritten.
    EXPECT_EQ(runtime::pub().FIRMA, runtime::Value(""));
}

TEST_F(UstawieniaHosta, DomyslnyPlikCzytanyGdyIstniejeADemoWskazujeKatalogDanych) {
    const fs::path domyslny = zapiszIni("[Okres]\nMiesiac=7\n[Dane]\nKatalog=/gdzie/indziej\n", "domyslny.ini");
    auto u = Ustawienia::wczytaj({"--demo", "demo"}, domyslny);
    ASSERT_TRUE(u) << u.blad().komunikat;
    // Only the default file sets month 7, which proves it was read.
    EXPECT_EQ(u.wartosc().miesiac, 7);
    EXPECT_EQ(u.wartosc().demo, fs::current_path() / "demo");
    // --demo wins over the file's Katalog, and its relative path starts from the working
    // directory, unlike paths in the file.
    EXPECT_EQ(u.wartosc().katalogKorzenia, fs::current_path() / "demo");
    EXPECT_EQ(u.wartosc().katalogRdzeniaWMocy(), fs::current_path() / "demo");
}

struct BledneUstawienie {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters and
    // digits.
    std::string nazwa;
    std::vector<std::string> argumenty;
    std::string ini;  // empty: no file
    // A fragment to be found anywhere in the message, so a row can leave out the temporary
    // directory's path or the tail.
    std::string komunikat;
};

// Google Test finds this by argument-dependent lookup, so it must stay in the type's namespace.
void PrintTo(const BledneUstawienie& b, std::ostream* os) { *os << b.nazwa; }

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BledneUstawienia : public UstawieniaHosta, public ::testing::WithParamInterface<BledneUstawienie> {};

TEST_P(BledneUstawienia, SaOdrzucaneZKomunikatemWskazujacymMiejsce) {
    std::vector<std::string> argumenty = GetParam().argumenty;
    if (!GetParam().ini.empty()) argumenty.push_back("--ini=" + zapiszIni(GetParam().ini).string());
    auto u = Ustawienia::wczytaj(argumenty);
    // Must stop the test here: an accepted setting has no error to read below.
    ASSERT_FALSE(u);
    EXPECT_NE(u.blad().komunikat.find(GetParam().komunikat), std::string::npos) << u.blad().komunikat;
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, BledneUstawienia,
    ::testing::Values(
        BledneUstawienie{"MiesiacPozaZakresem", {"--katalog=/d", "--miesiac", "13"}, "", "--miesiac: oczekiwano liczby od 1 do 12, jest „13”."},
        BledneUstawienie{"RokDwucyfrowy", {"--katalog=/d", "--rok=24"}, "", "--rok: oczekiwano liczby od 2000"},
        BledneUstawienie{"NieLogiczna", {"--katalog=/d", "--ryczalt=moze"}, "", "--ryczalt: oczekiwano „tak” albo „nie”"},
        BledneUstawienie{"SeparatorDwuznakowy", {"--katalog=/d", "--separator-daty", "ab"}, "", "--separator-daty: oczekiwano jednego znaku"},
        BledneUstawienie{"RocznaBezRoku", {"--katalog=/d", "--format-numeracji", "NN/RRRR"}, "", "--format-numeracji: oczekiwano ROK=FORMAT"},
        BledneUstawienie{"NumeracjaRokuPozaZakresem", {"--katalog=/d", "--numeracja-roku", "2024=2"}, "", "--numeracja-roku: oczekiwano 0 albo 1"},
        BledneUstawienie{"BrakWartosci", {"--katalog=/d", "--rok"}, "", "--rok: brak wartości."},
        BledneUstawienie{"NazwaSkroconaPonadPole", {"--katalog=/d", "--firma-skrot", std::string(41, 'K')}, "",
                         "--firma-skrot: nazwa skrócona ma 41 znaków, mieści się najwyżej 40."},
        BledneUstawienie{"NazwaSkroconaPonadPoleWPliku", {}, "[Dane]\nKatalog=/d\n[Firma]\nNazwaSkrocona=Przedsiębiorstwo Handlowo-Usługowe Kowalski\n",
                         "st.ini, wiersz 4, [Firma] NazwaSkrocona: nazwa skrócona ma 43 znaków"},
        BledneUstawienie{"NieznanaOpcja", {"--katalog=/d", "--kolor"}, "", "Nieznana opcja --kolor."},
        BledneUstawienie{"ArgumentBezOpcji", {"--katalog=/d", "2024"}, "", "Nieoczekiwany argument „2024”."},
        BledneUstawienie{"BrakKataloguDanych", {}, "", "Nie podano katalogu danych"},
        BledneUstawienie{"BrakPlikuIni", {"--ini=/nie/ma/st.ini"}, "", "Nie można odczytać pliku ustawień /nie/ma/st.ini."},
        BledneUstawienie{"NieznanyKlucz", {}, "[Dane]\nKatalog=/d\n[Okres]\nKwartal=2\n", "st.ini, wiersz 4, [Okres] Kwartal: nieznane ustawienie."},
        BledneUstawienie{"ZlaLiczbaWPliku", {}, "[Dane]\nKatalog=/d\n[Okres]\nMiesiac=zero\n", "st.ini, wiersz 4, [Okres] Miesiac: oczekiwano liczby"},
        BledneUstawienie{"ZlyRokKlucza", {}, "[FormatNumeracji]\n24=NN\n", "[FormatNumeracji] 24: oczekiwano roku"},
        BledneUstawienie{"WierszBezRownasie", {}, "[Dane]\nKatalog\n", "st.ini, wiersz 2: oczekiwano „klucz=wartość”."},
        BledneUstawienie{"KluczPrzedSekcja", {}, "Rok=2024\n", "st.ini, wiersz 1: ustawienie przed pierwszą sekcją."},
        BledneUstawienie{"NiedomknietaSekcja", {}, "[Dane\n", "st.ini, wiersz 1: niedomknięta nazwa sekcji."}),
    [](const auto& info) { return info.param.nazwa; });

}  // namespace
