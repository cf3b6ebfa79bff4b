// Ctrl+F4 in the host on the module's own windows: a document window with unsaved changes asks as its
// "Anuluj" and Esc do, and "Nie" keeps it with what was typed; a new document closed before anything was
// typed asks nothing and writes nothing; the register maximised in the main window closes at once, and a
// document opens from a register opened again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Aplikacja.h"
#include "app/OknoGlowne.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/GOkno.h"
#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Obszary.h"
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

class ZamkniecieOkna : public testy::HostUruchamiany {
protected:
    OknoGlowne& uruchom() {
        OknoGlowne& o = HostUruchamiany::uruchom();
        o.show();
        return o;
    }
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
    // A button of the register by the start of its caption, and the item of its menu by its letter
    // (none: the button acts itself).
    void przycisk(QMdiSubWindow& kartoteka, const char* podpis, std::optional<Qt::Key> litera) {
        QAbstractButton* b = nullptr;
        for (auto* k : kartoteka.findChildren<QAbstractButton*>())
            if (k->isVisible() && k->text().remove('&').startsWith(podpis)) b = k;
        ASSERT_NE(b, nullptr) << podpis;
        std::optional<testy::GdyPokazane> wybierz;
        if (litera)
            wybierz.emplace(testy::GdyPokazane::klasa("QMenu"), [k = *litera](QWidget& m) { QTest::keyClick(&m, k); });
        QTest::mouseClick(b, Qt::LeftButton);
        testy::przetworzZdarzenia();
        if (wybierz) {
            EXPECT_TRUE(wybierz->wykonane());
        }
    }
    // The visible window whose title starts with the document's symbol.
    static QWidget* oknoDokumentu(const char* symbol) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle().startsWith(QString(symbol) + " - ")) return w;
        return nullptr;
    }
    // Every file of the year's tables, by name, with its bytes.
    static std::map<std::string, std::string> tabeleRoku() {
        std::map<std::string, std::string> pliki;
        for (const auto& p : std::filesystem::directory_iterator(runtime::pub().KatalogDanych)) {
            if (!p.is_regular_file()) continue;
            std::ifstream f(p.path(), std::ios::binary);
            std::ostringstream tresc;
            tresc << f.rdbuf();
            pliki[p.path().filename().string()] = tresc.str();
        }
        return pliki;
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

// A new document as the register opens it: the button, the menu's letter, and the question before the
// window when there is one (answered "Tak").
struct NowyDokument {
    const char* symbol;
    const char* przycisk;
    std::optional<Qt::Key> litera;
    bool pytaPrzedOtwarciem;
};

struct BezZmian {
    NowyDokument dokument;
    Klawisz klawisz;
};

void PrintTo(const BezZmian& c, std::ostream* os) { *os << c.dokument.symbol << " " << static_cast<int>(c.klawisz); }

class NowyDokumentBezZmian : public ZamkniecieOkna, public ::testing::WithParamInterface<BezZmian> {
protected:
    // A record appended to a table of the year.
    static void dopisz(const char* tabela, const std::vector<std::pair<const char*, runtime::Value>>& pola) {
        trisko::OtworzZbior(runtime::pub().KatalogDanych / tabela, 0);
        trisko::RecAppend();
        for (const auto& [pole, wartosc] : pola) trisko::FieldPut(pole, wartosc);
        trisko::RecUnlock();
        trisko::ZamknijZbior();
    }
    // An asset accepted in January with its "OT", for the documents of an asset.
    static void srodek() {
        const runtime::Data przyjety = runtime::Data::z(14, 1, 2025);
        dopisz("SRODKI", {{"NR_INWEN", runtime::Value("ST/001")},
                          {"GR_RODZ", runtime::Value("491")},
                          {"NAZWA", runtime::Value("Koparka")},
                          {"MIEJSCE", runtime::Value("Plac budowy")},
                          {"NUMER_ZAK", runtime::Value("FV 12/2025")},
                          {"NUMER_DOK", runtime::Value("0001/01/2025")},
                          {"DATA_DOK", runtime::Value(przyjety)},
                          {"DATA_ZAK", runtime::Value(runtime::Data::z(10, 1, 2025))},
                          {"DATA_PRZ", runtime::Value(przyjety)},
                          {"WART_POCZ", runtime::Value(12000.0)},
                          {"WART_INWEN", runtime::Value(12000.0)},
                          {"AMORTYZ", runtime::Value(1)},
                          {"ST_AMORT", runtime::Value(20.0)},
                          {"WSKAZNIK", runtime::Value(1.0)},
                          {"MIES_OA", runtime::Value(200.0)},
                          {"MIES_NAMOR", runtime::Value("202502")}});
        dopisz("DOKUMENT", {{"DOKUMENT", runtime::Value("OT")},
                            {"NUMER_DOK", runtime::Value("0001/01/2025")},
                            {"NUMER_DOKS", runtime::Value(true)},
                            {"NR_INWEN", runtime::Value("ST/001")},
                            {"DATA_DOK", runtime::Value(przyjety)},
                            {"WART_POCZ", runtime::Value(12000.0)},
                            {"WART_INWEN", runtime::Value(12000.0)}});
    }
    QWidget* otworz(QMdiSubWindow& kartoteka) {
        const NowyDokument& d = GetParam().dokument;
        if (d.pytaPrzedOtwarciem) komunikaty.odpowiedz(true);
        przycisk(kartoteka, d.przycisk, d.litera);
        EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie).size(), d.pytaPrzedOtwarciem ? 1u : 0u);
        EXPECT_TRUE(komunikaty.teksty(RodzajKomunikatu::Niepowodzenie).empty());
        komunikaty.wyczysc();
        return oknoDokumentu(d.symbol);
    }
};

// What the window filled in by itself (the proposed number, the dates, the defaults) is no change: left at
// once it closes without a question and writes nothing. One character typed is a change: the question
// comes, and "Nie" keeps the window with the text.
TEST_P(NowyDokumentBezZmian, ZamykaSieBezPytaniaAPoWpisaniuPyta) {
    const BezZmian& c = GetParam();
    uruchom();
    srodek();
    QMdiSubWindow* kartoteka = otworzKartoteke();
    ASSERT_NE(kartoteka, nullptr);
    const auto tabele = tabeleRoku();

    QWidget* dokument = otworz(*kartoteka);
    ASSERT_NE(dokument, nullptr);
    wyjdz(*dokument, c.klawisz);
    EXPECT_TRUE(komunikaty.wszystkie().empty());
    EXPECT_EQ(oknoDokumentu(c.dokument.symbol), nullptr);
    EXPECT_EQ(runtime::GOkno().IloscOkien(), 1);
    EXPECT_EQ(tabeleRoku(), tabele);

    dokument = otworz(*kartoteka);
    ASSERT_NE(dokument, nullptr);
    // An empty field, or else the one the window put the focus on.
    QLineEdit* pole = pustePole(*dokument);
    if (!pole) pole = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(pole, nullptr);
    const QString przed = pole->text();
    pole->setFocus();
    QTest::keyClicks(pole, "7");
    const QString wpisane = pole->text();
    ASSERT_NE(wpisane, przed);
    komunikaty.odpowiedz(false);
    wyjdz(*dokument, c.klawisz);
    EXPECT_EQ(komunikaty.teksty(RodzajKomunikatu::Pytanie), Teksty{velmor::OknoEdycji::TekstPorzucenia});
    ASSERT_EQ(oknoDokumentu(c.dokument.symbol), dokument);
    EXPECT_EQ(pole->text(), wpisane);
    EXPECT_EQ(tabeleRoku(), tabele);
}

const NowyDokument kNoweDokumenty[] = {
    {"OT", "Nowy", Qt::Key_O, false},    {"BO", "Nowy", Qt::Key_B, false},      {"PK", "Zmień", Qt::Key_P, true},
    {"LT", "Likwiduj", std::nullopt, false}, {"MT", "Zmień", Qt::Key_M, false}, {"PT", "Zmień", Qt::Key_T, false},
};

std::vector<BezZmian> przypadkiBezZmian() {
    std::vector<BezZmian> w;
    for (const NowyDokument& d : kNoweDokumenty)
        for (Klawisz k : {Klawisz::Esc, Klawisz::Anuluj, Klawisz::CtrlF4}) w.push_back({d, k});
    return w;
}

INSTANTIATE_TEST_SUITE_P(Dokumenty, NowyDokumentBezZmian, ::testing::ValuesIn(przypadkiBezZmian()),
                         [](const ::testing::TestParamInfo<BezZmian>& i) {
                             const char* klawisz = i.param.klawisz == Klawisz::Esc      ? "Esc"
                                                   : i.param.klawisz == Klawisz::Anuluj ? "Anuluj"
                                                                                        : "CtrlF4";
                             return std::string(i.param.dokument.symbol) + klawisz;
                         });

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
