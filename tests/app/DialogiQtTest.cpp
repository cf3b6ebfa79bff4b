// Qt's own dialogs as the host shows them: in Polish, and a printout printed from the preview to a file
// goes to the printout directory of the settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/TlumaczeniaQt.h"
#include "suite/pandel/Raport.h"
#include "suite/pandel/UstawieniaWydruku.h"
#include "suite/pandel/Wydruk.h"
#include "tests/support/TymczasowyKatalog.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"

namespace {

namespace fs = std::filesystem;
using Teksty = std::vector<std::string>;

// One case: printouts lying in the directory before the preview opens, and the file name the print
// dialog must then offer. The name in nazwa also becomes the suffix of the test's name.
struct PlikZPodgladu {
    const char* nazwa;
    Teksty istniejace;     // printouts already in the directory
    // A bare file name; the test joins it to the printout directory before comparing.
    const char* proponowany;
};

class DialogiQt : public testy::TestGui, public ::testing::WithParamInterface<PlikZPodgladu> {
protected:
    void TearDown() override {
        // These settings are reached through a function and outlive the fixture, so they go back
        // to their defaults here. Otherwise the next test would still print to this test's
        // temporary directory.
        pandel::ustawieniaWydruku() = {};
        testy::TestGui::TearDown();
    }
    testy::TymczasowyKatalog katalog;
    testy::SkryptowaneKomunikatyGui komunikaty;
    TlumaczeniaQt tlumaczenia;
};

// The preview of a printout, then its "Wydrukuj": the print dialog, read and cancelled.
TEST_P(DialogiQt, PodgladIDrukowaniePoPolskuDoKataloguWydrukow) {
    // With a printer installed the dialog could open on that printer, and the PDF entry expected
    // below would not be the current one.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    ASSERT_TRUE(tlumaczenia.zainstaluj()) << TlumaczeniaQt::katalog().toStdString();
    const fs::path wydruki = katalog / "Wydruki";
    fs::create_directories(wydruki);
    // Empty files are enough, since the case depends on the names already taken and not on their
    // contents.
    for (const std::string& plik : GetParam().istniejace) {
        QFile f(QString::fromStdString((wydruki / plik).string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    pandel::ustawieniaWydruku() = {true, wydruki};
    pandel::Raport r;
    r.tytul = "Kartoteka środków trwałych";
    r.nazwaPliku = "kartoteka";
    EXPECT_TRUE(pandel::Wydrukuj(r).empty());
    testy::przetworzZdarzenia();

    QPrintPreviewDialog* podglad = nullptr;
    // The preview has to be looked up among the application's windows, as the test gets no pointer
    // to it from the call.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<QPrintPreviewDialog*>(w); p && p->isVisible()) podglad = p;
    ASSERT_NE(podglad, nullptr);
    Teksty akcje;
    QAction* drukuj = nullptr;
    for (QAction* a : podglad->findChildren<QAction*>()) {
        if (a->text().isEmpty()) continue;
        akcje.push_back(a->text().toStdString());
        if (a->text() == "Wydrukuj") drukuj = a;
    }
    for (const char* t : {"Następna strona", "Powiększ", "Wydrukuj", "Ustawienia strony"})
        EXPECT_NE(std::find(akcje.begin(), akcje.end(), t), akcje.end()) << t;
    ASSERT_NE(drukuj, nullptr);

    std::string tytul, drukarka, plik;
    // Set up before the action is triggered, because the dialog must be read while it is on the
    // screen. A child that is not found leaves its string empty, so the comparison below fails
    // instead of the lambda crashing. Rejecting the dialog ends it without printing.
    testy::GdyPokazane czytaj(testy::GdyPokazane::klasa("QPrintDialog"), [&](QWidget& w) {
        tytul = w.windowTitle().toStdString();
        if (auto* lista = w.findChild<QComboBox*>("printers")) drukarka = lista->currentText().toStdString();
        if (auto* pole = w.findChild<QLineEdit*>("filename")) plik = pole->text().toStdString();
        static_cast<QDialog&>(w).reject();
    });
    drukuj->trigger();
    testy::przetworzZdarzenia();
    // Tells a dialog that was not shown apart from one showing the wrong texts.
    ASSERT_TRUE(czytaj.wykonane());
    EXPECT_EQ(tytul, "Drukowanie");
    EXPECT_EQ(drukarka, "Drukuj do pliku (PDF)");
    EXPECT_EQ(plik, (wydruki / GetParam().proponowany).string());
    podglad->close();
    testy::przetworzZdarzenia();
}

// In the second case 0001 and 0002 are taken for "kartoteka", so 0003 is offered; "plan-0003.pdf"
// has another stem and does not use up that number.
INSTANTIATE_TEST_SUITE_P(
    Wydruki, DialogiQt,
    ::testing::Values(PlikZPodgladu{"PustyKatalog", {}, "kartoteka-0001.pdf"},
                      PlikZPodgladu{"KolejnyWolny", {"kartoteka-0001.pdf", "kartoteka-0002.pdf", "plan-0003.pdf"},
                                    "kartoteka-0003.pdf"}),
    [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
