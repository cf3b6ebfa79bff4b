#include "suite/velmor/OknoEdycji.h"

#include <QKeySequence>
#include <QObject>
#include <QShortcut>
#include <QWidget>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/GranicaWywolan.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/Plan.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/DpiScale.h"
#include "suite/velmor/RdzenOkna.h"
#include "suite/velmor/SprawdzenieWpisanych.h"

namespace velmor {

namespace {

constexpr double Margines = 10;

int zaokraglone(double d) { return DpiScale::naEkranie(d); }

using WartosciPol = std::vector<std::pair<const KontrolkaWartosci*, runtime::Value>>;

// The value of every value control under the container, in the order they were made.
void wartosciPol(const Kontrolka& k, WartosciPol& wynik) {
    for (const Kontrolka* dziecko : k.childList()) {
        if (const auto* pole = dynamic_cast<const KontrolkaWartosci*>(dziecko)) wynik.emplace_back(pole, pole->PobierzDana());
        wartosciPol(*dziecko, wynik);
    }
}

}  // namespace

struct OknoEdycji::Stan {
    // Ties the window's widget to the object: a widget that goes with its parent closes the window.
    QObject straz;
    // What the fields held once the window had filled them itself (on opening, and after "Przywróć").
    WartosciPol wypelnione;
};

OknoEdycji::OknoEdycji()
    : OknoBazowe(velmor::Rozmiar(DomyslnaSzerokosc, DomyslnaWysokosc), ""), stan_(std::make_unique<Stan>()) {}

OknoEdycji::~OknoEdycji() = default;

void OknoEdycji::initClass() {}

OknoEdycji& OknoEdycji::init(const std::string& cTytul, int nWorkSpace, int nRekord, ProstaPrzegladarka* oZrodlo) {
    if (zainicjowane_) throw runtime::BladWykonania("Okno edycji \"" + cTytul + "\" zostało już utworzone.");
    zainicjowane_ = true;
    title = cTytul;
    WorkSpace = nWorkSpace;
    Rekord = nRekord;
    Zrodlo = oZrodlo;

    // Modeless, over the host's main window.
    QWidget* okno = RdzenOkna::z(*this).widzet;
    const QSize rozmiar = okno->size();
    okno->setParent(RdzenOkna::oknoGlowne(), Qt::Dialog);
    okno->resize(rozmiar);
    QObject::connect(okno, &QObject::destroyed, &stan_->straz,
                     [this] { GranicaWywolan::wywolaj([this] { zamknijBezPytan(); }); });
    create();
    if (Zrodlo) {
        if (Plan* widok = Zrodlo->setOwner()) dolaczDo(*widok);
    }
    zatrzymaj();
    try {
        utworzPrzyciski();
        wywolaj([this] { TworzPola(); });
        if (!otwarte()) return *this;
        rozmiesc();
        opakujPrzyciski();
        wywolaj([this] { WypelnijPola(); });
        if (!otwarte()) return *this;
        ustawKlawisze();
        show();
        const int pierwsze = PierwszePole ? PierwszePole : PozycjaKlucza;
        if (pierwsze >= 1 && pierwsze <= Pole.size() && Pole[pierwsze] && Pole[pierwsze]->isEnabled()) {
            SetAppFocus(*Pole[pierwsze]);
        } else {
            // Nothing to type in (a window that only shows): the last button the user can press.
            for (int i = Przycisk.size(); i >= 1; --i) {
                if (Przycisk[i]->isVisible() && Przycisk[i]->isEnabled()) {
                    SetAppFocus(*Przycisk[i]);
                    break;
                }
            }
        }
        zapamietajWypelnione();
    } catch (...) {
        // A window that could not be made is not left half on the screen.
        zamknijBezPytan();
        throw;
    }
    return *this;
}

void OknoEdycji::NieprawidlowePole(const std::string& cKomunikat, int nPole) {
    trisko::Niepowodzenie(cKomunikat);
    Kontrolka* pole = Pole[nPole];
    if (!pole) throw runtime::BladWykonania("Pole " + std::to_string(nPole) + " okna \"" + title + "\" jest puste.");
    SetAppFocus(*pole);
}

void OknoEdycji::destroy() {
    if (zamkniete_ || !otwarte()) return;
    if (zajete_) {
        if (odlozone_ == Zamkniecie::Brak) odlozone_ = Zamkniecie::ZPytaniem;
        return;
    }
    bool zamknij = false;
    // What cannot be saved as typed is a change too; what the window filled in by itself (a proposed
    // number, dates, defaults) is none.
    wywolaj([&] {
        zamknij = (!pierwszeBledneWpisanie(drawingArea()) && (!zmienioneOdWypelnienia() || !SaZmiany())) ||
                  trisko::Pytanie(TekstPorzucenia);
    });
    if (zamknij) zamknijBezPytan();
}

void OknoEdycji::zapamietajWypelnione() {
    stan_->wypelnione.clear();
    wartosciPol(drawingArea(), stan_->wypelnione);
}

bool OknoEdycji::zmienioneOdWypelnienia() const {
    WartosciPol teraz;
    wartosciPol(drawingArea(), teraz);
    return teraz != stan_->wypelnione;
}

velmor::Przycisk* OknoEdycji::przyciskDomyslny() const {
    return Przycisk.size() >= PrzyciskZapisz ? Przycisk[PrzyciskZapisz] : nullptr;
}

void OknoEdycji::ustawKlawisze() {
    velmor::Przycisk* zapisz = Przycisk[PrzyciskZapisz];
    auto* skrot = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), RdzenOkna::z(*this).widzet);
    skrot->setContext(Qt::WindowShortcut);
    QObject::connect(skrot, &QShortcut::activated, &stan_->straz, [this, zapisz] {
        if (zamkniete_ || !zapisz->isVisible() || !zapisz->isEnabled()) return;
        GranicaWywolan::wywolaj([this] { this->zapisz(); });
    });
    if (zapisz->isVisible()) zapisz->pokazKlawisz("Ctrl+S");
    Przycisk[PrzyciskAnuluj]->pokazKlawisz("Esc");
}

void OknoEdycji::zamknijBezPytan() {
    if (zamkniete_) return;
    if (zajete_) {
        odlozone_ = Zamkniecie::BezPytan;
        return;
    }
    // Set before Okno::destroy, so that a call coming back from destroyBlok returns at the top.
    zamkniete_ = true;
    Okno::destroy();
    zwolnij();
}

void OknoEdycji::wywolaj(const std::function<void()>& wywolanie) {
    if (zajete_ || zamkniete_) return;
    zajete_ = true;
    // The earlier state of each button is kept, so "Przywróć" of a new record, disabled from the
    // start, is not enabled afterwards.
    std::vector<std::pair<velmor::Przycisk*, bool>> przyciski;
    for (velmor::Przycisk* p : Przycisk) {
        przyciski.emplace_back(p, p->isEnabled());
        p->disable();
    }
    std::exception_ptr blad;
    // Stays -1 when the area could not be selected or read, and then no pointer is put back.
    int poprzedni = -1;
    try {
        trisko::Select(WorkSpace);
        // Read before naRekord moves the pointer. Past the last record 0 is kept instead of a
        // number, which an appended record could take meanwhile.
        poprzedni = trisko::Eof() ? 0 : trisko::RecNo();
        naRekord();
        wywolanie();
    } catch (...) {
        blad = std::current_exception();
    }
    // The pointer goes back in the area the register still has; the hook's choice of area stays.
    try {
        if (poprzedni >= 0 && !zostawWskaznik_) {
            trisko::ZachowajObszar wybrany;
            trisko::Select(WorkSpace);
            if (trisko::Used()) trisko::dbGoto(poprzedni);
        }
    } catch (...) {
        // The first error wins; one raised while putting the pointer back does not hide the hook's
        // own.
        if (!blad) blad = std::current_exception();
    }
    zostawWskaznik_ = false;
    for (auto [p, wlaczony] : przyciski) {
        if (wlaczony) p->enable();
    }
    // Must be cleared before dokonczZamkniecie, or the waiting close would only be put off again.
    // The error is rethrown last, once the buttons and the pointer have been dealt with.
    zajete_ = false;
    dokonczZamkniecie();
    if (blad) std::rethrow_exception(blad);
}

void OknoEdycji::naRekord() const {
    trisko::Select(WorkSpace);
    trisko::dbGoto(Rekord);
}

void OknoEdycji::dokonczZamkniecie() {
    // Taken out and cleared first, because destroy goes through wywolaj and so comes back here; a
    // value left in place would start the close again.
    const Zamkniecie odlozone = odlozone_;
    odlozone_ = Zamkniecie::Brak;
    if (odlozone == Zamkniecie::BezPytan) zamknijBezPytan();
    if (odlozone == Zamkniecie::ZPytaniem) destroy();
}

void OknoEdycji::zapisz() {
    bool zapisane = false;
    bool zamknij = false;
    wywolaj([&] {
        // A field whose value cannot be stored as it stands is told first; the window stays open with it.
        if (!wpisanePoprawne(drawingArea())) return;
        if (!SaZmiany()) {
            zamknij = true;
            return;
        }
        naRekord();
        if (!PolaWypelnione()) return;
        naRekord();
        int dopisany = 0;
        std::vector<runtime::Value> przed;
        if (Rekord == 0) {
            trisko::RecAppend();
            dopisany = trisko::RecNo();
            zostawWskaznik_ = true;
        } else if (!trisko::RecLock()) {
            trisko::Niepowodzenie(TekstBlokady);
            return;
        } else {
            przed = polaRekordu();
        }
        try {
            ZapiszZmiany();
        } catch (...) {
            // A new record that could not be written is not left behind blank, nor an existing one half
            // written.
            if (dopisany) {
                usunDopisany(dopisany);
            } else {
                przywrocRekord(przed);
                zwolnijRekord();
            }
            zostawWskaznik_ = false;
            throw;
        }
        zwolnijRekord();
        zapisane = zamknij = true;
    });
    if (zamknij) zamknijBezPytan();
    // The register shows what was written; its list lives as long as the view it belongs to.
    if (zapisane && Zrodlo && widok()) Zrodlo->refreshAll();
}

void OknoEdycji::zwolnijRekord() const {
    trisko::ZachowajObszar wybrany;
    trisko::Select(WorkSpace);
    trisko::RecUnlock();
}

std::vector<runtime::Value> OknoEdycji::polaRekordu() const {
    trisko::ZachowajObszar wybrany;
    trisko::Select(WorkSpace);
    std::vector<runtime::Value> pola;
    for (int i = 1; i <= trisko::FCount(); ++i) pola.push_back(trisko::FieldGet(trisko::FieldName(i)));
    return pola;
}

void OknoEdycji::przywrocRekord(const std::vector<runtime::Value>& przed) const {
    trisko::ZachowajObszar wybrany;
    try {
        trisko::Select(WorkSpace);
        if (Rekord > 0 && trisko::RecNo() != Rekord) trisko::dbGoto(Rekord);
        if (!trisko::RecLock()) return;
        for (int i = 1; i <= trisko::FCount() && i <= static_cast<int>(przed.size()); ++i) {
            const std::string cPole = trisko::FieldName(i);
            if (trisko::FieldGet(cPole) != przed[static_cast<size_t>(i - 1)])
                trisko::FieldPut(cPole, przed[static_cast<size_t>(i - 1)]);
        }
    } catch (...) {
        // The error that stopped the save is the one told.
    }
}

// Goes to the record and locks it anew, because ZapiszZmiany may have moved away or released the
// lock before it failed. The delete runs only if the lock is granted.
void OknoEdycji::usunDopisany(int nRekord) const {
    trisko::ZachowajObszar wybrany;
    trisko::Select(WorkSpace);
    trisko::dbGoto(nRekord);
    if (trisko::RecLock()) trisko::UsunRekord();
    trisko::RecUnlock();
}

void OknoEdycji::przywroc() {
    wywolaj([&] {
        if (SaZmiany() && !trisko::Pytanie(TekstPrzywrocenia)) return;
        naRekord();
        WypelnijPola();
        zapamietajWypelnione();
    });
}

void OknoEdycji::utworzPrzyciski() {
    struct Opis {
        const char* caption;
        int ikona;
        void (OknoEdycji::*akcja)();
    };
    // The order must match PrzyciskZapisz, PrzyciskPrzywroc and PrzyciskAnuluj, which index
    // Przycisk from 1.
    const Opis opisy[] = {
        {"Zapisz", 9, &OknoEdycji::zapisz},
        {"Przywróć", 10, &OknoEdycji::przywroc},
        {"Anuluj", 24, &OknoEdycji::destroy},
    };
    for (const Opis& o : opisy) {
        auto* p = new PrzyciskZIkona(&drawingArea(), Punkt(0, WierszPrzyciskow),
                                     velmor::Rozmiar(SzerokoscPrzycisku, WysokoscPrzycisku), o.caption, o.ikona);
        // Not wrapped in wywolaj: the three actions call it themselves, and a nested call would be
        // dropped because zajete_ is already set.
        p->activate = [this, akcja = o.akcja](const runtime::Value&, const runtime::Value&, velmor::Przycisk&) {
            (this->*akcja)();
        };
        Przycisk.push_back(p);
    }
    // A new record has nothing stored to go back to.
    if (Rekord == 0) Przycisk[PrzyciskPrzywroc]->disable();
    rozmiesc();
}

void OknoEdycji::rozmiesc() {
    QWidget* okno = RdzenOkna::z(*this).widzet;
    if (Poruszanie) {
        // The first call, made before TworzPola can set Poruszanie, normally fixes the size, so
        // both limits must be lifted before the window can be resized.
        okno->setMinimumSize(0, 0);
        okno->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        okno->resize(zaokraglone(Rozmiar.szerokosc), zaokraglone(Rozmiar.wysokosc));
    } else {
        okno->setFixedSize(zaokraglone(Rozmiar.szerokosc), zaokraglone(Rozmiar.wysokosc));
    }
    drawingArea().setSize(Rozmiar);

    // The base's buttons at the right end of the row, the window's own from the left in their order.
    double x = Rozmiar.szerokosc;
    // Placed from right to left: at width 740 "Anuluj" gets x = 740 - 110 = 630, "Przywróć" 520
    // and "Zapisz" 410.
    for (int i = PrzyciskAnuluj; i >= PrzyciskZapisz; --i) {
        x -= Margines + SzerokoscPrzycisku;
        Przycisk[i]->setPos(Punkt(x, WierszPrzyciskow));
    }
    x = Margines;
    for (int i = PrzyciskAnuluj + 1; i <= Przycisk.size(); ++i) {
        velmor::Przycisk* p = Przycisk[i];
        // A button that TworzPola placed itself keeps its position and takes no room in the row.
        // Two unplaced ones 100 wide land at 10 and 120.
        if (p->currentPos() == Punkt()) {
            p->setPos(Punkt(x, WierszPrzyciskow));
            x += p->currentSize().szerokosc + Margines;
        }
    }
}

void OknoEdycji::opakujPrzyciski() {
    // The window's own callbacks run on the record like the base's.
    for (int i = PrzyciskAnuluj + 1; i <= Przycisk.size(); ++i) {
        velmor::Przycisk* p = Przycisk[i];
        // A button without a callback is left as it is. Wrapping twice would make the inner
        // wywolaj drop the callback, so this runs once, after TworzPola has added its buttons.
        if (auto wlasne = std::move(p->activate)) {
            p->activate = [this, wlasne](const runtime::Value& a, const runtime::Value& b, velmor::Przycisk& przycisk) {
                wywolaj([&] { wlasne(a, b, przycisk); });
            };
        }
    }
}

}  // namespace velmor
