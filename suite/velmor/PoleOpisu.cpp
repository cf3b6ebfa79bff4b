/*
 * Edits a text of several lines and keeps out characters the memo cannot hold. Typed and pasted
 * text passes the callback given to Edytor, while text set by UstawDana goes in unchecked and does
 * not count as the user's change. bladWartosci examines the whole text again, but only once the
 * user has changed it.
 */
#include "suite/velmor/PoleOpisu.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>

#include "suite/runtime/Cp852.h"
#include "suite/runtime/Tekst.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/WygladQt.h"

namespace velmor {

namespace {

// The memo file ends a text at this character: a text holding it would come back cut.
constexpr char32_t KoniecTekstuMemo = 0x1A;

// The first character of a text the memo cannot hold: one code page 852 lacks (control characters
// such as line ends and tabs are kept), or the end-of-text mark.
std::optional<char32_t> znakNieDoZapisania(std::u32string_view tekst) {
    // Characters below 32 pass without asking the code page, which is why the end mark, 26, needs
    // a test of its own.
    for (char32_t z : tekst)
        if (z == KoniecTekstuMemo || (z >= 32 && !runtime::mozliwyWCp852(z))) return z;
    return std::nullopt;
}

// The memo's editor: what the user types or pastes is refused when code page 852 cannot hold it.
class Edytor : public QPlainTextEdit {
public:
    Edytor(QWidget* rodzic, std::function<bool(const QString&)> przyjmij)
        : QPlainTextEdit(rodzic), przyjmij_(std::move(przyjmij)) {}
    // The callback captures the field, so the editor must not call it once the field is gone.
    void odlacz() { przyjmij_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Keys that carry no text, such as the arrows, are passed on unasked.
        if (!e->text().isEmpty() && przyjmij_ && !przyjmij_(e->text())) return;
        QPlainTextEdit::keyPressEvent(e);
    }
    void insertFromMimeData(const QMimeData* dane) override {
        // One unfit character refuses the whole paste; nothing of it is inserted.
        if (dane->hasText() && przyjmij_ && !przyjmij_(dane->text())) return;
        QPlainTextEdit::insertFromMimeData(dane);
    }

private:
    std::function<bool(const QString&)> przyjmij_;
};

}  // namespace

struct PoleOpisu::Stan : QObject {
    QPointer<Edytor> edytor;
    // True while UstawDana replaces the text: textChanged fires for code and user alike, and this
    // tells them apart.
    bool wKodzie = false;
    ~Stan() override {
        // The pointer is empty if the widget was destroyed first.
        if (edytor) edytor->odlacz();
    }
};

PoleOpisu::PoleOpisu(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar)
    : KontrolkaWartosci(rodzic, pozycja, rozmiar), stan_(std::make_unique<Stan>()) {
    auto* w = new Edytor(rdzen().widzetRodzica(), [this](const QString& tekst) {
        if (const auto z = znakNieDoZapisania(tekst.toStdU32String())) {
            rdzen().odrzuconyZnak(*z);
            return false;
        }
        return true;
    });
    stan_->edytor = w;
    QObject::connect(w, &QPlainTextEdit::textChanged, stan_.get(), [this] {
        if (!stan_->wKodzie) zmianaUzytkownika();
    });
    rdzen().przyjmij(w, w);
    zapamietajWartosc();
}

PoleOpisu::~PoleOpisu() = default;

PoleOpisu& PoleOpisu::create(std::optional<Pomoc> pomoc) {
    KontrolkaWartosci::create(std::move(pomoc));
    return *this;
}

PoleOpisu& PoleOpisu::UstawDana(const runtime::Value& wartosc, std::optional<bool>) {
    if (stan_->edytor) {
        stan_->wKodzie = true;
        stan_->edytor->setPlainText(tekstWieluLinii(wartosc.isNil() ? std::string() : wartosc.tekst()));
        stan_->wKodzie = false;
    }
    zapamietajWartosc();
    return *this;
}

runtime::Value PoleOpisu::PobierzDana() const {
    if (!stan_->edytor) return std::string();
    // Qt separates the lines with a lone LF, so three characters, "a", LF, "b", come back as four.
    return stan_->edytor->toPlainText().replace('\n', "\r\n").toStdString();
}

std::optional<std::string> PoleOpisu::bladWartosci() const {
    // A stored text left untouched raises no error, even if it holds such a character.
    if (!zmienionaPrzezUzytkownika()) return std::nullopt;
    if (const auto z = znakNieDoZapisania(runtime::doU32(PobierzDana().tekst())))
        return "znaku " + opisZnaku(*z) + " nie można zapisać w danych programu.";
    return std::nullopt;
}

PoleOpisu& PoleOpisu::setData(const runtime::Value& wartosc) {
    UstawDana(wartosc);
    return *this;
}

std::string PoleOpisu::getData() const { return PobierzDana().tekst(); }

bool PoleOpisu::horizScroll(std::optional<bool> l) {
    // Without an argument the mode is only read; without an editor the answer is false.
    Edytor* e = stan_->edytor;
    if (l && e) e->setLineWrapMode(*l ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    return e && e->lineWrapMode() == QPlainTextEdit::NoWrap;
}

}  // namespace velmor
