#include "suite/velmor/PoleTekstowe.h"

#include <QLineEdit>
#include <QValidator>

#include "suite/runtime/Cp852.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/RdzenKontrolki.h"

namespace velmor {

namespace {

// Refuses an edit that brings a character the field does not take, or grows the text beyond the length.
class WalidatorTekstu : public QValidator {
public:
    WalidatorTekstu(QObject* rodzic, std::function<bool(const QString&)> sprawdz)
        : QValidator(rodzic), sprawdz_(std::move(sprawdz)) {}
    // There is no intermediate state, so a refused edit is undone at once. The check gets the
    // whole new text, not only the typed character.
    State validate(QString& tekst, int&) const override { return sprawdz_(tekst) ? Acceptable : Invalid; }

private:
    std::function<bool(const QString&)> sprawdz_;
};

}  // namespace

struct PoleTekstowe::Stan : QObject {
    QPointer<QLineEdit> edycja;
    int dlugosc = 0;
    int align = DoLewej;
    size_t dotad = 0;  // characters of the text accepted last; the validator sees the new text only
    bool wKodzie = false;  // a text set in code passes the validator, which Qt asks then too

    // The widget outlives the field by a turn of the event loop; its validator asks the field.
    ~Stan() override {
        if (edycja) edycja->setValidator(nullptr);
    }

    bool przyjmij(const PoleTekstowe& pole, const QString& tekst) {
        if (wKodzie) return true;
        // Counted in whole characters, as dotad is, because QString's own size counts UTF-16
        // units.
        const std::u32string znaki = tekst.toStdU32String();
        // With length 5 and a text of 8 set in code, deleting down to 7 passes, since 7 does not
        // exceed the 8 seen last, but typing a ninth is refused. Without the comparison to dotad
        // such a text could not be shortened step by step.
        if (dlugosc > 0 && znaki.size() > static_cast<size_t>(dlugosc) && znaki.size() > dotad) return false;
        for (char32_t z : znaki) {
            if (!runtime::mozliwyWCp852(z)) {
                RdzenKontrolki::z(pole).odrzuconyZnak(z);
                return false;
            }
            // A character outside the field's own set is refused without a report, unlike one the
            // code page lacks.
            if (!pole.dozwolonyZnak(z)) return false;
        }
        return true;
    }
};

PoleTekstowe::PoleTekstowe(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar,
                           std::optional<int> dlugosc)
    : KontrolkaWartosci(rodzic, pozycja, rozmiar), stan_(std::make_unique<Stan>()) {
    stan_->dlugosc = dlugosc.value_or(0);
    auto* w = new QLineEdit(rdzen().widzetRodzica());
    stan_->edycja = w;
    // The lambda holds the field itself, which is why Stan's destructor takes the validator off
    // the widget.
    w->setValidator(new WalidatorTekstu(w, [this](const QString& t) { return stan_->przyjmij(*this, t); }));
    // textChanged follows changes from code too, so dotad is right after UstawDana as well.
    // textEdited below comes from the user only.
    QObject::connect(w, &QLineEdit::textChanged, stan_.get(),
                     [this](const QString& tekst) { stan_->dotad = static_cast<size_t>(tekst.toStdU32String().size()); });
    QObject::connect(w, &QLineEdit::textEdited, stan_.get(), [this] { zmianaUzytkownika(); });
    rdzen().przyjmij(w, w);
    zapamietajWartosc();
}

PoleTekstowe::~PoleTekstowe() = default;

PoleTekstowe& PoleTekstowe::create(std::optional<Pomoc> pomoc) {
    KontrolkaWartosci::create(std::move(pomoc));
    return *this;
}

PoleTekstowe& PoleTekstowe::UstawDana(const runtime::Value& wartosc, std::optional<bool>) {
    std::string tekst = wartosc.isNil() ? std::string() : wartosc.tekst();
    // The blanks that pad a stored value to the length are not shown: PobierzDana pads again, and the
    // user types after the text, not after the padding.
    if (stan_->dlugosc > 0) tekst = runtime::RTrim(tekst);
    if (stan_->edycja) {
        stan_->wKodzie = true;
        stan_->edycja->setText(QString::fromStdString(tekst));
        stan_->wKodzie = false;
        // The cursor after the text, where the user adds to it; at its start when the text is wider
        // than the field (its frame and margins aside), so that the field opens on its start.
        QLineEdit* e = stan_->edycja;
        const bool miesci = szerokoscEdycji(*e, e->text()) <= e->width();
        e->setCursorPosition(miesci ? static_cast<int>(e->text().size()) : 0);
    }
    zapamietajWartosc();
    return *this;
}

runtime::Value PoleTekstowe::PobierzDana() const {
    const std::string tekst = editBuffer();
    // Padded, never cut: a longer text set in code comes back whole.
    const long brakuje = stan_->dlugosc - static_cast<long>(runtime::Len(tekst));
    return brakuje > 0 ? tekst + runtime::Space(brakuje) : tekst;
}

std::optional<std::string> PoleTekstowe::bladWartosci() const {
    if (!zmienionaPrzezUzytkownika()) return std::nullopt;
    const std::string tekst = editBuffer();
    if (auto blad = znakSpozaDanych(tekst)) return blad;
    const size_t znaki = runtime::doU32(tekst).size();
    if (stan_->dlugosc > 0 && znaki > static_cast<size_t>(stan_->dlugosc))
        return "tekst ma " + std::to_string(znaki) + " znaków, a pole mieści " + std::to_string(stan_->dlugosc) + ".";
    return std::nullopt;
}

bool PoleTekstowe::brakWartosci() const { return runtime::AllTrim(editBuffer()).empty(); }

std::string PoleTekstowe::getData() const { return PobierzDana().tekst(); }

PoleTekstowe& PoleTekstowe::setData(const runtime::Value& wartosc) {
    UstawDana(wartosc);
    return *this;
}

std::string PoleTekstowe::editBuffer() const {
    return stan_->edycja ? stan_->edycja->text().toStdString() : std::string();
}

std::pair<int, int> PoleTekstowe::queryMarked() const {
    const QLineEdit* e = stan_->edycja;
    if (!e) return {1, 1};
    // Qt counts from 0: a cursor at position 3, before the fourth character, gives {4, 4}.
    if (!e->hasSelectedText()) return {e->cursorPosition() + 1, e->cursorPosition() + 1};
    // With the second to fourth characters marked Qt has start 1 and end 4, which gives {2, 5}.
    return {e->selectionStart() + 1, e->selectionEnd() + 1};
}

PoleTekstowe& PoleTekstowe::setMarked(std::pair<int, int> zaznaczenie) {
    // The reverse of queryMarked: {2, 5} becomes start 1 and length 3, and an equal pair marks
    // nothing.
    if (QLineEdit* e = stan_->edycja) e->setSelection(zaznaczenie.first - 1, zaznaczenie.second - zaznaczenie.first);
    return *this;
}

int PoleTekstowe::bufferLength() const { return stan_->dlugosc; }

bool PoleTekstowe::border(std::optional<bool> l) {
    QLineEdit* e = stan_->edycja;
    if (l && e) e->setFrame(*l);
    return e && e->hasFrame();
}

int PoleTekstowe::align(std::optional<int> n) {
    if (n) {
        stan_->align = *n;
        // A number other than the two tested aligns to the left, yet is kept and returned as
        // given.
        const Qt::Alignment a = *n == DoPrawej ? Qt::AlignRight : *n == DoSrodka ? Qt::AlignHCenter : Qt::AlignLeft;
        if (stan_->edycja) stan_->edycja->setAlignment(a | Qt::AlignVCenter);
    }
    return stan_->align;
}

bool PoleTekstowe::dozwolonyZnak(char32_t) const { return true; }

}  // namespace velmor
