#include "suite/velmor/Okno.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QStringList>
#include <cmath>
#include <unordered_map>

#include "suite/runtime/Tekst.h"
#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/RdzenOkna.h"

namespace velmor {

namespace {

std::unordered_map<const QWidget*, Okno*>& oknaWidzetow() {
    static std::unordered_map<const QWidget*, Okno*> mapa;
    return mapa;
}

// The top-level widget: the close box goes through the window's destroy, the drawing area fills it.
class WidzetOkna : public QWidget {
public:
    explicit WidzetOkna(Okno& okno) : okno_(okno) {}
    void odlacz() { odlaczone_ = true; }

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (!odlaczone_) GranicaWywolan::wywolaj([this] { okno_.destroy(); });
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
    Okno& okno_;
    bool odlaczone_ = false;
};

}  // namespace

RdzenOkna::RdzenOkna(Okno& wlasciciel, Rozmiar rozmiar) : wlasciciel(wlasciciel), widzet(new WidzetOkna(wlasciciel)) {
    widzet->resize(static_cast<int>(std::lround(rozmiar.szerokosc)), static_cast<int>(std::lround(rozmiar.wysokosc)));
    oknaWidzetow()[widzet] = &wlasciciel;
}

RdzenOkna::~RdzenOkna() = default;

Okno* RdzenOkna::oknoWidzetu(const QWidget* w) {
    auto it = oknaWidzetow().find(w);
    return it == oknaWidzetow().end() ? nullptr : it->second;
}

QWidget* RdzenOkna::oknoGlowne() {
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

Okno::Okno(Rozmiar rozmiar, std::string tytul) : title(std::move(tytul)), rdzen_(std::make_unique<RdzenOkna>(*this, rozmiar)) {
    rdzen_->obszar = std::make_unique<ObszarRysowania>(*this, rozmiar);
}

Okno::~Okno() {
    RdzenOkna& r = *rdzen_;
    if (r.widzet) {
        oknaWidzetow().erase(r.widzet);
        static_cast<WidzetOkna*>(r.widzet.data())->odlacz();
        r.widzet->hide();
    }
    r.obszar.reset();
    if (r.widzet) r.widzet->deleteLater();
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
    return *this;
}

void Okno::destroy() {
    RdzenOkna& r = rdzen();
    if (r.zniszczone) return;
    r.zniszczone = true;
    if (destroyBlok) GranicaWywolan::wywolaj(destroyBlok);
    r.obszar->destroy();
    if (r.widzet) {
        oknaWidzetow().erase(r.widzet);
        static_cast<WidzetOkna*>(r.widzet.data())->odlacz();
        r.widzet->hide();
        r.widzet->deleteLater();
    }
    zastosujOdlozonyFokus();
}

bool Okno::otwarte() const { return rdzen().utworzone && !rdzen().zniszczone; }
int Okno::status() const { return otwarte() ? 1 : 0; }

Kontrolka& Okno::drawingArea() const { return *rdzen().obszar; }
Rozmiar Okno::drawingAreaCurrentSize() const { return rdzen().obszar->currentSize(); }

void Okno::setInputFocus() {
    if (setInputFocusBlok) setInputFocusBlok();
}

}  // namespace velmor
