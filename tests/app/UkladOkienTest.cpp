// Every window and view of the module opened by the host on an asset with a long name and a six-figure
// value, at the default font and at desktop fonts of 11 and 12 pt: each label, value and button shows its
// text whole, every field opens on the start of its text, and no two visible controls lie on each other.
// A list's headings show whole beside the sort mark too, after the user sorted by each of its columns.
// A PNG of each window is saved under zrzuty/ to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Aplikacja.h"
#include "app/Ustawienia.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/GOkno.h"
#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Rejestr.h"
#include "suite/trisko/PulaZbiorow.h"
#include "suite/velmor/Okno.h"
#include "suite/velmor/OknoEdycji.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/RdzenOkna.h"
#include "tests/support/trisko/SrodowiskoTabel.h"
#include "tests/support/velmor/AplikacjaTestowa.h"
#include "tests/support/velmor/ListaNaEkranie.h"
#include "tests/support/velmor/Okna.h"
#include "tests/support/velmor/SkryptowaneKomunikatyGui.h"
#include "tests/support/velmor/ZrzutEkranu.h"

namespace {

using runtime::Data;
using runtime::Tablica;
using runtime::Value;

enum class Rodzaj {
    Kartoteka,   // the register itself
    Widok,       // a view over the register
    OknoEdycji,  // a document or card window over the register's browse
    Dialog,      // made by name, opens its dialog
};

struct OknoModulu {
    const char* opis;
    const char* nazwa;
    Rodzaj rodzaj;
    const char* symbol = nullptr;
    int rekord = 1;
};

void PrintTo(const OknoModulu& o, std::ostream* os) { *os << o.opis; }

const OknoModulu kOkna[] = {
    {"Kartoteka", "PlanEwidencjiSrodkowTrwalych", Rodzaj::Kartoteka},
    {"ListaDokumentow", "PlanDokumentowSrodkowTrwalych", Rodzaj::Widok},
    {"Historia", "PlanHistoriiSrodkaTrwalego", Rodzaj::Widok},
    {"PlanAmortyzacji", "PlanPlanAmortyzacji", Rodzaj::Widok},
    {"TabelaAmortyzacyjna", "PlanTabelaAmortyzacyjna", Rodzaj::Widok},
    {"ZestawienieMiesieczne", "PlanWydrukuAmortyzacji", Rodzaj::Widok},
    {"OT", "ZakupSrodkaTrwalego", Rodzaj::OknoEdycji, nullptr, 0},
    {"BO", "ZakupSrodkaTrwalego", Rodzaj::OknoEdycji, "BO", 0},
    {"PK", "KorektaWartosciSrodkaTrwalego", Rodzaj::OknoEdycji},
    {"LT", "LikwidacjaSrodkaTrwalego", Rodzaj::OknoEdycji},
    {"MT", "ModernizacjaSrodkaTrwalego", Rodzaj::OknoEdycji},
    {"PT", "PrzekazanieSrodkaTrwalego", Rodzaj::OknoEdycji},
    {"Karta", "EdycjaSrodkaTrwalego", Rodzaj::OknoEdycji},
    {"Podglad", "PodgladSrodkaTrwalego", Rodzaj::OknoEdycji},
    {"WyborMiesiaca", "NaliczanieAmortyzacji", Rodzaj::Dialog},
    {"Wycofanie", "WycofywanieAmortyzacji", Rodzaj::Dialog},
};

// The default font, and desktop fonts of 11 and 12 pt.
const int kCzcionki[] = {0, 11, 12};

const testy::PolaRekordu Koparka = {{"NR_INWEN", "ST/001"},
                                    {"GR_RODZ", "491"},
                                    {"NAZWA", "Koparka gąsienicowa z osprzętem"},
                                    {"MIEJSCE", "Plac budowy"},
                                    {"NUMER_ZAK", "FV 12/2025"},
                                    {"NUMER_DOK", "0001/01/2025"},
                                    {"DATA_ZAK", Data::z(10, 1, 2025)},
                                    {"DATA_PRZ", Data::z(14, 1, 2025)},
                                    {"WART_POCZ", 123456.78},
                                    {"WART_INWEN", 123456.78},
                                    {"UMORZENIE", 0.0},
                                    {"AMORTYZ", 1},
                                    {"ST_AMORT", 20.0},
                                    {"WSKAZNIK", 1.0},
                                    {"MIES_OA", 2057.61},
                                    {"MIES_NAMOR", "202502"}};

// What the user sees of a widget's text: the mnemonic's ampersand is not drawn.
QString widoczny(QString tekst) { return tekst.remove(QRegularExpression("&(?!&)")); }

// The widgets the user reads, each whole: a browse, a field, a button or a label, not their parts.
void kontrolki(QWidget* w, std::vector<QWidget*>& wynik) {
    for (QObject* o : w->children()) {
        auto* d = qobject_cast<QWidget*>(o);
        if (!d || d->isWindow() || !d->isVisible()) continue;
        if (qobject_cast<QAbstractItemView*>(d) || qobject_cast<QLineEdit*>(d) || qobject_cast<QAbstractButton*>(d) ||
            qobject_cast<QComboBox*>(d)) {
            wynik.push_back(d);
            continue;
        }
        // A label without a text is a container of a composite field.
        if (auto* l = qobject_cast<QLabel*>(d); l && !l->text().isEmpty()) {
            wynik.push_back(d);
            continue;
        }
        kontrolki(d, wynik);
    }
}

std::string opis(const QWidget* w) {
    QString tekst;
    if (auto* l = qobject_cast<const QLabel*>(w)) tekst = l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) tekst = e->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) tekst = b->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) tekst = c->currentText();
    std::ostringstream s;
    s << w->metaObject()->className() << " „" << tekst.toStdString() << "”";
    return s.str();
}

// Why the widget's text does not show whole, or nothing.
std::optional<std::string> tekstNieMiesciSie(QWidget* w) {
    const QFontMetrics fm(w->font());
    const QRect wnetrze = w->contentsRect();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) return std::nullopt;
        const QRect potrzebny = fm.boundingRect(wnetrze, static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
                                                l->text());
        if (potrzebny.width() > wnetrze.width() || potrzebny.height() > wnetrze.height())
            return "needs " + std::to_string(potrzebny.width()) + "x" + std::to_string(potrzebny.height()) + ", has " +
                   std::to_string(wnetrze.width()) + "x" + std::to_string(wnetrze.height());
        return std::nullopt;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // The frame, the text margins and the edit's own margin of two pixels each side.
        const int ramka = e->hasFrame() ? w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) : 0;
        const QMargins m = e->textMargins();
        const int miejsce = wnetrze.width() - 2 * ramka - m.left() - m.right() - 4;
        const int potrzeba = fm.horizontalAdvance(e->text());
        if (potrzeba > miejsce) return "needs " + std::to_string(potrzeba) + ", has " + std::to_string(miejsce);
        if (fm.height() > wnetrze.height() - 2 * ramka)
            return "line of " + std::to_string(fm.height()) + " in " + std::to_string(wnetrze.height() - 2 * ramka);
        return std::nullopt;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opcje;
        opcje.initFrom(c);
        opcje.editable = c->isEditable();
        const QRect pole = c->style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, c);
        const int potrzeba = fm.horizontalAdvance(c->currentText());
        if (potrzeba > pole.width()) return "needs " + std::to_string(potrzeba) + ", has " + std::to_string(pole.width());
        return std::nullopt;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString tekst = widoczny(b->text());
        if (tekst.isEmpty()) return std::nullopt;
        int potrzeba = fm.horizontalAdvance(tekst);
        if (!b->icon().isNull()) potrzeba += b->iconSize().width() + 4;
        if (qobject_cast<QCheckBox*>(w)) potrzeba = w->sizeHint().width();
        else potrzeba += 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
        if (potrzeba > w->width()) return "needs " + std::to_string(potrzeba) + ", has " + std::to_string(w->width());
    }
    return std::nullopt;
}

// The part of the widget its containers let show, in the window's coordinates.
QRect widocznaCzesc(const QWidget* w, const QWidget& okno) {
    QRect r(w->mapTo(&okno, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != &okno; p = p->parentWidget()) {
        QRect obszar(p->mapTo(&okno, QPoint(0, 0)), p->size());
        if (!p->mask().isEmpty()) obszar = p->mask().boundingRect().translated(obszar.topLeft());
        r &= obszar;
    }
    return r & okno.rect();
}

// Everything that is wrong with what the window shows, one line each.
std::vector<std::string> usterki(QWidget& okno) {
    std::vector<std::string> wynik;
    std::vector<QWidget*> widzety;
    kontrolki(&okno, widzety);
    for (QWidget* w : widzety) {
        if (auto blad = tekstNieMiesciSie(w)) wynik.push_back(opis(w) + " cut: " + *blad);
        if (auto* t = qobject_cast<QTableView*>(w))
            for (const std::string& n : testy::obcieteNaglowkiTabeli(*t)) wynik.push_back(opis(w) + " heading „" + n + "” cut");
        if (widocznaCzesc(w, okno) != QRect(w->mapTo(&okno, QPoint(0, 0)), w->size()))
            wynik.push_back(opis(w) + " cut by its container");
        // Away from the focus a field shows the start of its text.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->hasFocus() && e->cursorPosition() != 0 &&
                                                   QFontMetrics(e->font()).horizontalAdvance(e->text()) > e->width())
            wynik.push_back(opis(w) + " scrolled off its start");
    }
    for (size_t i = 0; i < widzety.size(); ++i) {
        const QRect a = widocznaCzesc(widzety[i], okno);
        for (size_t j = i + 1; j < widzety.size(); ++j) {
            const QRect b = widocznaCzesc(widzety[j], okno);
            if (a.intersects(b)) wynik.push_back(opis(widzety[i]) + " lies on " + opis(widzety[j]));
        }
    }
    return wynik;
}

// Each heading of the window's lists clicked as the user sorts by it (scrolled into view first): the
// headings that do not then show whole beside the sort mark, one line each.
std::vector<std::string> obcietePoSortowaniu(QWidget& okno) {
    std::vector<std::string> wynik;
    std::vector<QWidget*> widzety;
    kontrolki(&okno, widzety);
    for (QWidget* w : widzety) {
        auto* t = qobject_cast<QTableView*>(w);
        if (!t || !t->model() || t->horizontalHeader()->isHidden()) continue;
        QHeaderView& h = *t->horizontalHeader();
        for (int k = 0; k < t->model()->columnCount(); ++k) {
            if (t->isColumnHidden(k)) continue;
            t->horizontalScrollBar()->setValue(h.sectionPosition(k));
            testy::przetworzZdarzenia();
            const QString naglowek = t->model()->headerData(k, Qt::Horizontal).toString();
            const int x = h.sectionViewportPosition(k) + std::min(h.sectionSize(k) / 2, 20);
            QTest::mouseClick(h.viewport(), Qt::LeftButton, {}, QPoint(x, h.height() / 2));
            testy::przetworzZdarzenia();
            t->viewport()->repaint();
            testy::przetworzZdarzenia();
            for (const std::string& n : testy::obcieteNaglowkiTabeli(*t))
                wynik.push_back("sorted by „" + naglowek.toStdString() + "”: heading „" + n + "” cut");
        }
        t->horizontalScrollBar()->setValue(0);
    }
    return wynik;
}

class UkladOkien : public testy::SrodowiskoTabel,
                   public ::testing::WithParamInterface<std::tuple<OknoModulu, int>> {
protected:
    void SetUp() override {
        testy::aplikacjaTestowa();
        czcionka = QApplication::font();
        if (const int pt = std::get<1>(GetParam()); pt > 0) {
            QFont f = czcionka;
            f.setPointSize(pt);
            QApplication::setFont(f);
        }
        SrodowiskoTabel::SetUp();
        Ustawienia u;
        u.katalogKorzenia = korzen.sciezka();
        u.demo = u.katalogKorzenia;
        u.katalogRoboczy = korzen / "robocze";
        u.katalogWydrukow = korzen / "wydruki";
        u.rok = RokBiezacy;
        u.miesiac = 3;
        u.firma = "Firma demonstracyjna";
        host.emplace(u);
        ASSERT_TRUE(host->uruchom(ST_KATALOG_PROGRAMU));
        dopiszDo("SRODKI", Koparka);
        dopiszDo("DOKUMENT", {{"DOKUMENT", "OT"},
                              {"NUMER_DOK", "0001/01/2025"},
                              {"NUMER_DOKS", true},
                              {"NR_INWEN", "ST/001"},
                              {"DATA_DOK", Data::z(14, 1, 2025)},
                              {"WART_POCZ", 123456.78},
                              {"WART_INWEN", 123456.78}});
        // A restore point to withdraw to.
        ASSERT_TRUE(runtime::MakeDir(katalogRoku(RokBiezacy) / "ST-01"));
    }
    void TearDown() override {
        obiekty.clear();
        kartoteka.reset();
        testy::przetworzZdarzenia();
        if (host) host->zakoncz();
        host.reset();
        testy::przetworzZdarzenia();
        SrodowiskoTabel::TearDown();
        QApplication::setFont(czcionka);
    }

    template <class T>
    static Value odwolanie(T& obiekt) {
        return Value(std::make_shared<runtime::Odwolanie<T>>(obiekt));
    }

    // The window the case opens, as the host opens it.
    velmor::Okno* otworz(const OknoModulu& o) {
        std::shared_ptr<runtime::Obiekt> obiekt;
        // The dialogs start with no other window open.
        if (o.rodzaj != Rodzaj::Dialog) {
            kartoteka = std::dynamic_pointer_cast<velmor::Plan>(runtime::rejestr().utworz("PlanEwidencjiSrodkowTrwalych"));
            if (!kartoteka || !kartoteka->Przegladarka) return nullptr;
            testy::przetworzZdarzenia();
        }
        switch (o.rodzaj) {
            case Rodzaj::Kartoteka: return kartoteka.get();
            case Rodzaj::Widok: obiekt = runtime::rejestr().utworz(o.nazwa, {Value(kartoteka->shared_from_this())}); break;
            case Rodzaj::OknoEdycji: {
                runtime::Argumenty a = {Value(std::string(o.opis)), Value(kartoteka->WorkSpace), Value(o.rekord),
                                        odwolanie(*kartoteka->Przegladarka)};
                if (o.symbol) a.push_back(Value(o.symbol));
                obiekt = runtime::rejestr().utworz(o.nazwa, a);
                break;
            }
            case Rodzaj::Dialog: {
                obiekt = runtime::rejestr().utworz(o.nazwa);
                obiekty.push_back(obiekt);
                testy::przetworzZdarzenia();
                const auto dialogi = testy::otwarteOkna<velmor::OknoModalne>();
                return dialogi.empty() ? nullptr : dialogi.back();
            }
        }
        obiekty.push_back(obiekt);
        return dynamic_cast<velmor::Okno*>(obiekt.get());
    }

    QFont czcionka;
    std::optional<Aplikacja> host;
    std::shared_ptr<velmor::Plan> kartoteka;
    std::vector<std::shared_ptr<runtime::Obiekt>> obiekty;
    testy::SkryptowaneKomunikatyGui komunikaty;
};

TEST_P(UkladOkien, KazdyTekstCalyIZadnaKontrolkaNaInnej) {
    const auto& [o, pt] = GetParam();
    velmor::Okno* okno = otworz(o);
    ASSERT_NE(okno, nullptr);
    ASSERT_TRUE(okno->otwarte());
    testy::przetworzZdarzenia();
    QWidget& widzet = *velmor::RdzenOkna::z(*okno).widzet;
    testy::zapiszZrzut(widzet, std::string("Uklad") + o.opis + (pt ? "_" + std::to_string(pt) + "pt" : ""));
    std::string lista;
    for (const std::string& b : usterki(widzet)) lista += "\n  " + b;
    EXPECT_TRUE(lista.empty()) << lista;
    std::string posortowane;
    for (const std::string& b : obcietePoSortowaniu(widzet)) posortowane += "\n  " + b;
    EXPECT_TRUE(posortowane.empty()) << posortowane;
    // The window's own title shows whole in its title bar.
    const QString tytul = widzet.windowTitle();
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    EXPECT_LE(fm.horizontalAdvance(tytul), widzet.width()) << tytul.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Okna, UkladOkien, ::testing::Combine(::testing::ValuesIn(kOkna), ::testing::ValuesIn(kCzcionki)),
                         [](const ::testing::TestParamInfo<std::tuple<OknoModulu, int>>& i) {
                             const int pt = std::get<1>(i.param);
                             return std::string(std::get<0>(i.param).opis) + (pt ? std::to_string(pt) + "pt" : "Domyslna");
                         });

}  // namespace
