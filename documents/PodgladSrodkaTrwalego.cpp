/*
 * Builds a window for one asset record in which each control is disabled, and fills it from the
 * fields of the current record. TworzPola creates the controls and stores them in the slots of
 * Pole; WypelnijPola later finds them there by slot number and type, so it can run only after
 * TworzPola. The panels are tied together by callbacks and shared fields: the value panel asks for
 * the acceptance date, and the deductible-share field asks miesiecznyOdpis for the monthly amount.
 */
#include "documents/PodgladSrodkaTrwalego.h"

#include <algorithm>

#include "core/PublikowanaNazwa.h"
#include "documents/SlotyOknaEdycji.h"
#include "fields/PoleDanychSrodkaTrwalego.h"
#include "fields/PoleKup.h"
#include "fields/PoleSamochoduOsobowego20kEur.h"
#include "fields/PoleWDniuPrzekazania.h"
#include "fields/PoleWartosciSrodkaTrwalego.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleDaty.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/Przycisk.h"

namespace {

using S = SlotyOknaEdycji;
using velmor::Punkt;

}  // namespace

PodgladSrodkaTrwalego& PodgladSrodkaTrwalego::init(const std::string& cTytul, int nWorkSpace, int nRekord,
                                                   velmor::ProstaPrzegladarka* oZrodlo) {
    velmor::OknoEdycji::init(cTytul, nWorkSpace, nRekord, oZrodlo);
    return *this;
}

velmor::OknoEdycji& PodgladSrodkaTrwalego::TworzPola() {
    Poruszanie = true;
    KluczPowtarzalny = true;
    PozycjaKlucza = 4;
    // The slot array is replaced before any control is stored; assigning it later would drop the
    // pointers. Slots count from 1, which is also the lower bound that wSlocie accepts.
    Pole = Sloty<velmor::Kontrolka*>(S::Liczba);
    Rozmiar = {740, 520};
    // Nothing here can be saved or restored: only "Anuluj" (and Escape) closes the card.
    Przycisk[PrzyciskZapisz]->hide();
    Przycisk[PrzyciskPrzywroc]->hide();

    velmor::Kontrolka* obszar = &drawingArea();
    auto napis = [obszar](double x, double y, const char* caption) { new velmor::Napis(obszar, Punkt(x, y), caption); };
    auto data = [this, obszar](int slot, double x, double y) {
        Pole[slot] = &(new velmor::PoleDaty(obszar, Punkt(x, y)))->create().disable();
    };

    napis(380, 460, "Nr dokumentu nabycia");
    Pole[S::NumerZakupu] =
        &(new velmor::PoleTekstowe(obszar, Punkt(565, 460), velmor::Rozmiar(135, 20), 30))->create().disable();
    napis(380, 430, "Data nabycia");
    data(S::DataZakupu, 565, 430);
    napis(380, 400, "Data przyjęcia do użytkowania");
    data(S::DataPrzekazania, 565, 400);

    auto* dane = new PoleDanychSrodkaTrwalego(obszar, Punkt(10, 280), velmor::Rozmiar(720, 120));
    dane->create();
    dane->disable();
    Pole[S::DaneSrodka] = dane;

    auto* wartosci = new PoleWartosciSrodkaTrwalego(obszar, Punkt(10, 160), velmor::Rozmiar(720, 120));
    // The date is looked up on each call, so the panel sees what WypelnijPola loads later. Slot 6
    // is already filled here, so a call made during the panel's create() finds its field.
    wartosci->bDataPrzekazaniaDoUzytkowania = [this] {
        return wymaganyWSlocie<velmor::PoleDaty>(*this, S::DataPrzekazania).PobierzDana().data();
    };
    // Slot 30 is made after the panel; the panel asks for it only once it is there.
    wartosci->bWDniuPrzekazania = [this] { return static_cast<PoleWDniuPrzekazania*>(Pole[S::WDniuPrzekazania]); };
    // Tryb and Typ are set ahead of create(), so both are in place while the panel is being built.
    wartosci->Tryb = 2;
    wartosci->Typ = "OT";
    wartosci->create();
    wartosci->disable();
    Pole[S::Wartosci] = wartosci;

    auto* wDniu = new PoleWDniuPrzekazania(obszar, Punkt(10, 130), velmor::Rozmiar(720, 20));
    // The lambda keeps the panel's pointer itself, so the panel has to live as long as this field
    // does.
    wDniu->bZmiana = [wartosci] { wartosci->AktualizujMiesiacAmortyzacji(); };
    wDniu->create();
    wDniu->disable();
    Pole[S::WDniuPrzekazania] = wDniu;

    auto* samochod = new PoleSamochoduOsobowego20kEur(obszar, Punkt(10, 100), velmor::Rozmiar(720, 20));
    // Needs slot 6 filled with a PoleDaty; otherwise wymaganyWSlocie throws an error naming the
    // slot and the window.
    samochod->oData = &wymaganyWSlocie<velmor::PoleDaty>(*this, S::DataPrzekazania);
    // Taken over after the value panel's create() has run; moved above it, these lines would pass
    // on whatever the members held before the panel was built.
    samochod->oStawkaAmortyzacji = wartosci->oStawkaAmortyzacji;
    samochod->oWspolczynnik = wartosci->oWspolczynnik;
    samochod->oSezonowosc = wartosci->oSezonowosc;
    samochod->create();
    samochod->disable();
    Pole[S::Samochod] = samochod;

    auto* kup = new PoleKup(obszar, Punkt(10, 70), velmor::Rozmiar(720, 20));
    // miesiecznyOdpis needs both the value panel and the car field in their slots, which is why
    // this field comes after them.
    kup->bMiesiecznyOdpis = [this] { return miesiecznyOdpis(); };
    kup->create();
    kup->disable();
    Pole[S::Kup] = kup;

    napis(10, 40, "Data likwidacji lub zbycia");
    data(S::DataLikwidacji, 140, 40);
    return *this;
}

bool PodgladSrodkaTrwalego::SaZmiany() { return false; }

velmor::OknoEdycji& PodgladSrodkaTrwalego::ZapiszZmiany() { return *this; }

bool PodgladSrodkaTrwalego::PolaWypelnione() { return true; }

velmor::OknoEdycji& PodgladSrodkaTrwalego::WypelnijPola() {
    using trisko::FieldGet;
    wymaganyWSlocie<velmor::PoleTekstowe>(*this, S::NumerZakupu).UstawDana(FieldGet("NUMER_ZAK"));
    wymaganyWSlocie<velmor::PoleDaty>(*this, S::DataZakupu).UstawDana(FieldGet("DATA_ZAK"));
    // Loaded before the panels below, because the value panel and the car field are both linked to
    // this date.
    wymaganyWSlocie<velmor::PoleDaty>(*this, S::DataPrzekazania).UstawDana(FieldGet("DATA_PRZ"));
    // These two panels fetch their own data, while the fields after them are handed each stored
    // value as an argument.
    wymaganyWSlocie<PoleDanychSrodkaTrwalego>(*this, S::DaneSrodka).wypelnij();
    wymaganyWSlocie<PoleWartosciSrodkaTrwalego>(*this, S::Wartosci).wypelnij();
    wymaganyWSlocie<PoleWDniuPrzekazania>(*this, S::WDniuPrzekazania)
        .UstawDana(FieldGet("TRZY"), FieldGet("PROPORCJA"), FieldGet("PIECDZIES"), FieldGet("WART_50"));
    wymaganyWSlocie<PoleSamochoduOsobowego20kEur>(*this, S::Samochod)
        .UstawDana(FieldGet("SAMOCHOD"), FieldGet("KURS"), FieldGet("TABELA"), FieldGet("TABELA_D"),
                   FieldGet("WARTOSC"), FieldGet("MIES_OAS"));
    wymaganyWSlocie<PoleKup>(*this, S::Kup).UstawDana(FieldGet("KUP"), FieldGet("KUP_KWOTA"), FieldGet("KUP_PROC"));
    wymaganyWSlocie<velmor::PoleDaty>(*this, S::DataLikwidacji).UstawDana(FieldGet("DATA_LIK"));
    return *this;
}

// With the car box ticked, a write-off of 2000 and a limit of 1500 give 1500, and a write-off of
// 900 stays 900. With the box clear the limit is not even computed and 2000 is returned.
double PodgladSrodkaTrwalego::miesiecznyOdpis() const {
    const auto& samochod = wymaganyWSlocie<PoleSamochoduOsobowego20kEur>(*this, S::Samochod);
    const auto& wartosci = wymaganyWSlocie<PoleWartosciSrodkaTrwalego>(*this, S::Wartosci);
    const double nOdpis = wartosci.oMiesiecznyOdpis->PobierzDana().liczba();
    return samochod.czy() ? std::min(samochod.miesiecznyOdpisMax(), nOdpis) : nOdpis;
}

namespace {

const PublikowanaNazwa publikacja("PodgladSrodkaTrwalego", PublikowanaNazwa::oknoEdycji<PodgladSrodkaTrwalego>());

}  // namespace
