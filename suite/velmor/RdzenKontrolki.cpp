/*
 * Ties a control to its Qt widget. przyjmij registers the widget and places it, umiesc turns the
 * control's bottom-up coordinates into pixels for it and its children, and eventFilter passes
 * focus, key and tool tip events on to the control. odlacz ends the tie, after which events are
 * ignored.
 */
#include "suite/velmor/RdzenKontrolki.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QRegion>
#include <QResizeEvent>
#include <QToolTip>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/velmor/DpiScale.h"
#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/Klawisze.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/Napis.h"

namespace velmor {

namespace {

// Finds the control behind a widget. przyjmij adds the entries and odlacz removes them; the map
// owns neither side.
std::unordered_map<const QWidget*, Kontrolka*>& kontrolkiWidzetow() {
    static std::unordered_map<const QWidget*, Kontrolka*> mapa;
    return mapa;
}

// The key being handed to a control's keyboard, and whether the control gave it back to the widget.
struct KlawiszWToku {
    int kod;
    bool domyslnie;
};
// Points into the stack frame of the innermost running klawisz call, and is null outside one.
KlawiszWToku* klawiszWToku = nullptr;

// Units of the module to pixels.
int zaokraglij(double v) { return DpiScale::naEkranie(v); }

}  // namespace

int szerokoscEdycji(const QLineEdit& edycja, const QString& tekst) {
    const int ramka =
        edycja.hasFrame() ? edycja.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edycja) : 0;
    const QMargins m = edycja.textMargins();
    return edycja.fontMetrics().horizontalAdvance(tekst) + 2 * ramka + m.left() + m.right() + 4;
}

RdzenKontrolki::RdzenKontrolki(Kontrolka& wlasciciel, Kontrolka* rodzic, Punkt pozycja, Rozmiar rozmiar)
    : wlasciciel(wlasciciel), rodzic(rodzic), pozycja(pozycja), rozmiar(rozmiar) {}

QWidget* RdzenKontrolki::widzetRodzica() const { return rodzic ? z(*rodzic).widzet.data() : nullptr; }

void RdzenKontrolki::przyjmij(QWidget* nowy, QWidget* nowyFokus) {
    widzet = nowy;
    fokus = nowyFokus;
    kontrolkiWidzetow()[nowy] = &wlasciciel;
    nowy->installEventFilter(this);
    if (nowyFokus && nowyFokus != nowy) nowyFokus->installEventFilter(this);
    // Stays hidden until pokaz finds the control created.
    nowy->setVisible(false);
    umiescZRodzicem();
    // A label made before on this row and running into the control makes room.
    if (!rodzic) return;
    const QRect tu = prostokat();
    // Only labels that start further left and overlap the new control are wrapped, each to end
    // before its left edge.
    for (Kontrolka* d : z(*rodzic).dzieci) {
        auto* napis = dynamic_cast<Napis*>(d);
        if (!napis || d == &wlasciciel) continue;
        const QRect r = z(*d).prostokat();
        if (r.intersects(tu) && r.left() < tu.left()) napis->zawinPrzed(pozycja.x);
    }
}

// y counts from the parent's bottom edge while Qt counts from the top: in a parent 100 high, a
// control at y 10 and 20 high gets its top at 100 - 10 - 20 = 70.
QRect RdzenKontrolki::prostokat() const {
    const double wysokoscRodzica = rodzic ? z(*rodzic).rozmiar.wysokosc : rozmiar.wysokosc;
    QRect r(zaokraglij(pozycja.x), zaokraglij(wysokoscRodzica - pozycja.y - rozmiar.wysokosc),
            zaokraglij(rozmiar.szerokosc), zaokraglij(wlasciciel.wysokoscNaEkranie()));
    // Inside the parent it does not grow out at the bottom.
    const int dol = zaokraglij(wysokoscRodzica);
    if (!zawiniety) {
        // A box higher on the screen than its row (a drop-down's) rises instead.
        if (r.top() >= 0 && r.top() < dol && r.bottom() >= dol && wlasciciel.wysokoscNaEkranie() != rozmiar.wysokosc)
            r.moveBottom(dol - 1);
        return r;
    }
    const int wysokosc = zaokraglij(zawiniety->wysokosc);
    // A wrapped label grows evenly about its row. A row at 70, 20 high, with 50 of text starts at
    // 70 - 15 = 55; in a parent 100 high that would end at 105, so it moves up to 50.
    int gora = r.top() - (wysokosc - r.height()) / 2;
    if (r.top() + r.height() <= dol && gora + wysokosc > dol) gora = dol - wysokosc;
    return QRect(r.left(), gora, zaokraglij(zawiniety->szerokosc), wysokosc);
}

void RdzenKontrolki::umiesc() {
    if (!widzet) return;
    if (rodzic) {
        // poczatek is how far the parent's own origin moved when it grew over its children.
        QRect r = prostokat().translated(z(*rodzic).poczatek);
        if (!clipParent && !dzieci.empty()) {
            // Children that reach outside are shown whole: the widget grows over them, and its mask
            // keeps the rest of the grown area free for the neighbours.
            QRect obszar(0, 0, zaokraglij(rozmiar.szerokosc), zaokraglij(rozmiar.wysokosc));
            QRegion maska(obszar);
            for (const Kontrolka* d : dzieci) {
                const QRect rd = z(*d).prostokat();
                obszar |= rd;
                maska += rd;
            }
            // A child reaching 10 pixels out on the left gives poczatek.x = 10: the widget starts
            // 10 further left and its contents shift 10 right, so everything stays put on the
            // screen.
            poczatek = -obszar.topLeft();
            r = QRect(r.topLeft() + obszar.topLeft(), obszar.size());
            widzet->setMask(maska.translated(poczatek));
        } else if (!poczatek.isNull() || !widzet->mask().isEmpty()) {
            // Undoes an earlier growth once children are clipped again or none are left.
            poczatek = QPoint();
            widzet->clearMask();
        }
        widzet->setGeometry(r);
    }
    // Comes last, because the children's places depend on the poczatek set above.
    for (Kontrolka* d : dzieci) z(*d).umiesc();
}

// A parent that does not clip takes its size from its children, so it is laid out again, and this
// control with it.
void RdzenKontrolki::umiescZRodzicem() {
    if (rodzic && !z(*rodzic).clipParent)
        z(*rodzic).umiesc();
    else
        umiesc();
}

void RdzenKontrolki::pokaz() {
    if (widzet) widzet->setVisible(utworzona && !zniszczona && widoczna);
}

// The flag is set before hide(), which can itself cause events such as a loss of focus.
// deleteLater lets a handler of this very widget finish first.
void RdzenKontrolki::odlacz() {
    if (umiera) return;
    umiera = true;
    if (!widzet) return;
    kontrolkiWidzetow().erase(widzet);
    widzet->removeEventFilter(this);
    if (fokus) fokus->removeEventFilter(this);
    widzet->hide();
    widzet->deleteLater();
}

void RdzenKontrolki::odrzuconyZnak(char32_t znak) {
    const std::string tekst = "Znaku " + opisZnaku(znak) + " nie można zapisać w danych programu.";
    GranicaWywolan::wywolaj([&] { trisko::ShowHelp(&wlasciciel, tekst); });
}

// Climbs to the nearest registered ancestor, so an inner widget such as a table's viewport leads
// to its control; null if there is none.
Kontrolka* RdzenKontrolki::kontrolkaWidzetu(const QWidget* w) {
    const auto& mapa = kontrolkiWidzetow();
    for (; w; w = w->parentWidget()) {
        auto it = mapa.find(w);
        if (it != mapa.end()) return it->second;
    }
    return nullptr;
}

void RdzenKontrolki::domyslnaObslugaKlawisza(int kod) {
    // Ignored unless that same key is being handled right now.
    if (klawiszWToku && klawiszWToku->kod == kod) klawiszWToku->domyslnie = true;
}

// Returns 0 for keys without a code, such as a lone Shift or text below 32. Shift+Tab gives the
// same code as Tab.
int RdzenKontrolki::kodKlawisza(const QKeyEvent& e) {
    switch (e.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return klawisz::Enter;
        case Qt::Key_Escape: return klawisz::Esc;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return klawisz::Tab;
        case Qt::Key_Backspace: return klawisz::Backspace;
        case Qt::Key_Up: return klawisz::Gora;
        case Qt::Key_Down: return klawisz::Dol;
        case Qt::Key_Left: return klawisz::Lewo;
        case Qt::Key_Right: return klawisz::Prawo;
        case Qt::Key_Home: return klawisz::Home;
        case Qt::Key_End: return klawisz::End;
        case Qt::Key_PageUp: return klawisz::PageUp;
        case Qt::Key_PageDown: return klawisz::PageDown;
        case Qt::Key_Insert: return klawisz::Insert;
        case Qt::Key_Delete: return klawisz::Delete;
        default: break;
    }
    if (e.key() >= Qt::Key_F1 && e.key() <= Qt::Key_F12) return klawisz::F(e.key() - Qt::Key_F1 + 1);
    // UCS-4 keeps a character beyond 16 bits as one code; only the first character counts.
    const QList<uint> znaki = e.text().toUcs4();
    if (!znaki.isEmpty() && znaki.front() >= 32) return static_cast<int>(znaki.front());
    return 0;
}

// True swallows the key; false lets the widget handle it, either because it has no code or because
// the control asked for the default through domyslnaObslugaKlawisza.
bool RdzenKontrolki::klawisz(QKeyEvent* e) {
    const int kod = kodKlawisza(*e);
    if (kod == 0) return false;
    KlawiszWToku k{kod, false};
    // The previous key is put back afterwards, since a handler may open a dialog whose loop
    // delivers further keys.
    KlawiszWToku* poprzedni = std::exchange(klawiszWToku, &k);
    GranicaWywolan::wywolaj([&] { wlasciciel.keyboard(kod); });
    klawiszWToku = poprzedni;
    return !k.domyslnie;
}

bool RdzenKontrolki::eventFilter(QObject* obiekt, QEvent* e) {
    if (umiera) return false;
    switch (e->type()) {
        case QEvent::FocusIn:
            if (obiekt == fokus) GranicaWywolan::wywolaj([&] { wlasciciel.setInputFocus(); });
            break;
        case QEvent::FocusOut:
            if (obiekt == fokus) GranicaWywolan::wywolaj([&] { wlasciciel.killInputFocus(); });
            break;
        case QEvent::KeyPress:
            if (obiekt == fokus) return klawisz(static_cast<QKeyEvent*>(e));
            break;
        case QEvent::ToolTip:
            if (wlasciciel.helplink && !wlasciciel.helplink->podpowiedz().empty()) {
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(),
                                   QString::fromStdString(wlasciciel.helplink->podpowiedz()), widzet);
                return true;
            }
            break;
        case QEvent::Resize:
            // For a control whose widget sets its size, the new size is converted back to units,
            // and the children are placed again because their tops depend on the parent's height.
            if (obiekt == widzet && rozmiarZWidzetu) {
                const QSize s = static_cast<QResizeEvent*>(e)->size();
                rozmiar = Rozmiar(DpiScale::zEkranu(s.width()), DpiScale::zEkranu(s.height()));
                umiesc();
            }
            break;
        default: break;
    }
    return false;
}

}  // namespace velmor
