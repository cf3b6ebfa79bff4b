#pragma once
// The composite fields in a small window of their own, offscreen and shown, over a temporary data root
// with the accounting year's SRODKI; the module object declares its code lists. Messages go to the
// scripted double, and the user's clicks go to the widgets behind the controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "core/SrodkiTrwale.h"
#include "suite/velmor/Kontrolka.h"
#include "suite/velmor/OknoModalne.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/GdyPokazane.h"
#include "tests/support/velmor/Pisanie.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/Widzety.h"

namespace testy {

class OknoPol : public SrodowiskoTabel {
protected:
    void SetUp() override {
        aplikacjaTestowa();
        SrodowiskoTabel::SetUp();
        modul.init();
        okno = std::make_unique<velmor::OknoModalne>(velmor::Rozmiar(760, 240), "Pola");
        okno->create();
        okno->show();
        QApplication::setActiveWindow(widzet(*okno));
    }
    // The window goes before the test's locals that its callbacks hold.
    void TearDown() override {
        okno.reset();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
            w->deleteLater();
        }
        przetworzZdarzenia();
        SrodowiskoTabel::TearDown();
    }

    velmor::Kontrolka* obszar() { return &okno->drawingArea(); }

    // The user clicks a button or a tick box.
    static void kliknij(const velmor::Kontrolka& k) { testy::kliknij(k); }
    static bool widoczny(const velmor::Kontrolka& k) { return widzet(k)->isVisible(); }
    static bool maFokus(const velmor::Kontrolka& k) { return fokus(k)->hasFocus(); }

    // The user opens the month chooser, leaves exactly the months of the mask ticked and confirms.
    static void wybierzMiesiace(const velmor::Kontrolka& przycisk, const std::string& maska) {
        GdyPokazane wybor(GdyPokazane::tytul("Wybierz miesiące"), [&](QWidget& w) {
            const auto pola = w.findChildren<QCheckBox*>();
            for (int i = 0; i < pola.size(); ++i) pola[i]->setChecked(static_cast<size_t>(i) < maska.size() && maska[i] == 'T');
            for (QAbstractButton* b : w.findChild<QDialogButtonBox*>()->buttons())
                if (b->text() == "OK") b->click();
        });
        kliknij(przycisk);
        EXPECT_TRUE(wybor.wykonane());
    }

    SrodkiTrwale modul;
    SkryptowaneKomunikatyGui komunikaty;
    std::unique_ptr<velmor::OknoModalne> okno;
};

}  // namespace testy
