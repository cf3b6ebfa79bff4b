// Ctrl+F4 in the host on the module's own windows: a document window with unsaved changes asks as its
// "Anuluj" and Esc do, and "Nie" keeps it with what was typed; the register maximised in the main window
// closes at once, and a document opens from a register opened again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "app/Aplikacja.h"
#include "app/OknoGlowne.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/GOkno.h"
#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/OknoEdycji.h"
#include "tests/app/HostDemonstracyjny.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"

namespace {

using testy::RodzajKomunikatu;
using Teksty = std::vector<std::string>;

const char* const kTytulOT = "OT - zakup środka trwałego";

// How the user leaves the document window.
enum class Klawisz { CtrlF4, Esc, Anuluj };

struct Porzucenie {
    const char* nazwa;
    Klawisz klawisz;
    bool zamknac;  // the answer to the question
};

class ZamkniecieOkna : public testy::HostDemonstracyjny {
protected:
    void TearDown() override {
        if (host) host->zakoncz();
        host.reset();
        HostDemonstracyjny::TearDown();
    }
    OknoGlowne& uruchom() {
        host.emplace(ustawienia);
        EXPECT_TRUE(host->uruchom(ST_KATALOG_PROGRAMU));
        OknoGlowne& o = *host->oknoGlowne();
        o.show();
        return o;
    }
    OknoGlowne& okno() const { return *host->oknoGlowne(); }
    QMdiSubWindow* otworzKartoteke() {
        okno().akcja("PlanEwidencjiSrodkowTrwalych")->trigger();
        testy::przetworzZdarzenia();
        return okno().obszarWidokow()->activeSubWindow();
    }
    // The register's "Nowy", and "OT" picked from its menu by its letter.
    void nowyOT(QMdiSubWindow& kartoteka) {
        QAbstractButton* nowy = nullptr;
        for (auto* b : kartoteka.findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().startsWith("Nowy")) nowy = b;
        ASSERT_NE(nowy, nullptr);
        testy::GdyPokazane wybierz(testy::GdyPokazane::klasa("QMenu"), [](QWidget& m) { QTest::keyClick(&m, Qt::Key_O); });
        QTest::mouseClick(nowy, Qt::LeftButton);
        testy::przetworzZdarzenia();
        EXPECT_TRUE(wybierz.wykonane());
    }
    static QWidget* oknoOT() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == kTytulOT) return w;
        return nullptr;
    }
    // The first empty field the user can type in.
    static QLineEdit* pustePole(QWidget& okno) {
        for (auto* e : okno.findChildren<QLineEdit*>())
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && e->text().isEmpty()) return e;
        return nullptr;
    }
    static int rekordy(const char* tabela) {
        auto plik = trisko::ZnajdzTabele(runtime::pub().KatalogDanych, tabela);
        if (!plik || plik.wartosc().empty()) return -1;
        auto t = dbf::Tabela::otworz(plik.wartosc());
        return t ? static_cast<int>(t.wartosc()->liczbaRekordow()) : -1;
    }
    // The key or button, sent where the user has the focus.
    static void wyjdz(QWidget& okno, Klawisz k) {
        QApplication::setActiveWindow(&okno);
        testy::przetworzZdarzenia();
        QWidget* cel = QApplication::focusWidget() && okno.isAncestorOf(QApplication::focusWidget())
                           ? QApplication::focusWidget()
                           : &okno;
        switch (k) {
            case Klawisz::CtrlF4: QTest::keyClick(cel, Qt::Key_F4, Qt::ControlModifier); break;
            case Klawisz::Esc: QTest::keyClick(cel, Qt::Key_Escape); break;
            case Klawisz::Anuluj:
                for (auto* b : okno.findChildren<QAbstractButton*>())
                    if (b->isVisible() && b->text().remove('&').startsWith("Anuluj")) {
                        QTest::mouseClick(b, Qt::LeftButton);
                        break;
                    }
                break;
        }
        testy::przetworzZdarzenia();
    }

    std::optional<Aplikacja> host;
};

class PorzucenieDokumentu : public ZamkniecieOkna, public ::testing::WithParamInterface<Porzucenie> {};

TEST_P(PorzucenieDokumentu, PytaJakAnulujINieZostawiaOknoZWpisanym) {
    const Porzucenie& c = GetParam();
    uruchom();
    QMdiSubWindow* kartoteka = otworzKartoteke();
    ASSERT_NE(kartoteka, nullptr);
    const int srodki = rekordy("SRODKI");
    const int dokumenty = rekordy("DOKUMENT");
    nowyOT(*kartoteka);
    QWidget* ot = oknoOT();
    ASSERT_NE(ot, nullptr);
    QLineEdit* pole = pustePole(*ot);
    ASSERT_NE(pole, nullptr);
    pole->setFocus();
    QTest::keyClicks(pole, "Tokarka");

    komunikaty.odpowiedz(c.zamknac);
    wyjdz(*ot, c.klawisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Teksty{velmor::OknoEdycji::TekstPorzucenia});
    if (c.zamknac) {
        EXPECT_EQ(oknoOT(), nullptr);
    } else {
        ASSERT_EQ(oknoOT(), ot);
        EXPECT_EQ(pole->text().toStdString(), "Tokarka");
    }
    // The register stays open either way; nothing is written.
    EXPECT_EQ(runtime::GOkno().IloscOkien(), c.zamknac ? 1 : 2);
    EXPECT_TRUE(okno().obszarWidokow()->subWindowList().contains(kartoteka));
    EXPECT_EQ(rekordy("SRODKI"), srodki);
    EXPECT_EQ(rekordy("DOKUMENT"), dokumenty);
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
}

INSTANTIATE_TEST_SUITE_P(Klawisze, PorzucenieDokumentu,
                         ::testing::Values(Porzucenie{"CtrlF4Nie", Klawisz::CtrlF4, false},
                                           Porzucenie{"CtrlF4Tak", Klawisz::CtrlF4, true},
                                           Porzucenie{"EscNie", Klawisz::Esc, false},
                                           Porzucenie{"AnulujNie", Klawisz::Anuluj, false}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// The register maximised in the main window: Ctrl+F4 closes it, and the next one opened works.
TEST_F(ZamkniecieOkna, ZmaksymalizowanaKartotekaZamykaSieIOtwieraPonownie) {
    uruchom();
    QMdiSubWindow* kartoteka = otworzKartoteke();
    ASSERT_NE(kartoteka, nullptr);
    kartoteka->showMaximized();
    QApplication::setActiveWindow(&okno());
    testy::przetworzZdarzenia();
    ASSERT_TRUE(kartoteka->isMaximized());
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : kartoteka->widget();
    QTest::keyClick(cel, Qt::Key_F4, Qt::ControlModifier);
    testy::przetworzZdarzenia();
    EXPECT_EQ(runtime::GOkno().IloscOkien(), 0);
    EXPECT_TRUE(okno().obszarWidokow()->subWindowList().isEmpty());
    EXPECT_TRUE(komunikaty.wszystkie().empty());

    // Its section given back: a new register opens and starts a document.
    QMdiSubWindow* nowa = otworzKartoteke();
    ASSERT_NE(nowa, nullptr);
    EXPECT_EQ(runtime::GOkno().IloscOkien(), 1);
    nowyOT(*nowa);
    EXPECT_NE(oknoOT(), nullptr);
    EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
}

}  // namespace
