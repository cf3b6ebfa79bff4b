#include "suite/velmor/Plan.h"

#include <QEvent>
#include <QObject>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/OknoZalezne.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/RamkaPrzyciskow.h"
#include "suite/velmor/DpiScale.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/RdzenOkna.h"

namespace velmor {

namespace {

bool& odmowa() {
    static bool l = false;
    return l;
}

}  // namespace

struct Plan::Stan {
    // Watches the drawing area's size and the window's widget.
    class Nadzor : public QObject {
    public:
        explicit Nadzor(Plan& plan) : plan_(plan) {}

    protected:
        bool eventFilter(QObject*, QEvent* zdarzenie) override {
            if (zdarzenie->type() == QEvent::Resize) {
                const auto* e = static_cast<QResizeEvent*>(zdarzenie);
                const auto jednostki = [](QSize r) { return Rozmiar(DpiScale::zEkranu(r.width()), DpiScale::zEkranu(r.height())); };
                const Rozmiar stary = e->oldSize().isValid() ? jednostki(e->oldSize()) : Rozmiar();
                const Rozmiar nowy = jednostki(e->size());
                GranicaWywolan::wywolaj([&] { plan_.zmianaRozmiaru(stary, nowy); });
            }
            return false;
        }

    private:
        Plan& plan_;
    };

    explicit Stan(Plan& plan) : nadzor(plan) {}

    // Also the context object of the queued connection and the timer below: both capture the view,
    // and Qt drops them when this goes with it.
    Nadzor nadzor;
    std::vector<OknoZalezne*> zalezne;
    double miejsce = MiejsceDomyslne;
    int numer = 0;
    bool zainicjowany = false;
    bool zamykany = false;
    bool pokazany = false;
    // The first drawingAreaResize has been delivered: later changes of size are delivered at once.
    bool pierwszaZmiana = false;
};

Plan::Plan() : OknoBazowe(Rozmiar(), ""), stan_(std::make_unique<Stan>(*this)) {}

Plan::~Plan() {
    // Without an earlier destroy the edit windows are only untied here, not closed; the pointer
    // must be cleared or their destructors would call into a dead view.
    for (OknoZalezne* o : stan_->zalezne) o->widok_ = nullptr;
    if (!stan_->zamykany) zamknijObszar();
}

void Plan::initClass() {}

void Plan::odmawiajOkien(bool l) { odmowa() = l; }

bool Plan::Init(Okno* oRodzic, Rozmiar aRozmiar, const std::string& cTytul, std::optional<double> nMiejsce, int nNumer) {
    Stan& s = *stan_;
    if (odmowa() || s.zainicjowany || s.zamykany) return false;
    QWidget* rodzic = nullptr;
    if (oRodzic) {
        const RdzenOkna& r = RdzenOkna::z(*oRodzic);
        if (r.zniszczone || !r.widzet) return false;
        rodzic = r.widzet;
    }
    s.miejsce = nMiejsce.value_or(MiejsceDomyslne);
    s.numer = nNumer;
    title = cTytul;
    RdzenOkna& r = RdzenOkna::z(*this);
    QWidget* okno = r.widzet;
    if (rodzic) okno->setParent(rodzic, Qt::Window);
    okno->resize(DpiScale::naEkranie(aRozmiar.szerokosc), DpiScale::naEkranie(aRozmiar.wysokosc));
    // Without a parent window the view is one of the host's main window's windows, when it has one.
    if (!rodzic) r.wOknieGlownym();
    // A window deleted together with its parent is closed as the view, so its section and table go too;
    // once the deletion is over.
    QObject::connect(
        okno, &QObject::destroyed, &s.nadzor, [this] { GranicaWywolan::wywolaj([this] { destroy(); }); },
        Qt::QueuedConnection);
    drawingArea().setSize(aRozmiar);
    QWidget* obszar = RdzenKontrolki::z(drawingArea()).widzet;
    obszar->installEventFilter(&s.nadzor);
    // Installed again, the drawing area's own filter runs first: it takes the new size before the view
    // hears of it.
    obszar->installEventFilter(&RdzenKontrolki::z(drawingArea()));
    create();
    s.zainicjowany = true;
    zatrzymaj();
    return true;
}

Plan& Plan::show() {
    Stan& s = *stan_;
    if (!s.zainicjowany || s.zamykany) return *this;
    Okno::show();
    if (!s.pokazany) {
        s.pokazany = true;
        QTimer::singleShot(0, &s.nadzor, [this] {
            Stan& st = *stan_;
            // The view may have been closed between show and this turn of the event loop.
            if (st.zamykany) return;
            st.pierwszaZmiana = true;
            GranicaWywolan::wywolaj([this] {
                // Done before the virtual call, so an override finds the list at its new size even
                // before it calls the base.
                rozmiesc();
                drawingAreaResize(Rozmiar(), drawingAreaCurrentSize());
            });
        });
    }
    return *this;
}

void Plan::destroy() {
    Stan& s = *stan_;
    if (s.zamykany) return;
    // Set before anything is closed: a destroy reached again from an edit window returns at once,
    // and dolacz takes no new windows.
    s.zamykany = true;
    // Popped one by one: closing one window may close another of the list.
    while (!s.zalezne.empty()) {
        OknoZalezne* o = s.zalezne.back();
        s.zalezne.pop_back();
        // Untied before it is closed, so the window's destructor does not come back to this view.
        o->widok_ = nullptr;
        GranicaWywolan::wywolaj([o] { o->zamknijBezPytan(); });
    }
    // Asks the list for its area, so it runs before the window is taken down.
    zamknijObszar();
    Okno::destroy();
    zwolnij();
}

bool Plan::zamknijZPytaniem() {
    Stan& s = *stan_;
    // Each edit window shown and closed as its own close box closes it. The list is taken again after
    // each one: a window leaves it once deleted, and closing one may close another.
    std::vector<const OknoZalezne*> zapytane;
    while (!s.zamykany) {
        Okno* okno = nullptr;
        for (OknoZalezne* o : s.zalezne) {
            if (std::find(zapytane.begin(), zapytane.end(), o) != zapytane.end()) continue;
            zapytane.push_back(o);
            okno = dynamic_cast<Okno*>(o);
            if (okno && okno->otwarte()) break;
            okno = nullptr;
        }
        if (!okno) break;
        SetAppFocus(*okno);
        if (!okno->zamknijZPytaniem()) return false;
    }
    destroy();
    return !otwarte();
}

bool Plan::otwarte() const { return Okno::otwarte() && !stan_->zamykany; }

void Plan::SetTitle(const std::string& cTytul) {
    title = cTytul;
    if (QWidget* w = RdzenOkna::z(*this).widzet) w->setWindowTitle(RdzenOkna::tytulNaEkranie(cTytul));
}

void Plan::drawingAreaResize(Rozmiar, Rozmiar) { rozmiesc(); }

void Plan::SetInputFocus() {
    if (WorkSpace) trisko::Select(WorkSpace);
    if (Przegladarka && Przegladarka->status() == 1) SetAppFocus(*Przegladarka);
}

void Plan::setInputFocus() {
    Okno::setInputFocus();
    // An activation before the first show must not select the area or move the focus.
    if (stan_->pokazany && !stan_->zamykany) SetInputFocus();
}

int Plan::numer() const { return stan_->numer; }

Rozmiar Plan::rozmiarListy(Punkt pozycja) const {
    // In an area of 600 by 400, a list at (10, 50) with a room of 10 gets 580 by 340. An area too
    // small gives 0, not a negative size.
    const Rozmiar obszar = drawingAreaCurrentSize();
    return Rozmiar(std::max(0.0, obszar.szerokosc - 2 * pozycja.x),
                   std::max(0.0, obszar.wysokosc - pozycja.y - stan_->miejsce));
}

void Plan::rozmiesc() {
    if (Przegladarka) Przegladarka->setSize(rozmiarListy(Przegladarka->currentPos()));
    if (Ramka) Ramka->rozmiesc();
}

void Plan::zmianaRozmiaru(Rozmiar aStary, Rozmiar aNowy) {
    const Stan& s = *stan_;
    if (!s.zainicjowany || s.zamykany) return;
    rozmiesc();
    // Until the first delivery only the layout follows a resize, because the view's own init may
    // not have finished.
    if (s.pierwszaZmiana && aStary != aNowy) drawingAreaResize(aStary, aNowy);
}

void Plan::dolacz(OknoZalezne& okno) {
    // A window that comes while the view is closing stays untied, with a null view.
    if (stan_->zamykany) return;
    okno.widok_ = this;
    stan_->zalezne.push_back(&okno);
}

void Plan::odlacz(OknoZalezne& okno) {
    auto& z = stan_->zalezne;
    // Finds nothing to erase when destroy has already popped the window, which does no harm.
    z.erase(std::remove(z.begin(), z.end(), &okno), z.end());
    okno.widok_ = nullptr;
}

void Plan::zamknijObszar() {
    trisko::ZachowajObszar zachowany;
    // 0 stands for no area, either because none was set or because there is no list.
    for (int obszar : {WorkSpace, Przegladarka ? Przegladarka->obszar() : 0}) {
        if (obszar == 0) continue;
        trisko::Select(obszar);
        trisko::ZamknijZbior(true);
    }
}

}  // namespace velmor
