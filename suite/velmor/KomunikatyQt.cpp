#include "suite/velmor/KomunikatyQt.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include "suite/trisko/Obszary.h"
#include "suite/velmor/OknoOczekiwania.h"
#include "suite/velmor/RdzenKontrolki.h"
#include "suite/velmor/RdzenOkna.h"
#include "suite/velmor/WygladQt.h"

namespace velmor {

namespace {

// How long one turn of a lock wait lasts, how long a wait runs before the note appears, and how long
// without a turn ends the wait.
constexpr int TuraOczekiwaniaMs = 20;
constexpr int NotkaPoMs = 1000;
// Must stay well above the length of a turn, or the normal gap between two turns would count as
// the end of the wait.
constexpr int KoniecOczekiwaniaMs = 250;
constexpr const char* TekstOczekiwaniaNaBlokade =
    "Rekord jest używany przez innego użytkownika.\rTrwa oczekiwanie na jego zwolnienie.";

// The window a box stands over: the active one, but never a waiting note, which goes by itself at any
// moment and would take the box with it; then the window the note stands over.
QWidget* rodzicOkienka() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) w = QApplication::activeWindow();
    while (w && dynamic_cast<OknoOczekiwania*>(RdzenOkna::oknoWidzetu(w)))
        w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    return w;
}

bool okienko(QMessageBox::Icon ikona, const char* tytul, std::string_view tekst, bool pytanie) {
    // On the heap: should its window go all the same, the box goes with it and is not deleted twice.
    QPointer<QMessageBox> box =
        new QMessageBox(ikona, QString::fromUtf8(tytul), tekstWieluLinii(tekst), QMessageBox::NoButton, rodzicOkienka());
    QPushButton* tak = nullptr;
    if (pytanie) {
        tak = box->addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
        QPushButton* nie = box->addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
        box->setDefaultButton(tak);
        box->setEscapeButton(nie);
    } else {
        box->setDefaultButton(box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    }
    box->exec();
    if (!box) return false;
    const bool odpowiedzTak = tak && box->clickedButton() == tak;
    delete box;
    return odpowiedzTak;
}

}  // namespace

struct KomunikatyQt::Stan {
    QElapsedTimer odOstatniejTury;
    QElapsedTimer odPoczatku;
    std::unique_ptr<OknoOczekiwania> notka;
    QTimer koniec;
};

KomunikatyQt::KomunikatyQt() : stan_(std::make_unique<Stan>()), instalacja_(*this) {
    stan_->koniec.setSingleShot(true);
    // The timer belongs to stan_, so this connection cannot outlive the object it captures.
    QObject::connect(&stan_->koniec, &QTimer::timeout, [this] { stan_->notka.reset(); });
    trisko::UstawOczekiwanieNaBlokade([this] { oczekiwanieNaBlokade(); });
}

// The hook holds a pointer to this object, so it has to be withdrawn before the members go.
KomunikatyQt::~KomunikatyQt() { trisko::UstawOczekiwanieNaBlokade(nullptr); }

void KomunikatyQt::Niepowodzenie(std::string_view tekst) {
    koniecOczekiwania();
    okienko(QMessageBox::Warning, "Błąd", tekst, false);
}

bool KomunikatyQt::Pytanie(std::string_view tekst) {
    koniecOczekiwania();
    return okienko(QMessageBox::Question, "Pytanie", tekst, true);
}

void KomunikatyQt::Powiadomienie(std::string_view tekst) {
    koniecOczekiwania();
    okienko(QMessageBox::Information, "Informacja", tekst, false);
}

void KomunikatyQt::BladKrytyczny(std::string_view tekst) {
    koniecOczekiwania();
    okienko(QMessageBox::Critical, "Błąd krytyczny", tekst, false);
}

void KomunikatyQt::ShowHelp(const trisko::ElementEkranu* kontrolka, std::string_view tekst) {
    QWidget* w = nullptr;
    // A null element fails both casts and ends at the active window.
    if (const auto* k = dynamic_cast<const Kontrolka*>(kontrolka))
        w = RdzenKontrolki::z(*k).widzet;
    else if (const auto* o = dynamic_cast<const Okno*>(kontrolka))
        w = RdzenOkna::z(*o).widzet;
    if (!w) w = QApplication::activeWindow();
    // The tip opens at the widget's bottom-left corner, or at the mouse pointer when there is no
    // widget.
    const QPoint punkt = w ? w->mapToGlobal(QPoint(0, w->height())) : QCursor::pos();
    QToolTip::showText(punkt, tekstWieluLinii(tekst), w);
}

void KomunikatyQt::EventLoop(const trisko::OknoEkranu& okno) { czekajNaZamkniecie(okno); }

void KomunikatyQt::StableEvents() { przetworzOczekujace(); }

// Sleeps until events arrive and checks the window after each batch, so it returns only once
// handling some event has closed the window.
void KomunikatyQt::czekajNaZamkniecie(const trisko::OknoEkranu& okno) {
    while (okno.otwarte()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Handles what is already pending and returns without waiting for more.
void KomunikatyQt::przetworzOczekujace() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// A message means the wait for a lock is over: its note goes now, not under the box, and no longer holds
// back the keys the box waits for.
void KomunikatyQt::koniecOczekiwania() {
    stan_->koniec.stop();
    stan_->notka.reset();
    stan_->odOstatniejTury.invalidate();
}

void KomunikatyQt::oczekiwanieNaBlokade() {
    Stan& s = *stan_;
    // The first turn, or one that comes more than 250 ms after the last, starts a new wait and
    // sets its duration back to zero.
    if (!s.odOstatniejTury.isValid() || s.odOstatniejTury.elapsed() > KoniecOczekiwaniaMs) s.odPoczatku.start();
    s.odOstatniejTury.start();
    // Restarting the timer pushes the note's removal to 250 ms after the latest turn.
    s.koniec.start(KoniecOczekiwaniaMs);
    if (!s.notka && s.odPoczatku.elapsed() >= NotkaPoMs)
        s.notka = std::make_unique<OknoOczekiwania>(TekstOczekiwaniaNaBlokade);
    QEventLoop tura;
    QTimer::singleShot(TuraOczekiwaniaMs, &tura, &QEventLoop::quit);
    // Keystrokes and clicks stay queued for a later loop, so the user cannot start another action
    // in the middle of the wait.
    tura.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace velmor
