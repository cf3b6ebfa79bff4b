// The monthly computation of one asset: each case is a tiny register of the accounting year, computed
// once with the save flag and once without; both must return the same, and only the first may change
// the tables.
#include <algorithm>
#include <optional>
#include <vector>

#include "core/FunkcjeAmortyzacji.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/trisko/Wartosci.h"
#include "tests/core/RejestrSrodkow.h"
#include "tests/support/trisko/ObcaBlokada.h"

namespace {

using runtime::Data;
using runtime::Value;
using testy::ObcaBlokada;
using testy::PolaRekordu;

// The cases below spell some months as text, such as "202501" in MIES_NAMOR, so they hold only
// while this year is 2025.
constexpr int R = testy::RejestrSrodkow::Rok;

Data d(int dzien, int miesiac, int rok = R) { return Data::z(dzien, miesiac, rok); }

// One DOKUMENT row of the asset. A settled PK changes the base, the accumulated depreciation and
// the returned write-off by zmWinwen, zmWumorz and zmWamort. In RegulaBKorekta the base is 12000 -
// 1200 = 10800, so 180 a month; the accumulated sum before the write-off is 100, the returned
// write-off 180 + 10 = 190, and the stored sum 100 + 180 = 280.
struct Dokument {
    const char* typ;
    Data data;
    // A settled MT raises the base by it: 12000 + 1200 = 13200, so 220 a month. A settled LT
    // leaves WART_INWEN as it was.
    double wartosc = 0;
    double zmWinwen = 0;
    double zmWumorz = 0;
    double zmWamort = 0;
    bool rozliczonyPrzed = false;
    // Depends on type, date and method. In a run for March a straight-line asset's MT or LT of 28
    // February is settled and one dated in March is not, while an OT of 31 March still is. With
    // the one-off method an MT or LT dated June is settled too.
    bool rozliczonyPo = false;  // with the save flag
};

// Filled by position in the table below, so the order of the members is part of the data: a new
// one belongs at the end, with a default, or the values in the rows shift.
struct Przypadek {
    const char* nazwa;
    PolaRekordu srodek;  // over the defaults below
    std::vector<Dokument> dokumenty;
    int miesiac;
    // Rounded to the grosz: 30 % of 1234.55 is 370.365, so 370.37. It is capped at what is left:
    // 12000 - 11850 gives 150 instead of 200.
    double odpis;
    double umorzenie;  // returned: before the write-off
    // Stored with the save flag.
    double wartInwen;
    // The returned umorzenie plus the month's write-off, as 3600 + 200 = 3800; the zmWamort part
    // of a PK stays out of it.
    double umorzenieZapisane;
    // The full monthly instalment, stored even when less or nothing is written off: 800 out of
    // season, 200 when only 150 is left. The one-off method stores 0; methods 0, 2 and 4 keep what
    // the record held.
    double miesOa;
    // True also for months that write off nothing, such as one out of season. False with BRAK_AMO
    // and before the month in MIES_NAMOR, except that a special write-off in the month of
    // acceptance, as with TRZY, counts although MIES_NAMOR names the next month.
    bool miesiacPoliczony;                        // DATA_OAM becomes the month's last day
    // SEZON has twelve places, one a month, with T for a month in season: five blanks and TTT mean
    // June to August, so 12000 * 20 % / 3 = 800. SEZON_M set with an empty SEZON is turned off
    // even by a preview; a mask without T divides by 12 and leaves it on.
    std::optional<bool> sezonMPo = std::nullopt;  // SEZON_M after either call; none: unchanged
};

// A straight-line asset of 12 000.00 at 20 %, accepted last year, depreciated from January: 200.00 a month.
PolaRekordu domyslny() {
    // SEZON is empty and SEZON_M false, so the defaults alone do not trigger the season repair; a
    // case has to ask for it.
    return {{"NR_INWEN", "ST/1"}, {"AMORTYZ", 1},           {"WART_INWEN", 12000.0},
            {"UMORZENIE", 0.0},   {"ST_AMORT", 20.0},       {"WSKAZNIK", 1.0},
            {"MIES_OA", 0.0},     {"MIES_NAMOR", "202501"}, {"DATA_PRZ", d(10, 12, R - 1)},
            {"SEZON", ""},        {"SEZON_M", false}};
}

// A field in zmiany replaces the default of exactly the same name; one the defaults lack, such as
// PROPORCJA, is appended, so it is still written to the record.
PolaRekordu polacz(PolaRekordu pola, const PolaRekordu& zmiany) {
    for (const auto& [nazwa, wartosc] : zmiany) {
        auto it = std::find_if(pola.begin(), pola.end(), [&](const auto& p) { return p.first == nazwa; });
        if (it != pola.end())
            it->second = wartosc;
        else
            pola.emplace_back(nazwa, wartosc);
    }
    return pola;
}

// Rows state only what differs from domyslny(). With PROPORCJA the amounts equal 30 % of 12000
// taken for the months left: acceptance on 1 March counts March, 3600 * 10 / 12 = 3000, and on 2
// March it does not, 3600 * 9 / 12 = 2700. The first month is compared together with its year:
// 202412 is past in January 2025, 202601 still ahead in December. A correction of -500 on a base
// of 300 stops at 0.
const Przypadek kPrzypadki[] = {
    {"Liniowa", {}, {}, 3, 200, 0, 12000, 200, 200, true},
    {"LiniowaOstatniaRata", {{"UMORZENIE", 11850.0}}, {}, 3, 150, 11850, 12000, 12000, 200, true},
    {"LiniowaUmorzona", {{"UMORZENIE", 12000.0}}, {}, 3, 0, 12000, 12000, 12000, 200, true},
    {"LiniowaKoniecLutego", {}, {}, 2, 200, 0, 12000, 200, 200, true},
    {"ZerowaPodstawa", {{"WART_INWEN", 0.0}}, {}, 3, 0, 0, 0, 0, 0, true},
    {"ProporcjaPierwszegoDnia",
     {{"ST_AMORT", 10.0}, {"PROPORCJA", true}, {"DATA_PRZ", d(1, 3)}, {"MIES_NAMOR", "202504"}},
     {},
     3,
     3000,
     0,
     12000,
     3000,
     100,
     true},
    {"ProporcjaDrugiegoDnia",
     {{"ST_AMORT", 10.0}, {"PROPORCJA", true}, {"DATA_PRZ", d(2, 3)}, {"MIES_NAMOR", "202504"}},
     {},
     3,
     2700,
     0,
     12000,
     2700,
     100,
     true},
    {"TrzyDziesciProcentWMiesiacuPrzyjecia",
     {{"WART_INWEN", 1234.55}, {"TRZY", true}, {"DATA_PRZ", d(15, 3)}, {"MIES_NAMOR", "202504"}},
     {},
     3,
     370.37,
     0,
     1234.55,
     370.37,
     20.58,
     true},
    {"TrzyDziesciProcentMiesiacPozniej",
     {{"TRZY", true}, {"DATA_PRZ", d(15, 2)}, {"MIES_NAMOR", "202503"}, {"UMORZENIE", 3600.0}},
     {},
     3,
     200,
     3600,
     12000,
     3800,
     200,
     true},
    {"OpcjaJednorazowaPrzedPrzyjeciem",
     {{"PIECDZIES", true}, {"WART_50", 5000.0}, {"DATA_PRZ", d(10, 5)}},
     {},
     3,
     0,
     0,
     12000,
     0,
     200,
     true},
    {"PiecdziesiatTysiecyKazdejMetody",
     {{"AMORTYZ", 0},
      {"WART_INWEN", 60000.0},
      {"PIECDZIES", true},
      {"WART_50", 50000.0},
      {"DATA_PRZ", d(5, 3)},
      {"MIES_NAMOR", "202504"}},
     {},
     3,
     50000,
     0,
     60000,
     50000,
     0,
     true},
    {"SezonWMiesiacuSezonu", {{"SEZON", "     TTT    "}, {"SEZON_M", true}}, {}, 7, 800, 0, 12000, 800, 800, true},
    {"SezonPozaSezonem", {{"SEZON", "     TTT    "}, {"SEZON_M", true}}, {}, 3, 0, 0, 12000, 0, 800, true},
    {"PustySezonNaprawiony", {{"SEZON_M", true}}, {}, 3, 200, 0, 12000, 200, 200, true, false},
    {"MaskaBezSezonuDzieliPrzez12",
     {{"SEZON", "NNNNNNNNNNNN"}, {"SEZON_M", true}},
     {},
     7,
     200,
     0,
     12000,
     200,
     200,
     true,
     true},
    {"MiesiacPrzyjeciaBezOdpisu", {{"DATA_PRZ", d(10, 3)}, {"MIES_NAMOR", "202503"}}, {}, 3, 0, 0, 12000, 0, 200, true},
    {"PierwszyMiesiacPozniej", {{"MIES_NAMOR", "202504"}}, {}, 3, 0, 0, 12000, 0, 200, false},
    {"PierwszyMiesiacWGrudniuZeszlegoRoku", {{"MIES_NAMOR", "202412"}}, {}, 1, 200, 0, 12000, 200, 200, true},
    {"PierwszyMiesiacWStyczniuPrzyszlegoRoku", {{"MIES_NAMOR", "202601"}}, {}, 12, 0, 0, 12000, 0, 200, false},
    {"BrakAmortyzacji",
     {{"BRAK_AMO", true}, {"UMORZENIE", 1000.0}, {"DATA_OAM", d(31, 1)}},
     {},
     3,
     0,
     1000,
     12000,
     1000,
     200,
     false},
    {"JednorazowaWMiesiacuPrzyjecia",
     {{"AMORTYZ", 3}, {"DATA_PRZ", d(20, 3)}, {"MIES_NAMOR", "202503"}},
     {},
     3,
     12000,
     0,
     12000,
     12000,
     0,
     true},
    {"JednorazowaReszta", {{"AMORTYZ", 3}, {"UMORZENIE", 2000.0}}, {}, 3, 10000, 2000, 12000, 12000, 0, true},
    {"JednorazowaUmorzona", {{"AMORTYZ", 3}, {"UMORZENIE", 12000.0}}, {}, 3, 0, 12000, 12000, 12000, 0, true},
    {"DegresywnaZapisanymOdpisem",
     {{"AMORTYZ", 2}, {"MIES_OA", 333.33}},
     {},
     3,
     333.33,
     0,
     12000,
     333.33,
     333.33,
     true},
    {"MetodaBrak", {{"AMORTYZ", 0}, {"MIES_OA", 100.0}}, {}, 3, 0, 0, 12000, 0, 100, true},
    {"MetodaProporcjonalna", {{"AMORTYZ", 4}, {"MIES_OA", 100.0}}, {}, 3, 0, 0, 12000, 0, 100, true},

    // Settling rules a to f, and what fits none.
    {"RegulaAInneDokumenty",
     {},
     {{"BO", d(1, 1), 0, 0, 0, 0, false, true},
      {"OT", d(31, 3), 0, 0, 0, 0, false, true},
      {"PT", d(1, 4), 0, 0, 0, 0, false, false}},
     3,
     200,
     0,
     12000,
     200,
     200,
     true},
    {"RegulaBKorekta", {}, {{"PK", d(1, 5), 0, -1200, 100, 10, false, true}}, 3, 190, 100, 10800, 280, 180, true},
    {"RegulaBKorektaDodatnia", {}, {{"PK", d(1, 1), 0, 600, 0, 0, false, true}}, 3, 210, 0, 12600, 210, 210, true},
    {"RegulaBKorektaPonizejZera",
     {{"WART_INWEN", 300.0}},
     {{"PK", d(1, 1), 0, -500, 0, 0, false, true}},
     3,
     0,
     0,
     0,
     0,
     0,
     true},
    {"KorektaBezMetody", {{"AMORTYZ", 0}}, {{"PK", d(1, 1), 0, -500, 0, 0, false, false}}, 3, 0, 0, 12000, 0, 0, true},
    {"RegulaCModernizacjaJednorazowej",
     {{"AMORTYZ", 3}, {"UMORZENIE", 12000.0}},
     {{"MT", d(1, 6), 1000, 0, 0, 0, false, true}},
     3,
     1000,
     12000,
     13000,
     13000,
     0,
     true},
    {"RegulaDLikwidacjaJednorazowej",
     {{"AMORTYZ", 3}, {"UMORZENIE", 12000.0}},
     {{"LT", d(1, 6), 500, 0, 0, 0, false, true}},
     3,
     0,
     12000,
     12000,
     12000,
     0,
     true},
    {"RegulaEModernizacjaWczesniej",
     {},
     {{"MT", d(28, 2), 1200, 0, 0, 0, false, true}},
     3,
     220,
     0,
     13200,
     220,
     220,
     true},
    {"ModernizacjaWTymMiesiacu", {}, {{"MT", d(1, 3), 1200, 0, 0, 0, false, false}}, 3, 200, 0, 12000, 200, 200, true},
    {"RegulaFLikwidacjaWczesniej", {}, {{"LT", d(28, 2), 500, 0, 0, 0, false, true}}, 3, 200, 0, 12000, 200, 200, true},
    {"LikwidacjaWTymMiesiacu", {}, {{"LT", d(31, 3), 500, 0, 0, 0, false, false}}, 3, 200, 0, 12000, 200, 200, true},
    {"ModernizacjaDegresywnej",
     {{"AMORTYZ", 2}, {"MIES_OA", 333.33}},
     {{"MT", d(10, 1), 1000, 0, 0, 0, false, false}},
     3,
     333.33,
     0,
     12000,
     333.33,
     333.33,
     true},
    {"RozliczonyNieLiczySie", {}, {{"PK", d(1, 1), 0, -500, 0, 0, true, true}}, 3, 200, 0, 12000, 200, 200, true},
    {"KorektaOdpisuPrzedPierwszymMiesiacem",
     {{"MIES_NAMOR", "202504"}},
     {{"PK", d(1, 1), 0, 0, 0, 10, false, true}},
     3,
     0,
     0,
     12000,
     0,
     200,
     false},
};

// Pairs a case with the save flag, so the saving run and the preview are separate tests and
// neither works on a record the other has changed.
class Przelicz : public testy::RejestrSrodkow, public ::testing::WithParamInterface<std::tuple<Przypadek, bool>> {};

TEST_P(Przelicz, Przypadek) {
    const auto& [p, lZapisz] = GetParam();
    const PolaRekordu pola = polacz(domyslny(), p.srodek);
    const int nSrodek = dopiszDo("SRODKI", pola);
    // Record numbers in the order of p.dokumenty; the loop at the end pairs the two by index.
    std::vector<int> dokumenty;
    for (const Dokument& dok : p.dokumenty)
        dokumenty.push_back(dopiszDo("DOKUMENT", {{"DOKUMENT", dok.typ},
                                                  {"NR_INWEN", "ST/1"},
                                                  {"DATA_DOK", dok.data},
                                                  {"WARTOSC", dok.wartosc},
                                                  {"ZM_WINWEN", dok.zmWinwen},
                                                  {"ZM_WUMORZ", dok.zmWumorz},
                                                  {"ZM_WAMORT", dok.zmWamort},
                                                  {"ROZLICZ", dok.rozliczonyPrzed}}));
    // Another asset's correction, whose number begins with this one's, never counts.
    const int nObcy = dopiszDo("DOKUMENT", {{"DOKUMENT", "PK"}, {"NR_INWEN", "ST/10"}, {"ZM_WINWEN", -5000.0}});
    // Taken from the table, not from pola: a case that names no DATA_OAM has no such entry there.
    const Data dOamPrzed = pole("SRODKI", nSrodek, "DATA_OAM").data();
    const bool lSezonMPrzed = pole("SRODKI", nSrodek, "SEZON_M").logiczny();

    // przelicz is not told which asset to compute: it works on the current record, so area and
    // record are set first. It deals with the documents as well, yet must leave the caller on the
    // same area and record.
    const int nObszar = naSrodku(nSrodek);
    const auto wynik = FunkcjeAmortyzacji::przelicz(p.miesiac, lZapisz);
    EXPECT_EQ(trisko::Select(), nObszar);
    EXPECT_EQ(trisko::RecNo(), nSrodek);
    EXPECT_DOUBLE_EQ(wynik.nOdpis, p.odpis);
    EXPECT_DOUBLE_EQ(wynik.nUmorzenie, p.umorzenie);

    auto liczbaPola = [&](const char* nazwa) { return pole("SRODKI", nSrodek, nazwa).liczba(); };
    auto przed = [&](const char* nazwa) {
        for (const auto& [n, w] : pola)
            if (n == nazwa) return w.liczba();
        return 0.0;
    };
    if (lZapisz) {
        EXPECT_DOUBLE_EQ(liczbaPola("WART_INWEN"), p.wartInwen);
        EXPECT_DOUBLE_EQ(liczbaPola("UMORZENIE"), p.umorzenieZapisane);
        EXPECT_DOUBLE_EQ(liczbaPola("MIES_OA"), p.miesOa);
        EXPECT_EQ(pole("SRODKI", nSrodek, "DATA_OAM").data(),
                  p.miesiacPoliczony ? trisko::OstatniDzienMiesiaca(R, p.miesiac) : dOamPrzed);
    } else {
        for (const char* nazwa : {"WART_INWEN", "UMORZENIE", "MIES_OA"})
            EXPECT_DOUBLE_EQ(liczbaPola(nazwa), przed(nazwa)) << nazwa;
        EXPECT_EQ(pole("SRODKI", nSrodek, "DATA_OAM").data(), dOamPrzed);
    }
    // Stands outside the branch because the season repair is stored with and without the save
    // flag.
    EXPECT_EQ(pole("SRODKI", nSrodek, "SEZON_M").logiczny(), p.sezonMPo.value_or(lSezonMPrzed));
    EXPECT_DOUBLE_EQ(liczbaPola("AMORTYZ"), przed("AMORTYZ"));
    for (size_t i = 0; i < dokumenty.size(); ++i) {
        const Dokument& dok = p.dokumenty[i];
        EXPECT_EQ(pole("DOKUMENT", dokumenty[i], "ROZLICZ").logiczny(),
                  lZapisz ? dok.rozliczonyPo : dok.rozliczonyPrzed)
            << dok.typ << " " << dok.data.dbf();
    }
    EXPECT_FALSE(pole("DOKUMENT", nObcy, "ROZLICZ").logiczny());
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Przelicz, ::testing::Combine(::testing::ValuesIn(kPrzypadki), ::testing::Bool()),
                         [](const auto& info) {
                             // Gives names such as Liniowa_zapis and Liniowa_podglad. GoogleTest
                             // wants them unique and made of ASCII letters, digits and
                             // underscores, so case names must not repeat.
                             return std::string(std::get<0>(info.param).nazwa) +
                                    (std::get<1>(info.param) ? "_zapis" : "_podglad");
                         });

class PrzeliczRejestr : public testy::RejestrSrodkow {
protected:
    int srodek(const PolaRekordu& zmiany) { return dopiszDo("SRODKI", polacz(domyslny(), zmiany)); }
};

// A settled correction lowers the base once; the next month starts from the stored base.
TEST_F(PrzeliczRejestr, RozliczonaKorektaLiczySieRaz) {
    const int nSrodek = srodek({});
    // It carries no DATA_DOK: a PK is taken in whatever its date, as the one dated May in the
    // table is for March.
    const int nKorekta = dopiszDo("DOKUMENT", {{"DOKUMENT", "PK"}, {"NR_INWEN", "ST/1"}, {"ZM_WINWEN", -1200.0}});
    naSrodku(nSrodek);
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::przelicz(3, true).nOdpis, 180);
    EXPECT_TRUE(pole("DOKUMENT", nKorekta, "ROZLICZ").logiczny());
    // The base is now 10800, so 10800 * 20 % / 12 is 180 again; a PK taken in twice would give
    // 9600 and 160. Saving March a second time does add a second write-off, so UMORZENIE becomes
    // 180 + 180 = 360.
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::przelicz(3, true).nOdpis, 180);
    EXPECT_DOUBLE_EQ(pole("SRODKI", nSrodek, "WART_INWEN").liczba(), 10800);
    EXPECT_DOUBLE_EQ(pole("SRODKI", nSrodek, "UMORZENIE").liczba(), 360);
    EXPECT_EQ(FunkcjeAmortyzacji::przelicz(4, true).nUmorzenie, 360);
}

// A preview settles nothing, so the run that follows still takes the document into the asset.
TEST_F(PrzeliczRejestr, PodgladNieOdbieraDokumentuNaliczeniu) {
    const int nSrodek = srodek({});
    dopiszDo("DOKUMENT", {{"DOKUMENT", "MT"}, {"NR_INWEN", "ST/1"}, {"DATA_DOK", dzien(10, 2)}, {"WARTOSC", 1200.0}});
    naSrodku(nSrodek);
    // Without the second argument the call is a preview. It already counts the MT, 13200 * 20 % /
    // 12 = 220; if it also marked it settled, the saving run would pass it over and give 200.
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::przelicz(3).nOdpis, 220);
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::przelicz(3, true).nOdpis, 220);
    EXPECT_DOUBLE_EQ(pole("SRODKI", nSrodek, "WART_INWEN").liczba(), 13200);
}

TEST_F(PrzeliczRejestr, NaprawaSezonuBezZapisuZapisanaPodBlokadaIZwolniona) {
    const int nSrodek = srodek({{"SEZON_M", true}});
    naSrodku(nSrodek);
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::przelicz(3).nOdpis, 200);
    EXPECT_FALSE(pole("SRODKI", nSrodek, "SEZON_M").logiczny());
    // The lock taken for the repair must be gone afterwards, or the record would stay held after a
    // mere preview.
    EXPECT_FALSE(trisko::ObszarTrzyma(nSrodek));
    EXPECT_TRUE(ObcaBlokada(katalogRoku(Rok) / "SRODKI.dbf", nSrodek).zablokuj());
}

TEST_F(PrzeliczRejestr, NaprawaSezonuBezZapisuGdyRekordZajetyTylkoDlaObliczenia) {
    // Another station's lock: only a multi-user installation takes kernel locks.
    runtime::pub().host.wersjaSieciowa = true;
    const int nSrodek = srodek({{"SEZON_M", true}});
    ObcaBlokada inny(katalogRoku(Rok) / "SRODKI.dbf", nSrodek);
    // Held before przelicz runs, so the repair cannot get the record. The amount must still be
    // 200, worked out as if SEZON_M were off, while the stored flag stays on.
    ASSERT_TRUE(inny.zablokuj());
    naSrodku(nSrodek);
    EXPECT_DOUBLE_EQ(FunkcjeAmortyzacji::przelicz(3).nOdpis, 200);
    EXPECT_TRUE(pole("SRODKI", nSrodek, "SEZON_M").logiczny());
}

// The caller's own lock on the asset survives the repair.
TEST_F(PrzeliczRejestr, NaprawaSezonuZostawiaBlokadeWywolujacego) {
    const int nSrodek = srodek({{"SEZON_M", true}});
    naSrodku(nSrodek);
    // This lock belongs to the caller, so przelicz must not release it when it is done with the
    // repair; the test frees it itself.
    ASSERT_TRUE(trisko::RecLock());
    FunkcjeAmortyzacji::przelicz(3);
    EXPECT_TRUE(trisko::ObszarTrzyma(nSrodek));
    EXPECT_FALSE(pole("SRODKI", nSrodek, "SEZON_M").logiczny());
    trisko::RecUnlock();
}

TEST_F(PrzeliczRejestr, DokumentyZwolnioneObszarWywolujacegoBiezacy) {
    const int nSrodek = srodek({});
    const int nDokument = dopiszDo("DOKUMENT", {{"DOKUMENT", "OT"}, {"NR_INWEN", "ST/1"}, {"DATA_DOK", dzien(1, 1)}});
    const int nObszar = naSrodku(nSrodek);
    FunkcjeAmortyzacji::przelicz(3, true);
    EXPECT_EQ(trisko::Select(), nObszar);
    // Settling wrote ROZLICZ to the OT record, and another holder must be able to lock that record
    // afterwards.
    EXPECT_TRUE(ObcaBlokada(katalogRoku(Rok) / "DOKUMENT.dbf", nDokument).zablokuj());
}

TEST_F(PrzeliczRejestr, PrzezRejestrNazwTablicaDwochLiczb) {
    naSrodku(srodek({{"UMORZENIE", 11850.0}}));
    // Called by name with the month alone, so as a preview. The array counts from 1: first the
    // write-off, 12000 - 11850 = 150, then the accumulated depreciation before it.
    const Value w = runtime::rejestr().wywolajMetodeKlasy("FunkcjeAmortyzacji", "PRZELICZ", {3});
    ASSERT_TRUE(w.isTablica());
    ASSERT_EQ(w.dlugosc(), 2u);
    EXPECT_DOUBLE_EQ(w[1].liczba(), 150);
    EXPECT_DOUBLE_EQ(w[2].liczba(), 11850);
}

}  // namespace
