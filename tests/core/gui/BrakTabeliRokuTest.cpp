// A table of the year being worked on that is missing (or a directory in its file's place): every
// operation on the year's tables says which file, and no byte of any table changes.
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/BILANSOTWARCIASRODKOWTRWALYCH.h"
#include "core/SrodkiTrwale.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/velmor/GranicaWywolan.h"
#include "tests/core/gui/OkresRejestru.h"

namespace {

namespace fs = std::filesystem;
using testy::RodzajKomunikatu;

constexpr int Nastepny = testy::RejestrSrodkow::Rok + 1;

class BrakTabeli;

// How the user reaches the tables: what is done while the year is whole, then, once the file is gone,
// what the user does (through the host's call boundary, as the menu calls it).
struct Droga {
    const char* nazwa;
    std::function<void(BrakTabeli&)> przygotuj;
    std::function<void(BrakTabeli&)> wykonaj;
    std::set<std::string> tabele = {"SRODKI", "DOKUMENT", "AMORTYZ"};  // what it reads
    // The annual table reports its own failure alone, without the error behind it.
    bool nazywaPlik = true;
};

// What is gone: a file of the year, or a directory in its place.
struct Brak {
    const char* nazwa;
    const char* plik;  // upper-case name
    bool katalog;
};

struct Przypadek {
    Droga droga;
    Brak brak;
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.droga.nazwa << " " << p.brak.nazwa; }

class BrakTabeli : public testy::OkresRejestru, public ::testing::WithParamInterface<Przypadek> {
public:
    using OkresRejestru::dane;
    using OkresRejestru::dokument;
    using OkresRejestru::dopiszDo;
    using OkresRejestru::dzien;
    using OkresRejestru::katalogRoku;
    using OkresRejestru::komunikaty;
    using OkresRejestru::lista;
    using OkresRejestru::naliczDialogiem;
    using OkresRejestru::nacisnij;
    using OkresRejestru::okno;
    using OkresRejestru::srodek;
    using OkresRejestru::utworz;

    std::shared_ptr<runtime::Obiekt> obiekt;

protected:
    void SetUp() override {
        OkresRejestru::SetUp();
        modul.init();
        srodek("ST/1", {{"UWAGI", "Uwagi do środka"}});
        srodek("ST/2", {{"WART_POCZ", 18000.0}, {"WART_INWEN", 18000.0}});
        dokument("ST/2", "MT", dzien(15, 1), {{"WARTOSC", 6000.0}});
    }
    void TearDown() override {
        obiekt.reset();
        OkresRejestru::TearDown();
    }

    // Removes the table's file (found whatever the case of its name) as another program would, and
    // leaves this process as it is at its start: holding no file.
    void usunPlik(const Brak& b) {
        trisko::PulaZbiorow::zamknijWszystkie();
        fs::path plik;
        for (const auto& e : fs::directory_iterator(dane()))
            if (runtime::Upper(e.path().filename().string()) == b.plik) plik = e.path();
        ASSERT_FALSE(plik.empty()) << b.plik;
        fs::remove(plik);
        if (b.katalog) fs::create_directory(plik);
        trisko::ZapomnijPolozenia();
    }

    SrodkiTrwale modul;
};

TEST_P(BrakTabeli, KomunikatNazywaPlikANicNieZapisano) {
    const auto& [droga, brak] = GetParam();
    if (droga.przygotuj) droga.przygotuj(*this);
    komunikaty.wyczysc();
    usunPlik(brak);
    const testy::PlikiTabel przed = plikiTabel(dane());
    const std::set<std::string> nazwyPrzed = nazwy(dane());
    const testy::PlikiTabel nastepnyPrzed = plikiTabel(katalogRoku(Nastepny));

    velmor::GranicaWywolan::wywolaj([&] { droga.wykonaj(*this); });

    std::string bledy;  // every error shown, one a line
    for (const auto& k : komunikaty.wszystkie())
        if (k.rodzaj == RodzajKomunikatu::Niepowodzenie || k.rodzaj == RodzajKomunikatu::BladKrytyczny)
            bledy += k.tekst + "\n";
    ASSERT_FALSE(bledy.empty());
    if (droga.nazywaPlik) {
        EXPECT_NE(bledy.find((dane() / fs::path(brak.plik).stem()).string()), std::string::npos) << bledy;
        // A memo file is named with its extension.
        if (std::string_view(brak.plik).ends_with(".DBT")) {
            EXPECT_NE(runtime::Upper(bledy).find(brak.plik), std::string::npos) << bledy;
        }
    }
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Pytanie).empty());
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Powiadomienie).empty());
    EXPECT_EQ(plikiTabel(dane()), przed);
    EXPECT_EQ(nazwy(dane()), nazwyPrzed);
    EXPECT_EQ(plikiTabel(katalogRoku(Nastepny)), nastepnyPrzed);
    komunikaty.wyczysc();
}

// An object made by name as the menu makes it; a view among them must not open its window.
void otworz(BrakTabeli& t, const char* nazwa) {
    t.obiekt = runtime::rejestr().utworz(nazwa);
    testy::przetworzZdarzenia();
    const auto* okno = dynamic_cast<const trisko::OknoEkranu*>(t.obiekt.get());
    EXPECT_FALSE(okno && okno->otwarte()) << nazwa;
}

const QString kNaliczanie = QStringLiteral("Wybierz miesiąc naliczania amortyzacji");

const Droga kDrogi[] = {
    {"NaliczanieOtwarte", nullptr,
     [](BrakTabeli& t) {
         otworz(t, "NaliczanieAmortyzacji");
         EXPECT_EQ(t.okno(kNaliczanie), nullptr);
     }},
    // January computed, the dialog open on February when the file goes; its OK is refused.
    {"NaliczanieOK",
     [](BrakTabeli& t) {
         t.naliczDialogiem(1);
         otworz(t, "NaliczanieAmortyzacji");
         ASSERT_NE(t.okno(kNaliczanie), nullptr);
     },
     [](BrakTabeli& t) {
         QWidget* dialog = t.okno(kNaliczanie);
         ASSERT_NE(dialog, nullptr);
         t.lista(*dialog).setCurrentIndex(1);
         t.nacisnij(*dialog, "OK");
         EXPECT_EQ(t.okno(kNaliczanie), dialog);
     }},
    {"BilansOtwarcia",
     [](BrakTabeli& t) {
         for (const char* tabela : {"SRODKI", "DOKUMENT", "AMORTYZ"}) t.utworz(tabela, Nastepny);
         t.dopiszDo("SRODKI", {{"NR_INWEN", "DAWNY"}}, Nastepny);
         t.dopiszDo("AMORTYZ", {{"MSC_AMO", 12}});
     },
     [](BrakTabeli&) { EXPECT_FALSE(BILANSOTWARCIASRODKOWTRWALYCH()); }},
    {"Ewidencja", nullptr, [](BrakTabeli& t) { otworz(t, "PlanEwidencjiSrodkowTrwalych"); }},
    {"ListaDokumentow", nullptr, [](BrakTabeli& t) { otworz(t, "PlanDokumentowSrodkowTrwalych"); }},
    {"HistoriaSrodka", nullptr, [](BrakTabeli& t) { otworz(t, "PlanHistoriiSrodkaTrwalego"); }},
    {"ZestawienieMiesieczne", nullptr, [](BrakTabeli& t) { otworz(t, "PlanWydrukuAmortyzacji"); },
     {"SRODKI", "AMORTYZ"}},
    {"PlanAmortyzacji", nullptr, [](BrakTabeli& t) { otworz(t, "PlanPlanAmortyzacji"); }},
    {"TabelaRoczna", nullptr, [](BrakTabeli& t) { otworz(t, "PlanTabelaAmortyzacyjna"); },
     {"SRODKI", "DOKUMENT", "AMORTYZ"}, false},
};

const Brak kBraki[] = {
    {"Srodki", "SRODKI.DBF", false},
    {"MemoSrodkow", "SRODKI.DBT", false},
    {"Dokumenty", "DOKUMENT.DBF", false},
    {"Odpisy", "AMORTYZ.DBF", false},
    {"KatalogZamiastDokumentow", "DOKUMENT.DBF", true},
};

// Each road with each file of a table it reads.
std::vector<Przypadek> przypadki() {
    std::vector<Przypadek> w;
    for (const Droga& d : kDrogi)
        for (const Brak& b : kBraki)
            if (d.tabele.contains(fs::path(b.plik).stem().string())) w.push_back({d, b});
    return w;
}

INSTANTIATE_TEST_SUITE_P(Rok, BrakTabeli, ::testing::ValuesIn(przypadki()), [](const auto& info) {
    return std::string(info.param.droga.nazwa) + "_" + info.param.brak.nazwa;
});

}  // namespace
