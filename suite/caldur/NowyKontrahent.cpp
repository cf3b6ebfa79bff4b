/*
 * Builds the form for a new card and passes what was typed to KartotekaKontrahentow::dodaj. A
 * refusal leaves the dialog open with its message shown; a success closes it and then hands the
 * trimmed short name to the callback. "Anuluj" closes without calling anything.
 */
#include "suite/caldur/NowyKontrahent.h"

#include "suite/caldur/KartotekaKontrahentow.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleWybiorcze.h"
#include "suite/velmor/PrzyciskZIkona.h"

namespace caldur {

namespace {

using runtime::Value;
using velmor::Punkt;
using velmor::Rozmiar;

constexpr double Wysokosc = 170;

// Rows go down from the top edge as n grows: row 0 lies at 135 and row 3 at 51, which clears the
// buttons, whose top is at 40.
double wiersz(int n) { return Wysokosc - 35 - 28 * n; }

}  // namespace

NowyKontrahent::NowyKontrahent(std::function<void(const std::string&)> dodano)
    : OknoModalne(Rozmiar(480, Wysokosc), "Nowy kontrahent"), dodano_(std::move(dodano)) {
    velmor::Kontrolka* o = &drawingArea();
    // Adds the label and creates the field in one step; the label sits 3 units off the row so that
    // it lines up with the text.
    auto pole = [&](int n, const char* etykieta, velmor::PoleTekstowe* p) {
        new velmor::Napis(o, Punkt(10, wiersz(n) + 3), etykieta);
        p->create();
        return p;
    };
    oNazwaSkr = pole(0, "Nazwa skrócona", new velmor::PoleTekstowe(o, Punkt(120, wiersz(0)), Rozmiar(300, 20), 40));
    oNazwa = pole(1, "Nazwa", new velmor::PoleTekstowe(o, Punkt(120, wiersz(1)), Rozmiar(350, 20), 100));
    oAdres = pole(2, "Adres", new velmor::PoleTekstowe(o, Punkt(120, wiersz(2)), Rozmiar(350, 20), 100));
    // Only digits and hyphens can be typed here, at most 13 of them.
    oNip = pole(3, "NIP", new velmor::PoleWybiorcze(o, Punkt(120, wiersz(3)), Rozmiar(120, 20), 13, "0123456789-"));
    oZapisz = new velmor::PrzyciskZIkona(o, Punkt(240, 15), Rozmiar(110, 25), "Zapisz", 9);
    oZapisz->activate = [this](const Value&, const Value&, velmor::Przycisk&) { zapisz(); };
    oAnuluj = new velmor::PrzyciskZIkona(o, Punkt(360, 15), Rozmiar(110, 25), "Anuluj", 24);
    oAnuluj->activate = [this](const Value&, const Value&, velmor::Przycisk&) { destroy(); };
}

void NowyKontrahent::zapisz() {
    const Kontrahent karta{oNazwaSkr->getData(), oNazwa->getData(), oAdres->getData(), oNip->getData()};
    if (auto s = KartotekaKontrahentow::dodaj(karta); !s) {
        trisko::Niepowodzenie(s.blad().komunikat);
        // The focus returns to the short name whichever field was refused.
        velmor::SetAppFocus(*oNazwaSkr);
        return;
    }
    // The callback may close the picker that owns this dialog: the dialog is done first.
    auto dodano = dodano_;
    destroy();
    // Trimmed the same way as dodaj trims the key, so the receiver can find the card by plain
    // equality. The local karta outlives the closing of the dialog.
    dodano(runtime::AllTrim(karta.nazwaSkr));
}

}  // namespace caldur
