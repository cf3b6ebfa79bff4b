// The liquidation window "LT": its fields, filling, checks and save, and the posting of the undepreciated
// value from the window and from a stored "LT" document.
#include "documents/LikwidacjaSrodkaTrwalego.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/orvik/EdycjaWpisu.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PoleZlotowki.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/Przycisk.h"
#include "suite/velmor/RdzenOkna.h"
#include "tests/documents/SrodowiskoOkna.h"
#include "tests/support/orvik/Ksiega.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using orvik::EdycjaWpisu;
using runtime::Data;
using runtime::Value;
using testy::RodzajKomunikatu;
using testy::edytory;
using testy::kliknij;
using velmor::Punkt;
using velmor::Rozmiar;
using L = LikwidacjaSrodkaTrwalego;
using S = SlotyOknaEdycji;
using Teksty = std::vector<std::string>;

// An excavator accepted on 14 May 2024: 5 000.00 less 4 000.00 written off, straight line at 24 %, so
// that the write-off of a month of 2025 is 100.00.
const testy::PolaRekordu Koparka = {
    {"NR_INWEN", "ST/001"},      {"GR_RODZ", "491"},          {"NAZWA", "Koparka gąsienicowa"},
    {"OPIS", "Żółta, z łyżką"},  {"NAZWA_SKR", "HURTEX"},     {"MIEJSCE", "Plac budowy"},
    {"NUMER_ZAK", "FV 12/2024"}, {"DATA_ZAK", Data::z(10, 5, 2024)}, {"DATA_PRZ", Data::z(14, 5, 2024)},
    {"WART_POCZ", 5000.0},       {"WART_INWEN", 5000.0},      {"UMORZENIE", 4000.0},
    {"AMORTYZ", 1},              {"ST_AMORT", 24.0},          {"WSKAZNIK", 1.0},
    {"MIES_OA", 100.0},          {"MIES_NAMOR", "202504"}};
// The day the test clock gives unless a test changes it. It lies in June, the accounting month set
// in SetUp, so the document date and the liquidation date both start as 20 June 2025.
const Data Dzis = Data::z(20, 6, 2025);

// The base record is taken by value, so a shared constant such as Koparka keeps its own fields
// while the caller gets a copy with zmiany applied.
testy::PolaRekordu z(testy::PolaRekordu pola, const testy::PolaRekordu& zmiany) {
    return testy::zmienione(std::move(pola), zmiany);
}

// Trailing blanks are cut before a comparison, because a text value may come back padded to the
// width of its field. Leading blanks stay and would still fail a test.
std::string tekst(const Value& v) { return runtime::RTrim(v.tekst()); }

// Common ground of the tests: otworz fills kartoteka, rekord and okno, and the helpers below read
// them, so a test that uses pole, data, numer or naSrodkuOkna has to call otworz first. Tests of
// stored documents leave the window out and work on the tables alone.
class LikwidacjaOkno : public testy::SrodowiskoOkna<L> {
protected:
    void SetUp() override {
        SrodowiskoOkna::SetUp();
        runtime::pub().MiesiacKsiegowy = 6;
        runtime::pub().FIRMA = Value("FIRMA SP. J.");
        // The clock reads the member at the time of each call, so a test can move today by
        // assigning dzis. Because the lambda holds this, TearDown has to take it away again.
        Data::ustawZegar([this] { return dzis; });
    }
    void TearDown() override {
        // Entry editors opened by a posting stay open when a test ends. Left alone they would be
        // found by edytory() in a later test, which counts the editors.
        for (EdycjaWpisu* e : edytory()) e->destroy();
        zamknijOkno();
        // The installed lambda points into this fixture object, which is destroyed after the test.
        // A later reading of the clock through it would touch freed memory.
        Data::ustawZegar(nullptr);
        SrodowiskoOkna::TearDown();
    }

    // The register's work area on its first record, and the window opened for the asset of rekord, as
    // the register opens it.
    L& otworz(const testy::PolaRekordu& srodek = Koparka) {
        // Another asset goes in ahead of the tested one, so that record 1 is not the window's
        // asset. Code that works on the register's current record instead of the window's would
        // then show the wrong data.
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/000"}, {"NAZWA", "Inny"}});
        rekord = dopiszDo("SRODKI", srodek);
        kartoteka = trisko::OtworzZbior("SRODKI");
        // The pointer is left away from rekord on purpose. Tests that end by expecting record 1
        // prove that the window put the register back after working on its own asset.
        trisko::dbGoto(1);
        okno = velmor::OknoEdycji::New<L>(L::Tytul, kartoteka, rekord, nullptr);
        return *okno;
    }
    // WorkSpace on the window's asset, as the base puts it for the hooks and the buttons.
    void naSrodkuOkna() const {
        // The area is selected before the move, since dbGoto acts on whichever work area is
        // current.
        trisko::Select(kartoteka);
        trisko::dbGoto(rekord);
    }
    // The cast is not checked, so n must be the slot of a value control. The same holds for the
    // three accessors below, which each expect the exact type of their slot.
    velmor::KontrolkaWartosci& pole(int n) const { return *static_cast<velmor::KontrolkaWartosci*>(okno->Pole[n]); }
    velmor::PoleDaty& data(int n) const { return *static_cast<velmor::PoleDaty*>(okno->Pole[n]); }
    PoleNumeruDokumentuSrodkaTrwalego& numer() const {
        return *static_cast<PoleNumeruDokumentuSrodkaTrwalego*>(okno->Pole[S::Numer]);
    }
    PoleWartosciSrodkaTrwalego& wartosci() const {
        return *static_cast<PoleWartosciSrodkaTrwalego*>(okno->Pole[S::Wartosci]);
    }
    // What passes every check: a basis typed in; the rest as the window fills it.
    void wypelnijPoprawnie() const { pole(S::PodstawaLikwidacji).UstawDana("Sprzedaż"); }
    // A "PK" of June raising the asset's write-off of the month by nOdpis, beyond what is left of it.
    void korektaOdpisu(double nOdpis) const {
        // No record is added for a zero correction. LikwidacjaZapis relies on this when it expects
        // one document in the table without a correction and two with it.
        if (nOdpis != 0)
            dopiszDo("DOKUMENT", {{"DOKUMENT", "PK"}, {"NUMER_DOK", "1/PK/2025"}, {"DATA_DOK", Data::z(1, 6, 2025)},
                                  {"NR_INWEN", "ST/001"}, {"ZM_WAMORT", nOdpis}});
    }
    // The month marker of a computed month of the accounting year.
    void policzonyMiesiac(int miesiac) const { dopiszDo("AMORTYZ", {{"MSC_AMO", miesiac}}); }

    // Set it before otworz when the starting dates matter, as LikwidacjaStart does.
    Data dzis = Dzis;
    // Record number of the window's asset in SRODKI; 0 until otworz has run.
    int rekord = 0;
};

// --- fields and filling ---

TEST_F(LikwidacjaOkno, PolaWSwoichSlotachZPomocaIPrzyciskKsiegujPoDrukuj) {
    L& o = otworz();
    EXPECT_EQ(o.Rozmiar, Rozmiar(740, 410));
    EXPECT_FALSE(o.Poruszanie);
    EXPECT_TRUE(o.KluczPowtarzalny);
    EXPECT_EQ(o.PozycjaKlucza, 2);
    struct Slot {
        int slot;
        Punkt pozycja;
        // An empty value means that the topic is not compared, not that the field has no help. The
        // Sprzedaz box is listed without a topic, yet its hint is checked further down.
        std::optional<int> pomoc;
        bool wlaczone;
    };
    for (const Slot& s : {Slot{S::Symbol, Punkt(140, 350), std::nullopt, false},
                          Slot{S::Numer, Punkt(175, 350), std::nullopt, true}, Slot{S::Data, Punkt(140, 320), 521, true},
                          Slot{S::DaneSrodka, Punkt(10, 200), std::nullopt, false},
                          Slot{S::Wartosci, Punkt(10, 80), std::nullopt, false},
                          Slot{S::DataLikwidacji, Punkt(140, 50), 540, true},
                          Slot{S::PodstawaLikwidacji, Punkt(370, 50), 541, true},
                          Slot{S::Sprzedaz, Punkt(610, 50), std::nullopt, true}}) {
        SCOPED_TRACE(s.slot);
        velmor::Kontrolka* k = o.Pole[s.slot];
        // A missing field has to end the test here, because the next lines dereference k.
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->currentPos(), s.pozycja);
        // Called without an argument, setParent serves as a getter here.
        EXPECT_EQ(k->setParent(), &o.drawingArea());
        EXPECT_EQ(k->isEnabled(), s.wlaczone);
        if (s.pomoc) {
            ASSERT_TRUE(k->helplink);
            EXPECT_EQ(k->helplink->temat(), s.pomoc);
        }
    }
    EXPECT_EQ(tekst(pole(S::Symbol).PobierzDana()), "LT");
    EXPECT_EQ(numer().cSymbol, "LT");
    EXPECT_EQ(wartosci().Typ, "LT");
    EXPECT_EQ(o.Pole[S::PodstawaLikwidacji]->currentSize(), Rozmiar(230, 20));
    EXPECT_EQ(static_cast<velmor::PoleTekstowe&>(pole(S::PodstawaLikwidacji)).bufferLength(), 25);
    ASSERT_TRUE(o.Pole[S::Sprzedaz]->helplink);
    EXPECT_EQ(o.Pole[S::Sprzedaz]->helplink->podpowiedz(), "Zaznacz jeśli likwidowany środek jest sprzedawany");
    EXPECT_EQ(static_cast<QAbstractButton*>(testy::widzet(*o.Pole[S::Sprzedaz]))->text().toStdString(),
              "Czy sprzedawany");
    // The table above proves that the eight named slots are filled. Counting over the whole array
    // also catches a ninth field in a slot the table does not name; the array is indexed from 1.
    int wypelnione = 0;
    for (int i = 1; i <= o.Pole.size(); ++i) wypelnione += o.Pole[i] != nullptr;
    EXPECT_EQ(wypelnione, 8);

    // The exact count also guards the indexes 3, 4 and 5 used below.
    ASSERT_EQ(o.Przycisk.size(), 5);
    EXPECT_EQ(static_cast<QAbstractButton*>(testy::widzet(*o.Przycisk[4]))->text().toStdString(), "Drukuj");
    velmor::Przycisk& ksieguj = *o.Przycisk[5];
    EXPECT_EQ(static_cast<QAbstractButton*>(testy::widzet(ksieguj))->text().toStdString(), "Księguj");
    EXPECT_EQ(ksieguj.currentPos(), Punkt(260, o.Przycisk[3]->currentPos().y));
    EXPECT_EQ(ksieguj.currentSize(), Rozmiar(100, 25));
    EXPECT_EQ(ksieguj.setParent(), &o.drawingArea());
    ASSERT_TRUE(ksieguj.helplink);
    EXPECT_EQ(ksieguj.helplink->temat(), 1669);
    // The print button, placed by the base, keeps clear of it.
    EXPECT_LT(o.Przycisk[4]->currentPos().x + 100, 260);
}

TEST_F(LikwidacjaOkno, WypelnieniePokazujeSrodekIDateDokumentuMiesiacaKsiegowego) {
    L& o = otworz();
    // Month and year are enough here; the exact day, with its edge cases, is covered by
    // LikwidacjaStart.
    EXPECT_EQ(data(S::Data).PobierzDana().data().miesiac(), 6);
    EXPECT_EQ(data(S::Data).PobierzDana().data().rok(), 2025);
    EXPECT_EQ(data(S::DataLikwidacji).PobierzDana(), Value(Dzis));
    auto& dane = *static_cast<PoleDanychSrodkaTrwalego*>(o.Pole[S::DaneSrodka]);
    EXPECT_EQ(tekst(dane.oNumerInwentarzowy->PobierzDana()), "ST/001");
    EXPECT_EQ(tekst(dane.oNazwa->PobierzDana()), "Koparka gąsienicowa");
    // 5 000.00 less 4 000.00 already written off. The window shows the value before the June
    // write-off of 100.00, which the save and the posting take off later, giving 900.00.
    EXPECT_EQ(wartosci().oWartoscInwentarzowa->PobierzDana(), Value(1000.0));
    EXPECT_EQ(pole(S::Sprzedaz).PobierzDana(), Value(false));
    EXPECT_TRUE(o.SaZmiany());
    // The register's pointer went back where it was.
    EXPECT_EQ(trisko::RecNo(), 1);
}

// The liquidation date starts at the document's date in the accounting month, whatever day it is today.
struct StartLikwidacji {
    const char* nazwa;
    Data dzis;
    int miesiacKsiegowy;
    Data przyjecie;  // DATA_PRZ of the asset
    Data dokument;   // the document date the window shows
    Data likwidacja;
};

class LikwidacjaStart : public LikwidacjaOkno, public ::testing::WithParamInterface<StartLikwidacji> {};

TEST_P(LikwidacjaStart, DataLikwidacjiOdDatyDokumentu) {
    const StartLikwidacji& c = GetParam();
    // Clock and accounting month have to be in place before otworz, because the dates checked are
    // those the window gives itself on opening.
    dzis = c.dzis;
    runtime::pub().MiesiacKsiegowy = c.miesiacKsiegowy;
    otworz(z(Koparka, {{"DATA_PRZ", c.przyjecie}}));
    EXPECT_EQ(data(S::Data).PobierzDana(), Value(c.dokument));
    EXPECT_EQ(data(S::DataLikwidacji).PobierzDana(), Value(c.likwidacja));
}

// The document date takes today's day into the accounting month of 2025: 20 June with month 3
// gives 20 March. A day the month lacks becomes its last one, so 31 January with month 4 gives 30
// April. The year does not follow the clock: 1 March 2024 with month 6 gives 1 June 2025. The
// liquidation date is the later of the document date and the acceptance date: 20 March against an
// acceptance on 25 March gives 25 March.
INSTANTIATE_TEST_SUITE_P(
    LikwidacjaDaty, LikwidacjaStart,
    ::testing::Values(
        StartLikwidacji{"WMiesiacuKsiegowym", Dzis, 6, Data::z(14, 5, 2024), Dzis, Dzis},
        StartLikwidacji{"MiesiacKsiegowyPrzedDzisiejszym", Dzis, 3, Data::z(14, 5, 2024), Data::z(20, 3, 2025),
                        Data::z(20, 3, 2025)},
        StartLikwidacji{"MiesiacKsiegowyPoDzisiejszym", Data::z(31, 1, 2025), 4, Data::z(14, 5, 2024),
                        Data::z(30, 4, 2025), Data::z(30, 4, 2025)},
        StartLikwidacji{"DokumentPrzedPrzyjeciemDajeDatePrzyjecia", Dzis, 3, Data::z(25, 3, 2025),
                        Data::z(20, 3, 2025), Data::z(25, 3, 2025)},
        StartLikwidacji{"DzisPrzedPrzyjeciemDokumentPo", Data::z(1, 3, 2024), 6, Data::z(14, 5, 2024),
                        Data::z(1, 6, 2025), Data::z(1, 6, 2025)}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// --- the checks ---

struct Regula {
    const char* nazwa;
    int policzony;  // the last computed month, 0 for none
    Data dokument;
    Data likwidacja;
    const char* podstawa;
    const char* komunikat;  // none: the check passes
    // Where the focus must land after a refusal. It is not read when the check passes, hence the 0
    // in those cases.
    int slot;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of a dump of
// the structure's bytes. The other parameter types below have one for the same reason.
void PrintTo(const Regula& r, std::ostream* os) { *os << r.nazwa; }

class LikwidacjaRegula : public LikwidacjaOkno, public ::testing::WithParamInterface<Regula> {};

TEST_P(LikwidacjaRegula, PierwszaNiespelnionaZgloszonaPrzyPolu) {
    const Regula& r = GetParam();
    if (r.policzony) policzonyMiesiac(r.policzony);
    L& o = otworz();
    data(S::Data).UstawDana(r.dokument);
    data(S::DataLikwidacji).UstawDana(r.likwidacja);
    pole(S::PodstawaLikwidacji).UstawDana(r.podstawa);
    // Qt reports a focus widget only within the active window, so without this the focus check
    // below would find nothing.
    QApplication::setActiveWindow(testy::widzet(o));
    // The focus starts on a field that none of the cases names as the faulty one. Finding it on
    // r.slot afterwards therefore proves that the check moved it.
    velmor::SetAppFocus(*o.Pole[S::Sprzedaz]);
    naSrodkuOkna();

    EXPECT_EQ(o.PolaWypelnione(), r.komunikat == nullptr);
    // The whole list is compared, so a second message for a further broken rule would fail the
    // test as much as a missing one.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              r.komunikat ? Teksty{r.komunikat} : Teksty{});
    if (r.komunikat) {
        const QWidget* w = testy::widzet(*o.Pole[r.slot]);
        QWidget* f = QApplication::focusWidget();
        // A date field is made of several inner fields, so the focus may rest on a child of the
        // control's widget and not on the widget itself.
        EXPECT_TRUE(f && (f == w || w->isAncestorOf(f)))
            << "the focus is on " << (f ? f->metaObject()->className() : "nothing");
    }
}

const char* const kPrzedPrzyjeciem =
    "Data likwidacji lub zbycia nie może być wcześniejsza niż data przyjęcia do użytkowania";
const char* const kPodstawa = "Pole podstawy likwidacji środka trwałego nie zostało wypełnione";
// Expected when May is the last computed month: the message names that month, and the liquidation
// has to fall after it.
const char* const kPoMaju =
    "Ostatnia amortyzacja środków trwałych była w miesiącu Maj 2025. Środek trwały może zostać zlikwidowany w "
    "następnym miesiącu.\rPopraw pole „Data likwidacji lub zbycia”.";
// Expected when no month has been computed. The text then names January, while a liquidation dated
// 2 January 2025 is accepted.
const char* const kBezAmortyzacji =
    "Ostatnia amortyzacja środków trwałych była w miesiącu Styczeń 2025. Środek trwały może zostać zlikwidowany w "
    "następnym miesiącu.\rPopraw pole „Data likwidacji lub zbycia”.";
const Data kCzerwiec = Data::z(20, 6, 2025);

// The cases also fix the order of the rules. 13 May 2024 breaks both the acceptance rule and the
// month rule, and the acceptance rule is the one reported; 14 May 2024 gets past it and meets the
// month rule. With May computed, 31 May is refused, while 1 June and even February 2026 pass, so
// the month rule sets a lower bound and no upper one. An empty date has its own message, with or
// without computed months, and a basis of blanks counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Likwidacja, LikwidacjaRegula,
    ::testing::Values(
        Regula{"Poprawny", 5, kCzerwiec, kCzerwiec, "Sprzedaż", nullptr, 0},
        Regula{"DokumentInnegoRoku", 0, Data::z(20, 6, 2024), kCzerwiec, "Sprzedaż",
               "Dokument może dotyczyć tylko obecnego roku księgowego 2025\rPopraw pole „Data dokumentu”.", S::Data},
        Regula{"DzienPrzedPrzyjeciem", 0, kCzerwiec, Data::z(13, 5, 2024), "Sprzedaż", kPrzedPrzyjeciem,
               S::DataLikwidacji},
        // The acceptance date itself passes the rule; the earlier year is then refused by the month rule.
        Regula{"DzienPrzyjecia", 0, kCzerwiec, Data::z(14, 5, 2024), "Sprzedaż", kBezAmortyzacji, S::DataLikwidacji},
        Regula{"PustaData", 0, kCzerwiec, Data(), "Sprzedaż", "Pole „Data likwidacji lub zbycia” nie zostało wypełnione.",
               S::DataLikwidacji},
        Regula{"PustaDataPoNaliczeniach", 5, kCzerwiec, Data(), "Sprzedaż",
               "Pole „Data likwidacji lub zbycia” nie zostało wypełnione.", S::DataLikwidacji},
        Regula{"PustaDataDokumentu", 0, Data(), kCzerwiec, "Sprzedaż", "Pole „Data dokumentu” nie zostało wypełnione.",
               S::Data},
        Regula{"BezAmortyzacjiStyczen", 0, kCzerwiec, Data::z(2, 1, 2025), "Sprzedaż", nullptr, 0},
        Regula{"PoliczonyMajLikwidacjaWMaju", 5, kCzerwiec, Data::z(31, 5, 2025), "Sprzedaż", kPoMaju,
               S::DataLikwidacji},
        Regula{"PoliczonyMajLikwidacjaWCzerwcu", 5, kCzerwiec, Data::z(1, 6, 2025), "Sprzedaż", nullptr, 0},
        Regula{"PoliczonyMajLikwidacjaWNastepnymRoku", 5, kCzerwiec, Data::z(2, 2, 2026), "Sprzedaż", nullptr, 0},
        Regula{"PodstawaZeSpacji", 0, kCzerwiec, kCzerwiec, "   ", kPodstawa, S::PodstawaLikwidacji},
        Regula{"BezPodstawy", 0, kCzerwiec, kCzerwiec, "", kPodstawa, S::PodstawaLikwidacji}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(LikwidacjaOkno, NumerDokumentuSprawdzanyPierwszyPrzezSamoPole) {
    L& o = otworz();
    numer().czyDowolny(true);
    numer().ustawDana("");
    // A second fault, planted on purpose: a document of 2024 is refused too, as the case
    // DokumentInnegoRoku shows. Getting the number's message alone proves that the number is
    // checked first.
    data(S::Data).UstawDana(Data::z(1, 1, 2024));
    naSrodkuOkna();
    EXPECT_FALSE(o.PolaWypelnione());
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Teksty{"Pole numeru dokumentu nie zostało wypełnione"});
}

// --- the save ---

struct Zapis {
    const char* nazwa;
    double umorzenie;  // of the asset
    double korekta;    // of the month's write-off
    bool sprzedaz;
    double wartosc;  // WARTOSC of the document
    // WART_INWEN of the document: the same remainder as WARTOSC, but not below zero. Where WARTOSC
    // is -80.00, this is 0.00.
    double wartInwen;
    // UMORZENIE of the document: the asset's write-off so far plus that of the liquidation month,
    // correction included. 4 000.00 and 100.00 give 4 100.00.
    double umorzenieDokumentu;
};

void PrintTo(const Zapis& z, std::ostream* os) { *os << z.nazwa; }

class LikwidacjaZapis : public LikwidacjaOkno, public ::testing::WithParamInterface<Zapis> {};

TEST_P(LikwidacjaZapis, SrodekZlikwidowanyIDokumentLTZWartosciaPoOdpisieMiesiaca) {
    const Zapis& p = GetParam();
    // June, the liquidation month, is the next to compute.
    policzonyMiesiac(5);
    korektaOdpisu(p.korekta);
    L& o = otworz(z(Koparka, {{"UMORZENIE", p.umorzenie}}));
    wypelnijPoprawnie();
    pole(S::Sprzedaz).UstawDana(p.sprzedaz);
    // Number and date are read before the click, because a successful save closes the window.
    const std::string cNumer = numer().pobierzDana();
    const Value dDokument = data(S::Data).PobierzDana();

    kliknij(*o.Przycisk[velmor::OknoEdycji::PrzyciskZapisz]);
    testy::przetworzZdarzenia();

    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_FALSE(o.otwarte());

    trisko::Select(kartoteka);
    trisko::dbGoto(rekord);
    EXPECT_FALSE(trisko::ObszarTrzyma(rekord));
    EXPECT_EQ(trisko::FieldGet("DATA_LIK"), Value(Dzis));
    EXPECT_EQ(tekstPola("PODSTAWA"), "Sprzedaż");
    EXPECT_EQ(trisko::FieldGet("SPRZEDAZ"), Value(p.sprzedaz));
    // The asset's values are the monthly run's to change.
    EXPECT_EQ(trisko::FieldGet("UMORZENIE").liczba(), p.umorzenie);
    // Still the opening figure: the reduced value goes to the document and not back to the asset.
    EXPECT_EQ(trisko::FieldGet("WART_INWEN").liczba(), 5000.0);

    trisko::OtworzZbior("DOKUMENT");
    // Exactly one document is added by the save. With a correction, the "PK" written by
    // korektaOdpisu is already there as record 1.
    ASSERT_EQ(trisko::LastRec(), p.korekta ? 2 : 1);
    // The new document is the last record, after the "PK" if there is one.
    trisko::dbGoto(trisko::LastRec());
    EXPECT_EQ(tekstPola("DOKUMENT"), "LT");
    EXPECT_EQ(tekstPola("NUMER_DOK"), runtime::RTrim(cNumer));
    EXPECT_EQ(trisko::FieldGet("NUMER_DOKS"), Value(true));
    EXPECT_EQ(trisko::FieldGet("DATA_DOK"), dDokument);
    EXPECT_EQ(trisko::FieldGet("DATA_LIK"), Value(Dzis));
    EXPECT_EQ(tekstPola("PODSTAWA"), "Sprzedaż");
    EXPECT_EQ(trisko::FieldGet("SPRZEDAZ"), Value(p.sprzedaz));
    EXPECT_DOUBLE_EQ(trisko::FieldGet("WARTOSC").liczba(), p.wartosc);
    EXPECT_DOUBLE_EQ(trisko::FieldGet("WART_INWEN").liczba(), p.wartInwen);
    EXPECT_DOUBLE_EQ(trisko::FieldGet("UMORZENIE").liczba(), p.umorzenieDokumentu);
    EXPECT_DOUBLE_EQ(trisko::FieldGet("WART_POCZ").liczba(), 5000.0);
    // The document carries its own copy of the asset's description. Dates are compared as year,
    // month and day run together, so 10 May 2024 reads 20240510.
    for (const auto& [pole, wartosc] : {std::pair<const char*, const char*>{"NR_INWEN", "ST/001"},
                                        {"GR_RODZ", "491"},
                                        {"NAZWA", "Koparka gąsienicowa"},
                                        {"NUMER_ZAK", "FV 12/2024"},
                                        {"DATA_ZAK", "20240510"},
                                        {"DATA_PRZ", "20240514"}})
        EXPECT_EQ(tekstPola(pole), wartosc) << pole;
    EXPECT_FALSE(trisko::ObszarTrzyma(trisko::LastRec()));
    trisko::ZamknijZbior();
}

// In the first two cases 5 000.00 less 4 000.00 leaves 1 000.00, and June's 100.00 brings it to
// 900.00; marking a sale changes the flag but none of the amounts. In the third, June's 100.00 is
// cut to the 50.00 left and the correction comes on top: 4 950.00 + 50.00 + 80.00 = 5 080.00.
INSTANTIATE_TEST_SUITE_P(Likwidacja, LikwidacjaZapis,
                         ::testing::Values(Zapis{"Likwidacja", 4000.0, 0, false, 900.0, 900.0, 4100.0},
                                           Zapis{"Sprzedaz", 4000.0, 0, true, 900.0, 900.0, 4100.0},
                                           // 50.00 left, the whole of it and 80.00 more written off in the month.
                                           Zapis{"OdpisPonadWartosc", 4950.0, 80.0, false, -80.0, 0.0, 5080.0}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(LikwidacjaOkno, OdmowaRegulyNicNieZapisujeIOknoZostaje) {
    // With June already computed, a liquidation on 20 June breaks the month rule. The other fields
    // are valid, so this rule alone stops the save.
    policzonyMiesiac(6);
    L& o = otworz();
    wypelnijPoprawnie();
    kliknij(*o.Przycisk[velmor::OknoEdycji::PrzyciskZapisz]);
    testy::przetworzZdarzenia();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).size(), 1u);
    EXPECT_TRUE(o.otwarte());
    trisko::Select(kartoteka);
    trisko::dbGoto(rekord);
    EXPECT_TRUE(trisko::FieldGet("DATA_LIK").data().pusta());
    // Neither side may be half written: the asset has no liquidation date and the document table
    // is still empty.
    trisko::OtworzZbior("DOKUMENT");
    EXPECT_EQ(trisko::LastRec(), 0);
    trisko::ZamknijZbior();
}

// --- the posting ---

class LikwidacjaKsiegowanie : public LikwidacjaOkno {
protected:
    // May computed: the write-off of June, the liquidation month, is the last one still to come.
    void SetUp() override {
        // The base has to prepare the environment first, as the month marker is written to a
        // table.
        LikwidacjaOkno::SetUp();
        policzonyMiesiac(5);
    }
    // A stored "LT" document, current in its own work area.
    int dokument(const testy::PolaRekordu& pola) {
        // The area is left selected, with the new document current, because Ksieguj called without
        // a window posts from the current record. Call this last, after the asset has been added.
        const int obszar = trisko::OtworzZbior("DOKUMENT");
        // Fields in pola win over these defaults. The number carries blanks on both sides so that
        // the tests can see it trimmed in the entry.
        dopisz(z({{"DOKUMENT", "LT"}, {"NUMER_DOK", "  7/LT/2025 "}, {"DATA_DOK", Data::z(12, 6, 2025)},
                  {"NR_INWEN", "ST/001"}, {"WART_INWEN", 900.0}, {"UMORZENIE", 4100.0}},
                 pola));
        return obszar;
    }
    // Call it after a posting that should have opened an editor: it expects exactly one and
    // returns a reference to it.
    static const EdycjaWpisu& jedyny() {
        static EdycjaWpisu* e = nullptr;
        const auto wszystkie = edytory();
        EXPECT_EQ(wszystkie.size(), 1u);
        e = wszystkie.empty() ? nullptr : wszystkie.back();
        return *e;
    }
};

TEST_F(LikwidacjaKsiegowanie, RyczaltOdmawiaZanimCokolwiekPrzeczyta) {
    runtime::pub().Ryczalt = true;
    L& o = otworz();
    // A work area without a table: nothing is read.
    trisko::Select(kartoteka);
    trisko::dbGoto(1);
    // Opening a table and closing it again leaves its work area selected but empty. Any attempt to
    // read a field or move the pointer before the refusal would have no table to work on.
    const int pusty = trisko::OtworzZbior("AMORTYZ");
    trisko::ZamknijZbior();
    ASSERT_FALSE(trisko::Used());
    EXPECT_FALSE(L::Ksieguj(false));
    EXPECT_EQ(trisko::Select(), pusty);
    // The refusal comes just as early with a window given, and the empty area stays selected. The
    // call adds the second of the two messages compared below.
    EXPECT_FALSE(L::Ksieguj(true, &o));
    EXPECT_EQ(trisko::Select(), pusty);
    const char* kRyczalt =
        "Nie można zaksięgować niezamortyzowanej wartości ŚT rozliczając się według ewidencji przychodów";
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), (Teksty{kRyczalt, kRyczalt}));
    EXPECT_TRUE(edytory().empty());
}

class LikwidacjaWpis : public LikwidacjaKsiegowanie, public ::testing::WithParamInterface<bool> {};

TEST_P(LikwidacjaWpis, ZDokumentuListyWypelniaEdytor) {
    const bool dowod = GetParam();
    dopiszDo("SRODKI", Koparka);
    const int obszar = dokument({});
    trisko::dbGoto(1);

    EXPECT_TRUE(L::Ksieguj(dowod));

    // The caller's list must find its area and record unchanged after the posting.
    EXPECT_EQ(trisko::Select(), obszar);
    EXPECT_EQ(trisko::RecNo(), 1);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    const EdycjaWpisu& ed = jedyny();
    EXPECT_EQ(testy::widzet(ed)->windowTitle(), "Księgowanie Niezamortyzowanej Wartości Środka Trwałego");
    EXPECT_EQ(ed.oNiePodlegaRozliczeniu->PobierzDana(), Value(true));
    EXPECT_EQ(tekst(ed.oKontrahent->PobierzDana()), "FIRMA SP. J.");
    EXPECT_EQ(tekst(ed.oOpis->PobierzDana()), "Niezamortyzowana wartość ŚT");
    EXPECT_EQ(ed.oRejestr->PobierzDana(), Value(1));
    EXPECT_FALSE(ed.oRejestr->isEnabled());
    EXPECT_EQ(ed.oData->PobierzDana(), Value(Data::z(12, 6, 2025)));
    EXPECT_EQ(ed.oMiesiac->PobierzDana(), Value(6));
    EXPECT_EQ(ed.oDzien->PobierzDana(), Value(12));
    // The stored number had blanks around it; they are gone from the entry.
    EXPECT_EQ(tekst(ed.oNumerDokumentu->PobierzDana()), "Dokument LT 7/LT/2025");
    EXPECT_EQ(ed.oDowodWewnetrzny->PobierzDana(), Value(dowod));
    for (const auto& wiersz : ed.aWierszeVat) EXPECT_EQ(wiersz.oNetto->PobierzDana(), Value(0));
    // The stored value is posted as it is. The document already includes the write-off of its
    // month, so the asset's 100.00 is not taken off a second time.
    EXPECT_EQ(ed.oKwota->PobierzDana(), Value(900.0));
    EXPECT_TRUE(ed.oOpis->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Likwidacja, LikwidacjaWpis, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ZDowodem" : "BezDowodu"; });

struct Wartosc {
    const char* nazwa;
    testy::PolaRekordu srodek;  // none: the asset is not in SRODKI
    testy::PolaRekordu dokument;
    double kwota;  // 0: the zero-value refusal
};

void PrintTo(const Wartosc& w, std::ostream* os) { *os << w.nazwa; }

class LikwidacjaWartosc : public LikwidacjaKsiegowanie, public ::testing::WithParamInterface<Wartosc> {};

TEST_P(LikwidacjaWartosc, NiezamortyzowanaWartoscDokumentu) {
    const Wartosc& p = GetParam();
    // A decoy whose number begins with ST/001 and whose fields meet the car rule. If the search
    // accepted a partial match, the case BrakSrodka would take this car for its asset and miss the
    // 900.00 expected.
    dopiszDo("SRODKI", {{"NR_INWEN", "ST/0011"}, {"SAMOCHOD", true}, {"MIES_OAS", 1.0}, {"MIES_OA", 9.0}});
    if (!p.srodek.empty()) dopiszDo("SRODKI", z(Koparka, p.srodek));
    const int obszar = dokument(p.dokument);

    // A zero value is refused with a message, yet the result is still true, unlike the refusal
    // under Ryczalt, which returns false.
    EXPECT_TRUE(L::Ksieguj(false));

    EXPECT_EQ(trisko::Select(), obszar);
    if (p.kwota == 0) {
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
                  Teksty{"Nie można zaksięgować niezamortyzowanej wartości ŚT, gdyż wartość ta jest równa zeru."});
        EXPECT_TRUE(edytory().empty());
    } else {
        EXPECT_TRUE(komunikaty.wszystkie().empty());
        EXPECT_EQ(jedyny().oKwota->PobierzDana(), Value(p.kwota));
    }
}

// A car with 80.00 of its monthly 100.00 in MIES_OAS. The difference between the two fields brings
// in the car rule, which works from WARTOSC; when both are 100.00, the document's value is posted
// unchanged.
const testy::PolaRekordu kSamochod = {{"SAMOCHOD", true}, {"MIES_OAS", 80.0}, {"MIES_OA", 100.0}, {"WARTOSC", 4000.0}};

// The car rule posts WARTOSC less its written-off share, and that share is UMORZENIE divided by
// the sum of WART_INWEN and UMORZENIE of the document: 4 100 / (900 + 4 100) takes 3 280.00 off 4
// 000.00 and leaves 720.00. An asset marked as sold skips the rule. With both document fields at
// zero the sum is zero as well, and the result has to be the refusal, not a division. The amount
// is rounded to a grosz before it is compared with zero.
INSTANTIATE_TEST_SUITE_P(
    Likwidacja, LikwidacjaWartosc,
    ::testing::Values(
        Wartosc{"ZwyklySrodek", {{"WARTOSC", 4000.0}}, {}, 900.0},
        // 4 000.00 less 4 000.00 x 4 100 / 5 000.
        Wartosc{"SamochodCzesciowoWKosztach", kSamochod, {}, 720.0},
        Wartosc{"SamochodCalyWKosztach", z(kSamochod, {{"MIES_OAS", 100.0}}), {}, 900.0},
        Wartosc{"SamochodSprzedany", z(kSamochod, {{"SPRZEDAZ", true}}), {}, 900.0},
        Wartosc{"SamochodBezWartosciIUmorzenia", kSamochod, {{"WART_INWEN", 0.0}, {"UMORZENIE", 0.0}}, 0},
        Wartosc{"SrodekZamortyzowany", {}, {{"WART_INWEN", 0.0}}, 0},
        // Not found: no car rule; a number that only begins like another asset's is not that asset.
        Wartosc{"BrakSrodka", {}, {}, 900.0},
        // 0.01 less 0.01 x 0.03 / 0.05 = 0.004: below half a grosz, nothing to post.
        Wartosc{"PonizejGrosza", z(kSamochod, {{"WARTOSC", 0.01}}), {{"WART_INWEN", 0.02}, {"UMORZENIE", 0.03}}, 0},
        // 0.01 less 0.01 x 0.01 / 0.04 = 0.0075: one grosz.
        Wartosc{"PolGroszaIWiecej", z(kSamochod, {{"WARTOSC", 0.01}}), {{"WART_INWEN", 0.03}, {"UMORZENIE", 0.01}}, 0.01}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(LikwidacjaKsiegowanie, ZOknaZTegoCoPokazujeINumeremJakWpisany) {
    L& o = otworz();
    numer().czyDowolny(true);
    // A number of the user's own form, with blanks around it: the entry keeps the form and drops
    // the blanks.
    numer().ustawDana("  ZL/15  ");
    data(S::Data).UstawDana(Data::z(3, 6, 2025));
    naSrodkuOkna();
    // A second open area, so that the check after the posting can tell whether kartoteka was
    // selected again. It also serves to count the month markers at the end.
    const int inny = trisko::OtworzZbior("AMORTYZ");
    trisko::Select(kartoteka);

    EXPECT_TRUE(L::Ksieguj(true, &o));

    EXPECT_EQ(trisko::Select(), kartoteka);
    const EdycjaWpisu& ed = jedyny();
    // 1 000.00 shown less the June write-off of 100.00.
    EXPECT_EQ(ed.oKwota->PobierzDana(), Value(900.0));
    EXPECT_EQ(tekst(ed.oNumerDokumentu->PobierzDana()), "Dokument LT ZL/15");
    EXPECT_EQ(ed.oData->PobierzDana(), Value(Data::z(3, 6, 2025)));
    EXPECT_EQ(ed.oDzien->PobierzDana(), Value(3));
    EXPECT_EQ(ed.oDowodWewnetrzny->PobierzDana(), Value(true));
    // Nothing written.
    EXPECT_TRUE(trisko::FieldGet("DATA_LIK").data().pusta());
    trisko::Select(inny);
    // May's marker only.
    EXPECT_EQ(trisko::LastRec(), 1);
    trisko::ZamknijZbior();
}

TEST_F(LikwidacjaKsiegowanie, ZOknaBezDatyDokumentuDzienKsiegowaniaZostajeUzytkownikowi) {
    L& o = otworz();
    // An empty date does not stop the posting, unlike a date of another year, which is refused in
    // a later test. The editor opens with the date empty and open to editing.
    data(S::Data).UstawDana(Data());
    naSrodkuOkna();
    EXPECT_TRUE(L::Ksieguj(false, &o));
    const EdycjaWpisu& ed = jedyny();
    EXPECT_EQ(ed.oData->PobierzDana(), Value(Data()));
    EXPECT_EQ(ed.oKwota->PobierzDana(), Value(900.0));
    EXPECT_TRUE(ed.oData->isEnabled());
}

struct ZOkna {
    const char* nazwa;
    testy::PolaRekordu srodek;
    double korekta;  // of the month's write-off
    bool sprzedaz;   // the window's box
    double kwota;   // 0: the zero-value refusal
};

void PrintTo(const ZOkna& w, std::ostream* os) { *os << w.nazwa; }

class LikwidacjaZOkna : public LikwidacjaKsiegowanie, public ::testing::WithParamInterface<ZOkna> {};

TEST_P(LikwidacjaZOkna, WartoscZOkna) {
    const ZOkna& p = GetParam();
    korektaOdpisu(p.korekta);
    L& o = otworz(z(Koparka, p.srodek));
    // Set after opening, so that the box can differ from the flag stored with the asset; the first
    // case depends on that.
    pole(S::Sprzedaz).UstawDana(p.sprzedaz);
    naSrodkuOkna();
    EXPECT_TRUE(L::Ksieguj(false, &o));
    if (p.kwota == 0) {
        // Counting is enough, as the wording of the zero-value refusal is checked in
        // LikwidacjaWartosc.
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).size(), 1u);
        EXPECT_TRUE(edytory().empty());
    } else {
        EXPECT_EQ(jedyny().oKwota->PobierzDana(), Value(p.kwota));
    }
}

// The month's own write-off is limited to what is left, but a correction on top of it is not. With
// 50.00 left, June's 100.00 becomes 50.00: alone it brings the value to 0 and the posting is
// refused, while with 80.00 more it comes to 130.00 and the entry is made for -80.00.
INSTANTIATE_TEST_SUITE_P(
    Likwidacja, LikwidacjaZOkna,
    ::testing::Values(
        // 4 000.00 less 4 000.00 x 4 100 / 5 000: the box, not the asset's stored flag, decides.
        ZOkna{"SamochodNiesprzedawany", z(kSamochod, {{"SPRZEDAZ", true}}), 0, false, 720.0},
        ZOkna{"SamochodSprzedawany", kSamochod, 0, true, 900.0},
        // 50.00 shown less 130.00: not raised to 0.
        ZOkna{"OdpisPonadWartosc", {{"UMORZENIE", 4950.0}}, 80.0, false, -80.0},
        ZOkna{"OdpisRownyWartosci", {{"UMORZENIE", 4950.0}}, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(LikwidacjaKsiegowanie, PrzyciskKsiegujPokazujeMenuZDwiemaPozycjami) {
    L& o = otworz();
    struct Wybor {
        Qt::Key klawisz;
        bool dowod;
    };
    // The keys are the letters marked with & in the two menu entries, so a change of those marks
    // breaks the choice as well as the text comparison.
    for (const Wybor& w : {Wybor{Qt::Key_B, false}, Wybor{Qt::Key_Z, true}}) {
        SCOPED_TRACE(w.dowod);
        QStringList pozycje;
        // Set up before the click, since it has to act while the menu is on the screen. The
        // entries are collected before the key is sent, because the choice closes the menu.
        testy::GdyPokazane wybierz(testy::GdyPokazane::klasa("QMenu"), [&](QWidget& m) {
            for (const QAction* a : m.actions()) pozycje << a->text();
            QTest::keyClick(&m, w.klawisz);
        });
        // The register still stands on record 1 here, as naSrodkuOkna is not called. The right
        // amount shows that the button itself moved to the window's asset.
        kliknij(*o.Przycisk[5]);
        testy::przetworzZdarzenia();
        EXPECT_TRUE(wybierz.wykonane());
        EXPECT_EQ(pozycje, (QStringList{"Księguj &bez DW", "Księguj &z DW"}));
        const auto e = edytory();
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0]->oDowodWewnetrzny->PobierzDana(), Value(w.dowod));
        EXPECT_EQ(e[0]->oKwota->PobierzDana(), Value(900.0));
        // The editor has to go before the next round, which again expects exactly one.
        e[0]->destroy();
        testy::przetworzZdarzenia();
    }
    EXPECT_TRUE(o.otwarte());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    // The register's pointer went back where it was.
    trisko::Select(kartoteka);
    EXPECT_EQ(trisko::RecNo(), 1);
}

TEST_F(LikwidacjaKsiegowanie, ZOknaDoKsiegiRokuNazwaSkroconaFirmyWKolumnie13) {
    // As an array, the company holds its short name first and the full one second. The ledger
    // entry is expected to take the first as the contractor, while the other tests give a plain
    // text.
    runtime::pub().FIRMA =
        Value(runtime::Tablica{"KOWALSKI I SYN", "Przedsiębiorstwo Handlowo-Usługowe „Kowalski i Syn” Sp. z o.o."});
    L& o = otworz();
    // Date and number are taken from the window, so the expected ledger row follows whatever the
    // window proposed.
    const std::string cData = data(S::Data).PobierzDana().data().dbf();
    const std::string cNumer = runtime::AllTrim(numer().pobierzDana());
    testy::GdyPokazane wybierz(testy::GdyPokazane::klasa("QMenu"), [](QWidget& m) { QTest::keyClick(&m, Qt::Key_B); });
    kliknij(*o.Przycisk[5]);
    testy::przetworzZdarzenia();
    ASSERT_TRUE(wybierz.wykonane());
    ASSERT_EQ(edytory().size(), 1u);
    kliknij(*edytory()[0]->oZapisz);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(edytory().empty());
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    // A list with one element also proves that a single row was written. The columns below are
    // compared in the same way.
    EXPECT_EQ(kolumnaZ("KSIEGA", "DATA"), Teksty{cData});
    EXPECT_EQ(kolumnaZ("KSIEGA", "NUMER_DOK"), Teksty{"Dokument LT " + cNumer});
    EXPECT_EQ(kolumnaZ("KSIEGA", "KONTRAHENT"), Teksty{"KOWALSKI I SYN"});
    EXPECT_EQ(kolumnaZ("KSIEGA", "KOLUMNA"), Teksty{"13"});
    EXPECT_EQ(kolumnaZ("KSIEGA", "KWOTA"), Teksty{"900"});
    EXPECT_EQ(kolumnaZ("KSIEGA", "DW"), Teksty{"F"});
    // The window stays open and the asset as it was.
    EXPECT_TRUE(o.otwarte());
    naSrodkuOkna();
    EXPECT_TRUE(trisko::FieldGet("DATA_LIK").data().pusta());
}

TEST_F(LikwidacjaKsiegowanie, ZOknaDataInnegoRokuOdmowionaBezEdytora) {
    L& o = otworz();
    // The year is typed into the third part of the date field, as a user would do it. The
    // assertion after it makes sure that the typed year really reached the field's value.
    testy::wpisz(data(S::Data).Pole(3), "2024");
    ASSERT_EQ(data(S::Data).PobierzDana().data().rok(), 2024);
    const std::string cData = runtime::DToC(data(S::Data).PobierzDana().data());
    testy::GdyPokazane wybierz(testy::GdyPokazane::klasa("QMenu"), [](QWidget& m) { QTest::keyClick(&m, Qt::Key_Z); });
    kliknij(*o.Przycisk[5]);
    testy::przetworzZdarzenia();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Teksty{"Dokument LT z dnia " + cData + " można zaksięgować jedynie w 2024 roku"});
    EXPECT_TRUE(edytory().empty());
    // The ledger must stay empty too: the refusal comes before any entry is made.
    EXPECT_TRUE(kolumnaZ("KSIEGA", "DATA").empty());
}

TEST_F(LikwidacjaKsiegowanie, MenuBezWyboruNicNieOtwiera) {
    L& o = otworz();
    testy::GdyPokazane zamknij(testy::GdyPokazane::klasa("QMenu"),
                               [](QWidget& m) { QTest::keyClick(&m, Qt::Key_Escape); });
    // The menu is called directly, without the button. The handler is checked straight after the
    // call, with no events processed in between, so the menu must have been shown and closed
    // before KsiegujMenu returned.
    L::KsiegujMenu(*o.Przycisk[5], &o);
    EXPECT_TRUE(zamknij.wykonane());
    EXPECT_TRUE(edytory().empty());
}

}  // namespace
