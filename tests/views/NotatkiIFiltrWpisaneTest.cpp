// The register's notes and filter dialogs take only what the tables can hold: a character code page 852
// lacks is refused at its field with the tooltip, and the notes stored with "OK" are what the dialog shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/SrodkiTrwale.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/PoleOpisu.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/Przycisk.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/Widzety.h"
#include "tests/views/SrodowiskoKartoteki.h"
#include "views/PlanEwidencjiSrodkowTrwalych.h"

namespace {

using runtime::Value;
using testy::RodzajKomunikatu;
using K = PlanEwidencjiSrodkowTrwalych;
using Teksty = std::vector<std::string>;

// Types and pastes text into the register's notes and filter dialogs and checks what the field
// keeps, which hint appears and what reaches the table. The fixture writes one asset with the note
// "Stare", opens the register and stands on that record, so the notes dialog works on it. Each
// notes test compares the text three times over: as expected, as the dialog shows it, and as read
// from UWAGI after "OK".
class WpisaneWKartotece : public testy::SrodowiskoKartoteki {
protected:
    void SetUp() override {
        SrodowiskoKartoteki::SetUp();
        runtime::pub().TypAmortyzacji = runtime::Tablica{"Brak", "Liniowa", "Degresywna", "Jednorazowa"};
        dopiszDo("SRODKI", {{"NR_INWEN", "ST/001"}, {"NAZWA", "Koparka"}, {"UWAGI", "Stare"}});
        otworz();
        ASSERT_TRUE(widok);
        trisko::Select(widok->WorkSpace);
        // The asset written above is the only one the fixture adds, so it is record 1.
        trisko::dbGoto(1);
    }
    // Types the text at the end of the control, each character as a keyboard layout gives it.
    static void pisz(velmor::Kontrolka& k, const std::string& tekst) {
        // Ctrl+End goes to the end of the whole text, where End alone would stop at the end of a
        // line in the notes.
        QTest::keyClick(testy::fokus(k), Qt::Key_End, Qt::ControlModifier);
        testy::piszKlawiszami(k, QString::fromStdString(tekst));
    }
    template <class T>
    static std::vector<T*> kontrolki(velmor::OknoModalne& okno) {
        std::vector<T*> w;
        // Picks the controls by their actual type and keeps the window's child order.
        for (velmor::Kontrolka* k : okno.drawingArea().childList())
            if (auto* t = dynamic_cast<T*>(k)) w.push_back(t);
        return w;
    }
    static velmor::Przycisk& przycisk(velmor::OknoModalne& okno, const std::string& cPodpis) {
        for (auto* p : kontrolki<velmor::PrzyciskZIkona>(okno)) {
            auto* b = qobject_cast<QAbstractButton*>(testy::widzet(*p));
            if (b && b->text().toStdString() == cPodpis) return *p;
        }
        // No such caption: the exception ends the test, as there is no button to return.
        throw std::runtime_error(cPodpis);
    }
    // Refused characters are reported as ShowHelp messages, one text for each refusal.
    Teksty podpowiedzi() const { return komunikaty.teksty(RodzajKomunikatu::ShowHelp); }
};

TEST_F(WpisaneWKartotece, NotatkiBezZnakowSpozaStronyZapisaneJakWidac) {
    widok->notatkis();
    ASSERT_TRUE(widok->Notatki);
    // The spaces around refused characters stay: three before "serwis" and two after it. The emoji
    // takes two UTF-16 units and must still give a single hint.
    pisz(*widok->Notatki, " – Ц serwis 😀 w lipcu");
    EXPECT_EQ(podpowiedzi(), (Teksty{"Znaku „–” nie można zapisać w danych programu.",
                                     "Znaku „Ц” nie można zapisać w danych programu.",
                                     "Znaku „😀” nie można zapisać w danych programu."}));
    // Read before "OK", because the dialog is gone afterwards.
    const std::string widac = widok->Notatki->getData();
    EXPECT_EQ(widac, "Stare   serwis  w lipcu");
    QTest::mouseClick(testy::fokus(przycisk(*widok->oknoNotatek(), "OK")), Qt::LeftButton);
    testy::przetworzZdarzenia();
    EXPECT_FALSE(widok->oknoNotatek());
    // The work area and the record are chosen again so that the read does not depend on where
    // saving left them.
    trisko::Select(widok->WorkSpace);
    trisko::dbGoto(1);
    EXPECT_EQ(runtime::RTrim(trisko::FieldGet("UWAGI").tekst()), widac);
}

TEST_F(WpisaneWKartotece, PolaFiltruOdrzucajaZnakSpozaStrony) {
    widok->UstawFiltr();
    ASSERT_TRUE(widok->oknoFiltru());
    const auto pola = kontrolki<velmor::PoleTekstowe>(*widok->oknoFiltru());
    ASSERT_FALSE(pola.empty());
    for (velmor::PoleTekstowe* p : pola) {
        // Cleared for each field, so that the one hint expected below belongs to this field.
        komunikaty.wyczysc();
        p->UstawDana("");
        pisz(*p, "ST/Я1");
        // Only the refused letter drops out; the "1" typed after it is still taken.
        EXPECT_EQ(runtime::RTrim(p->PobierzDana().tekst()), "ST/1");
        EXPECT_EQ(podpowiedzi(), Teksty{"Znaku „Я” nie można zapisać w danych programu."});
    }
    QTest::mouseClick(testy::fokus(przycisk(*widok->oknoFiltru(), "Anuluj")), Qt::LeftButton);
}

// Text pasted into the notes: the memo file ends a text at 0x1A, so a paste holding it is refused whole,
// named by its code; tabs and line ends are kept. "OK" stores what the dialog shows.
struct Wklejone {
    const char* nazwa;
    const char* wklejone;
    // Expected both in the dialog and in the table.
    const char* widac;
    const char* podpowiedz;  // nullptr: none
};

// Lets GoogleTest print the case by its name instead of its bytes.
std::ostream& operator<<(std::ostream& os, const Wklejone& w) { return os << w.nazwa; }

class NotatkiWklejone : public WpisaneWKartotece, public ::testing::WithParamInterface<Wklejone> {};

TEST_P(NotatkiWklejone, ZapisaneJakWidacAlboOdrzucone) {
    const Wklejone& w = GetParam();
    widok->notatkis();
    ASSERT_TRUE(widok->Notatki);
    // The paste goes through the real clipboard and Ctrl+V, so it arrives as one piece and not key
    // by key.
    QApplication::clipboard()->setText(QString::fromUtf8(w.wklejone));
    QWidget* edytor = testy::fokus(*widok->Notatki);
    QTest::keyClick(edytor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(edytor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(widok->Notatki->getData(), w.widac);
    // A null hint turns into an empty list, meaning that nothing at all may be reported.
    EXPECT_EQ(podpowiedzi(), w.podpowiedz ? Teksty{w.podpowiedz} : Teksty{});

    QTest::mouseClick(testy::fokus(przycisk(*widok->oknoNotatek(), "OK")), Qt::LeftButton);
    testy::przetworzZdarzenia();
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::BladKrytyczny).empty());
    EXPECT_FALSE(widok->oknoNotatek());
    trisko::Select(widok->WorkSpace);
    trisko::dbGoto(1);
    // Trailing spaces are cut before the comparison with the expected text.
    EXPECT_EQ(runtime::RTrim(trisko::FieldGet("UWAGI").tekst()), w.widac);
}

// In the first case the space after \x1A ends the escape; a hexadecimal digit there would be read
// as part of it. In the second the pasted \n comes back as \r\n, both in the dialog and in the
// table.
INSTANTIATE_TEST_SUITE_P(
    Notatki, NotatkiWklejone,
    ::testing::Values(Wklejone{"ZnakKoncaTekstu", "Serwis\x1A w lipcu", "Stare",
                               "Znaku sterującego 0x1A nie można zapisać w danych programu."},
                      Wklejone{"TabulatorIWiersze", " serwis\tw lipcu\nprzegląd we wrześniu",
                               "Stare serwis\tw lipcu\r\nprzegląd we wrześniu", nullptr}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
