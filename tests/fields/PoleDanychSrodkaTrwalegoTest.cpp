// The asset-data field in a small window over the accounting year's SRODKI and DOKUMENT: its layout, the
// fill, compare and write protocol on the current record, the required markers, enable and disable, and
// the validation with its duplicate look-up.
#include "fields/PoleDanychSrodkaTrwalego.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fields/PoleKst.h"
#include "suite/caldur/PoleKlienta.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "tests/core/RejestrSrodkow.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using testy::PolaRekordu;
using testy::RodzajKomunikatu;
using velmor::Punkt;
using velmor::Rozmiar;

// Drives a PoleDanychSrodkaTrwalego inside a real window and checks it against records of SRODKI
// and DOKUMENT. A test positions the current work area with naSrodku or RecAppend, fills or edits
// the sub-controls, and then compares the record with what the write calls left in it. The current
// work area is shared state: it decides which record wypelnij, saZmiany and the write calls touch,
// so the order of calls matters. The first eight entries here follow the order of podkontrolki(),
// because a parameterised test pairs the two by index; WART_POCZ stays last, as a field no
// sub-control covers.
const PolaRekordu Komputer = {{"NR_INWEN", "ST/001"},      {"GR_RODZ", "491"},     {"NAZWA", "Komputer"},
                              {"OPIS", "Laptop 15 cali"},  {"NAZWA_SKR", "HURTEX"}, {"MIEJSCE", "Biuro"},
                              {"TYP", "X1 Carbon"},        {"NR_FABR", "SN-123"},   {"WART_POCZ", 4500.0}};

// Trailing blanks are padding, so both sides of a comparison are trimmed; leading blanks still
// count as a difference.
std::string bezSpacji(const Value& v) { return runtime::RTrim(v.tekst()); }

// Each test gets a fresh window with the field and one outside control. Both are raw pointers
// built with the drawing area as parent, so they must not be used once okno is reset.
class PoleDanychTest : public testy::RejestrSrodkow {
protected:
    // The application object has to exist before any widget, and the tables before the field that
    // reads them. The controls are created while the window is still hidden. It is made active at
    // the end, because Qt gives keyboard focus only within the active window.
    void SetUp() override {
        testy::aplikacjaTestowa();
        RejestrSrodkow::SetUp();
        okno = std::make_unique<velmor::OknoModalne>(Rozmiar(740, 170), "Środek trwały");
        okno->create();
        pole = new PoleDanychSrodkaTrwalego(&okno->drawingArea(), Punkt(10, 10), Rozmiar(720, 120));
        EXPECT_EQ(&pole->create(), pole);
        // Placed clear of the field, which spans 10 to 130 vertically, so that focus can be parked
        // where no rule of the field would put it.
        poza = new velmor::PoleTekstowe(&okno->drawingArea(), Punkt(10, 140), Rozmiar(100, 20), 10);
        poza->create();
        okno->show();
        QApplication::setActiveWindow(testy::widzet(*okno));
    }
    // The window goes first, while the tables and the fixture's members still exist. Events are
    // then processed so that work queued by its destruction runs before the base class takes the
    // tables down.
    void TearDown() override {
        okno.reset();
        testy::przetworzZdarzenia();
        RejestrSrodkow::TearDown();
    }

    // The sub-controls in the field's fixed order, with their fields of SRODKI.
    std::vector<std::pair<velmor::KontrolkaWartosci*, std::string>> podkontrolki() const {
        // The order is a contract: index i here must name the same field as Komputer.at(i). The
        // common base type lets one loop read, set and test plain and composite controls alike.
        return {{pole->oNumerInwentarzowy, "NR_INWEN"}, {pole->oKst, "GR_RODZ"},       {pole->oNazwa, "NAZWA"},
                {pole->oCharakterystyka, "OPIS"},      {pole->oDostawca, "NAZWA_SKR"}, {pole->oMiejsce, "MIEJSCE"},
                {pole->oTyp, "TYP"},                   {pole->oNumerFabryczny, "NR_FABR"}};
    }
    // Qt's focusWidget() gives the window's own focus child, so the check doesn't depend on which
    // window the desktop has made active.
    QWidget* fokusOkna() const { return testy::widzet(*okno)->focusWidget(); }
    // The symbol control is a composite: its first child is the text that takes the focus, so the
    // composite itself can't be compared with the focused widget.
    QWidget* tekstKst() const { return testy::fokus(*pole->oKst->childList().at(0)); }

    testy::SkryptowaneKomunikatyGui gui;
    std::unique_ptr<velmor::OknoModalne> okno;
    PoleDanychSrodkaTrwalego* pole = nullptr;
    velmor::PoleTekstowe* poza = nullptr;  // a control of the window outside the field
};

TEST_F(PoleDanychTest, EtykietyIKontrolkiWRzedachOdGory) {
    // One expected row of the layout, with positions relative to the field and not to the window.
    struct Wiersz {
        const char* etykieta;
        Punkt miejsceEtykiety;
        velmor::Kontrolka* kontrolka;
        Punkt miejsce;
        Rozmiar rozmiar;
        int temat;
        int dlugosc;  // 0: not a plain text field
    };
    // Vertical positions grow upwards, so 90 is the top row and 0 the bottom one. The right-hand
    // controls start at different places but share their right edge: 555 + 150 and 475 + 230 both
    // give 705.
    const std::vector<Wiersz> uklad = {
        {"Numer inwentarzowy", {0, 90}, pole->oNumerInwentarzowy, {130, 90}, {230, 20}, 525, 20},
        {"Symbol klasyfikacji", {370, 90}, pole->oKst, {555, 90}, {150, 20}, 526, 0},
        {"Nazwa", {0, 60}, pole->oNazwa, {130, 60}, {230, 20}, 527, 50},
        {"Charakterystyka", {370, 60}, pole->oCharakterystyka, {475, 60}, {230, 20}, 528, 50},
        {"Dostawca", {0, 30}, pole->oDostawca, {130, 30}, {210, 20}, 529, 0},
        {"Miejsce użytkowania", {370, 30}, pole->oMiejsce, {555, 30}, {150, 20}, 530, 30},
        {"Typ", {0, 0}, pole->oTyp, {130, 0}, {230, 20}, 574, 30},
        {"Numer fabryczny", {370, 0}, pole->oNumerFabryczny, {475, 0}, {230, 20}, 575, 30},
    };
    const auto& dzieci = pole->childList();
    // Every control follows its label, so eight rows make 16 children, with row i at 2i and 2i +
    // 1. The count is asserted because the loop below indexes by it.
    ASSERT_EQ(dzieci.size(), 2 * uklad.size());
    for (size_t i = 0; i < uklad.size(); ++i) {
        const Wiersz& w = uklad[i];
        SCOPED_TRACE(w.etykieta);
        auto* napis = dynamic_cast<velmor::Napis*>(dzieci[2 * i]);
        ASSERT_NE(napis, nullptr);
        EXPECT_EQ(qobject_cast<QLabel*>(testy::widzet(*napis))->text().toStdString(), w.etykieta);
        EXPECT_EQ(napis->currentPos(), w.miejsceEtykiety);
        ASSERT_EQ(dzieci[2 * i + 1], w.kontrolka) << "created in display order";
        // A created control reports status 1; one that has been destroyed reports 0.
        EXPECT_EQ(w.kontrolka->status(), 1);
        EXPECT_EQ(w.kontrolka->currentPos(), w.miejsce);
        EXPECT_EQ(w.kontrolka->currentSize(), w.rozmiar);
        ASSERT_TRUE(w.kontrolka->helplink);
        EXPECT_EQ(w.kontrolka->helplink->temat(), w.temat);
        // The cast is to a reference and throws for a control of another type, so rows with length
        // 0 must skip it.
        if (w.dlugosc) {
            EXPECT_EQ(dynamic_cast<velmor::PoleTekstowe&>(*w.kontrolka).bufferLength(), w.dlugosc);
        }
    }
}

// Filling and then comparing with the same record must find no difference, even though control and
// table may pad their texts differently, and the record pointer must stay where it was.
TEST_F(PoleDanychTest, WypelnionePoleNieMaZmianDlaSwojegoRekordu) {
    int rekord = dopiszDo("SRODKI", Komputer);
    naSrodku(rekord);
    pole->wypelnij();
    for (const auto& [kontrolka, nazwa] : podkontrolki()) {
        SCOPED_TRACE(nazwa);
        EXPECT_EQ(bezSpacji(kontrolka->PobierzDana()), bezSpacji(trisko::FieldGet(nazwa)));
    }
    EXPECT_FALSE(pole->saZmiany());
    EXPECT_EQ(trisko::RecNo(), rekord);
}

// The parameter is an index into both podkontrolki() and Komputer.
class ZmianaPodkontrolki : public PoleDanychTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(ZmianaPodkontrolki, JestZmianaIZapisTrafiaDoSwojegoPola) {
    int rekord = dopiszDo("SRODKI", Komputer);
    int obszar = naSrodku(rekord);
    pole->wypelnij();
    const auto [kontrolka, nazwa] = podkontrolki().at(GetParam());
    // This value differs from every text in Komputer, so it is a change for each sub-control, and
    // with three characters it also fits the symbol's four-character text.
    kontrolka->UstawDana("803");
    EXPECT_TRUE(pole->saZmiany());

    // The caller holds the record lock around the write and releases it afterwards.
    trisko::RecLock();
    pole->zapiszZmiany();
    trisko::RecUnlock();
    // Work area and record must be the same after saving as before, since the caller goes on using
    // them.
    EXPECT_EQ(trisko::Select(), obszar);
    EXPECT_EQ(trisko::RecNo(), rekord);
    // The write has made record and controls equal again, so a second comparison finds nothing.
    EXPECT_FALSE(pole->saZmiany());
    for (const auto& [nazwaPola, wartosc] : Komputer) {
        SCOPED_TRACE(nazwaPola);
        // WART_POCZ holds a number and has no sub-control; it is compared as a number after the
        // loop.
        if (!wartosc.isTekst()) continue;
        EXPECT_EQ(tekstPola(nazwaPola), nazwaPola == nazwa ? std::string("803") : wartosc.tekst());
    }
    EXPECT_EQ(trisko::FieldGet("WART_POCZ"), Value(4500.0)) << "fields of other controls stay";
}

// The range is half-open and yields 0 to 7, which leaves out WART_POCZ at index 8. Each case takes
// its name from the field, so index 0 runs as NR_INWEN.
INSTANTIATE_TEST_SUITE_P(Podkontrolki, ZmianaPodkontrolki, ::testing::Range<size_t>(0, 8),
                         [](const ::testing::TestParamInfo<size_t>& i) { return Komputer.at(i.param).first; });

// Without wypelnij the controls are empty, which equals a freshly appended record, so saZmiany is
// false until something is typed in. The amount put in beforehand shows that the comparison
// ignores fields outside the sub-controls.
TEST_F(PoleDanychTest, NiewypelnionePoleZapisujeDoNowegoRekorduTylkoPuste) {
    trisko::OtworzZbior("SRODKI");
    trisko::RecAppend();
    trisko::FieldPut("WART_POCZ", 100.0);
    EXPECT_FALSE(pole->saZmiany());
    pole->oNumerInwentarzowy->UstawDana("ST/010");
    pole->oKst->UstawDana("80");
    pole->oNazwa->UstawDana("Regał");
    EXPECT_TRUE(pole->saZmiany());
    // The write follows RecAppend without a separate RecLock; the RecUnlock after it ends the work
    // on the new record.
    pole->zapiszZmiany();
    trisko::RecUnlock();
    EXPECT_EQ(tekstPola("NR_INWEN"), "ST/010");
    EXPECT_EQ(tekstPola("GR_RODZ"), "80");
    EXPECT_EQ(tekstPola("NAZWA"), "Regał");
    // Sub-controls nobody touched write empty text.
    EXPECT_EQ(tekstPola("OPIS"), "");
    EXPECT_EQ(tekstPola("NAZWA_SKR"), "");
    EXPECT_FALSE(pole->saZmiany());
}

TEST_F(PoleDanychTest, DoDokumentuTrafiajaTylkoNumerSymbolINazwa) {
    naSrodku(dopiszDo("SRODKI", Komputer));
    pole->wypelnij();
    // Opening DOKUMENT makes it the current area. The controls keep what wypelnij read from
    // SRODKI, and this is how the values travel from the asset to the document.
    int dokumenty = trisko::OtworzZbior("DOKUMENT");
    trisko::RecAppend();
    trisko::FieldPut("DOKUMENT", "OT");
    trisko::FieldPut("NUMER_DOK", "OT 1/2025");
    trisko::FieldPut("WART_POCZ", 4500.0);
    // The write goes to whatever area is current, here DOKUMENT, and must leave it selected. Only
    // three fields are filled from the controls; the document's own type, number and amount keep
    // the values put in above.
    pole->zapiszZmianyDoDokumentu();
    EXPECT_EQ(trisko::Select(), dokumenty);
    trisko::RecUnlock();
    EXPECT_EQ(tekstPola("NR_INWEN"), "ST/001");
    EXPECT_EQ(tekstPola("GR_RODZ"), "491");
    EXPECT_EQ(tekstPola("NAZWA"), "Komputer");
    EXPECT_EQ(tekstPola("DOKUMENT"), "OT");
    EXPECT_EQ(tekstPola("NUMER_DOK"), "OT 1/2025");
    EXPECT_EQ(trisko::FieldGet("WART_POCZ"), Value(4500.0));
    EXPECT_EQ(tekstPola("NUMER_ZAK"), "");
}

TEST_F(PoleDanychTest, WymaganeOznaczaNumerSymbolINazwe) {
    pole->wymagane();
    std::vector<Punkt> gwiazdki;
    // Markers are found by their caption among the field's children. Adding the height turns the
    // lower edge into the top: the first field ends at 130 + 230 = 360 and its marker stands at
    // 362, with its top at 90 + 20 = 110.
    for (velmor::Kontrolka* k : pole->childList())
        if (auto* s = dynamic_cast<velmor::XbpStaticScalable*>(k); s && s->caption == "*")
            gwiazdki.push_back(Punkt(s->currentPos().x, s->currentPos().y + s->currentSize().wysokosc));
    // Right of each field, level with its top.
    EXPECT_EQ(gwiazdki, (std::vector<Punkt>{{362, 110}, {707, 110}, {362, 80}}));
}

TEST_F(PoleDanychTest, DisableWylaczaOsiemPodkontrolekAEnableJePrzywraca) {
    EXPECT_EQ(&pole->disable(), pole);
    EXPECT_FALSE(pole->isEnabled());
    for (const auto& [kontrolka, nazwa] : podkontrolki()) EXPECT_FALSE(kontrolka->isEnabled()) << nazwa;
    // The control's own flag is not enough: the Qt widget behind it must be disabled too, or the
    // user could still type.
    EXPECT_FALSE(testy::fokus(*pole->oNumerInwentarzowy)->isEnabled());
    EXPECT_EQ(&pole->enable(), pole);
    EXPECT_TRUE(pole->isEnabled());
    for (const auto& [kontrolka, nazwa] : podkontrolki()) EXPECT_TRUE(kontrolka->isEnabled()) << nazwa;
    EXPECT_TRUE(testy::fokus(*pole->oNumerInwentarzowy)->isEnabled());
    EXPECT_TRUE(tekstKst()->isEnabled());
}

// One name serves as reader and writer. A call without an argument only reads, while an explicit
// nullptr is a value that detaches the rate control; both must reach the member of the symbol
// control.
TEST_F(PoleDanychTest, PoleStawkiTrafiaDoPolaKst) {
    auto* stawka = new velmor::PoleLiczby(&okno->drawingArea(), Punkt(10, 0), Rozmiar(60, 20));
    EXPECT_EQ(pole->oPoleStawkiAmortyzacji(stawka), stawka);
    EXPECT_EQ(pole->oKst->oPoleStawkiAmortyzacji, stawka);
    EXPECT_EQ(pole->oPoleStawkiAmortyzacji(), stawka) << "reading changes nothing";
    EXPECT_EQ(pole->oPoleStawkiAmortyzacji(nullptr), nullptr);
    EXPECT_EQ(pole->oKst->oPoleStawkiAmortyzacji, nullptr);
}

// What bRekord is set to: nothing at all, a block returning 0 for a record not yet stored, or one
// returning the number of the first record.
enum class Rekord { BezBRekord, Nowy, Pierwszy };
// Where the focus must end up; Bez means it stays on the control outside the field.
enum class Fokus { Bez, Numer, Kst, Nazwa };

// One case of the validation: the inputs, the state of the field, and the result expected from
// waliduj.
struct Walidacja {
    const char* nazwa;
    const char* numer;
    const char* symbol;
    const char* nazwaSrodka;
    Rekord rekord;
    bool numerWylaczony;
    bool poleWylaczone;
    bool wynik;
    const char* komunikat;  // nullptr: none
    Fokus fokus;
    int wyszukiwan;  // work areas the check opens
};

constexpr const char* BrakNumeru = "Pole numeru inwentarzowego środka trwałego nie zostało wypełnione";
constexpr const char* BrakSymbolu = "Pole symbolu klasyfikacji środka trwałego nie zostało wypełnione";
constexpr const char* BrakNazwy = "Pole nazwa środka trwałego nie zostało wypełnione";
constexpr const char* Duplikat = "Środek trwały o podanym numerze inwentarzowym już istnieje";

// Gives GoogleTest a readable name in failure messages in place of the raw bytes of the struct.
void PrintTo(const Walidacja& w, std::ostream* os) { *os << w.nazwa; }

class WalidacjaDanychSrodka : public PoleDanychTest, public ::testing::WithParamInterface<Walidacja> {};

TEST_P(WalidacjaDanychSrodka, PierwszaRegulaZgloszonaZFokusemObszarOknaZostaje) {
    const Walidacja& w = GetParam();
    const int pierwszy = dopiszDo("SRODKI", Komputer);
    dopiszDo("SRODKI", {{"NR_INWEN", "ST/002"}, {"GR_RODZ", "803"}, {"NAZWA", "Drukarka"}});
    const int obszarOkna = naSrodku(pierwszy);
    pole->oNumerInwentarzowy->UstawDana(w.numer);
    pole->oKst->UstawDana(w.symbol);
    pole->oNazwa->UstawDana(w.nazwaSrodka);
    // With BezBRekord neither line applies and the block stays unset, which must switch the
    // duplicate look-up off.
    if (w.rekord == Rekord::Nowy) pole->bRekord = [] { return 0; };
    if (w.rekord == Rekord::Pierwszy) pole->bRekord = [pierwszy] { return pierwszy; };
    if (w.numerWylaczony) pole->oNumerInwentarzowy->disable();
    if (w.poleWylaczone) pole->disable();
    // Focus starts outside the field, so any later move is the work of waliduj.
    velmor::SetAppFocus(*poza);

    // Areas are numbered upwards: the probes around the check tell how many it opened.
    const int przed = trisko::OtworzZbior("DOKUMENT");
    trisko::ZamknijZbior();
    // The probe changed the current area, so the window's own area is selected again before the
    // check.
    trisko::Select(obszarOkna);
    EXPECT_EQ(pole->waliduj(), w.wynik);
    EXPECT_EQ(trisko::Select(), obszarOkna);
    EXPECT_EQ(trisko::RecNo(), pierwszy);
    const int po = trisko::OtworzZbior("DOKUMENT");
    trisko::ZamknijZbior();
    // The numbers between the two probes belong to the check. If the first probe got 3 and the
    // second 5, area 4 was the look-up's: 5 - 3 - 1 = 1. Consecutive probes give 0.
    EXPECT_EQ(po - przed - 1, w.wyszukiwan);
    for (int n = przed + 1; n < po; ++n) {
        trisko::Select(n);
        EXPECT_FALSE(trisko::Used()) << "the look-up's table is closed";
    }
    trisko::Select(obszarOkna);

    // The whole list is compared, so a second message after the first failed rule would also fail
    // the test.
    EXPECT_EQ(gui.teksty(RodzajKomunikatu::Niepowodzenie),
              w.komunikat ? std::vector<std::string>{w.komunikat} : std::vector<std::string>{});
    QWidget* cel = testy::fokus(*poza);
    if (w.fokus == Fokus::Numer) cel = testy::fokus(*pole->oNumerInwentarzowy);
    if (w.fokus == Fokus::Kst) cel = tekstKst();
    if (w.fokus == Fokus::Nazwa) cel = testy::fokus(*pole->oNazwa);
    EXPECT_EQ(fokusOkna(), cel);
}

// The rules run in a fixed order: number, symbol, name, then duplicate, and the first that fails
// is the only one reported. Blanks count as empty. The look-up runs only when the three texts are
// present, bRekord is set and the number is enabled. It needs a full match, so "ST/00" does not
// collide with "ST/001", and a record finding its own number is no duplicate. Disabling the whole
// field skips every rule.
INSTANTIATE_TEST_SUITE_P(
    Reguly, WalidacjaDanychSrodka,
    ::testing::Values(
        Walidacja{"WszystkoPuste", "", "", "", Rekord::Nowy, false, false, false, BrakNumeru, Fokus::Numer, 0},
        Walidacja{"NumerZeSpacjiIPustaNazwa", "   ", "491", "", Rekord::Nowy, false, false, false, BrakNumeru,
                  Fokus::Numer, 0},
        Walidacja{"PustySymbol", "ST/009", " ", "Biurko", Rekord::Nowy, false, false, false, BrakSymbolu, Fokus::Kst, 0},
        Walidacja{"PustaNazwa", "ST/009", "80", "", Rekord::Nowy, false, false, false, BrakNazwy, Fokus::Nazwa, 0},
        Walidacja{"NowyZCudzymNumerem", "ST/002", "80", "Biurko", Rekord::Nowy, false, false, false, Duplikat,
                  Fokus::Numer, 1},
        Walidacja{"NowyZNumeremPierwszego", "ST/001", "80", "Biurko", Rekord::Nowy, false, false, false, Duplikat,
                  Fokus::Numer, 1},
        Walidacja{"KartaZWlasnymNumerem", "ST/001", "491", "Komputer", Rekord::Pierwszy, false, false, true, nullptr,
                  Fokus::Bez, 1},
        Walidacja{"KartaZCudzymNumerem", "ST/002", "491", "Komputer", Rekord::Pierwszy, false, false, false, Duplikat,
                  Fokus::Numer, 1},
        Walidacja{"NowyUnikalny", "ST/009", "80", "Biurko", Rekord::Nowy, false, false, true, nullptr, Fokus::Bez, 1},
        Walidacja{"PoczatekCudzegoNumeruNieJestDuplikatem", "ST/00", "80", "Biurko", Rekord::Nowy, false, false, true,
                  nullptr, Fokus::Bez, 1},
        Walidacja{"BezBRekordBezWyszukiwania", "ST/002", "80", "Biurko", Rekord::BezBRekord, false, false, true,
                  nullptr, Fokus::Bez, 0},
        Walidacja{"WylaczonyNumerBezWyszukiwania", "ST/002", "80", "Biurko", Rekord::Nowy, true, false, true, nullptr,
                  Fokus::Bez, 0},
        Walidacja{"WylaczonePolePrzechodzi", "", "", "", Rekord::Nowy, false, true, true, nullptr, Fokus::Bez, 0}),
    [](const ::testing::TestParamInfo<Walidacja>& i) { return std::string(i.param.nazwa); });

}  // namespace
