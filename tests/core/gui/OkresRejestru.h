#pragma once
// The period operations' register: SRODKI, DOKUMENT and AMORTYZ of the accounting year in a temporary
// data root, the offscreen application for their dialogs and waiting notes, the scripted messages and
// the host's window manager faked. Dialogs are driven through the widgets the user would touch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "suite/runtime/Data.h"
#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/runtime/Value.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/trisko/Tabele.h"
#include "tests/core/RejestrSrodkow.h"
#include "tests/support/FakeGOkno.h"
#include "tests/support/velmor/AplikacjaTestowa.h"

namespace testy {

// File name -> bytes.
using PlikiTabel = std::map<std::string, std::string>;

class OkresRejestru : public RejestrSrodkow {
protected:
    void SetUp() override {
        aplikacjaTestowa();
        RejestrSrodkow::SetUp();
    }
    // The operations talk to the user: each test checks what they said.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
            w->deleteLater();
        }
        przetworzZdarzenia();
        komunikaty.wyczysc();
        RejestrSrodkow::TearDown();
    }
    std::filesystem::path dane() const { return runtime::pub().KatalogDanych; }

    // A straight-line asset of 12 000.00 at 20 % a year, depreciated from January: 200.00 a month.
    int srodek(const std::string& cNumer, const PolaRekordu& zmiany = {}) const {
        PolaRekordu pola = {{"NR_INWEN", cNumer},
                            {"GR_RODZ", "491"},
                            {"NAZWA", "Środek " + cNumer},
                            {"AMORTYZ", 1},
                            {"WART_POCZ", 12000.0},
                            {"WART_INWEN", 12000.0},
                            {"UMORZENIE", 0.0},
                            {"ST_AMORT", 20.0},
                            {"WSKAZNIK", 1.0},
                            {"MIES_OA", 200.0},
                            {"MIES_NAMOR", "202501"},
                            {"DATA_PRZ", dzien(10, 12, Rok - 1)},
                            {"DATA_ZAK", dzien(5, 12, Rok - 1)},
                            {"NUMER_ZAK", "FV/" + cNumer}};
        for (const auto& z : zmiany) {
            auto it = std::find_if(pola.begin(), pola.end(), [&](const auto& p) { return p.first == z.first; });
            if (it != pola.end())
                it->second = z.second;
            else
                pola.push_back(z);
        }
        return dopiszDo("SRODKI", pola);
    }
    int dokument(const std::string& cNumer, const char* cTyp, runtime::Data dData,
                 const PolaRekordu& zmiany = {}) const {
        PolaRekordu pola = {{"NR_INWEN", cNumer}, {"DOKUMENT", cTyp}, {"DATA_DOK", dData}};
        pola.insert(pola.end(), zmiany.begin(), zmiany.end());
        return dopiszDo("DOKUMENT", pola);
    }
    // Deletes a record of a table of the year.
    void usun(std::string_view tabela, int rekord) const {
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(katalogRoku(Rok) / std::string(tabela), 0);
        trisko::dbGoto(rekord);
        trisko::UsunRekord();
        trisko::ZamknijZbior();
    }

    // A field of every visible record of a table in record order.
    std::vector<std::string> kolumnaTabeli(std::string_view tabela, std::string_view nazwa, int rok = Rok) const {
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(katalogRoku(rok) / std::string(tabela), 0);
        auto w = kolumna(nazwa);
        trisko::ZamknijZbior();
        return w;
    }

    // Every file of the three tables in a directory, with its bytes (what the process still holds written
    // first, as before any copy of the files).
    static PlikiTabel plikiTabel(const std::filesystem::path& katalog) {
        trisko::PulaZbiorow::zapiszWszystko();
        PlikiTabel pliki;
        for (const char* tabela : {"AMORTYZ", "DOKUMENT", "SRODKI"})
            for (const std::string& nazwa : runtime::Directory(katalog / (std::string(tabela) + "*.*"))) {
                std::ifstream f(katalog / nazwa, std::ios::binary);
                pliki[nazwa] = std::string(std::istreambuf_iterator<char>(f), {});
            }
        return pliki;
    }
    // The names in a directory, files and directories.
    static std::set<std::string> nazwy(const std::filesystem::path& katalog) {
        std::set<std::string> w;
        for (const auto& e : std::filesystem::directory_iterator(katalog)) w.insert(e.path().filename().string());
        return w;
    }

    // The top-level window with that title shown on the screen; null when there is none.
    static QWidget* okno(const QString& tytul) {
        przetworzZdarzenia();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == tytul) return w;
        return nullptr;
    }
    static QComboBox& lista(QWidget& okno) { return *okno.findChild<QComboBox*>(); }
    static std::vector<std::string> pozycje(QWidget& okno) {
        std::vector<std::string> w;
        for (int i = 0; i < lista(okno).count(); ++i) w.push_back(lista(okno).itemText(i).toStdString());
        return w;
    }
    static void nacisnij(QWidget& okno, const QString& napis) {
        for (QPushButton* p : okno.findChildren<QPushButton*>())
            if (p->text() == napis) {
                QTest::mouseClick(p, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << napis.toStdString();
    }

    // The month chosen in the run's dialog and "OK" pressed; yes to the run, no to the statement.
    void naliczDialogiem(int nMiesiac) {
        const QString tytul = QStringLiteral("Wybierz miesiąc naliczania amortyzacji");
        komunikaty.odpowiedz(true).odpowiedz(false);
        auto obiekt = runtime::rejestr().utworz("NaliczanieAmortyzacji");
        QWidget* dialog = okno(tytul);
        ASSERT_NE(dialog, nullptr) << nMiesiac;
        ASSERT_GE(lista(*dialog).count(), nMiesiac);
        lista(*dialog).setCurrentIndex(nMiesiac - 1);
        nacisnij(*dialog, "OK");
        ASSERT_EQ(okno(tytul), nullptr) << nMiesiac;
    }
    // The write-offs of an asset in a year, "month:amount".
    std::vector<std::string> zapisaneOdpisy(int rok, const std::string& cNumer = "ST/1") const {
        std::vector<std::string> w;
        trisko::ZachowajObszar zachowany;
        trisko::OtworzZbior(katalogRoku(rok) / "AMORTYZ", 1);
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip())
            if (tekstPola("NR_INWEN") == cNumer) w.push_back(tekstPola("MSC_AMO") + ":" + tekstPola("WARTOSC"));
        trisko::ZamknijZbior();
        return w;
    }
    FakeGOkno gokno;
};

}  // namespace testy
