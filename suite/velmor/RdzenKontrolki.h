#pragma once
// The inside of a Kontrolka: its widget and what ties the widget to the control. For Velmor's own
// sources and the tests; the public headers stay free of Qt.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <optional>
#include <vector>

#include "suite/velmor/Kontrolka.h"

class QKeyEvent;
class QLineEdit;

namespace velmor {

// The pixels a line edit needs to show the text whole: the text, the frame, the text margins and the
// edit's own margin of two pixels each side.
int szerokoscEdycji(const QLineEdit& edycja, const QString& tekst);

class RdzenKontrolki : public QObject {
public:
    RdzenKontrolki(Kontrolka& wlasciciel, Kontrolka* rodzic, Punkt pozycja, Rozmiar rozmiar);

    // The widget a new control's widget is made in: the parent's.
    QWidget* widzetRodzica() const;
    // Takes the control's widget, made in widzetRodzica(): hidden until create, placed at once. fokus
    // is the widget that takes the keyboard focus and the keys; none for a control without a focus
    // of its own (labels, containers).
    void przyjmij(QWidget* widzet, QWidget* fokus);

    // The widget's geometry from the position and size, then the children's.
    void umiesc();
    // As umiesc, through the parent when the parent shows its children whole and so grows with them.
    void umiescZRodzicem();
    // The widget shown while the control is created and not hidden.
    void pokaz();
    // The rectangle in the parent's coordinates, top-left origin, before any shift of the parent.
    QRect prostokat() const;

    // The control leaves the screen: its widget stops reporting to it, hides and is deleted once the
    // event loop is back, so a control may go from inside its own callback. Once only.
    void odlacz();

    // A character that code page 852 cannot hold was typed: the user is told at the control.
    void odrzuconyZnak(char32_t znak);

    // The control a widget belongs to, or the nearest one above it; null when none.
    static Kontrolka* kontrolkaWidzetu(const QWidget* widzet);
    static RdzenKontrolki& z(const Kontrolka& kontrolka) { return *kontrolka.rdzen_; }
    // The base keyboard: the key being dispatched goes to the widget's own handling.
    static void domyslnaObslugaKlawisza(int kod);
    static int kodKlawisza(const QKeyEvent& zdarzenie);

    Kontrolka& wlasciciel;
    Kontrolka* rodzic;
    std::vector<Kontrolka*> dzieci;
    QPointer<QWidget> widzet;
    QPointer<QWidget> fokus;
    Punkt pozycja;
    Rozmiar rozmiar;
    bool utworzona = false;
    bool zniszczona = false;
    bool umiera = false;
    bool widoczna = true;
    bool wlaczona = true;
    bool tabStop = true;
    bool clipParent = true;
    bool clipChildren = true;
    // A window's drawing area: its size follows the widget, which the window lays out.
    bool rozmiarZWidzetu = false;
    // The size a wrapped label takes on the screen, its middle where the control's is.
    std::optional<Rozmiar> zawiniety;
    // Where the control's own top-left lies in its widget; moved when children reach outside.
    QPoint poczatek;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    bool klawisz(QKeyEvent* zdarzenie);
};

}  // namespace velmor
