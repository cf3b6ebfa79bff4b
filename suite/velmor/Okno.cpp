#include "suite/velmor/Okno.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTimer>
#include <cmath>
#include <unordered_map>

#include "suite/runtime/Tekst.h"
#include "suite/velmor/DpiScale.h"
#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/Przycisk.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/RdzenOkna.h"

namespace velmor {

namespace {

std::unordered_map<const QWidget*, Okno*>& oknaWidzetow() {
    static std::unordered_map<const QWidget*, Okno*> mapa;
    return mapa;
}

// The host's main window as it installed it.
struct OknoGlowneHosta {
    QPointer<QMdiArea> obszar;
    QMetaObject::Connection aktywacja;
};

OknoGlowneHosta& oknoGlowneHosta() {
    static OknoGlowneHosta o;
    return o;
}

// A window inside the main window is activated when its frame becomes the area's active one, or when
// the main window becomes active with that frame the active one. It hears of it once the event loop is
// back, as a window of its own hears of it from the window system: once for both, and only if it is
// still the active one then.
void aktywowanaRamka(QMdiSubWindow* ramka) {
    Okno* okno = RdzenOkna::oknoWidzetu(ramka->widget());
    if (!okno || RdzenOkna::z(*okno).aktywacjaCzeka) return;
    RdzenOkna::z(*okno).aktywacjaCzeka = true;
    QTimer::singleShot(0, ramka, [ramka] {
        Okno* o = RdzenOkna::oknoWidzetu(ramka->widget());
        if (!o) return;
        RdzenOkna::z(*o).aktywacjaCzeka = false;
        const QMdiArea* obszar = ramka->mdiArea();
        if (obszar && obszar->activeSubWindow() == ramka && o->otwarte()) GranicaWywolan::wywolaj([o] { o->setInputFocus(); });
    });
}

// A field Enter can move to: it takes the focus by Tab, is shown and enabled, and is no push button.
bool poleDlaEnter(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<const QPushButton*>(w);
}

// The window's widget: the close box (its own or its frame's) goes through the window's destroy, the
// drawing area fills it.
class WidzetOkna : public QWidget {
public:
    explicit WidzetOkna(Okno& okno) : okno_(okno) {}
    void odlacz() { odlaczone_ = true; }
    // The size given: a frame in the main window takes it.
    QSize sizeHint() const override { return size(); }

protected:
    bool event(QEvent* e) override {
        // Inside the main window no activation change comes: the main window's activation does.
        if (e->type() == QEvent::WindowActivate && !odlaczone_) {
            if (QMdiSubWindow* ramka = RdzenOkna::z(okno_).ramka) aktywowanaRamka(ramka);
        }
        return QWidget::event(e);
    }
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (!odlaczone_) GranicaWywolan::wywolaj([this] { okno_.zamknijZPytaniem(); });
    }
    // The keys no control took.
    void keyPressEvent(QKeyEvent* e) override {
        const auto modyfikatory = e->modifiers() & ~Qt::KeypadModifier;
        // Ctrl+F4 closes the window as its close box does. The main window's shortcut takes it for its
        // own views; a window over a blocked main window gets the key itself.
        if (!odlaczone_ && e->key() == Qt::Key_F4 && modyfikatory == Qt::ControlModifier) {
            e->accept();
            GranicaWywolan::wywolaj([this] { okno_.destroy(); });
            return;
        }
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (odlaczone_ || modyfikatory != Qt::NoModifier || !(enter || e->key() == Qt::Key_Escape)) {
            QWidget::keyPressEvent(e);
            return;
        }
        e->accept();
        if (!enter) {
            if (okno_.dialog()) GranicaWywolan::wywolaj([this] { okno_.destroy(); });
            return;
        }
        QWidget* fokus = QApplication::focusWidget();
        if (auto* przycisk = qobject_cast<QPushButton*>(fokus); przycisk && isAncestorOf(przycisk)) {
            if (przycisk->isEnabled()) przycisk->click();
            return;
        }
        if (!okno_.dialog()) return;
        if (QWidget* nastepne = nastepnePole(fokus)) {
            nastepne->setFocus(Qt::TabFocusReason);
            return;
        }
        if (Przycisk* domyslny = okno_.przyciskDomyslny(); domyslny && domyslny->isVisible() && domyslny->isEnabled()) {
            if (auto* w = qobject_cast<QPushButton*>(RdzenKontrolki::z(*domyslny).widzet.data())) w->click();
        }
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (!odlaczone_) RdzenKontrolki::z(okno_.drawingArea()).widzet->setGeometry(rect());
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (!odlaczone_ && e->type() == QEvent::ActivationChange && isActiveWindow())
            GranicaWywolan::wywolaj([this] { okno_.setInputFocus(); });
    }

private:
    // The field after the given widget in the window's tab order; null after the last one.
    QWidget* nastepnePole(const QWidget* fokus) const {
        bool za = fokus == nullptr || !isAncestorOf(fokus);
        int krokow = 0;
        for (QWidget* w = nextInFocusChain(); w && w != this && krokow < 100000; w = w->nextInFocusChain(), ++krokow) {
            if (!isAncestorOf(w)) continue;
            if (w == fokus) {
                za = true;
                continue;
            }
            if (za && poleDlaEnter(w)) return w;
        }
        return nullptr;
    }

    Okno& okno_;
    bool odlaczone_ = false;
};

}  // namespace

RdzenOkna::RdzenOkna(Okno& wlasciciel, Rozmiar rozmiar) : wlasciciel(wlasciciel), widzet(new WidzetOkna(wlasciciel)) {
    widzet->resize(DpiScale::naEkranie(rozmiar.szerokosc), DpiScale::naEkranie(rozmiar.wysokosc));
    oknaWidzetow()[widzet] = &wlasciciel;
}

RdzenOkna::~RdzenOkna() = default;

Okno* RdzenOkna::oknoWidzetu(const QWidget* w) {
    auto it = oknaWidzetow().find(w);
    return it == oknaWidzetow().end() ? nullptr : it->second;
}

Okno* RdzenOkna::oknoZawierajace(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (Okno* okno = oknoWidzetu(w)) return okno;
    }
    return nullptr;
}

void RdzenOkna::ustawOknoGlowne(QMdiArea* obszar) {
    OknoGlowneHosta& o = oknoGlowneHosta();
    QObject::disconnect(o.aktywacja);
    o.obszar = obszar;
    if (obszar) {
        o.aktywacja = QObject::connect(obszar, &QMdiArea::subWindowActivated, obszar, [](QMdiSubWindow* ramka) {
            if (ramka) aktywowanaRamka(ramka);
        });
    }
}

QMdiArea* RdzenOkna::obszarOknaGlownego() { return oknoGlowneHosta().obszar; }

QWidget* RdzenOkna::oknoGlowne() {
    if (const QMdiArea* obszar = obszarOknaGlownego()) return obszar->window()->isVisible() ? obszar->window() : nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    }
    return nullptr;
}

QString RdzenOkna::tytulNaEkranie(const std::string& tytul) {
    QStringList czesci;
    for (const std::string& linia : trisko::linieKomunikatu(tytul)) {
        const std::string t = runtime::AllTrim(linia);
        if (!t.empty()) czesci << QString::fromStdString(t);
    }
    return czesci.join(' ');
}

void RdzenOkna::modalnePrzyOknieGlownym(Qt::WindowFlags flagi) {
    const QSize rozmiar = widzet->size();
    widzet->setParent(oknoGlowne(), flagi);
    widzet->resize(rozmiar);
    widzet->setWindowModality(Qt::ApplicationModal);
}

void RdzenOkna::pokazTeraz() {
    wlasciciel.show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (widzet) widzet->repaint();
}

void RdzenOkna::wOknieGlownym() {
    // The frame takes the widget's size, also when the area is smaller: the area scrolls then.
    if (QMdiArea* glowny = obszarOknaGlownego()) {
        ramka = glowny->addSubWindow(widzet);
        ramka->resize(ramka->sizeHint());
    }
}

void RdzenOkna::zdejmij() {
    if (!widzet) return;
    oknaWidzetow().erase(widzet);
    static_cast<WidzetOkna*>(widzet.data())->odlacz();
    // The frame takes the widget with it.
    QWidget* naEkranie = ramka ? static_cast<QWidget*>(ramka.data()) : widzet.data();
    naEkranie->hide();
    naEkranie->deleteLater();
}

Okno::Okno(Rozmiar rozmiar, std::string tytul) : title(std::move(tytul)), rdzen_(std::make_unique<RdzenOkna>(*this, rozmiar)) {
    rdzen_->obszar = std::make_unique<ObszarRysowania>(*this, rozmiar);
}

Okno::~Okno() {
    rdzen_->zdejmij();
    rdzen_->obszar.reset();
}

Okno& Okno::create() {
    RdzenOkna& r = rdzen();
    if (r.utworzone || r.zniszczone) return *this;
    r.utworzone = true;
    r.widzet->setWindowTitle(RdzenOkna::tytulNaEkranie(title));
    r.obszar->create();
    return *this;
}

Okno& Okno::show() {
    RdzenOkna& r = rdzen();
    if (!r.utworzone) create();
    if (r.zniszczone) return *this;
    r.widzet->setWindowTitle(RdzenOkna::tytulNaEkranie(title));
    r.widzet->show();
    if (r.ramka) r.ramka->show();
    return *this;
}

void Okno::destroy() {
    RdzenOkna& r = rdzen();
    if (r.zniszczone) return;
    r.zniszczone = true;
    if (destroyBlok) GranicaWywolan::wywolaj(destroyBlok);
    r.obszar->destroy();
    r.zdejmij();
    zastosujOdlozonyFokus();
}

bool Okno::zamknijZPytaniem() {
    destroy();
    return !otwarte();
}

bool Okno::otwarte() const { return rdzen().utworzone && !rdzen().zniszczone; }
int Okno::status() const { return otwarte() ? 1 : 0; }

Kontrolka& Okno::drawingArea() const { return *rdzen().obszar; }
Rozmiar Okno::drawingAreaCurrentSize() const { return rdzen().obszar->currentSize(); }

void Okno::setInputFocus() {
    if (setInputFocusBlok) setInputFocusBlok();
}

}  // namespace velmor
