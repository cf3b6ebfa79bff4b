/*
 * Keeps a choice of months as twelve letters in maska_ and lets the user edit it in a modal dialog
 * of tick boxes. A value set by the program is normalised into the mask by UstawDana and recorded
 * with zapamietajWartosc. A click goes through wybierz, which fills the boxes from the mask and
 * writes them back only on OK, then reports the change.
 */
#include "suite/velmor/PrzyciskMiesiecy.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "suite/runtime/Publiczne.h"
#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/RdzenKontrolki.h"

namespace velmor {

namespace {

// Takes m from 1 to 12. The names are used only when the public table has exactly twelve entries
// and this one is text; otherwise month 3 shows as "3".
QString nazwaMiesiaca(int m) {
    const runtime::Tablica& nazwy = runtime::pub().MiesiacE;
    if (nazwy.size() == 12 && nazwy[static_cast<size_t>(m - 1)].isTekst())
        return QString::fromStdString(nazwy[static_cast<size_t>(m - 1)].tekst());
    return QString::number(m);
}

}  // namespace

PrzyciskMiesiecy::PrzyciskMiesiecy(Kontrolka* rodzic, Punkt pozycja) : KontrolkaWartosci(rodzic, pozycja, Rozmiar(100, 20)) {
    auto* w = new QPushButton(QStringLiteral("Miesiące..."), rdzen().widzetRodzica());
    w->setAutoDefault(false);
    QObject::connect(w, &QPushButton::clicked, &rdzen(), [this] {
        if (!rdzen().umiera) GranicaWywolan::wywolaj([this] { wybierz(); });
    });
    rdzen().przyjmij(w, w);
    zapamietajWartosc();
    Kontrolka::create();
}

PrzyciskMiesiecy& PrzyciskMiesiecy::UstawDana(const runtime::Value& wartosc, std::optional<bool>) {
    if (wartosc.isLogiczny()) {
        maska_ = std::string(12, wartosc.logiczny() ? 'T' : 'N');
    } else {
        const std::string tekst = wartosc.isNil() ? std::string() : wartosc.tekst();
        // Exactly twelve positions are written whatever the length of the text: "TNT" chooses
        // January and March, and characters past the twelfth are ignored.
        for (size_t i = 0; i < 12; ++i) maska_[i] = i < tekst.size() && tekst[i] == 'T' ? 'T' : 'N';
    }
    zapamietajWartosc();
    return *this;
}

runtime::Value PrzyciskMiesiecy::PobierzDana() const { return maska_; }

void PrzyciskMiesiecy::wybierz() {
    QDialog okno(rdzen().widzet->window());
    okno.setWindowTitle(QStringLiteral("Wybierz miesiące"));
    auto* uklad = new QVBoxLayout(&okno);
    auto* siatka = new QGridLayout;
    std::array<QCheckBox*, 12> pola{};
    for (int m = 1; m <= 12; ++m) {
        auto* p = new QCheckBox(nazwaMiesiaca(m), &okno);
        p->setChecked(maska_[static_cast<size_t>(m - 1)] == 'T');
        // Two columns of six, filled downwards: month 8 lands in row 1, column 1, counted from 0.
        siatka->addWidget(p, (m - 1) % 6, (m - 1) / 6);
        pola[static_cast<size_t>(m - 1)] = p;
    }
    uklad->addLayout(siatka);
    auto* przyciski = new QDialogButtonBox(&okno);
    przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    uklad->addWidget(przyciski);
    // The dialog runs its own event loop, so the control may begin to leave the screen meanwhile;
    // the ticks are then dropped, as on cancel.
    if (okno.exec() != QDialog::Accepted || rdzen().umiera) return;
    for (size_t i = 0; i < 12; ++i) maska_[i] = pola[i]->isChecked() ? 'T' : 'N';
    zmianaUzytkownika();
    if (wybranoMiesiace) wybranoMiesiace();
}

}  // namespace velmor
