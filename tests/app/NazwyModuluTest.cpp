// Every name the module publishes, created by the host by name with real arguments: the module's library
// loaded from beside the program, a parent control, a parent window and the register's browse handed over
// as object values, and each object built on them. A view that gives up comes back without a window.
#include <cxxabi.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/Aplikacja.h"
#include "app/OknoGlowne.h"
#include "app/PunktWejscia.h"
#include "suite/bexlin/NumerDokumentuSrodkaTrwalego.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/GOkno.h"
#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/OknoEdycji.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/RdzenOkna.h"
#include "suite/velmor/uslugi/Modul.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"

namespace {

using runtime::Data;
using runtime::Tablica;
using runtime::Value;
using testy::RodzajKomunikatu;
using Teksty = std::vector<std::string>;

// Selects the branch of the NazwaModulu test, and with it the arguments a name is created with and
// what is checked on the result.
enum class Rodzaj {
    Usluga,        // made without arguments
    Dialog,        // made without arguments, opens its dialog
    Funkcja,       // called, not made
    Pole,          // parent control, position, size
    PoleNumeru,    // parent control, position, document symbol
    Podstawa,      // the base document window, never made by itself
    OknoEdycji,    // title, work area, record, browse (and the symbol)
    WidokBazowy,   // parent window, size, title, room, number
    Widok,         // parent window
};

// One row of the table below. The defaults let a row that needs no symbol, record or drop-down
// give just its name and kind.
struct Nazwa {
    const char* nazwa;
    Rodzaj rodzaj;
    // The document symbol handed over (none: left out), and the one the window then shows.
    const char* symbol = nullptr;
    // Null skips the check of the shown symbol, as for EdycjaSrodkaTrwalego and
    // PodgladSrodkaTrwalego.
    const char* pokazany = nullptr;
    // Passed to an edit window as its third argument and compared with its Rekord afterwards; the
    // two ZakupSrodkaTrwalego rows pass 0.
    int rekord = 1;
    // A drop-down field reaches this far below its closed box.
    double lista = 0;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it in failure messages in
// place of a byte dump. A null symbol is left out, since building a string from a null pointer is
// undefined.
void PrintTo(const Nazwa& n, std::ostream* os) { *os << n.nazwa << (n.symbol ? std::string(" ") + n.symbol : ""); }

// There are 33 rows but 32 different names, because ZakupSrodkaTrwalego stands twice: with the
// symbol "BO" and without one. A name added to the module needs a row here and a new count in the
// publication test.
const Nazwa kNazwy[] = {
    {"SrodkiTrwale", Rodzaj::Usluga},
    {"FunkcjeAmortyzacji", Rodzaj::Usluga},
    {"Kst", Rodzaj::Usluga},
    {"NumeracjaDokumentowSrodkowTrwalych", Rodzaj::Usluga},
    {"KsiegowanieSrodkowTrwalych", Rodzaj::Usluga},
    {"NaliczanieAmortyzacji", Rodzaj::Dialog},
    {"WycofywanieAmortyzacji", Rodzaj::Dialog},
    {"BILANSOTWARCIASRODKOWTRWALYCH", Rodzaj::Funkcja},
    {"PoleDanychSrodkaTrwalego", Rodzaj::Pole},
    {"PoleKst", Rodzaj::Pole},
    {"PoleWartosciSrodkaTrwalego", Rodzaj::Pole},
    {"PoleTypuAmortyzacji", Rodzaj::Pole, nullptr, nullptr, 1, 160},
    {"PoleSezonowosci", Rodzaj::Pole},
    {"PoleWDniuPrzekazania", Rodzaj::Pole},
    {"PoleSamochoduOsobowego20kEur", Rodzaj::Pole},
    {"PoleKup", Rodzaj::Pole},
    {"PoleNumeruDokumentuSrodkaTrwalego", Rodzaj::PoleNumeru, "MT"},
    {"NowyDokumentSrodkowTrwalych", Rodzaj::Podstawa},
    {"ZakupSrodkaTrwalego", Rodzaj::OknoEdycji, "BO", "BO", 0},
    {"ZakupSrodkaTrwalego", Rodzaj::OknoEdycji, nullptr, "OT", 0},
    {"KorektaWartosciSrodkaTrwalego", Rodzaj::OknoEdycji, nullptr, "PK"},
    {"LikwidacjaSrodkaTrwalego", Rodzaj::OknoEdycji, nullptr, "LT"},
    {"ModernizacjaSrodkaTrwalego", Rodzaj::OknoEdycji, nullptr, "MT"},
    {"PrzekazanieSrodkaTrwalego", Rodzaj::OknoEdycji, nullptr, "PT"},
    {"EdycjaSrodkaTrwalego", Rodzaj::OknoEdycji},
    {"PodgladSrodkaTrwalego", Rodzaj::OknoEdycji},
    {"PlanEwidencjiST", Rodzaj::WidokBazowy},
    {"PlanEwidencjiSrodkowTrwalych", Rodzaj::Widok},
    {"PlanDokumentowSrodkowTrwalych", Rodzaj::Widok},
    {"PlanHistoriiSrodkaTrwalego", Rodzaj::Widok},
    {"PlanPlanAmortyzacji", Rodzaj::Widok},
    {"PlanTabelaAmortyzacyjna", Rodzaj::Widok},
    {"PlanWydrukuAmortyzacji", Rodzaj::Widok},
};

// The class an object was made of, as its source names it.
std::string klasa(const auto& obiekt) {
    int stan = 0;
    // For a polymorphic object typeid gives the dynamic type, so a reference to a base class still
    // yields the class that was really made. Passed a null buffer, __cxa_demangle allocates the
    // result with malloc, which is why it is released with free and not delete.
    char* nazwa = abi::__cxa_demangle(typeid(obiekt).name(), nullptr, nullptr, &stan);
    // If demangling fails, the raw type name is returned. A demangled name includes its namespace,
    // so comparing it with a bare published name succeeds just for a class in the global
    // namespace.
    std::string wynik = stan == 0 ? nazwa : typeid(obiekt).name();
    std::free(nazwa);
    return wynik;
}

template <class T>
Value odwolanie(T& obiekt) {
    // The shared pointer owns the wrapper, while the control it refers to stays with its own
    // window and has to outlive the value. T comes from the static type of the argument, and each
    // T makes a different wrapper class.
    return Value(std::make_shared<runtime::Odwolanie<T>>(obiekt));
}

// The amounts agree with each other: 20% of 50000 is 10000 a year, and a twelfth of that is
// 833.33, the value in MIES_OA. The number ST/001 also stands in the DOKUMENT rows added by SetUp
// and is what the opening-balance test looks for in the next year.
const testy::PolaRekordu Koparka = {{"NR_INWEN", "ST/001"},
                                    {"GR_RODZ", "491"},
                                    {"NAZWA", "Koparka gąsienicowa"},
                                    {"NUMER_ZAK", "FV 12/2025"},
                                    {"NUMER_DOK", "0001/01/2025"},
                                    {"DATA_ZAK", Data::z(10, 1, 2025)},
                                    {"DATA_PRZ", Data::z(14, 1, 2025)},
                                    {"WART_POCZ", 50000.0},
                                    {"WART_INWEN", 50000.0},
                                    {"UMORZENIE", 0.0},
                                    {"AMORTYZ", 1},
                                    {"ST_AMORT", 20.0},
                                    {"WSKAZNIK", 1.0},
                                    {"MIES_OA", 833.33},
                                    {"MIES_NAMOR", "202502"}};

// The section "Środki trwałe" held as another process holds it: a lock of its own on the section's file.
class SekcjaInnegoProcesu {
public:
    SekcjaInnegoProcesu() {
        // The path must be the very file the section itself locks, otherwise the two locks would
        // not meet and no view would be refused.
        const auto plik = runtime::pub().KatalogKorzenia / "sekcja-c59a726f646b692074727761c58265.lck";
        // O_CREAT covers a section that nobody has entered yet, whose file may not exist.
        fd_ = ::open(plik.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        // An flock lock belongs to the open file description, so this separate open conflicts with
        // the program's own even inside one process. LOCK_NB makes a lock that is already taken
        // fail at once instead of hanging the test. A failed open leaves trzymana_ false without
        // calling flock.
        trzymana_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~SekcjaInnegoProcesu() {
        // Closing the sole descriptor releases the lock, so the section is free again when the
        // object leaves its scope.
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time and drop the lock while the first
    // object still counts on it.
    SekcjaInnegoProcesu(const SekcjaInnegoProcesu&) = delete;
    SekcjaInnegoProcesu& operator=(const SekcjaInnegoProcesu&) = delete;
    bool trzymana() const { return trzymana_; }

private:
    int fd_ = -1;
    bool trzymana_ = false;
};

class NazwyModulu : public testy::SrodowiskoTabel {
protected:
    void SetUp() override {
        // This fixture does not derive from TestGui, so it brings up the test application itself,
        // before the host makes its first widget.
        testy::aplikacjaTestowa();
        SrodowiskoTabel::SetUp();
        // Taken before the host starts, so the publication test can subtract names that were
        // registered without it.
        przed = runtime::rejestr().nazwy();
        Ustawienia u;
        u.katalogKorzenia = korzen.sciezka();
        u.demo = u.katalogKorzenia;
        u.katalogRoboczy = korzen / "robocze";
        u.katalogWydrukow = korzen / "wydruki";
        u.rok = RokBiezacy;
        u.miesiac = 3;
        u.firma = "Firma demonstracyjna";
        u.wersjaSieciowa = true;
        host.emplace(u);
        // A fatal failure here skips the rest of SetUp and the test body, but TearDown still runs.
        // That is why TearDown checks the host and the parent window before using them.
        ASSERT_TRUE(host->uruchom(ST_KATALOG_PROGRAMU));
        dopiszDo("SRODKI", Koparka);
        dopiszDo("DOKUMENT", {{"DOKUMENT", "OT"},
                              {"NUMER_DOK", "0001/01/2025"},
                              {"NUMER_DOKS", true},
                              {"NR_INWEN", "ST/001"},
                              {"DATA_DOK", Data::z(14, 1, 2025)},
                              {"WART_POCZ", 50000.0},
                              {"WART_INWEN", 50000.0}});
        // Five "MT" of March: the next one of the month is the sixth.
        for (int n = 1; n <= 5; ++n)
            dopiszDo("DOKUMENT", {{"DOKUMENT", "MT"},
                                  {"NUMER_DOK", bexlin::NumerDokumentuSrodkaTrwalego::zrob(RokBiezacy, 3, n, "")},
                                  {"NUMER_DOKS", true},
                                  {"NR_INWEN", "ST/001"},
                                  {"DATA_DOK", Data::z(2, 3, 2025)}});
    }
    void TearDown() override {
        // Goes from the dependent to what it depends on: first the objects the test made, then the
        // register that served as their parent or browse, then the window holding the fields. The
        // host is ended after the windows, and the table environment comes last.
        obiekty.clear();
        kartoteka_.reset();
        if (rodzic_) rodzic_->destroy();
        // Lets events queued by the closing run while the window object still exists.
        testy::przetworzZdarzenia();
        rodzic_.reset();
        if (host) host->zakoncz();
        host.reset();
        testy::przetworzZdarzenia();
        SrodowiskoTabel::TearDown();
    }

    // The asset register opened by name: the parent window of the views, the browse of the edit windows.
    velmor::Plan& kartoteka() {
        // Opened on first use, so a test that needs no register has no extra window. The opening
        // itself changes the window count, therefore a test must call this before it reads
        // IloscOkien.
        if (!kartoteka_) {
            kartoteka_ =
                std::dynamic_pointer_cast<velmor::Plan>(runtime::rejestr().utworz("PlanEwidencjiSrodkowTrwalych"));
            EXPECT_TRUE(kartoteka_ && kartoteka_->Przegladarka);
            testy::przetworzZdarzenia();
        }
        return *kartoteka_;
    }
    // A window of the host's own whose drawing area takes the fields.
    velmor::Kontrolka& obszarRodzica() {
        // Also made on first use, and created but not shown: the fields need an existing drawing
        // area, not a visible one.
        if (!rodzic_) {
            rodzic_ = std::make_unique<velmor::OknoModalne>(velmor::Rozmiar(700, 400), "Pola");
            rodzic_->create();
        }
        return rodzic_->drawingArea();
    }
    // Every object made is kept until TearDown, so its window does not vanish when the local
    // pointer in a switch branch goes out of scope. When the registry throws, nothing is added to
    // the list.
    std::shared_ptr<runtime::Obiekt> utworz(const char* nazwa, const runtime::Argumenty& argumenty = {}) {
        auto o = runtime::rejestr().utworz(nazwa, argumenty);
        obiekty.push_back(o);
        return o;
    }
    static QWidget* widzet(const velmor::Okno& okno) { return velmor::RdzenOkna::z(okno).widzet; }

    std::optional<Aplikacja> host;
    std::vector<std::string> przed;
    std::vector<std::shared_ptr<runtime::Obiekt>> obiekty;
    testy::SkryptowaneKomunikatyGui komunikaty;

private:
    std::shared_ptr<velmor::Plan> kartoteka_;
    std::unique_ptr<velmor::OknoModalne> rodzic_;
};

// The published names are those in the registry now minus those present before the host started.
// Comparing whole sets catches both a name missing from the module and one missing from the table.
TEST_F(NazwyModulu, BibliotekaPublikujeKazdaNazweZTabeli) {
    std::set<std::string> opublikowane;
    for (const std::string& n : runtime::rejestr().nazwy())
        if (std::find(przed.begin(), przed.end(), n) == przed.end()) opublikowane.insert(n);
    std::set<std::string> oczekiwane;
    for (const Nazwa& n : kNazwy) oczekiwane.insert(n.nazwa);
    EXPECT_EQ(opublikowane, oczekiwane);
    EXPECT_EQ(opublikowane.size(), 32u);
}

class NazwaModulu : public NazwyModulu, public ::testing::WithParamInterface<Nazwa> {};

// Each branch builds the arguments its kind expects and checks the result. After the switch,
// pending events are run and no failure or critical error may have been recorded, whichever branch
// was taken.
TEST_P(NazwaModulu, UtworzonaPoNazwieZArgumentamiHosta) {
    const Nazwa& p = GetParam();
    auto& r = runtime::rejestr();
    switch (p.rodzaj) {
        case Rodzaj::Usluga: {
            // A service takes no arguments; one is passed anyway to show that it does not prevent
            // the creation.
            auto o = utworz(p.nazwa, {Value("nieużywany")});
            EXPECT_EQ(klasa(*o), p.nazwa);
            // This service must also be found under its display title, and as the same object, not
            // a second instance.
            if (std::string(p.nazwa) == "SrodkiTrwale") {
                EXPECT_EQ(velmor::Modul::znajdz("Środki trwałe"), o.get());
            }
            break;
        }
        case Rodzaj::Dialog: {
            // A restore point to withdraw to.
            ASSERT_TRUE(runtime::MakeDir(katalogRoku(RokBiezacy) / "ST-01"));
            // Read before the creation, so the difference of one is the dialog itself.
            const int okna = runtime::GOkno().IloscOkien();
            auto o = utworz(p.nazwa);
            EXPECT_EQ(klasa(*o), p.nazwa);
            EXPECT_EQ(runtime::GOkno().IloscOkien(), okna + 1);
            break;
        }
        case Rodzaj::Funkcja: {
            // December computed and the next year set up: the year can be carried.
            dopiszDo("AMORTYZ", {{"MSC_AMO", 12}});
            // Called for its effect of setting up the year; the path is asked for again below,
            // when the result is read.
            katalogRoku(RokBiezacy + 1);
            // Queued ahead of the call, which runs its messages to the end before it returns.
            komunikaty.odpowiedz(true);
            EXPECT_EQ(r.wywolaj(p.nazwa, {Value(true)}), Value(true));
            EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Powiadomienie),
                      Teksty{"Bilans otwarcia środków trwałych został utworzony."});
            // Reads the table the function wrote for the next year: it must hold the one asset,
            // ST/001. The table is closed again so that no work area stays open for the teardown.
            trisko::OtworzZbior(katalogRoku(RokBiezacy + 1) / "SRODKI");
            EXPECT_EQ(kolumna("NR_INWEN"), Teksty{"ST/001"});
            trisko::ZamknijZbior();
            break;
        }
        case Rodzaj::Pole:
        case Rodzaj::PoleNumeru: {
            velmor::Kontrolka& rodzic = obszarRodzica();
            // The third argument is what differs between the two kinds: a size for a plain field,
            // the document symbol for the number field, which sets its own size of 240 by 20.
            const Value trzeci = p.rodzaj == Rodzaj::Pole ? Value(Tablica{300, 40}) : Value(p.symbol);
            auto o = utworz(p.nazwa, {odwolanie(rodzic), Value(Tablica{10, 20}), trzeci});
            // The registry hands back a wrapper around the control, not the control, so the checks
            // go through get(). The control must also be the newest child of the parent that was
            // passed in.
            auto* ref = dynamic_cast<runtime::Odwolanie<velmor::Kontrolka>*>(o.get());
            ASSERT_NE(ref, nullptr);
            velmor::Kontrolka* pole = ref->get();
            EXPECT_EQ(klasa(*pole), p.nazwa);
            EXPECT_EQ(pole->setParent(), &rodzic);
            EXPECT_EQ(rodzic.childList().back(), pole);
            // For PoleTypuAmortyzacji, lista is 160: asked for at (10, 20) with size 300 by 40, it
            // must stand at (10, -140) with size 300 by 200. The upper edge stays at 60, as -140 +
            // 200 equals 20 + 40, and the drop-down part takes the room below.
            EXPECT_EQ(pole->currentPos(), velmor::Punkt(10, 20 - p.lista));
            if (p.rodzaj == Rodzaj::Pole) {
                EXPECT_EQ(pole->currentSize(), velmor::Rozmiar(300, 40 + p.lista));
            } else {
                // Created, the field numbers within its own symbol's series: after the five "MT" of March.
                EXPECT_EQ(pole->currentSize(), velmor::Rozmiar(240, 20));
                pole->create();
                std::vector<std::string> czesci;
                // The number is spread over several child controls, so the trimmed text values are
                // collected and "6" is searched for among them, whatever its position.
                for (velmor::Kontrolka* k : pole->childList())
                    if (auto* w = dynamic_cast<velmor::KontrolkaWartosci*>(k); w && w->PobierzDana().isTekst())
                        czesci.push_back(runtime::AllTrim(w->PobierzDana().tekst()));
                EXPECT_NE(std::find(czesci.begin(), czesci.end(), "6"), czesci.end());
            }
            break;
        }
        case Rodzaj::Podstawa: {
            // The register is opened before the windows are counted; in the other order its own
            // window would look like one left behind by the refused creation.
            velmor::Plan& k = kartoteka();
            const int okna = runtime::GOkno().IloscOkien();
            EXPECT_THROW(utworz(p.nazwa, {Value("Dokument"), Value(k.WorkSpace), Value(1), odwolanie(*k.Przegladarka)}),
                         runtime::BladWykonania);
            EXPECT_EQ(runtime::GOkno().IloscOkien(), okna);
            break;
        }
        case Rodzaj::OknoEdycji: {
            velmor::Plan& k = kartoteka();
            // Bound as Kontrolka& so that odwolanie deduces the wrapper of the base control class,
            // not of the browse's own type.
            velmor::Kontrolka& przegladarka = *k.Przegladarka;
            const std::string tytul = std::string("Okno ") + p.nazwa;
            runtime::Argumenty a = {Value(tytul), Value(k.WorkSpace), Value(p.rekord), odwolanie(przegladarka)};
            // The symbol is a fifth argument that is left off entirely when the row has none.
            // ZakupSrodkaTrwalego then shows "OT", and with "BO" passed it shows "BO".
            if (p.symbol) a.push_back(Value(p.symbol));
            auto o = utworz(p.nazwa, a);
            auto* okno = dynamic_cast<velmor::OknoEdycji*>(o.get());
            ASSERT_NE(okno, nullptr);
            EXPECT_EQ(klasa(*okno), p.nazwa);
            EXPECT_TRUE(okno->otwarte());
            EXPECT_EQ(okno->title, tytul);
            EXPECT_EQ(okno->WorkSpace, k.WorkSpace);
            EXPECT_EQ(okno->Rekord, p.rekord);
            // The window must hold the very browse that was wrapped, and reach the register
            // through it.
            EXPECT_EQ(okno->Zrodlo, k.Przegladarka);
            EXPECT_EQ(okno->widok(), &k);
            if (p.pokazany) {
                auto* symbol = dynamic_cast<velmor::KontrolkaWartosci*>(okno->Pole[1]);
                ASSERT_NE(symbol, nullptr);
                EXPECT_EQ(symbol->PobierzDana(), Value(p.pokazany));
            }
            // Closed without a question and while the register it came from is still open.
            okno->zamknijBezPytan();
            break;
        }
        case Rodzaj::WidokBazowy: {
            velmor::Plan& k = kartoteka();
            // The arguments are the parent window, the size, the title, the room and the number.
            // The parent is passed as a shared pointer, so the value shares ownership of the
            // register.
            auto o = utworz(p.nazwa, {Value(k.shared_from_this()), Value(Tablica{640, 420}), Value("Widok bazowy"),
                                      Value(30), Value(120)});
            auto* widok = dynamic_cast<velmor::Plan*>(o.get());
            ASSERT_NE(widok, nullptr);
            EXPECT_EQ(klasa(*widok), p.nazwa);
            EXPECT_TRUE(widok->otwarte());
            EXPECT_EQ(widok->title, "Widok bazowy");
            EXPECT_EQ(widok->numer(), 120);
            EXPECT_EQ(widok->drawingAreaCurrentSize(), velmor::Rozmiar(640, 420));
            // Ties the view to the register in Qt's own widget tree, not just in the suite's
            // objects.
            EXPECT_EQ(widzet(*widok)->parentWidget(), widzet(k));
            widok->destroy();
            break;
        }
        case Rodzaj::Widok: {
            velmor::Plan& k = kartoteka();
            auto o = utworz(p.nazwa, {Value(k.shared_from_this())});
            auto* widok = dynamic_cast<velmor::Plan*>(o.get());
            ASSERT_NE(widok, nullptr);
            EXPECT_EQ(klasa(*widok), p.nazwa);
            EXPECT_TRUE(widok->otwarte());
            // Unlike the base view, each of these must also have built a browse of its own.
            EXPECT_NE(widok->Przegladarka, nullptr);
            EXPECT_EQ(widzet(*widok)->parentWidget(), widzet(k));
            widok->destroy();
            break;
        }
    }
    testy::przetworzZdarzenia();
    // The streamed part of a GoogleTest assertion is evaluated on failure alone, so front() is not
    // called on an empty list.
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty())
        << komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).front();
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).empty())
        << komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).front();
}

INSTANTIATE_TEST_SUITE_P(Nazwy, NazwaModulu, ::testing::ValuesIn(kNazwy),
                         [](const ::testing::TestParamInfo<Nazwa>& i) {
                             // The symbol is appended because names within a suite must be unique:
                             // the two ZakupSrodkaTrwalego rows become ZakupSrodkaTrwalegoBO and
                             // ZakupSrodkaTrwalego.
                             return std::string(i.param.nazwa) + (i.param.symbol ? i.param.symbol : "");
                         });

// Arguments of the wrong kind, given from a main-window entry: the error is reported, nothing is made.
struct ZlyArgument {
    // Used twice: as the test's name, so it may hold just letters, digits and underscores, and as
    // the key by which argumenty() picks the arguments.
    const char* opis;
    const char* nazwa;
    const char* komunikat;
};

void PrintTo(const ZlyArgument& z, std::ostream* os) { *os << z.opis; }

class ZleArgumenty : public NazwyModulu, public ::testing::WithParamInterface<ZlyArgument> {
protected:
    // The arguments are built here and not in the table of cases because they refer to windows
    // that exist only while the fixture runs. A description without a branch of its own falls
    // through to the last return, so a new case needs its branch above that.
    runtime::Argumenty argumenty(const std::string& opis) {
        if (opis == "PoleBezRodzica") return {Value(), Value(Tablica{10, 20}), Value(Tablica{100, 20})};
        if (opis == "PozycjaJednaLiczba")
            return {odwolanie(obszarRodzica()), Value(Tablica{10}), Value(Tablica{100, 20})};
        if (opis == "RodzicTekstem") return {Value("Kartoteka")};
        velmor::Plan& k = kartoteka();
        // A window where the browse belongs.
        return {Value("MT - modernizacja"), Value(k.WorkSpace), Value(1), Value(k.shared_from_this())};
    }
};

TEST_P(ZleArgumenty, BladZgloszonyINicNieUtworzone) {
    const ZlyArgument& z = GetParam();
    // The arguments come first and the counts after them, because building the arguments, and the
    // first call of obszarRodzica(), may open a window. Counted earlier, those windows would be
    // blamed on the refused entry.
    const runtime::Argumenty a = argumenty(z.opis);
    const size_t dzieci = obszarRodzica().childList().size();
    const int okna = runtime::GOkno().IloscOkien();
    OknoGlowne& glowne = *host->oknoGlowne();
    // Goes through the main window and not straight to the registry, so the exception has to end
    // as a message to the user instead of reaching the test.
    glowne.otworz({z.nazwa, z.opis, PunktWejscia::Rodzaj::Widok, a});
    testy::przetworzZdarzenia();
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny), Teksty{z.komunikat});
    EXPECT_EQ(glowne.zachowaneObiekty(), 0u);
    EXPECT_EQ(runtime::GOkno().IloscOkien(), okna);
    EXPECT_EQ(obszarRodzica().childList().size(), dzieci);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZleArgumenty,
    ::testing::Values(ZlyArgument{"PoleBezRodzica", "PoleKst", "Pole wymaga kontrolki nadrzędnej"},
                      ZlyArgument{"PozycjaJednaLiczba", "PoleKup", "Oczekiwano tablicy dwóch liczb"},
                      ZlyArgument{"RodzicTekstem", "PlanDokumentowSrodkowTrwalych",
                                  "Niezgodny typ wartości: oczekiwano O, jest C"},
                      ZlyArgument{"OknoZamiastPrzegladarki", "ModernizacjaSrodkaTrwalego",
                                  "Obiekt innej klasy niż oczekiwana"}),
    [](const ::testing::TestParamInfo<ZlyArgument>& i) { return std::string(i.param.opis); });

// The views, each refused its section: the object comes back without a window, after the one message.
class OdmowaSekcji : public NazwyModulu, public ::testing::WithParamInterface<const char*> {};

TEST_P(OdmowaSekcji, WidokWracaBezOkna) {
    // The register is not opened in this test and the parent is passed as an empty value, so the
    // view under test is the one that asks for the section.
    const int okna = runtime::GOkno().IloscOkien();
    SekcjaInnegoProcesu sekcja;
    ASSERT_TRUE(sekcja.trzymana());
    const std::string nazwa = GetParam();
    runtime::Argumenty a = {Value()};
    // The base view also takes a size, a title, a room and a number; the room is left empty here.
    if (nazwa == "PlanEwidencjiST") a = {Value(), Value(Tablica{640, 420}), Value("Widok bazowy"), Value(), Value(120)};
    auto o = utworz(GetParam(), a);
    // A refusal does not give a null pointer: the object exists, but it has neither an open window
    // nor a browse. Code that creates a view by name must therefore ask otwarte() as well.
    ASSERT_NE(o, nullptr);
    auto* widok = dynamic_cast<velmor::Plan*>(o.get());
    ASSERT_NE(widok, nullptr);
    EXPECT_EQ(klasa(*widok), nazwa);
    EXPECT_FALSE(widok->otwarte());
    EXPECT_EQ(widok->Przegladarka, nullptr);
    testy::przetworzZdarzenia();
    EXPECT_EQ(runtime::GOkno().IloscOkien(), okna);
    // Comparing the whole list also proves that the refusal is reported once and not repeated.
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie),
              Teksty{"Inny użytkownik pracuje w tej części systemu (Środki trwałe)."});
}

INSTANTIATE_TEST_SUITE_P(Widoki, OdmowaSekcji,
                         ::testing::Values("PlanEwidencjiST", "PlanEwidencjiSrodkowTrwalych",
                                           "PlanDokumentowSrodkowTrwalych", "PlanHistoriiSrodkaTrwalego",
                                           "PlanPlanAmortyzacji", "PlanTabelaAmortyzacyjna", "PlanWydrukuAmortyzacji"));

}  // namespace
