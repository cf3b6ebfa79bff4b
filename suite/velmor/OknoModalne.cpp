#include "suite/velmor/OknoModalne.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include "suite/velmor/Przycisk.h"
#include "suite/velmor/RdzenOkna.h"

namespace velmor {

namespace {

// The width at which a title bar shows the whole title beside the frame's icon and buttons.
int szerokoscDlaTytulu(const QWidget& okno, const QString& tytul) {
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    const int przyciski = 4 * okno.style()->pixelMetric(QStyle::PM_TitleBarButtonSize) + 4 * fm.height();
    return fm.horizontalAdvance(tytul) + przyciski;
}

Przycisk* przyciskOK(const Kontrolka& k) {
    for (Kontrolka* dziecko : k.childList()) {
        if (auto* p = dynamic_cast<Przycisk*>(dziecko); p && p->isVisible() && p->caption() == "OK") return p;
        if (Przycisk* p = przyciskOK(*dziecko)) return p;
    }
    return nullptr;
}

}  // namespace

OknoModalne::OknoModalne(Rozmiar rozmiar, std::string tytul) : Okno(rozmiar, std::move(tytul)) {}

OknoModalne& OknoModalne::create() {
    RdzenOkna& r = rdzen();
    if (!r.utworzone && !r.zniszczone) {
        r.modalnePrzyOknieGlownym();
        // A dialog narrower than its title grows, so that the title is not cut; the controls keep
        // their places from the left.
        const int szerokosc = szerokoscDlaTytulu(*r.widzet, RdzenOkna::tytulNaEkranie(title));
        if (r.widzet->width() < szerokosc) r.widzet->resize(szerokosc, r.widzet->height());
    }
    Okno::create();
    return *this;
}

Przycisk* OknoModalne::przyciskDomyslny() const { return domyslny ? domyslny : przyciskOK(drawingArea()); }

}  // namespace velmor
