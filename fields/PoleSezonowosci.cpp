/*
 * Keeps a tick box and a month chooser in agreement and turns them into the number of months by
 * which a yearly amount is divided. A click on either control, and a loaded mask, pass through
 * zmiana, which may change the other control and then calls selected. The box exists from the
 * constructor on, the chooser only after create, so the methods test oMiesiace before using it.
 */
#include "fields/PoleSezonowosci.h"

#include "core/PublikowanaNazwa.h"

namespace {

constexpr const char* Podpowiedz =
    "Zaznacz jeśli zgodnie z art.22h ust.5 Ustawy o PIT od używanych sezonowo środków trwałych oraz wartości "
    "niematerialnych i prawnych wysokość odpisu miesięcznego w okresie ich wykorzystywania ustalana będzie przez "
    "podzielenie rocznej kwoty odpisów amortyzacyjnych przez 12 miesięcy w roku w przeciwnym wypadku ustalana będzie "
    "przez podzielenie rocznej kwoty odpisów amortyzacyjnych przez liczbę miesięcy w sezonie";

}  // namespace

PoleSezonowosci::PoleSezonowosci(velmor::Kontrolka* rodzic, velmor::Punkt pozycja, velmor::Rozmiar rozmiar)
    : velmor::XbpStaticScalable(rodzic, pozycja, rozmiar) {
    oSezon = new velmor::PoleZaznaczenia(this, velmor::Punkt(0, 0), "Amortyzacja sezonowa");
}

void PoleSezonowosci::initClass() {}

PoleSezonowosci& PoleSezonowosci::create(std::optional<velmor::Pomoc> pomoc) {
    velmor::XbpStaticScalable::create(std::move(pomoc));
    oSezon->create(Podpowiedz);
    oMiesiace = new velmor::PrzyciskMiesiecy(this, velmor::Punkt(140, 0));
    oMiesiace->hide();
    oSezon->selected = [this](bool) { zmiana(oSezon); };
    oMiesiace->wybranoMiesiace = [this] { zmiana(oMiesiace); };
    return *this;
}

PoleSezonowosci& PoleSezonowosci::disable() {
    oSezon->disable();
    if (oMiesiace) oMiesiace->disable();
    return *this;
}

PoleSezonowosci& PoleSezonowosci::enable() {
    oSezon->enable();
    if (oMiesiace && zaznaczone()) oMiesiace->enable();
    return *this;
}

void PoleSezonowosci::zmiana(const velmor::Kontrolka* oZmieniona) {
    if (oMiesiace) {
        if (zaznaczone()) {
            oMiesiace->show();
            // A ticked box without a month is settled by whichever control changed last: a box
            // just ticked hands the chooser true, while a chooser emptied of months takes the tick
            // away.
            if (wybraneMiesiace() == 0) {
                if (oZmieniona == oSezon) {
                    oMiesiace->UstawDana(true);
                } else if (oZmieniona == oMiesiace) {
                    oSezon->UstawDana(false);
                    oMiesiace->hide();
                    oMiesiace->UstawDana(false);
                }
            }
        } else {
            oMiesiace->hide();
            oMiesiace->UstawDana(false);
        }
    }
    if (selected) selected();
}

void PoleSezonowosci::ustawDana(const runtime::Value& wartosc) {
    if (wartosc.isLogiczny()) {
        oSezon->UstawDana(wartosc);
    } else if (wartosc.isTekst()) {
        oSezon->UstawDana(!runtime::Empty(wartosc), false);
        if (oMiesiace) oMiesiace->UstawDana(wartosc, false);
        // Passing the chooser as the changed control lets zmiana take the tick back for a mask
        // that is not blank but has no T, such as twelve N.
        zmiana(oMiesiace);
    }
}

runtime::Value PoleSezonowosci::pobierzDana(std::string_view cRodzaj) const {
    if (cRodzaj == "L") return oSezon->PobierzDana();
    if (cRodzaj == "C") return oMiesiace ? oMiesiace->PobierzDana() : runtime::Value();
    return runtime::Value();
}

int PoleSezonowosci::liczbaMiesiecy() const {
    if (!zaznaczone()) return 12;
    const int n = wybraneMiesiace();
    return n > 0 ? n : 12;
}

bool PoleSezonowosci::zaznaczone() const { return oSezon->PobierzDana().logiczny(); }

// Only a capital T in the first 12 characters counts: TTTNNNNNNNNN gives 3, so a yearly 1200
// divided by liczbaMiesiecy comes to 400 a month.
int PoleSezonowosci::wybraneMiesiace() const {
    if (!oMiesiace) return 0;
    const std::string cMaska = oMiesiace->PobierzDana().tekst();
    int n = 0;
    for (size_t i = 0; i < 12 && i < cMaska.size(); ++i)
        if (cMaska[i] == 'T') ++n;
    return n;
}

namespace {

const PublikowanaNazwa publikacja("PoleSezonowosci", PublikowanaNazwa::pole<PoleSezonowosci>());

}  // namespace
