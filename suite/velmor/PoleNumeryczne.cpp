#include "suite/velmor/PoleNumeryczne.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <cmath>

#include "suite/runtime/Tekst.h"
#include "suite/runtime/Zaokraglenie.h"
#include "suite/trisko/BlokPola.h"
#include "suite/velmor/DpiScale.h"
#include "suite/velmor/RdzenKontrolki.h"

namespace velmor {

namespace {

// Digits before the decimal sign (blanks between them separate thousands), the sign and decimals, a
// leading minus when allowed. A comma and a point are both taken for the decimal sign, shown as a comma.
class WalidatorLiczby : public QValidator {
public:
    using QValidator::QValidator;
    void ustaw(int cyfry, int dziesietne, bool ujemne) {
        cyfry_ = cyfry;
        dziesietne_ = dziesietne;
        ujemne_ = ujemne;
    }

    State validate(QString& tekst, int&) const override {
        tekst.replace('.', ',');
        qsizetype i = 0;
        if (i < tekst.size() && tekst[i] == '-') {
            if (!ujemne_) return Invalid;
            ++i;
        }
        int przed = 0;
        while (i < tekst.size() && (tekst[i].isDigit() || (tekst[i] == ' ' && przed > 0))) {
            if (tekst[i].isDigit()) ++przed;
            ++i;
        }
        if (przed > cyfry_) return Invalid;
        if (i == tekst.size()) return Acceptable;
        if (tekst[i] != ',' || dziesietne_ == 0) return Invalid;
        ++i;
        int po = 0;
        while (i < tekst.size() && tekst[i].isDigit()) ++po, ++i;
        return i == tekst.size() && po <= dziesietne_ ? Acceptable : Invalid;
    }

private:
    int cyfry_ = 0;
    int dziesietne_ = 0;
    bool ujemne_ = false;
};

}  // namespace

struct PoleNumeryczne::Stan : QObject {
    QPointer<QLineEdit> edycja;
    QPointer<QLabel> jednostka;
    QPointer<WalidatorLiczby> walidator;
    std::optional<double> szerokoscDana;  // the width the window gave
    int cyfry = 10;
    int dziesietne = 0;
    bool ujemne = false;
    bool tysiace = false;

    void ustaw(int c, int d, bool u) {
        cyfry = c;
        dziesietne = d;
        ujemne = u;
        if (walidator) walidator->ustaw(c, d, u);
    }

    void pokaz(double n) const {
        if (edycja) edycja->setText(QString::fromStdString(trisko::FormatLiczby(n, dziesietne, tysiace)));
    }

    // The widest text of the field's digits and decimals, every digit the widest one of the font. The
    // minus is left out: the module's amounts stop short of every digit's nine, and the windows have no room
    // for a sign beside them.
    QString najszerszy() const {
        const QFontMetrics fm = edycja->fontMetrics();
        QChar cyfra('0');
        for (char c = '1'; c <= '9'; ++c)
            if (fm.horizontalAdvance(QChar(c)) > fm.horizontalAdvance(cyfra)) cyfra = QChar(c);
        const double najwieksza = std::pow(10.0, cyfry) - std::pow(10.0, -dziesietne);
        QString t = QString::fromStdString(trisko::FormatLiczby(najwieksza, dziesietne, tysiace));
        for (QChar& z : t)
            if (z.isDigit()) z = cyfra;
        return t;
    }

    // The pixels the field needs on the screen for that text and its unit.
    int potrzebnaSzerokosc() const {
        int px = szerokoscEdycji(*edycja, najszerszy());
        if (jednostka) px += 2 + jednostka->sizeHint().width();
        return px;
    }

    // The number the field's text stands for: blanks dropped, the decimal comma read as the point.
    double liczba() const {
        if (!edycja) return 0;
        const std::string tekst = edycja->text().remove(' ').replace(',', '.').toStdString();
        return runtime::Zaokraglij(runtime::Val(tekst), dziesietne);
    }
};

PoleNumeryczne::PoleNumeryczne(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar,
                               const std::string& jednostka, int cyfry, int dziesietne, bool tysiace)
    : KontrolkaWartosci(rodzic, pozycja, rozmiar), stan_(std::make_unique<Stan>()) {
    stan_->tysiace = tysiace;
    auto* w = new QWidget(rdzen().widzetRodzica());
    auto* uklad = new QHBoxLayout(w);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);
    auto* e = new QLineEdit(w);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stan_->walidator = new WalidatorLiczby(e);
    e->setValidator(stan_->walidator);
    stan_->ustaw(cyfry, dziesietne, false);
    uklad->addWidget(e, 1);
    if (!jednostka.empty()) {
        stan_->jednostka = new QLabel(QString::fromStdString(jednostka), w);
        uklad->addWidget(stan_->jednostka);
    }
    w->setFocusProxy(e);
    stan_->edycja = e;
    QObject::connect(e, &QLineEdit::textEdited, stan_.get(), [this] { zmianaUzytkownika(); });
    // Typed digits are shown again in the field's own form once the user leaves it.
    QObject::connect(e, &QLineEdit::editingFinished, stan_.get(), [this] {
        if (stan_->edycja && stan_->edycja->hasAcceptableInput()) stan_->pokaz(stan_->liczba());
    });
    rdzen().przyjmij(w, e);
    stan_->pokaz(0);
    zapamietajWartosc();
}

PoleNumeryczne::~PoleNumeryczne() = default;

PoleNumeryczne& PoleNumeryczne::Ustaw(int cyfry, int dziesietne, bool ujemne) {
    const double wartosc = PobierzDana().liczba();
    stan_->ustaw(cyfry, dziesietne, ujemne);
    stan_->pokaz(wartosc);
    zapamietajWartosc();
    if (status() == 1) dopasujSzerokosc();
    return *this;
}

PoleNumeryczne& PoleNumeryczne::create(std::optional<Pomoc> pomoc) {
    dopasujSzerokosc();
    KontrolkaWartosci::create(std::move(pomoc));
    return *this;
}

Kontrolka& PoleNumeryczne::setPosAndSize(Punkt pozycja, std::optional<Rozmiar> rozmiar, bool odswiez) {
    if (rozmiar) stan_->szerokoscDana = rozmiar->szerokosc;
    KontrolkaWartosci::setPosAndSize(pozycja, rozmiar, odswiez);
    if (rozmiar && status() == 1) dopasujSzerokosc();
    return *this;
}

void PoleNumeryczne::dopasujSzerokosc() {
    if (!stan_->edycja) return;
    RdzenKontrolki& r = rdzen();
    if (!stan_->szerokoscDana) stan_->szerokoscDana = r.rozmiar.szerokosc;
    // Whole units, so that the positions after it stay whole.
    const double szerokosc = std::max(*stan_->szerokoscDana, std::ceil(DpiScale::zEkranu(stan_->potrzebnaSzerokosc())));
    if (szerokosc == r.rozmiar.szerokosc) return;
    r.rozmiar.szerokosc = szerokosc;
    r.umiescZRodzicem();
}

PoleNumeryczne& PoleNumeryczne::UstawDana(const runtime::Value& wartosc, std::optional<bool>) {
    stan_->pokaz(wartosc.isNil() ? 0.0 : wartosc.liczba());
    zapamietajWartosc();
    return *this;
}

runtime::Value PoleNumeryczne::PobierzDana() const {
    return stan_->liczba();
}

}  // namespace velmor
