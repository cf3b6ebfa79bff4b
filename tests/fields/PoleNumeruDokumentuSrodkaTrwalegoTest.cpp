// The document number field: its layout from the year's numbering format, composing and parsing, the
// numbering menu, the free-form mode and the checks before a save, over a real DOKUMENT of the year.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fields/PoleNumeruDokumentuSrodkaTrwalego.h"
#include "suite/bexlin/NumerDokumentuSrodkaTrwalego.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleLiczby.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleWybiorcze.h"
#include "suite/velmor/PrzyciskPola.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "tests/core/RejestrSrodkow.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"

namespace {

using runtime::Value;
using testy::RodzajKomunikatu;
using velmor::Punkt;
using velmor::Rozmiar;
using Teksty = std::vector<std::string>;

constexpr const char* BrakNumeru = "Pole numeru dokumentu nie zostało wypełnione";

// The field with its part controls in reach.
struct Pole : PoleNumeruDokumentuSrodkaTrwalego {
    using PoleNumeruDokumentuSrodkaTrwalego::PoleNumeruDokumentuSrodkaTrwalego;
    using PoleNumeruDokumentuSrodkaTrwalego::aStatic;
    using PoleNumeruDokumentuSrodkaTrwalego::o3Czlon;
    using PoleNumeruDokumentuSrodkaTrwalego::oDowolny;
    using PoleNumeruDokumentuSrodkaTrwalego::oMiesiac;
    using PoleNumeruDokumentuSrodkaTrwalego::oNumer;
    using PoleNumeruDokumentuSrodkaTrwalego::oPrzyciskNumeracji;
    using PoleNumeruDokumentuSrodkaTrwalego::oRok;

    // Gives the parts that the format created, skipping absent ones, which are null. Labels, the
    // button and the free-form control are not included, so tests check those separately.
    std::vector<velmor::Kontrolka*> czesci() const {
        std::vector<velmor::Kontrolka*> w;
        for (velmor::Kontrolka* k : std::vector<velmor::Kontrolka*>{oRok, oMiesiac, oNumer, o3Czlon})
            if (k) w.push_back(k);
        return w;
    }
};

std::string tekstNapisu(const velmor::Kontrolka& k) {
    // The cast is unchecked, so this is for captions only.
    return static_cast<QLabel*>(testy::widzet(k))->text().toStdString();
}

class NumerDokumentu : public testy::RejestrSrodkow {
protected:
    // The accounting month set for the tests, and so the month a new field starts with; most
    // documents are put in it as well.
    static constexpr int Miesiac = 3;

    void SetUp() override {
        // Qt needs its application object before the first widget is made.
        testy::aplikacjaTestowa();
        RejestrSrodkow::SetUp();
        // Has to be set before a field is created, because the field takes its starting month from
        // here.
        runtime::pub().MiesiacKsiegowy = Miesiac;
        okno = std::make_unique<velmor::OknoModalne>(Rozmiar(520, 120), "Numer");
        // Shown at once, because the tests look at visibility, focus and a popup menu.
        okno->show();
    }
    void TearDown() override {
        // The window goes first and pending events run after it, so that nothing of it is left
        // when the base fixture is taken down.
        okno.reset();
        testy::przetworzZdarzenia();
        RejestrSrodkow::TearDown();
    }

    // The same format in every year: Bexlin composes a number by the format of the number's own year.
    static void format(const std::string& cFormat) {
        // Covers the years used by the tests, such as 2005, 2019 and 2024. A test number from a
        // year outside this range would have no format to be read or composed by.
        for (int r = 2000; r <= Rok + 1; ++r) runtime::pub().host.formatNumeracji[r] = cFormat;
    }
    // A document of the year composed in the format in force; numbered or free-form.
    void dokument(const char* symbol, int miesiac, int numer, bool numerowany = true, const char* trzeci = "") const {
        // The number is composed on the spot, so format() must have been called before. With
        // numerowany false the document counts as free-form and does not take part in finding the
        // next serial.
        dopiszDo("DOKUMENT", {{"DOKUMENT", symbol},
                              {"NUMER_DOK", bexlin::NumerDokumentuSrodkaTrwalego::zrob(Rok, miesiac, numer, trzeci)},
                              {"NUMER_DOKS", numerowany},
                              {"DATA_DOK", dzien(1, miesiac)}});
    }
    Pole& pole(const std::string& cFormat = "NNNN/MM/RRRR", const char* symbol = "OT", Punkt pozycja = {60, 50}) {
        // Set before the constructor, which already picks up the format. It replaces the format of
        // all years in the range, so of several fields in one test the last call decides how
        // numbers are composed.
        format(cFormat);
        auto* p = new Pole(&okno->drawingArea(), pozycja, symbol);
        // The parts and the proposed serial exist only after this call; before it the field has
        // just its format, symbol and starting size.
        p->create(520);
        return *p;
    }

    // The widget holding the window's keyboard focus.
    QWidget* fokus() const {
        // Focus changes may still be waiting in the event queue, so it is emptied before asking.
        testy::przetworzZdarzenia();
        // Asks the window instead of the application, so the answer does not depend on the window
        // being the active one on the desktop.
        return testy::widzet(*okno)->focusWidget();
    }
    // An absent part gives null, so a test can name a control that the format may not have
    // created.
    static QWidget* fokusKontrolki(const velmor::Kontrolka* k) { return k ? testy::fokus(*k) : nullptr; }

    // Opens the numbering menu with the button, as the user does, and presses the keys in it; gives
    // the items as shown ("-" a separator, "(wył.)" after a disabled one).
    static Teksty menu(Pole& p, std::vector<int> klawisze) {
        Teksty pozycje;
        // Must be in place before the click: the items are returned right after it, so the menu
        // has to be read and answered by then.
        testy::GdyPokazane nacisnij(testy::GdyPokazane::klasa("QMenu"), [&](QWidget& m) {
            for (const QAction* a : m.actions())
                pozycje.push_back(a->isSeparator() ? "-" : a->text().toStdString() + (a->isEnabled() ? "" : " (wył.)"));
            // The letters are the menu's mnemonics, so Qt::Key_P chooses "&Pierwszy wolny". Keys
            // are sent after the items are copied, since choosing one closes the menu.
            for (int k : klawisze) QTest::keyClick(&m, static_cast<Qt::Key>(k));
        });
        QTest::mouseClick(testy::fokus(*p.oPrzyciskNumeracji), Qt::LeftButton);
        return pozycje;
    }
    static void pisz(const velmor::Kontrolka& k, const QString& tekst) { testy::wpisz(k, tekst); }

    // Held by pointer so that TearDown can destroy the window ahead of the base fixture.
    std::unique_ptr<velmor::OknoModalne> okno;
};

// ---- Layout -------------------------------------------------------------------------------------------

struct Uklad {
    const char* format;
    // For example "numer 4/38" is a serial of four characters, 38 wide. The month is written
    // without a length.
    Teksty elementy;  // from x 0: parts with their input length and width, labels in quotes, the button
};

std::ostream& operator<<(std::ostream& os, const Uklad& u) { return os << u.format; }

class UkladPola : public NumerDokumentu, public ::testing::WithParamInterface<Uklad> {
protected:
    // Turns one child control into the text used in Uklad. What is not a known part or the button
    // is taken for a label and cast as one, so a new kind of child needs its own branch here.
    static std::string opis(const Pole& p, const velmor::Kontrolka& k) {
        const std::string szer = std::to_string(static_cast<int>(k.currentSize().szerokosc));
        auto dlugosc = [](const velmor::PoleTekstowe* t) { return std::to_string(t->bufferLength()); };
        if (&k == p.oNumer) return "numer " + dlugosc(p.oNumer) + "/" + szer;
        if (&k == p.oMiesiac) return "miesiac /" + szer;
        if (&k == p.oRok) return "rok " + dlugosc(p.oRok) + "/" + szer;
        if (&k == p.o3Czlon) return "trzeci " + dlugosc(p.o3Czlon) + "/" + szer;
        if (&k == p.oPrzyciskNumeracji) return "przycisk";
        // Appended: GCC 12 at -O3 warns of an overlap in a prefix inserted.
        return std::string("'").append(tekstNapisu(k)).append("'");
    }
};

TEST_P(UkladPola, CzesciINapisyKolejnoOdZeraAPrzyciskNaKoncu) {
    Pole& p = pole(GetParam().format);
    // A copy, because it is sorted below and the field's own list must keep its order.
    std::vector<velmor::Kontrolka*> dzieci = p.childList();
    for (velmor::Kontrolka* k : dzieci) EXPECT_EQ(k->status(), 1) << "every part is created";
    // Sorted from left to right, so the result does not depend on the order in which the parts
    // were created.
    std::stable_sort(dzieci.begin(), dzieci.end(),
                     [](auto* a, auto* b) { return a->currentPos().x < b->currentPos().x; });
    Teksty opisy;
    // Running left edge: where the next control has to begin if there are no gaps or overlaps.
    double x = 0;
    size_t napisy = 0;
    for (velmor::Kontrolka* k : dzieci) {
        opisy.push_back(opis(p, *k));
        const bool napis = dynamic_cast<velmor::Napis*>(k) != nullptr;
        // The button stands a unit apart.
        if (k == p.oPrzyciskNumeracji) x += 1;
        // A label sits 4 to the right of the running edge and 3 up. In "NN/YY" the serial takes 0
        // to 25, so the slash stands at 29.
        EXPECT_EQ(k->currentPos(), napis ? Punkt(x + 4, 3) : Punkt(x, 0)) << opisy.back();
        // A label takes its width plus 8, that is 4 on either side. In "NN/YY", with a slash of
        // width w, the year begins at 25 + w + 8.
        x += k->currentSize().szerokosc + (napis ? 8 : 0);
        napisy += napis;
    }
    EXPECT_EQ(opisy, GetParam().elementy);
    EXPECT_EQ(p.aStatic.size(), napisy);
    // The field ends exactly where its last child ends, with nothing left over on the right.
    EXPECT_EQ(p.currentSize(), Rozmiar(x, 20));
    EXPECT_EQ(p.oPrzyciskNumeracji->currentSize(), Rozmiar(20, 20));
    EXPECT_FALSE(p.oPrzyciskNumeracji->tabStop());
    ASSERT_TRUE(p.oPrzyciskNumeracji->helplink);
    EXPECT_EQ(p.oPrzyciskNumeracji->helplink->temat(), 821);
    // The year is shown but cannot be edited.
    if (p.oRok) {
        EXPECT_FALSE(p.oRok->isEnabled());
    }
}

// The largest serial, December and a year, typed or shown, each fit whole in its part.
TEST_P(UkladPola, KazdaCzescMiesciSwojeNajszerszeCyfry) {
    Pole& p = pole(GetParam().format);
    const auto miesci = [](const velmor::Kontrolka* k, int cyfry) {
        // Gives null when the focus widget is not a line edit, which is reported as a failure
        // instead of being dereferenced.
        auto* e = qobject_cast<QLineEdit*>(velmor::RdzenKontrolki::z(*k).fokus.data());
        if (!e) return ::testing::AssertionFailure() << "no line edit";
        int potrzeba = 0;
        // Digits need not be equally wide in a proportional font, so all ten are tried. For four
        // places this measures "0000" to "9999" and keeps the widest.
        for (char c = '0'; c <= '9'; ++c) potrzeba = std::max(potrzeba, velmor::szerokoscEdycji(*e, QString(cyfry, QChar(c))));
        if (potrzeba > e->width()) return ::testing::AssertionFailure() << "needs " << potrzeba << ", has " << e->width();
        return ::testing::AssertionSuccess();
    };
    if (p.oNumer) {
        EXPECT_TRUE(miesci(p.oNumer, p.oNumer->bufferLength())) << "serial";
    }
    if (p.oMiesiac) {
        // Two digits are written out here, since the month is not asked for an input length.
        EXPECT_TRUE(miesci(p.oMiesiac, 2)) << "month";
    }
    if (p.oRok) {
        EXPECT_TRUE(miesci(p.oRok, p.oRok->bufferLength())) << "year";
    }
}

// RR and YY both stand for the year, and lower-case letters work like capitals. The first run of a
// letter becomes its part; a second run of N is plain text (' NNN'), and a second run of C
// disappears with its separator. A doubled slash gives a single label, while a trailing slash or a
// lone space between parts gives none. A format without any known letters becomes one label.
INSTANTIATE_TEST_SUITE_P(
    Formaty, UkladPola,
    ::testing::Values(
        Uklad{"NNNN/MM/RRRR", {"numer 4/38", "'/'", "miesiac /25", "'/'", "rok 4/38", "przycisk"}},
        Uklad{"RRRR-MM/NNNNN", {"rok 4/38", "'-'", "miesiac /25", "'/'", "numer 5/46", "przycisk"}},
        Uklad{"NN/YY", {"numer 2/25", "'/'", "rok 2/24", "przycisk"}},
        Uklad{"YY/NN", {"rok 2/24", "'/'", "numer 2/25", "przycisk"}},
        Uklad{"NNN/MM-YY", {"numer 3/30", "'/'", "miesiac /25", "'-'", "rok 2/24", "przycisk"}},
        Uklad{"NNN/MM-RR", {"numer 3/30", "'/'", "miesiac /25", "'-'", "rok 2/24", "przycisk"}},
        Uklad{"YY/MM NN", {"rok 2/24", "'/'", "miesiac /25", "numer 2/25", "przycisk"}},
        Uklad{"MM/YYYY", {"miesiac /25", "'/'", "rok 4/38", "przycisk"}},
        Uklad{"NNNN//RRRR", {"numer 4/38", "'/'", "rok 4/38", "przycisk"}},
        Uklad{"NNNN/RRRR/", {"numer 4/38", "'/'", "rok 4/38", "przycisk"}},
        Uklad{"NNNN NNN", {"numer 4/38", "' NNN'", "przycisk"}},
        Uklad{"NNNN/CCCCCCCCC/CCCCCCCCC/RRRR",
              {"numer 4/38", "'/'", "trzeci 9/70", "'/'", "rok 4/38", "przycisk"}},
        Uklad{"Dok nnnn/mm/yyyy", {"'Dok '", "numer 4/38", "'/'", "miesiac /25", "'/'", "rok 4/38", "przycisk"}},
        Uklad{"ABC", {"'ABC'", "przycisk"}}));

TEST_F(NumerDokumentu, FormatBezOdstepowIDomyslnyGdyRokGoNieMa) {
    EXPECT_EQ(pole("  NNNN/RRRR  ").cFormat, "NNNN/RRRR");
    // With no format for the year, the constructor falls back to the default one.
    runtime::pub().host.formatNumeracji.clear();
    // Built without create(), to see what the constructor alone settles: the format, an empty
    // symbol and the size.
    auto* p = new Pole(&okno->drawingArea(), Punkt(0, 0));
    EXPECT_EQ(p->cFormat, "NNNN/MM/RRRR");
    EXPECT_EQ(p->cSymbol, "");
    EXPECT_EQ(p->currentSize(), Rozmiar(240, 20)) << "the starting size until create";
}

// ---- Starting values, accessors, parsing and composing ------------------------------------------------

TEST_F(NumerDokumentu, PoUtworzeniuKolejnyWolnyNumerSwojegoSymbolu) {
    format("NNNN/MM/RRRR");
    for (int n : {1, 2}) dokument("OT", Miesiac, n);
    // Five MT documents in the same month must not move the OT serial, which is counted for its
    // own symbol.
    for (int n : {1, 2, 3, 4, 5}) dokument("MT", Miesiac, n);
    // The free-form 9 must be skipped; if it counted, the next serial would be 10 and not 3.
    dokument("OT", Miesiac, 9, false);
    Pole& ot = pole();
    EXPECT_EQ(ot.numer(), 3);
    EXPECT_EQ(ot.miesiac(), Miesiac);
    EXPECT_EQ(ot.rok(), Rok);
    EXPECT_EQ(ot.pobierzDana(), "0003/03/2025");
    // A symbol without documents starts at 1.
    EXPECT_EQ(pole("NNNN/MM/RRRR", "LT").numer(), 1);

    // Without a month control the number carries a month of 0.
    Pole& bezMiesiaca = pole("NNNN/RRRR", "MT");
    EXPECT_EQ(bezMiesiaca.miesiac(), 0);
    // The expected number is composed with month 0 too, so both sides agree on how a missing month
    // is written.
    EXPECT_EQ(bezMiesiaca.pobierzDana(), bexlin::NumerDokumentuSrodkaTrwalego::zrob(Rok, 0, bezMiesiaca.numer(), ""));
}

TEST_F(NumerDokumentu, RokDwucyfrowyPokazanyBezStuleciaICzytanyZNim) {
    Pole& p = pole("NNNN/YY");
    // The accessor takes and returns the full year, although the control shows two digits.
    EXPECT_EQ(p.rok(2019), 2019);
    EXPECT_EQ(runtime::AllTrim(p.oRok->PobierzDana().tekst()), "19");
    EXPECT_EQ(p.rok(2005), 2005);
    // The control drops the leading zero (5), while the composed number below writes it (05).
    EXPECT_EQ(runtime::AllTrim(p.oRok->PobierzDana().tekst()), "5");
    EXPECT_EQ(p.pobierzDana(), "0001/05");
}

TEST_F(NumerDokumentu, BezKontrolekCzesciOdpowiadajaStalymiIPomijajaZapis) {
    Pole& p = pole("ABC");
    // The argument is ignored when the part does not exist: serial and month answer 0, the third
    // member is empty and the year is the current one, not 2019.
    EXPECT_EQ(p.numer(7), 0);
    EXPECT_EQ(p.miesiac(5), 0);
    EXPECT_EQ(p.rok(2019), Rok);
    EXPECT_EQ(p.trzeciCzlon("X"), "");
    // False tells the caller that there is no control for the callback to serve.
    EXPECT_FALSE(p.bZmianaNumeru([](const Value&, const Value&) {}));
    EXPECT_FALSE(p.bZmianaMiesiaca([](const Value&, const Value&) {}));
    // Without parts, the composed number is the format's own text.
    EXPECT_EQ(p.pobierzDana(), "ABC");
}

TEST_F(NumerDokumentu, TrzeciCzlonZapisywanyTylkoGdyWlaczonyAleUstawDanaPokazujeGoZawsze) {
    Pole& p = pole("NNNN/CCCCCCCCC/RRRR");
    EXPECT_EQ(p.trzeciCzlon("ABC"), "ABC");
    // While the third member is disabled, the accessor ignores a new value and returns the old
    // one; ustawDana below still replaces it.
    p.o3Czlon->disable();
    EXPECT_EQ(p.trzeciCzlon("XYZ"), "ABC");
    p.ustawDana("0004/KAT/2024");
    EXPECT_EQ(p.trzeciCzlon(), "KAT");
    EXPECT_EQ(p.numer(), 4);
    EXPECT_EQ(p.rok(), 2024);
    EXPECT_EQ(p.pobierzDana(), "0004/KAT/2024");
}

struct Rozbior {
    const char* format;
    const char* numer;
    // Expected 0 for a part that the format does not have.
    int nNumer, nMiesiac, nRok;
};

std::ostream& operator<<(std::ostream& os, const Rozbior& r) { return os << r.format << " " << r.numer; }

class RozbiorNumeru : public NumerDokumentu, public ::testing::WithParamInterface<Rozbior> {};

TEST_P(RozbiorNumeru, CzesciZNumeruIZPowrotemTenSamNumer) {
    const Rozbior& r = GetParam();
    Pole& p = pole(r.format);
    p.ustawDana(r.numer);
    EXPECT_EQ(p.numer(), r.nNumer);
    EXPECT_EQ(p.miesiac(), r.nMiesiac);
    EXPECT_EQ(p.rok(), r.nRok);
    // Composing must give back exactly the text that was parsed, including leading zeros and a
    // two-digit year.
    EXPECT_EQ(p.pobierzDana(), r.numer);
}

// A two-digit year comes back with its century, 19 as 2019 and 05 as 2005. "MM-YY" has no serial
// and "NNNN/RRRR" no month, so those parts read 0.
INSTANTIATE_TEST_SUITE_P(Formaty, RozbiorNumeru,
                         ::testing::Values(Rozbior{"NNNN/MM/RRRR", "0007/05/2024", 7, 5, 2024},
                                           Rozbior{"NNNN/RRRR", "0012/2024", 12, 0, 2024},
                                           Rozbior{"NN/MM/YY", "12/11/19", 12, 11, 2019},
                                           Rozbior{"RRRR-MM/NNNNN", "2025-01/00042", 42, 1, 2025},
                                           Rozbior{"MM-YY", "11-05", 0, 11, 2005}));

TEST_F(NumerDokumentu, UstawDanaBezNumeruCzytaNumerBiezacegoRekordu) {
    Pole& p = pole();
    trisko::OtworzZbior("DOKUMENT");
    dopisz({{"DOKUMENT", "OT"}, {"NUMER_DOK", "0017/09/2024"}});
    // Without an argument the number is taken from NUMER_DOK of the current record, so DOKUMENT
    // must be open and selected at this point.
    p.ustawDana();
    // Closed before the checks, which shows that the parts hold the values themselves.
    trisko::ZamknijZbior();
    EXPECT_EQ(p.numer(), 17);
    EXPECT_EQ(p.miesiac(), 9);
    EXPECT_EQ(p.rok(), 2024);
}

// ---- Numbering: menu, month and third member ------------------------------------------------------------

TEST_F(NumerDokumentu, MenuPierwszyIKolejnyWolny) {
    format("NNNN/MM/RRRR");
    // Serial 3 is left free as a gap: the first free one is then 3, and the next free one is 5,
    // after the highest taken.
    for (int n : {1, 2, 4}) dokument("OT", Miesiac, n);
    Pole& p = pole();
    EXPECT_EQ(p.numer(), 5);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(menu(p, {Qt::Key_P}), (Teksty{"&Pierwszy wolny", "&Kolejny wolny", "-", "&Dowolny"}));
    EXPECT_EQ(p.numer(), 3);
    menu(p, {Qt::Key_K});
    EXPECT_EQ(p.numer(), 5);
    EXPECT_FALSE(p.czyDowolny());
}

struct ZmianaMiesiaca {
    int nPreferowana;  // PreferowanaNumeracja while create runs
    int nNumerPo;      // the serial after the user made it May
};

class MiesiacUzytkownika : public NumerDokumentu, public ::testing::WithParamInterface<ZmianaMiesiaca> {};

// The serials restart every month; whether a change of the month asks for the serial again is the host's
// PreferowanaNumeracja at the field's creation.
TEST_P(MiesiacUzytkownika, KolejnyWolnyPonownieTylkoPrzyPreferowanejNumeracji1) {
    // Kept at 1 in both runs, so that PreferowanaNumeracja is the one setting that differs.
    runtime::pub().host.preferowanaNumeracjaRoku[Rok] = 1;
    runtime::pub().PreferowanaNumeracja = GetParam().nPreferowana;
    format("NNNN/MM/RRRR");
    for (int n : {1, 2, 3, 4}) dokument("OT", Miesiac, n);
    Pole& p = pole();
    // Turned to the opposite value after create. The expected serials still follow the first
    // value, which proves that the setting is read once, at creation.
    runtime::pub().PreferowanaNumeracja = 1 - GetParam().nPreferowana;
    ASSERT_EQ(p.numer(), 5);
    pisz(*p.oMiesiac, "5");
    EXPECT_EQ(p.miesiac(), 5);
    EXPECT_EQ(p.numer(), GetParam().nNumerPo);
}

// With 1 the serial is asked for again, and an empty May gives 1; with 0 the March proposal of 5
// stays.
INSTANTIATE_TEST_SUITE_P(Preferencje, MiesiacUzytkownika,
                         ::testing::Values(ZmianaMiesiaca{1, 1}, ZmianaMiesiaca{0, 5}));

TEST_F(NumerDokumentu, WlasnaZmianaMiesiacaDostajeLiczbyIZastepujePobieranieNumeru) {
    runtime::pub().PreferowanaNumeracja = 1;
    runtime::pub().host.preferowanaNumeracjaRoku[Rok] = 1;
    format("NNNN/MM/RRRR");
    dokument("OT", Miesiac, 1);
    Pole& p = pole();
    std::vector<Value> wywolania;
    // A callback set by the window takes the place of the built-in renumbering. Both settings
    // above would otherwise give serial 1 for May.
    p.bZmianaMiesiaca([&](const Value& poprzedni, const Value& biezacy) {
        wywolania.push_back(poprzedni);
        wywolania.push_back(biezacy);
    });
    pisz(*p.oMiesiac, "5");
    EXPECT_EQ(wywolania, (std::vector<Value>{Value(3), Value(5)}));
    EXPECT_EQ(p.numer(), 2) << "the serial of March stays";
    EXPECT_TRUE(p.bZmianaMiesiaca());
}

TEST_F(NumerDokumentu, ZmianaTrzeciegoCzlonuNajpierwKolejnyWolnyPotemWywolanie) {
    format("NNNN/CCCCCCCCC/RRRR");
    // Month 0, because the format has none and a new field looks for its next serial under that
    // month.
    for (int n : {1, 2}) dokument("OT", 0, n);
    Pole& p = pole("NNNN/CCCCCCCCC/RRRR");
    ASSERT_TRUE(p.o3Czlon);
    // A serial that is clearly not the next free one, so that renumbering can be seen.
    p.numer(9);
    struct Wywolanie {
        Value tekst, drugi;
        velmor::Kontrolka* kontrolka;
        int numer;
    };
    std::vector<Wywolanie> wywolania;
    p.bZmiana3Czlonu = [&](const Value& tekst, const Value& drugi, velmor::Kontrolka& k) {
        // Notes the serial at the moment of the call. It is 3 and no longer 9, so renumbering has
        // finished before the window hears of the change. The documents 1 and 2 have no third
        // member and still count.
        wywolania.push_back({tekst, drugi, &k, p.numer()});
    };
    pisz(*p.o3Czlon, "A");
    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania[0].tekst, Value("A"));
    EXPECT_TRUE(wywolania[0].drugi.isNil());
    EXPECT_EQ(wywolania[0].kontrolka, p.o3Czlon);
    EXPECT_EQ(wywolania[0].numer, 3);
}

// ---- Free-form mode -----------------------------------------------------------------------------------

TEST_F(NumerDokumentu, TrybDowolnyChowaCzesciIWracaZNimi) {
    Pole& p = pole();
    // Away from the proposed 1, so that a return from free-form mode can be told from a fresh
    // proposal.
    p.numer(7);
    std::vector<Value> numery;  // what bZmianaNumeru was called with
    p.bZmianaNumeru([&](const Value& n, const Value&) { numery.push_back(n); });

    menu(p, {Qt::Key_D});
    ASSERT_TRUE(p.czyDowolny());
    for (velmor::Kontrolka* k : p.czesci()) EXPECT_FALSE(k->isVisible());
    for (velmor::Napis* n : p.aStatic) EXPECT_FALSE(n->isVisible());
    EXPECT_TRUE(p.oPrzyciskNumeracji->isVisible());
    ASSERT_TRUE(p.oDowolny);
    EXPECT_TRUE(p.oDowolny->isVisible());
    EXPECT_EQ(p.oDowolny->currentPos(), Punkt(0, 0));
    // The free-form control covers the whole row of hidden parts, from 0 up to the button, which
    // keeps its place.
    EXPECT_EQ(p.oDowolny->currentSize(), Rozmiar(p.oPrzyciskNumeracji->currentPos().x, 20));
    EXPECT_EQ(p.oDowolny->bufferLength(), 30);
    EXPECT_EQ(fokus(), testy::fokus(*p.oDowolny));

    // The window's serial slot hears the free-form text too.
    numery.clear();
    QTest::keyClicks(testy::fokus(*p.oDowolny), "FV/12");
    // One call for each of the five characters typed.
    EXPECT_EQ(numery.size(), 5u);
    // Trailing blanks are cut before comparing, since the expected text has none.
    EXPECT_EQ(runtime::RTrim(p.pobierzDana()), "FV/12");
    p.ustawDana("ZW 3/2025");
    EXPECT_EQ(runtime::RTrim(p.pobierzDana()), "ZW 3/2025");
    EXPECT_EQ(p.numer(), 7) << "a free-form number leaves the parts alone";

    numery.clear();
    // In free-form mode the two numbering items stay in the menu but are disabled, and the last
    // one now leads back to the series.
    EXPECT_EQ(menu(p, {Qt::Key_S}),
              (Teksty{"&Pierwszy wolny (wył.)", "&Kolejny wolny (wył.)", "-", "W &serii numeracji"}));
    ASSERT_FALSE(p.czyDowolny());
    for (velmor::Kontrolka* k : p.czesci()) EXPECT_TRUE(k->isVisible());
    for (velmor::Napis* n : p.aStatic) EXPECT_TRUE(n->isVisible());
    EXPECT_FALSE(p.oDowolny->isVisible());
    // Going back reports the serial that had been kept, 7.
    EXPECT_EQ(numery, std::vector<Value>{Value(7)});
    EXPECT_EQ(p.pobierzDana(), "0007/03/2025");
    EXPECT_EQ(fokus(), testy::fokus(*p.oNumer));

    numery.clear();
    EXPECT_TRUE(p.czyDowolny(true));
    // Entering free-form mode reports 0, as no serial applies there.
    EXPECT_EQ(numery, std::vector<Value>{Value(0)});
    EXPECT_EQ(runtime::RTrim(p.pobierzDana()), "ZW 3/2025") << "the free-form text is kept";
}

TEST_F(NumerDokumentu, BezMozliwosciDowolnegoMenuMaTylkoNumeracje) {
    Pole& p = pole();
    // Read when the menu opens or a switch is requested, so setting it after create is enough.
    p.mozeBycDowolny = false;
    EXPECT_EQ(menu(p, {Qt::Key_Escape}), (Teksty{"&Pierwszy wolny", "&Kolejny wolny"}));
    EXPECT_FALSE(p.czyDowolny(true));
    // The free-form control is made at the first switch into that mode, and a refused switch must
    // not leave one behind.
    EXPECT_FALSE(p.oDowolny);
    for (velmor::Kontrolka* k : p.czesci()) EXPECT_TRUE(k->isVisible());
}

TEST_F(NumerDokumentu, ParsowanieNieZmieniaTrybu) {
    Pole& p = pole();
    p.czyDowolny(true);
    // This number fits the format, yet the field stays in free-form mode and takes it as plain
    // text. The serial keeps the proposed 1.
    p.ustawDana("0005/03/2025");
    EXPECT_TRUE(p.czyDowolny());
    EXPECT_EQ(runtime::RTrim(p.pobierzDana()), "0005/03/2025");
    EXPECT_EQ(p.numer(), 1);
}

struct NumerZapisany {
    const char* nazwa;
    const char* numer;
    // Set before the number is shown; with false the field has to stay with its parts even for a
    // number it cannot express.
    bool mozeBycDowolny;
    bool dowolny;        // shown in free-form mode
    const char* pokazany;  // what the field gives back
};

std::ostream& operator<<(std::ostream& os, const NumerZapisany& n) { return os << n.nazwa; }

class NumerZDanych : public NumerDokumentu, public ::testing::WithParamInterface<NumerZapisany> {};

// A stored number the year's format does not give back was typed free-form: it comes back as typed and
// passes the checks without the series; a number of the series stays in its parts.
TEST_P(NumerZDanych, NumerSpozaSeriiPokazanyJakWpisany) {
    const NumerZapisany& n = GetParam();
    // Takes serial 1, so the proposal is 2 and cannot be confused with a default of 1.
    dokument("OT", Miesiac, 1);
    Pole& p = pole();
    // Remembered before the stored number is shown, to prove below that reading a free-form number
    // leaves the parts untouched.
    const std::string proponowany = p.pobierzDana();
    p.mozeBycDowolny = n.mozeBycDowolny;
    p.ustawDana(n.numer);
    EXPECT_EQ(p.czyDowolny(), n.dowolny);
    EXPECT_EQ(runtime::AllTrim(p.pobierzDana()), n.pokazany);
    if (n.dowolny) {
        EXPECT_TRUE(p.oDowolny->isVisible());
        EXPECT_FALSE(p.brakWartosci());
        EXPECT_TRUE(p.waliduj());
        EXPECT_TRUE(komunikaty.wszystkie().empty());
        // Back in the series the parts show the serial proposed before.
        p.czyDowolny(false);
        EXPECT_EQ(p.pobierzDana(), proponowany);
    }
}

// "1/2025" resembles a number of a series, but this format would not compose it that way, so it is
// shown as typed. An empty number stays in the parts, with zeros and the year. So does "FV-WLASNY"
// when free-form mode is not allowed, and its text is then not kept.
INSTANTIATE_TEST_SUITE_P(
    Numery, NumerZDanych,
    ::testing::Values(NumerZapisany{"Dowolny", "FV-WLASNY", true, true, "FV-WLASNY"},
                      NumerZapisany{"DowolnyZOdstepami", "FV 12/2025 A   ", true, true, "FV 12/2025 A"},
                      NumerZapisany{"BilansuOtwarcia", "1/2025", true, true, "1/2025"},
                      NumerZapisany{"ZSerii", "0007/05/2024", true, false, "0007/05/2024"},
                      NumerZapisany{"Pusty", "", true, false, "0000/00/2025"},
                      NumerZapisany{"BezTrybuDowolnego", "FV-WLASNY", false, false, "0000/00/2025"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// ---- Validation and the missing value -------------------------------------------------------------------

enum class Cel { Brak, Numer, Miesiac, Dowolny };

struct Walidacja {
    const char* nazwa;
    const char* format;
    const char* symbol;
    // Runs after create, so it starts from a valid proposed number and spoils just what the row is
    // about.
    std::function<void(Pole&)> ustaw;
    bool wynik;
    Teksty komunikaty;
    Cel fokus;
    int numerPo;  // the serial afterwards; -1: not looked at
};

std::ostream& operator<<(std::ostream& os, const Walidacja& w) { return os << w.nazwa; }

class WalidacjaNumeru : public NumerDokumentu, public ::testing::WithParamInterface<Walidacja> {};

// OT serials 1 and 2 of March are taken; the focus is first put on the button, away from every part.
TEST_P(WalidacjaNumeru, PierwszaNiespelnionaRegulaZgloszonaZFokusem) {
    const Walidacja& w = GetParam();
    format(w.format);
    for (int n : {1, 2}) dokument("OT", Miesiac, n);
    Pole& p = pole(w.format, w.symbol);
    w.ustaw(p);
    velmor::SetAppFocus(*p.oPrzyciskNumeracji);
    // Makes sure that the starting point holds; without it, focus found on a part could be left
    // over from earlier.
    ASSERT_EQ(fokus(), testy::fokus(*p.oPrzyciskNumeracji));

    EXPECT_EQ(p.waliduj(), w.wynik);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie), w.komunikaty);
    // Counts messages of all kinds, so a question or other notice besides the expected failure
    // would be caught.
    EXPECT_EQ(komunikaty.wszystkie().size(), w.komunikaty.size());
    switch (w.fokus) {
        // With no focus target expected, the focus must still be on the button.
        case Cel::Brak: EXPECT_EQ(fokus(), testy::fokus(*p.oPrzyciskNumeracji)); break;
        case Cel::Numer: EXPECT_EQ(fokus(), fokusKontrolki(p.oNumer)); break;
        case Cel::Miesiac: EXPECT_EQ(fokus(), fokusKontrolki(p.oMiesiac)); break;
        case Cel::Dowolny: EXPECT_EQ(fokus(), fokusKontrolki(p.oDowolny)); break;
    }
    if (w.numerPo >= 0) {
        EXPECT_EQ(p.numer(), w.numerPo);
    }
    komunikaty.wyczysc();
}

// Serial 2 is taken for OT but free for MT, and after ustawSymbol("OT") it is refused, so the
// symbol is read at the check. An empty serial is reported before a bad month, and the row expects
// the serial to read 3 again afterwards. Both 0 and 13 are refused as months. A format without a
// serial fails as an empty number and sends the focus to the month. In free-form mode the taken
// serial and month 13 no longer matter; any text is enough.
INSTANTIATE_TEST_SUITE_P(
    Reguly, WalidacjaNumeru,
    ::testing::Values(
        Walidacja{"Poprawny", "NNNN/MM/RRRR", "OT", [](Pole&) {}, true, {}, Cel::Brak, 3},
        Walidacja{"NumerZajety", "NNNN/MM/RRRR", "OT", [](Pole& p) { p.numer(2); }, false,
                  {"Dokument o numerze 0002/03/2025 już istnieje."}, Cel::Numer, 2},
        Walidacja{"NumerZajetyInnegoSymbolu", "NNNN/MM/RRRR", "MT", [](Pole& p) { p.numer(2); }, true, {}, Cel::Brak, 2},
        Walidacja{"SymbolZmienionyPoUtworzeniu", "NNNN/MM/RRRR", "MT",
                  [](Pole& p) {
                      p.ustawSymbol("OT");
                      p.numer(2);
                  },
                  false, {"Dokument o numerze 0002/03/2025 już istnieje."}, Cel::Numer, 2},
        Walidacja{"PustyNumerIZlyMiesiac", "NNNN/MM/RRRR", "OT",
                  [](Pole& p) {
                      p.oNumer->UstawDana("");
                      p.miesiac(13);
                  },
                  false, {BrakNumeru}, Cel::Numer, 3},
        Walidacja{"ZlyMiesiac", "NNNN/MM/RRRR", "OT", [](Pole& p) { p.miesiac(13); }, false, {"Nieprawidłowy miesiąc"},
                  Cel::Miesiac, 3},
        Walidacja{"MiesiacZero", "NNNN/MM/RRRR", "OT", [](Pole& p) { p.miesiac(0); }, false, {"Nieprawidłowy miesiąc"},
                  Cel::Miesiac, 3},
        Walidacja{"FormatBezNumeru", "MM/RRRR", "OT", [](Pole&) {}, false, {BrakNumeru}, Cel::Miesiac, -1},
        Walidacja{"DowolnyPusty", "NNNN/MM/RRRR", "OT", [](Pole& p) { p.czyDowolny(true); }, false, {BrakNumeru},
                  Cel::Dowolny, -1},
        Walidacja{"DowolnyZTekstemBezInnychRegul", "NNNN/MM/RRRR", "OT",
                  [](Pole& p) {
                      p.numer(2);
                      p.miesiac(13);
                      p.czyDowolny(true);
                      p.ustawDana("FV 1");
                  },
                  true, {}, Cel::Brak, 2}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(NumerDokumentu, BrakWartosciBezPytaniaONumeracje) {
    format("NNNN/MM/RRRR");
    dokument("OT", Miesiac, 1);
    Pole& p = pole();
    // Serial 1 is already taken, which waliduj would refuse; brakWartosci looks only at whether
    // the value is there.
    p.numer(1);
    EXPECT_FALSE(p.brakWartosci()) << "a taken serial is not a missing one";
    p.miesiac(13);
    EXPECT_TRUE(p.brakWartosci());
    // A valid month again, so that the next result is due to the empty serial alone.
    p.miesiac(12);
    p.oNumer->UstawDana("");
    EXPECT_TRUE(p.brakWartosci());
    // The free-form text starts empty, which counts as missing just like an empty serial.
    p.czyDowolny(true);
    EXPECT_TRUE(p.brakWartosci());
    p.ustawDana("X");
    EXPECT_FALSE(p.brakWartosci());
    EXPECT_TRUE(pole("CCCCCCCCC/RRRR").brakWartosci()) << "no serial in the format";
}

// ---- Enabling, focus and the required marker ------------------------------------------------------------

TEST_F(NumerDokumentu, WlaczanieIWylaczanieCzesciBezRokuIKontenera) {
    Pole& p = pole("NNNN/CCCCCCCCC/MM/RRRR");
    // Switching there and back creates oDowolny, so that it can be included in the list below.
    p.czyDowolny(true);
    p.czyDowolny(false);
    const std::vector<velmor::Kontrolka*> przelaczane = {p.oNumer, p.oMiesiac, p.o3Czlon, p.oDowolny,
                                                         p.oPrzyciskNumeracji};
    p.disable();
    EXPECT_FALSE(p.isEnabled());
    for (velmor::Kontrolka* k : przelaczane) EXPECT_FALSE(k->isEnabled());
    EXPECT_FALSE(p.oRok->isEnabled());
    // The qualified call goes past the field's own isEnabled, which answers for its parts, and
    // asks the base class about the container.
    EXPECT_TRUE(p.velmor::Kontrolka::isEnabled()) << "the container is not switched";
    p.enable();
    EXPECT_TRUE(p.isEnabled());
    for (velmor::Kontrolka* k : przelaczane) EXPECT_TRUE(k->isEnabled());
    // Enabling the field must not open the year for editing.
    EXPECT_FALSE(p.oRok->isEnabled());
}

// The field reports itself enabled according to its serial, or its third member when there is no
// serial. With neither, as in "MM/RRRR", the answer is false even though there is a month.
TEST_F(NumerDokumentu, WlaczenieZNumeruZTrzeciegoCzlonuAlboZadne) {
    Pole& trzeci = pole("CCCCCCCCC/RRRR");
    EXPECT_TRUE(trzeci.isEnabled());
    trzeci.o3Czlon->disable();
    EXPECT_FALSE(trzeci.isEnabled());
    EXPECT_FALSE(pole("MM/RRRR").isEnabled());
}

struct CelFokusu {
    const char* format;
    // Name of the expected part; a name the test does not know means the button.
    const char* cel;
};

std::ostream& operator<<(std::ostream& os, const CelFokusu& c) { return os << c.format; }

class FokusPola : public NumerDokumentu, public ::testing::WithParamInterface<CelFokusu> {};

TEST_P(FokusPola, PierwszaCzescDoEdycjiWKolejnosciFormatu) {
    Pole& p = pole(GetParam().format);
    velmor::SetAppFocus(p);
    const std::string cel = GetParam().cel;
    // The casts give the branches one common pointer type, which the conditional operator needs.
    velmor::Kontrolka* k = cel == "numer"     ? static_cast<velmor::Kontrolka*>(p.oNumer)
                           : cel == "miesiac" ? static_cast<velmor::Kontrolka*>(p.oMiesiac)
                           : cel == "trzeci"  ? static_cast<velmor::Kontrolka*>(p.o3Czlon)
                                              : static_cast<velmor::Kontrolka*>(p.oPrzyciskNumeracji);
    EXPECT_EQ(fokus(), fokusKontrolki(k));
}

// In "RRRR/MM/NNNN" the year comes first but cannot be edited, so the month gets the focus. "Nr
// RRRR" has no editable part and leaves the button.
INSTANTIATE_TEST_SUITE_P(Formaty, FokusPola,
                         ::testing::Values(CelFokusu{"NNNN/MM/RRRR", "numer"}, CelFokusu{"RRRR/MM/NNNN", "miesiac"},
                                           CelFokusu{"CCCCCCCCC/NNNN", "trzeci"}, CelFokusu{"Nr RRRR", "przycisk"}));

TEST_F(NumerDokumentu, WylaczonePoleNieOddajeFokusuCzesciom) {
    Pole& p = pole();
    velmor::SetAppFocus(*p.oPrzyciskNumeracji);
    p.disable();
    // Taken after disable(), because disabling the focused button may itself move the focus.
    QWidget* przed = fokus();
    p.setInputFocus();
    EXPECT_EQ(fokus(), przed);
}

TEST_F(NumerDokumentu, GwiazdkaCzerwona12PikseliNaLewoOdPola) {
    for (const Punkt& pozycja : {Punkt(60, 50), Punkt(150, 10)}) {
        Pole& p = pole("NNNN/MM/RRRR", "OT", pozycja);
        p.wymagane();
        // The asterisk is a sibling of the field in the drawing area, not its child, and as the
        // newest control it is last in the list.
        const auto& dzieci = okno->drawingArea().childList();
        auto* znak = dynamic_cast<velmor::XbpStaticScalable*>(dzieci.back());
        // Also rules out that the last child is the field itself, which would mean that no marker
        // was added.
        ASSERT_TRUE(znak && znak != &p);
        EXPECT_EQ(znak->caption, "*");
        EXPECT_EQ(znak->status(), 1);
        // A field at x 60 gets its marker at 48, and one at 150 at 138, both at the field's own
        // height.
        EXPECT_EQ(znak->currentPos(), Punkt(pozycja.x - 12, pozycja.y));
        const auto* w = static_cast<QLabel*>(testy::widzet(*znak));
        EXPECT_EQ(w->text(), "*");
        EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
}

}  // namespace
