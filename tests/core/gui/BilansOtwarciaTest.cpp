// The opening balance of the next year: the December test, the assets carried and dropped, their bases
// and monthly write-offs, one "BO" each, and the refusals that leave the next year untouched.
#include <QLabel>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/BILANSOTWARCIASRODKOWTRWALYCH.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/OknoOczekiwania.h"
#include "suite/velmor/OknoPostepu.h"
#include "tests/support/velmor/PostepWTrakcie.h"
#include "suite/velmor/uslugi/KontekstZbioru.h"
#include "tests/support/velmor/Okna.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/core/gui/OkresRejestru.h"

namespace {

namespace fs = std::filesystem;
using runtime::Value;
using testy::RodzajKomunikatu;

// Every expectation in these tests hangs on this year. The texts below spell out 2025 and 2026,
// the cases use months such as "202601", and one check looks for a directory named "2026", so a
// change of the constant in the fixture calls for a change of all these literals.
constexpr int R = testy::RejestrSrodkow::Rok;
constexpr int Nastepny = R + 1;

// Compared as a whole, line breaks (\r) included. It is the question that precedes the wiping of
// the next year; answered no, it leaves that year as it was.
const char* const kPytanie =
    "Utworzenie Bilansu Otwarcia na rok 2026 spowoduje utratę wcześniej wprowadzonych danych Środków Trwałych "
    "dotyczących roku 2026.\rZalecane jest wykonanie wcześniej kopii bezpieczeństwa.\r\rCzy utworzyć Bilans "
    "Otwarcia na 2026 rok?";
const char* const kGrudzien =
    "Nie ma jeszcze amortyzacji za Grudzień 2025. Nie można utworzyć BO na nowy rok. Nalicz amortyzację za "
    "grudzień i ponownie wykonaj operację \"Bilans otwarcia\".";

// The next year's directory holds a register of its own, which only a created balance replaces.
class Bilans : public testy::OkresRejestru {
protected:
    // The base fixture goes first, as it prepares the data root in which the next year's tables
    // are then created.
    void SetUp() override {
        OkresRejestru::SetUp();
        for (const char* tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"}) utworz(tabela, Nastepny);
        // The marker of an untouched year: a balance replaces the whole table, so "DAWNY" survives
        // only when nothing was written.
        dopiszDo("SRODKI", {{"NR_INWEN", "DAWNY"}}, Nastepny);
        // Kept so that a test can check that the balance, which works in two years' directories,
        // leaves the data directory as it found it.
        katalogDanych = dane();
    }
    // The least that passes the December test: one write-off row of month 12, without an inventory
    // number. No asset's figures depend on it.
    void grudzien() const { dopiszDo("AMORTYZ", {{"MSC_AMO", 12}}); }
    bool nastepnyNietkniety() const {
        return kolumnaTabeli("SRODKI", "NR_INWEN", Nastepny) == std::vector<std::string>{"DAWNY"};
    }
    // The record number of an asset carried into the next year's SRODKI; 0 when it was not carried.
    int rekordNastepny(const std::string& cNumer) const {
        // The caller's current area comes back when this goes out of scope, so the lookup can
        // stand in the middle of any test.
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(katalogRoku(Nastepny) / "SRODKI", 0);
        int rekord = 0;
        // The number is taken before the skip that follows the match, and a non-zero result ends
        // the loop, so of duplicates the first record wins. Zero can mean "not found" because
        // record numbers begin at 1.
        for (trisko::dbGoTop(); !trisko::Eof() && !rekord; trisko::dbSkip())
            if (tekstPola("NR_INWEN") == cNumer) rekord = trisko::RecNo();
        trisko::ZamknijZbior();
        return rekord;
    }

    fs::path katalogDanych;
};

const char* const kOkna =
    "Należy zamknąć wszystkie okna, aby wykonać Bilans Otwarcia Środków Trwałych na następny rok. Czy chcesz to "
    "zrobić teraz?";

// Open windows: the balance offers to close them; on no nothing is closed or written.
struct OknaPrzedBilansem {
    const char* nazwa;
    // The answer to the first question, the one about closing the windows.
    bool zamknac;
    bool oknoZostaje = false;  // a window the user keeps open at its own question
};

// Three outcomes: the user agrees and the windows close, the user declines, or the user agrees but
// a window stays open. The last two must look the same from outside: false, no failure message,
// and the next year as it was.
class OtwarteOknaBilansu : public Bilans, public ::testing::WithParamInterface<OknaPrzedBilansem> {};

TEST_P(OtwarteOknaBilansu, ZamykaPoZgodzieIWykonuje) {
    grudzien();
    srodek("ST/1");
    gokno.okna = 2;
    gokno.odmowa = GetParam().oknoZostaje;
    // Both conditions are needed: consent alone is not enough when a window refuses to close.
    const bool wykonany = GetParam().zamknac && !GetParam().oknoZostaje;
    komunikaty.odpowiedz(GetParam().zamknac);
    // The second answer is for the question about overwriting the next year. It is queued only
    // where that question is reached; in the other cases exactly one question is expected.
    if (wykonany) komunikaty.odpowiedz(true);
    EXPECT_EQ(BILANSOTWARCIASRODKOWTRWALYCH(), wykonany);
    const std::vector<std::string> pytania = komunikaty.teksty(RodzajKomunikatu::Pytanie);
    // Stops the test before the first element of an empty list is read.
    ASSERT_FALSE(pytania.empty());
    EXPECT_EQ(pytania[0], kOkna);
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
    if (wykonany) {
        EXPECT_EQ(gokno.zamkniecia, 1);
        EXPECT_EQ(pytania, (std::vector<std::string>{kOkna, kPytanie}));
        EXPECT_FALSE(nastepnyNietkniety());
        EXPECT_GT(rekordNastepny("ST/1"), 0);
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Powiadomienie),
                  (std::vector<std::string>{"Bilans otwarcia środków trwałych został utworzony."}));
    } else {
        // Even after consent, a window that stays means no closing is counted and both windows are
        // still there.
        EXPECT_EQ(gokno.zamkniecia, 0);
        EXPECT_EQ(gokno.okna, 2);
        EXPECT_EQ(pytania.size(), 1u);
        EXPECT_TRUE(nastepnyNietkniety());
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Powiadomienie).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Bilans, OtwarteOknaBilansu,
                         ::testing::Values(OknaPrzedBilansem{"Zamknac", true}, OknaPrzedBilansem{"Zostawic", false},
                                           OknaPrzedBilansem{"OknoZeZmianamiZostaje", true, true}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// Declared ahead because the two types need each other: the case holds a function taking the
// fixture, and the fixture is parameterised by the case. A reference in the signature needs no
// complete type.
class TestGrudnia;

struct Grudzien {
    const char* nazwa;
    // Fills the current year before the balance is called. The register starts without any row in
    // AMORTYZ, so each case states for itself what was computed.
    std::function<void(TestGrudnia&)> przygotuj;
    // Whether the December test lets the balance through; it is also the value the balance is
    // expected to return.
    bool przechodzi;
};

// Makes GoogleTest show the case by its name in its output; without it the structure, with a
// std::function inside, would be printed as raw bytes.
void PrintTo(const Grudzien& p, std::ostream* os) { *os << p.nazwa; }

// The using-declarations make the protected helpers public here, since the lambdas of the cases
// are not members and reach them only through a reference to the fixture.
class TestGrudnia : public Bilans, public ::testing::WithParamInterface<Grudzien> {
public:
    using Bilans::dokument;
    using Bilans::dopiszDo;
    using Bilans::dzien;
    using Bilans::srodek;
};

TEST_P(TestGrudnia, RokBezGrudniaOdrzuconyNastepnyNietkniety) {
    GetParam().przygotuj(*this);
    // A refused year never gets as far as the question, so an answer is queued only for the cases
    // that pass.
    if (GetParam().przechodzi) komunikaty.odpowiedz(true);
    EXPECT_EQ(BILANSOTWARCIASRODKOWTRWALYCH(false), GetParam().przechodzi);
    if (GetParam().przechodzi) {
        EXPECT_FALSE(nastepnyNietkniety());
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
    } else {
        EXPECT_TRUE(nastepnyNietkniety());
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), std::vector<std::string>{kGrudzien});
        // A refusal must not leave a table open in the current area.
        EXPECT_FALSE(trisko::Used());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bilans, TestGrudnia,
    ::testing::Values(Grudzien{"BezOdpisowNicDoNaliczenia",
                               [](TestGrudnia& t) {
                                   // The write-offs start only in January of the next year and the
                                   // one document is settled, so December has nothing to compute
                                   // and its absence is accepted.
                                   t.srodek("ST/1", {{"MIES_NAMOR", "202601"}});
                                   t.dokument("ST/1", "OT", t.dzien(1, 12), {{"ROZLICZ", true}});
                               },
                               true},
                      Grudzien{"BezOdpisowNierozliczonyDokument",
                               [](TestGrudnia& t) {
                                   // The same asset as in the case before, but with its document
                                   // left unsettled: that alone makes the December computation
                                   // necessary.
                                   t.srodek("ST/1", {{"MIES_NAMOR", "202601"}});
                                   t.dokument("ST/1", "OT", t.dzien(1, 12));
                               },
                               false},
                      Grudzien{"BezOdpisowLikwidacjaWRokuZPoczatkiemPrzedRokiem",
                               [](TestGrudnia& t) {
                                   // Liquidated in March, yet its write-offs began in 2024, so
                                   // months of the current year were due and none was computed.
                                   // The liquidation does not excuse the missing December.
                                   t.srodek("ST/1", {{"MIES_NAMOR", "202406"}, {"DATA_LIK", t.dzien(3, 3)}});
                               },
                               false},
                      // Carried in by an opening balance and never computed: its "BO" is unsettled.
                      Grudzien{"BezOdpisowSrodekOdStyczniaZBilansuOtwarcia",
                               [](TestGrudnia& t) {
                                   t.srodek("ST/1", {{"MIES_NAMOR", "202501"}});
                                   t.dokument("ST/1", "BO", t.dzien(1, 1));
                               },
                               false},
                      Grudzien{"OstatniListopad",
                               [](TestGrudnia& t) {
                                   // Some write-offs are not enough: the last computed month is
                                   // 11, so the year is not finished.
                                   t.dopiszDo("AMORTYZ", {{"MSC_AMO", 11}});
                               },
                               false},
                      Grudzien{"OstatniGrudzien",
                               [](TestGrudnia& t) {
                                   t.dopiszDo("AMORTYZ", {{"MSC_AMO", 12}});
                               },
                               true}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// One asset before the balance and what the next year must hold for it. The fields in "srodek"
// override the defaults of the fixture; whatever a case leaves out keeps its default, such as a
// base of 12000.
struct Przeniesienie {
    const char* nazwa;
    testy::PolaRekordu srodek;
    double wartInwen;
    int amortyz;
    double wskaznik;
    // The monthly write-off, compared exactly, so the expected value is the one rounded to two
    // places: 166.67, not 166.666.
    double miesOa;
};

void PrintTo(const Przeniesienie& p, std::ostream* os) { *os << p.nazwa; }

class PrzeniesionySrodek : public Bilans, public ::testing::WithParamInterface<Przeniesienie> {};

// The degressive method (AMORTYZ 2) compares two monthly amounts. At base 10000, 20 percent a year
// and factor 2, the linear one is 10000 * 0.20 / 12 = 166.67. With 4000 written off the degressive
// one is 6000 * 0.20 * 2 / 12 = 200 and the method stays; with 6000 it is 133.33, so the asset
// turns linear and its factor drops to 1. With 5000 both give 166.67, and a tie also turns linear.
TEST_P(PrzeniesionySrodek, PodstawaIOdpisNowegoRoku) {
    grudzien();
    srodek("ST/1", GetParam().srodek);
    komunikaty.odpowiedz(true);
    ASSERT_TRUE(BILANSOTWARCIASRODKOWTRWALYCH(false));
    const int r = rekordNastepny("ST/1");
    // Zero means the asset was not carried; the reads below would then have no record to stand on.
    ASSERT_GT(r, 0);
    EXPECT_EQ(pole("SRODKI", r, "WART_INWEN", Nastepny), Value(GetParam().wartInwen));
    EXPECT_EQ(pole("SRODKI", r, "AMORTYZ", Nastepny), Value(GetParam().amortyz));
    EXPECT_EQ(pole("SRODKI", r, "WSKAZNIK", Nastepny), Value(GetParam().wskaznik));
    EXPECT_EQ(pole("SRODKI", r, "MIES_OA", Nastepny), Value(GetParam().miesOa));
    // Holds for every case, whatever the method: the write-offs of a carried asset start anew in
    // January of the next year.
    EXPECT_EQ(pole("SRODKI", r, "MIES_NAMOR", Nastepny), Value("202601"));
}

// The linear amounts are base * rate * factor / months. The season "NNNNNTTTTTTN" has six months
// marked T, so 12000 * 10% / 6 = 200, while a factor of 1.5 over a whole year gives 12000 * 10% *
// 1.5 / 12 = 150. Methods 3 and 0 keep the monthly amount they came with, even one that does not
// follow from the base. A liquidation date in the next year changes nothing in the figures.
INSTANTIATE_TEST_SUITE_P(
    Bilans, PrzeniesionySrodek,
    ::testing::Values(
        Przeniesienie{"DegresywnaPrzechodziNaLiniowa",
                      {{"AMORTYZ", 2}, {"WART_INWEN", 10000.0}, {"UMORZENIE", 6000.0}, {"WSKAZNIK", 2.0}},
                      10000,
                      1,
                      1,
                      166.67},
        Przeniesienie{"DegresywnaZostaje",
                      {{"AMORTYZ", 2}, {"WART_INWEN", 10000.0}, {"UMORZENIE", 4000.0}, {"WSKAZNIK", 2.0}},
                      10000,
                      2,
                      2,
                      200},
        Przeniesienie{"RowneKwotyPrzechodza",
                      {{"AMORTYZ", 2}, {"WART_INWEN", 10000.0}, {"UMORZENIE", 5000.0}, {"WSKAZNIK", 2.0}},
                      10000,
                      1,
                      1,
                      166.67},
        Przeniesienie{"LiniowaSezonowa",
                      {{"WART_INWEN", 12000.0}, {"ST_AMORT", 10.0}, {"SEZON_M", true}, {"SEZON", "NNNNNTTTTTTN"}},
                      12000,
                      1,
                      1,
                      200},
        // A seasonal record without any season month divides by 12, as an asset of the whole year.
        Przeniesienie{"SezonowaBezMiesiecySezonu",
                      {{"WART_INWEN", 12000.0}, {"ST_AMORT", 10.0}, {"SEZON_M", true}, {"SEZON", "NNNNNNNNNNNN"}},
                      12000,
                      1,
                      1,
                      100},
        Przeniesienie{"LiniowaZeWspolczynnikiem",
                      {{"WART_INWEN", 12000.0}, {"ST_AMORT", 10.0}, {"WSKAZNIK", 1.5}, {"MIES_OA", 100.0}},
                      12000,
                      1,
                      1.5,
                      150},
        Przeniesienie{"JednorazowaBezZmian", {{"AMORTYZ", 3}, {"MIES_OA", 55.5}}, 12000, 3, 1, 55.5},
        Przeniesienie{"BrakBezZmian", {{"AMORTYZ", 0}, {"MIES_OA", 12.0}}, 12000, 0, 1, 12},
        Przeniesienie{
            "LikwidowanyWNastepnymRoku", {{"DATA_LIK", runtime::Data::z(31, 3, Nastepny)}}, 12000, 1, 1, 200}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// Three assets cover the choice of what is carried: ST/1 is in use, ST/2 was liquidated within the
// year and is dropped, ST/3 has a liquidation date in the next year and is carried with its dates.
TEST_F(Bilans, RejestrPrzeniesionyJedenBONaSrodekZlikwidowanePominiete) {
    grudzien();
    srodek("ST/1", {{"WART_POCZ", 15000.0}, {"UMORZENIE", 3000.0}});
    // Unsettled, so it raises the base carried over: 12000 + 1000 = 13000.
    const int mt = dokument("ST/1", "MT", dzien(5, 11), {{"WARTOSC", 1000.0}});
    // Settled already, so its 700 must not be added again; counted in, it would make the base
    // 13700.
    dokument("ST/1", "MT", dzien(5, 6), {{"WARTOSC", 700.0}, {"ROZLICZ", true}});
    srodek("ST/2", {{"DATA_LIK", dzien(31, 8)}});
    dokument("ST/2", "LT", dzien(31, 8), {{"ROZLICZ", true}});
    srodek("ST/3", {{"DATA_LIK", dzien(15, 1, Nastepny)}, {"DATA_OAM", dzien(31, 12)}});
    komunikaty.odpowiedz(true);
    ASSERT_TRUE(BILANSOTWARCIASRODKOWTRWALYCH());

    // With no window open the question about closing windows is skipped, and the one answer queued
    // above is enough.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), std::vector<std::string>{kPytanie});
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Powiadomienie),
              std::vector<std::string>{"Bilans otwarcia środków trwałych został utworzony."});
    EXPECT_EQ(kolumnaTabeli("SRODKI", "NR_INWEN", Nastepny), (std::vector<std::string>{"ST/1", "ST/3"}));
    const int st1 = rekordNastepny("ST/1");
    EXPECT_EQ(pole("SRODKI", st1, "WART_INWEN", Nastepny), Value(13000.0));
    // The modernisation raises the base only; the accumulated write-offs go over unchanged.
    EXPECT_EQ(pole("SRODKI", st1, "UMORZENIE", Nastepny), Value(3000.0));
    EXPECT_EQ(pole("SRODKI", rekordNastepny("ST/3"), "DATA_LIK", Nastepny), Value(dzien(15, 1, Nastepny)));
    EXPECT_EQ(pole("SRODKI", rekordNastepny("ST/3"), "DATA_OAM", Nastepny), Value(dzien(31, 12)));
    // The balance also writes to the current year: it marks as settled the modernisation it has
    // taken into the base.
    EXPECT_TRUE(pole("DOKUMENT", mt, "ROZLICZ").logiczny());

    // One document per carried asset, although ST/1 had two modernisations: the documents
    // themselves are not carried, only their effect on the base.
    EXPECT_EQ(kolumnaTabeli("DOKUMENT", "NR_INWEN", Nastepny), (std::vector<std::string>{"ST/1", "ST/3"}));
    EXPECT_EQ(kolumnaTabeli("DOKUMENT", "DOKUMENT", Nastepny), (std::vector<std::string>{"BO", "BO"}));
    // Both documents bear the same number; it is not counted up from asset to asset.
    EXPECT_EQ(kolumnaTabeli("DOKUMENT", "NUMER_DOK", Nastepny), (std::vector<std::string>{"1/2026", "1/2026"}));
    // The document of ST/1, the first record. Initial value and base differ on purpose of the
    // data: 15000 is carried as it was, while 13000 includes the modernisation and is repeated in
    // WARTOSC. ROZLICZ is false, which is why an asset with such a "BO" later needs its December
    // computed.
    for (auto [nazwa, wartosc] : std::vector<std::pair<std::string, Value>>{{"DATA_DOK", dzien(1, 1, Nastepny)},
                                                                            {"GR_RODZ", "491"},
                                                                            {"NAZWA", "Środek ST/1"},
                                                                            {"NUMER_ZAK", "FV/ST/1"},
                                                                            {"DATA_ZAK", dzien(5, 12, R - 1)},
                                                                            {"DATA_PRZ", dzien(10, 12, R - 1)},
                                                                            {"WART_POCZ", 15000.0},
                                                                            {"WART_INWEN", 13000.0},
                                                                            {"WARTOSC", 13000.0},
                                                                            {"UMORZENIE", 3000.0},
                                                                            {"NUMER_DOKS", false},
                                                                            {"ROZLICZ", false}}) {
        // Text read from a table field can carry trailing spaces, so it is trimmed before the
        // comparison; dates, numbers and logical values are compared as they are.
        Value w = pole("DOKUMENT", 1, nazwa, Nastepny);
        EXPECT_EQ(w.isTekst() ? Value(runtime::RTrim(w.tekst())) : w, wartosc) << nazwa;
    }
    EXPECT_TRUE(kolumnaTabeli("AMORTYZ", "MSC_AMO", Nastepny).empty());
    EXPECT_EQ(dane(), katalogDanych);
    // No table context opened by the balance may outlive it, and the current area must be without
    // a table, as before the call.
    EXPECT_EQ(velmor::KontekstZbioru::glebokosc(), 0);
    EXPECT_FALSE(trisko::Used());
}

// Without a single asset the balance still succeeds and still replaces the tables: the old record
// is gone, and all three open and are empty.
TEST_F(Bilans, PustyRejestrTabeleOdtworzonePuste) {
    grudzien();
    komunikaty.odpowiedz(true);
    // An empty value passed through the registry works like an argument left out: the closing
    // notice is shown, unlike with false.
    EXPECT_EQ(runtime::rejestr().wywolaj("BILANSOTWARCIASRODKOWTRWALYCH", {Value()}), Value(true));
    for (const char* tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"})
        EXPECT_TRUE(kolumnaTabeli(tabela, "NR_INWEN", Nastepny).empty()) << tabela;
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Powiadomienie).size(), 1u);
}

// Declared ahead for the same mutual dependence as between the December cases and their fixture.
class OdmowaBilansu;

struct Odmowa {
    const char* nazwa;
    std::function<void(OdmowaBilansu&)> przygotuj;
    std::vector<std::string> niepowodzenia;  // each message begins with its text
    // Not the same as "a balance was made": a user who answers no to the question gets true,
    // though nothing was written.
    bool wynik;
};

void PrintTo(const Odmowa& p, std::ostream* os) { *os << p.nazwa; }

class OdmowaBilansu : public Bilans, public ::testing::WithParamInterface<Odmowa> {
public:
    using Bilans::gokno;
    using Bilans::katalogRoku;
    using Bilans::komunikaty;
};

// Every case begins with a register that would pass, December computed and one asset present, and
// then spoils one thing. Whatever the reason for stopping, there must be no notice of success.
TEST_P(OdmowaBilansu, NastepnyRokNietkniety) {
    grudzien();
    srodek("ST/1");
    GetParam().przygotuj(*this);
    EXPECT_EQ(BILANSOTWARCIASRODKOWTRWALYCH(), GetParam().wynik);
    const auto bledy = komunikaty.teksty(RodzajKomunikatu::Niepowodzenie);
    // The counts must agree before the loop indexes the expected texts by the position of the
    // messages.
    ASSERT_EQ(bledy.size(), GetParam().niepowodzenia.size());
    for (size_t i = 0; i < bledy.size(); ++i)
        EXPECT_TRUE(bledy[i].starts_with(GetParam().niepowodzenia[i])) << bledy[i];
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Powiadomienie).empty());
    // One case removes the directory, and then there is no table to look into. Were the balance to
    // create the directory itself, the check would run and find no "DAWNY".
    if (fs::exists(runtime::pub().KatalogKorzenia / "2026")) {
        EXPECT_TRUE(nastepnyNietkniety());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bilans, OdmowaBilansu,
    ::testing::Values(
        Odmowa{"OtwarteOknoNiezamkniete",
               [](OdmowaBilansu& t) {
                   // The window question is declined, so the balance ends with false but without a
                   // failure message: a refusal by the user is not an error.
                   t.gokno.okna = 1;
                   t.komunikaty.odpowiedz(false);
               },
               {},
               false},
        Odmowa{"BezUprawnienia",
               [](OdmowaBilansu&) {
                   // The ban is given by the full name of the option, and the refusal names that
                   // option in its message.
                   runtime::pub().host.wersjaSieciowa = true;
                   runtime::pub().host.zabronioneOpcje = {
                       "Otworzenie okna \"Bilans otwarcia na następny rok podatkowy\""};
               },
               {"Nie posiadasz wystarczających uprawnień aby skorzystać z opcji:\rBilans otwarcia na następny rok "
                "podatkowy"},
               false},
        Odmowa{"BrakKataloguNastepnegoRoku",
               [](OdmowaBilansu& t) { fs::remove_all(t.katalogRoku(Nastepny)); },
               {"Nie został założony 2026 rok.\rRok można założyć poleceniem „Załóż rok 2026” w menu Program."},
               false},
        Odmowa{"UzytkownikRezygnuje", [](OdmowaBilansu& t) { t.komunikaty.odpowiedz(false); }, {}, true},
        // The next year is wiped only once the current year's tables are known to open.
        Odmowa{"UszkodzonaTabelaBiezacegoRoku",
               [](OdmowaBilansu& t) {
                   // The pool is emptied before the file is removed, so that the table has to be
                   // opened afresh and the missing memo file is noticed. Only the beginning of the
                   // message is compared, as it goes on after the fixed text.
                   trisko::PulaZbiorow::zamknijWszystkie();
                   fs::remove(t.katalogRoku(R) / "SRODKI.dbt");
               },
               {"Nie można utworzyć Bilansu Otwarcia Środków Trwałych.\rBrak pliku memo "},
               false}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// While the balance is made its progress window says so, the rest of the program handling its events
// and the user's input held; the window is gone when the balance is done.
TEST_F(Bilans, PostepPodczasTworzenia) {
    grudzien();
    // More than one asset, so that the balance has a run of records to work through while its
    // window is up.
    for (int i = 1; i <= 20; ++i) srodek("ST/" + std::to_string(i));
    komunikaty.odpowiedz(true);
    // Each turn of the event loop looks at the windows up and posts the next look.
    QObject kontekst;
    std::vector<std::string> notki;
    // Posts itself again until it has seen a visible progress window with a label, then stops. The
    // list therefore holds the text of one look, and a second progress window at that moment would
    // show as an extra entry.
    std::function<void()> spojrz = [&] {
        for (auto* o : testy::otwarteOkna<velmor::OknoPostepu>())
            if (auto* napis = testy::widzet(*o)->findChild<QLabel*>(); napis && testy::widzet(*o)->isVisible())
                notki.push_back(napis->text().toStdString());
        if (notki.empty()) QTimer::singleShot(0, &kontekst, spojrz);
    };
    // Only posted here: it runs when the balance itself lets the event loop turn. A balance that
    // handled no events would leave the list empty and fail the test.
    QTimer::singleShot(0, &kontekst, spojrz);
    testy::PostepWTrakcie wTrakcie;
    EXPECT_TRUE(BILANSOTWARCIASRODKOWTRWALYCH(false));
    EXPECT_EQ(notki, std::vector<std::string>{"Trwa tworzenie bilansu otwarcia"});
    EXPECT_TRUE(wTrakcie.obsluzonePodczasPostepu);
    EXPECT_TRUE(wTrakcie.modalny);
    EXPECT_TRUE(testy::otwarteOkna<velmor::OknoPostepu>().empty());
    EXPECT_TRUE(testy::otwarteOkna<velmor::OknoOczekiwania>().empty());
    // Handling events along the way must not cost any records: all twenty assets are looked up in
    // the next year.
    for (int i = 1; i <= 20; ++i) EXPECT_GT(rekordNastepny("ST/" + std::to_string(i)), 0) << i;
}

}  // namespace

namespace {

// The balance as the host calls it by its published name, answered yes, without the closing notice.
void bilansPoNazwie(testy::SkryptowaneKomunikaty& komunikaty) {
    // Answers the question about overwriting the next year; each call queues its own answer, so
    // the helper can be used several times in one test.
    komunikaty.odpowiedz(true);
    EXPECT_EQ(runtime::rejestr().wywolaj("BILANSOTWARCIASRODKOWTRWALYCH", {Value(false)}), Value(true));
}

class PowtorzonyBilans : public Bilans {
protected:
    // What the next year holds, field by field: the assets and their "BO" documents.
    std::vector<std::vector<std::string>> nastepnyRok() const {
        // A list of columns, each in record order, so two snapshots are equal only when the values
        // and the order of the records agree. AMORTYZ is included to show that no write-off rows
        // appear in the next year.
        std::vector<std::vector<std::string>> w;
        for (const char* pole : {"NR_INWEN", "WART_INWEN", "MIES_OA", "AMORTYZ", "WSKAZNIK", "MIES_NAMOR"})
            w.push_back(kolumnaTabeli("SRODKI", pole, Nastepny));
        for (const char* pole : {"NR_INWEN", "DOKUMENT", "WART_INWEN", "WARTOSC", "UMORZENIE"})
            w.push_back(kolumnaTabeli("DOKUMENT", pole, Nastepny));
        w.push_back(kolumnaTabeli("AMORTYZ", "NR_INWEN", Nastepny));
        return w;
    }
    double podstawaNastepna(const std::string& cNumer) const {
        const int r = rekordNastepny(cNumer);
        // -1 stands for an asset that was not carried, which keeps it apart from one carried with
        // a base of 0.
        return r ? pole("SRODKI", r, "WART_INWEN", Nastepny).liczba() : -1;
    }
};

}  // namespace

// Done again (by mistake, or after the year was corrected), the balance gives the same next year: the
// modernisations the first balance settled are carried again, once, beside any entered since.
TEST_F(PowtorzonyBilans, DrugiBilansDajeTenSamNastepnyRok) {
    grudzien();
    srodek("ST/1", {{"UMORZENIE", 2400.0}});
    srodek("ST/2", {{"AMORTYZ", 2}, {"WSKAZNIK", 2.0}, {"UMORZENIE", 6000.0}});
    srodek("ST/3", {{"DATA_LIK", dzien(15, 1, Nastepny)}});
    // The first balance settles it, so the second can no longer tell by the settled mark alone
    // that it still has to be added to the current year's base of 12000.
    const int mt = dokument("ST/1", "MT", dzien(10, 12), {{"WARTOSC", 6000.0}});
    // A liquidation ahead of time is settled as well, but its value is not taken off: the base
    // stays 12000 and not 8000.
    const int lt = dokument("ST/3", "LT", dzien(15, 1, Nastepny), {{"WARTOSC", 4000.0}});
    // A modernisation may be negative and then lowers the base: 12000 - 500 = 11500.
    dokument("ST/2", "MT", dzien(10, 12), {{"WARTOSC", -500.0}});
    bilansPoNazwie(komunikaty);
    const auto pierwszy = nastepnyRok();
    EXPECT_EQ(podstawaNastepna("ST/1"), 18000.0);
    EXPECT_EQ(podstawaNastepna("ST/2"), 11500.0);
    EXPECT_EQ(podstawaNastepna("ST/3"), 12000.0);
    EXPECT_TRUE(pole("DOKUMENT", mt, "ROZLICZ").logiczny());
    EXPECT_TRUE(pole("DOKUMENT", lt, "ROZLICZ").logiczny());

    // Nothing is changed in between, so every column must come out the same. A modernisation lost
    // would give 12000 for ST/1, one counted twice 24000.
    bilansPoNazwie(komunikaty);
    EXPECT_EQ(nastepnyRok(), pierwszy);
    EXPECT_EQ(podstawaNastepna("ST/1"), 18000.0);

    // A modernisation entered since is carried beside the earlier one.
    dokument("ST/1", "MT", dzien(20, 12), {{"WARTOSC", 1000.0}});
    // The base is again built from the current year and not from the previous result: 12000 + 6000
    // + 1000 = 19000, with ST/2 unaffected.
    bilansPoNazwie(komunikaty);
    EXPECT_EQ(podstawaNastepna("ST/1"), 19000.0);
    EXPECT_EQ(podstawaNastepna("ST/2"), 11500.0);
    // Now both modernisations are settled, each by a different balance, and both still count once.
    bilansPoNazwie(komunikaty);
    EXPECT_EQ(podstawaNastepna("ST/1"), 19000.0);
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
}

// December withdrawn after a balance, a modernisation of November entered again and December computed
// anew, which takes it into the base: the balance done again carries it once, in that base.
TEST_F(PowtorzonyBilans, PoWycofaniuGrudniaModernizacjaLiczonaRaz) {
    srodek("ST/1");
    // Months 1 to 11 stand as already computed, which leaves December as the month for the dialog.
    for (int m = 1; m <= 11; ++m) dopiszDo("AMORTYZ", {{"NR_INWEN", "ST/1"}, {"MSC_AMO", m}});
    naliczDialogiem(12);
    const testy::PolaRekordu modernizacja = {{"WARTOSC", 1200.0}};
    // Entered after December was computed, so the current year's base is still 12000 and the
    // balance has to add the 1200 itself.
    dokument("ST/1", "MT", dzien(10, 11), modernizacja);
    bilansPoNazwie(komunikaty);
    EXPECT_EQ(podstawaNastepna("ST/1"), 13200.0);

    komunikaty.odpowiedz(true);
    auto wycofywanie = runtime::rejestr().utworz("WycofywanieAmortyzacji");
    QWidget* dialog = okno("Wycofywanie amortyzacji");
    // Checked first because the next step dereferences the dialog.
    ASSERT_NE(dialog, nullptr);
    nacisnij(*dialog, "OK");
    ASSERT_EQ(okno("Wycofywanie amortyzacji"), nullptr);
    // Withdrawing December has also removed the modernisation from the current year's documents,
    // so it has to be entered again below.
    EXPECT_EQ(kolumnaTabeli("DOKUMENT", "DOKUMENT"), std::vector<std::string>{});

    dokument("ST/1", "MT", dzien(10, 11), modernizacja);
    naliczDialogiem(12);
    // This time December is computed after the document is in place and takes it into the current
    // year's base: 12000 + 1200.
    EXPECT_EQ(pole("SRODKI", 1, "WART_INWEN"), Value(13200.0));
    bilansPoNazwie(komunikaty);
    // Still 13200: the base already contains the modernisation, and adding it once more would give
    // 14400.
    EXPECT_EQ(podstawaNastepna("ST/1"), 13200.0);
    komunikaty.wyczysc();
}

// An unsettled liquidation at the year's end: the asset liquidated in the year is not carried and its
// liquidation stays as it was; one liquidated ahead of time, in the next year, is carried with its whole
// base and its liquidation settled.
TEST_F(Bilans, NierozliczonaLikwidacjaNaKoniecRoku) {
    grudzien();
    // Liquidated on the last day of the current year, which still counts as within the year. One
    // month later, as with ST/2, the asset is carried.
    srodek("ST/1", {{"DATA_LIK", dzien(31, 12)}});
    const int wRoku = dokument("ST/1", "LT", dzien(31, 12), {{"WARTOSC", 3000.0}});
    srodek("ST/2", {{"DATA_LIK", dzien(31, 1, Nastepny)}});
    const int wNastepnym = dokument("ST/2", "LT", dzien(31, 1, Nastepny), {{"WARTOSC", 3000.0}});
    bilansPoNazwie(komunikaty);
    EXPECT_EQ(kolumnaTabeli("SRODKI", "NR_INWEN", Nastepny), std::vector<std::string>{"ST/2"});
    EXPECT_EQ(kolumnaTabeli("DOKUMENT", "NR_INWEN", Nastepny), std::vector<std::string>{"ST/2"});
    // The whole default base, without the 3000 of the liquidation document taken off.
    EXPECT_EQ(pole("SRODKI", rekordNastepny("ST/2"), "WART_INWEN", Nastepny), Value(12000.0));
    // The balance settles only the documents of assets it carries, so the liquidation of the
    // dropped ST/1 stays unsettled in the current year.
    EXPECT_FALSE(pole("DOKUMENT", wRoku, "ROZLICZ").logiczny());
    EXPECT_TRUE(pole("DOKUMENT", wNastepnym, "ROZLICZ").logiczny());
}
