/*
 * Builds the main window from a list of entry points and runs what the user picks. Each entry
 * becomes one action, shared by a menu item and a button, and otworz creates the entry's object or
 * calls its function through the registry. Objects made this way are held in obiekty_, from which
 * closed windows are swept at the next opening, closing or change of period. Changing the period
 * and closing the program both go through the window manager GOkno, which must therefore be
 * installed while this window is in use. Calls into the module and the suite run inside
 * GranicaWywolan.
 */
#include "app/OknoGlowne.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "app/OkresPracy.h"
#include "app/OknoOkresuPracy.h"
#include "suite/runtime/GOkno.h"
#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/RdzenOkna.h"

namespace {

// QString::fromStdString reads the bytes as UTF-8, so the suite's texts have to be in that
// encoding.
QString q(const std::string& t) { return QString::fromStdString(t); }

constexpr const char* PytanieZakonczenia = "Czy zamknąć wszystkie otwarte okna i zakończyć pracę?";

// FIRMA may be an array or a plain text; the array counts from 1, so FIRMA[2] is its second
// element. When the name is empty or not a text it is left out, as in "Środki trwałe - rok 2024".
QString tytul() {
    const runtime::Publiczne& p = runtime::pub();
    QString t = "Środki trwałe";
    // The firm's full name follows its short one.
    const runtime::Value& firma = p.FIRMA.isTablica() && p.FIRMA.dlugosc() > 1 ? p.FIRMA[2] : p.FIRMA;
    if (firma.isTekst() && !firma.tekst().empty()) t += " - " + q(firma.tekst());
    return t + " - rok " + QString::number(p.RokKsiegowy);
}

// MiesiacE is read here from 0, so month 3 takes element 2. A month outside the table is shown as
// its number instead of reading past the end.
QString stanPracy() {
    const runtime::Publiczne& p = runtime::pub();
    const QString miesiac = p.MiesiacKsiegowy >= 1 && p.MiesiacKsiegowy <= static_cast<int>(p.MiesiacE.size())
                                ? q(p.MiesiacE[static_cast<size_t>(p.MiesiacKsiegowy) - 1].tekst())
                                : QString::number(p.MiesiacKsiegowy);
    return "Rok księgowy: " + QString::number(p.RokKsiegowy) + "   Miesiąc: " + miesiac + "   Dane: " +
           q(p.KatalogDanych.string());
}

}  // namespace

// The order matters in places: the area has to exist before it is registered with Velmor, and the
// status label and the year action before pokazOkres writes to them. Widgets and actions belong to
// their Qt parents, so nothing here is deleted by hand.
OknoGlowne::OknoGlowne(std::vector<PunktWejscia> punkty) : punkty_(std::move(punkty)) {
    QMenu* menuProgramu = menuBar()->addMenu("&Program");
    QMenu* menuModulu = menuBar()->addMenu("Środki &trwałe");

    // The entries in a column at the left, the views' area beside it.
    auto* srodek = new QWidget(this);
    auto* uklad = new QHBoxLayout(srodek);
    auto* punktyWejscia = new QVBoxLayout;
    auto* widoki = new QGroupBox("Kartoteki i zestawienia", srodek);
    auto* operacje = new QGroupBox("Operacje okresowe", srodek);
    auto* ukladWidokow = new QVBoxLayout(widoki);
    auto* ukladOperacji = new QVBoxLayout(operacje);
    obszar_ = new QMdiArea(srodek);
    obszar_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    obszar_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    bool pierwszaOperacja = true;
    for (const PunktWejscia& punkt : punkty_) {
        const bool widok = punkt.rodzaj == PunktWejscia::Rodzaj::Widok;
        // One separator goes in before the first entry that is not a view. The menu keeps the
        // order of the list, so a view listed after an operation would land below the separator.
        if (!widok && pierwszaOperacja) {
            menuModulu->addSeparator();
            pierwszaOperacja = false;
        }
        QAction* a = menuModulu->addAction(q(punkt.opis));
        a->setObjectName(q(punkt.nazwa));
        // The action keeps a copy of the name and looks the entry up when triggered, so it holds
        // no reference to the loop's element.
        connect(a, &QAction::triggered, this, [this, nazwa = punkt.nazwa] {
            auto it = std::find_if(punkty_.begin(), punkty_.end(), [&](const PunktWejscia& p) { return p.nazwa == nazwa; });
            if (it != punkty_.end()) otworz(*it);
        });
        // One action is added per entry, in the same order: akcje_[i] belongs to punkty_[i], and
        // odswiezDostepnosc and akcja rely on it.
        akcje_.push_back(a);

        auto* przycisk = new QToolButton(widok ? widoki : operacje);
        // The button takes its text and enabled state from the action and triggers it, so enabling
        // or disabling the action covers both.
        przycisk->setDefaultAction(a);
        przycisk->setToolButtonStyle(Qt::ToolButtonTextOnly);
        przycisk->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        przycisk->setMinimumHeight(32);
        (widok ? ukladWidokow : ukladOperacji)->addWidget(przycisk);
    }
    ukladWidokow->addStretch();
    ukladOperacji->addStretch();
    punktyWejscia->addWidget(widoki);
    punktyWejscia->addWidget(operacje);
    uklad->addLayout(punktyWejscia);
    // The stretch of 1 gives the area the spare width; the column of buttons has none.
    uklad->addWidget(obszar_, 1);
    setCentralWidget(srodek);
    // From here on a view created without a parent window opens in this area.
    velmor::RdzenOkna::ustawOknoGlowne(obszar_);

    okres_ = menuProgramu->addAction("&Okres pracy...");
    okres_->setObjectName("OkresPracy");
    connect(okres_, &QAction::triggered, this, &OknoGlowne::wybierzOkres);
    zalozRok_ = menuProgramu->addAction("Załóż &rok");
    zalozRok_->setObjectName("ZalozRok");
    connect(zalozRok_, &QAction::triggered, this, &OknoGlowne::zalozNastepnyRok);
    menuProgramu->addSeparator();
    QAction* koniec = menuProgramu->addAction("&Zakończ");
    koniec->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(koniec, &QAction::triggered, this, &QWidget::close);

    menuOkna_ = menuBar()->addMenu("&Okno");
    zamknijOkno_ = new QAction("&Zamknij", this);
    zamknijOkno_->setObjectName("ZamknijOkno");
    zamknijOkno_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    // Also in an edit window, which is a window of its own.
    zamknijOkno_->setShortcutContext(Qt::ApplicationShortcut);
    connect(zamknijOkno_, &QAction::triggered, this, &OknoGlowne::zamknijBiezaceOkno);
    addAction(zamknijOkno_);
    connect(menuOkna_, &QMenu::aboutToShow, this, &OknoGlowne::wypelnijMenuOkna);
    wypelnijMenuOkna();

    stan_ = new QLabel(this);
    stan_->setObjectName("StanPracy");
    statusBar()->addWidget(stan_);
    pokazOkres();
    resize(1280, 760);
    // Reads the registry as it is now, so the module's library has to be loaded before this window
    // is made; names registered later need another call.
    odswiezDostepnosc();
}

OknoGlowne::~OknoGlowne() {
    // Withdraws the area so that Velmor does not keep a pointer to a destroyed widget, but leaves
    // it alone if another area has been registered since.
    if (velmor::RdzenOkna::obszarOknaGlownego() == obszar_) velmor::RdzenOkna::ustawOknoGlowne(nullptr);
}

void OknoGlowne::odswiezDostepnosc() {
    for (size_t i = 0; i < punkty_.size(); ++i) akcje_[i]->setEnabled(runtime::rejestr().zarejestrowana(punkty_[i].nazwa));
}

QAction* OknoGlowne::akcja(std::string_view nazwa) const {
    for (size_t i = 0; i < punkty_.size(); ++i)
        if (punkty_[i].nazwa == nazwa) return akcje_[i];
    return nullptr;
}

// The object has to be stored, or it would be released as soon as the call ends. A function's
// result is not kept, and a creation that yields null adds nothing to obiekty_.
void OknoGlowne::otworz(const PunktWejscia& punkt) {
    usunZamkniete();
    velmor::GranicaWywolan::wywolaj([&] {
        if (punkt.rodzaj == PunktWejscia::Rodzaj::Funkcja) {
            runtime::rejestr().wywolaj(punkt.nazwa, punkt.argumenty);
        } else if (auto obiekt = runtime::rejestr().utworz(punkt.nazwa, punkt.argumenty)) {
            obiekty_.push_back(std::move(obiekt));
        }
    });
}

// A window closed by its own close box stays in obiekty_ until this runs. Objects that are not an
// OknoEkranu fail the cast and are kept.
void OknoGlowne::usunZamkniete() {
    // A view or dialog that is itself a window goes once it is closed; other objects stay for the session.
    std::erase_if(obiekty_, [](const std::shared_ptr<runtime::Obiekt>& o) {
        const auto* okno = dynamic_cast<const trisko::OknoEkranu*>(o.get());
        return okno && !okno->otwarte();
    });
}

// Has to follow each change of the period, since these texts are copies. With the year 2024 the
// title ends in "rok 2024" and the action offers 2025.
void OknoGlowne::pokazOkres() {
    setWindowTitle(tytul());
    stan_->setText(stanPracy());
    zalozRok_->setText("Załóż &rok " + QString::number(runtime::pub().RokKsiegowy + 1));
}

void OknoGlowne::wybierzOkres() {
    const runtime::Publiczne& p = runtime::pub();
    OknoOkresuPracy dialog(p.RokKsiegowy, p.MiesiacKsiegowy, this);
    if (dialog.exec() == QDialog::Accepted) zmienOkres(dialog.rok(), dialog.miesiac());
}

// The checks run from the cheapest to the most disruptive: an unchanged period ends at once, and a
// year without a directory is refused before any window is closed. The return statements leave the
// lambda, so the period and the texts stay as they were.
void OknoGlowne::zmienOkres(int rok, int miesiac) {
    velmor::GranicaWywolan::wywolaj([&] {
        const runtime::Publiczne& p = runtime::pub();
        if (rok == p.RokKsiegowy && miesiac == p.MiesiacKsiegowy) return;
        if (!runtime::KatalogIstnieje(OkresPracy::katalogRoku(p.KatalogKorzenia, rok))) {
            trisko::Niepowodzenie(runtime::OdmowaNiezalozonegoRoku(rok));
            return;
        }
        runtime::IGOkno& okna = runtime::GOkno();
        if (okna.IloscOkien() > 0) {
            if (!trisko::Pytanie("Przed zmianą okresu pracy należy zamknąć wszystkie okna. Czy chcesz to zrobić teraz?"))
                return;
            // Closing stops at the first window the user keeps open. The period then stays, but
            // windows already closed are not opened again.
            if (!okna.ZamknijOknaPytajac()) return;
        }
        usunZamkniete();
        if (auto s = OkresPracy::ustaw(rok, miesiac); !s) {
            trisko::Niepowodzenie(s.blad().komunikat);
            return;
        }
        pokazOkres();
    });
}

// The working period does not change: after 2024 the directory for 2025 is made, and the user
// moves to it with the period dialog. An existing directory is refused first, so its tables are
// not touched.
void OknoGlowne::zalozNastepnyRok() {
    velmor::GranicaWywolan::wywolaj([&] {
        const runtime::Publiczne& p = runtime::pub();
        const int rok = p.RokKsiegowy + 1;
        const std::string cRok = std::to_string(rok);
        const std::filesystem::path katalog = OkresPracy::katalogRoku(p.KatalogKorzenia, rok);
        if (runtime::KatalogIstnieje(katalog)) {
            trisko::Niepowodzenie("Rok " + cRok + " jest już założony: " + katalog.string());
            return;
        }
        if (auto s = OkresPracy::utworzRok(p.KatalogKorzenia, rok); !s) {
            trisko::Niepowodzenie("Nie można założyć " + cRok + " roku.\r" + s.blad().komunikat);
            return;
        }
        trisko::Powiadomienie("Założono " + cRok + " rok: katalog " + katalog.string() +
                              " z pustymi tabelami środków trwałych, dokumentów i amortyzacji.\r" +
                              "Środki trwałe roku " + std::to_string(p.RokKsiegowy) +
                              " przeniesie do niego Bilans otwarcia na następny rok podatkowy.");
    });
}

namespace {

// The open windows: the views in the area in the order they were opened, then the windows of their own.
std::vector<velmor::Okno*> otwarteOkna(const QMdiArea& obszar) {
    std::vector<velmor::Okno*> okna;
    for (QMdiSubWindow* ramka : obszar.subWindowList()) {
        velmor::Okno* okno = velmor::RdzenOkna::oknoWidzetu(ramka->widget());
        if (okno && okno->otwarte() && ramka->isVisible()) okna.push_back(okno);
    }
    // Views inside the area are not top-level widgets, so this second pass does not list them
    // again.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        velmor::Okno* okno = velmor::RdzenOkna::oknoWidzetu(w);
        if (okno && okno->otwarte() && w->isVisible()) okna.push_back(okno);
    }
    return okna;
}

// The window the user works in: an edit window of its own when it is the active one, otherwise the
// area's active view.
velmor::Okno* biezaceOkno(const QMdiArea& obszar) {
    // An edit window of its own is tested first because the area can still have an active view
    // while that window is the one in use.
    if (velmor::Okno* okno = velmor::RdzenOkna::oknoWidzetu(QApplication::activeWindow()); okno && okno->otwarte())
        return okno;
    if (const QMdiSubWindow* ramka = obszar.activeSubWindow()) {
        velmor::Okno* okno = velmor::RdzenOkna::oknoWidzetu(ramka->widget());
        if (okno && okno->otwarte()) return okno;
    }
    return nullptr;
}

}  // namespace

void OknoGlowne::wypelnijMenuOkna() {
    // clear deletes the window entries, which the menu owns. zamknijOkno_ belongs to the main
    // window, so it survives and is added again.
    menuOkna_->clear();
    menuOkna_->addAction(zamknijOkno_);
    const std::vector<velmor::Okno*> okna = otwarteOkna(*obszar_);
    zamknijOkno_->setEnabled(!okna.empty());
    if (!okna.empty()) menuOkna_->addSeparator();
    const velmor::Okno* biezace = biezaceOkno(*obszar_);
    int numer = 0;
    for (velmor::Okno* okno : okna) {
        ++numer;
        const QString tytulOkna = velmor::RdzenOkna::z(*okno).widzet->windowTitle();
        // The first nine entries get their number as the access key: the third starts with "&3",
        // the tenth is its title alone.
        QAction* a = menuOkna_->addAction(numer <= 9 ? "&" + QString::number(numer) + " " + tytulOkna : tytulOkna);
        a->setCheckable(true);
        a->setChecked(okno == biezace);
        // The window may be gone by the time the entry is chosen.
        QPointer<QWidget> widzet = velmor::RdzenOkna::z(*okno).widzet;
        connect(a, &QAction::triggered, this, [this, widzet] {
            velmor::Okno* o = velmor::RdzenOkna::oknoWidzetu(widzet);
            // The QPointer becomes null when the widget is destroyed; a window that is closed
            // while its widget still exists is caught by otwarte.
            if (!o || !o->otwarte()) return;
            // A view has a frame in the area and is activated through it; a window of its own has
            // none and is given the focus directly.
            if (QMdiSubWindow* ramka = velmor::RdzenOkna::z(*o).ramka) {
                obszar_->setActiveSubWindow(ramka);
            } else {
                velmor::GranicaWywolan::wywolaj([o] { velmor::SetAppFocus(*o); });
            }
        });
    }
}

void OknoGlowne::zamknijBiezaceOkno() {
    velmor::Okno* okno = biezaceOkno(*obszar_);
    if (!okno) return;
    // As its close box: an edit window with changes asks first, a view for each of its edit windows.
    velmor::GranicaWywolan::wywolaj([okno] { okno->zamknijZPytaniem(); });
    // If the user chose to keep the window, it is still open and its object stays.
    usunZamkniete();
}

void OknoGlowne::closeEvent(QCloseEvent* zdarzenie) {
    bool zamknij = true;
    velmor::GranicaWywolan::wywolaj([&] {
        // With no window open nothing is asked. A "no" to the first question leaves the windows
        // untouched, because ZamknijOknaPytajac is then not called.
        runtime::IGOkno& okna = runtime::GOkno();
        // Each window with unsaved changes asks too; one the user keeps open keeps the program open.
        zamknij = okna.IloscOkien() == 0 || (trisko::Pytanie(PytanieZakonczenia) && okna.ZamknijOknaPytajac());
    });
    // An event that is not accepted keeps the main window open.
    zdarzenie->setAccepted(zamknij);
}
