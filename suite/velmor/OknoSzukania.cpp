/*
 * Builds a search dialog over a list's work area and runs the search from its Szukaj button.
 * szukaj reads the chosen field and the text, scans the area and moves it to the match. Its result
 * decides whether the button closes the window, so a failed search leaves it open for another try.
 */
#include "suite/velmor/OknoSzukania.h"

#include <stdexcept>

#include "suite/runtime/Tekst.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Napis.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/TekstWartosci.h"

namespace velmor {

OknoSzukania::OknoSzukania(std::vector<std::string> pola, std::vector<std::string> tytuly, int obszar,
                           ProstaPrzegladarka& oPrzegladarka)
    : OknoModalne(Rozmiar(380, 110), "Wyszukaj"), pola_(std::move(pola)), obszar_(obszar), przegladarka_(&oPrzegladarka) {
    // Tests pola_, because the parameter pola has already been moved from.
    if (tytuly.size() != pola_.size()) throw std::invalid_argument("OknoSzukania: tyle tytułów, ile pól");
    create();
    Kontrolka* o = &drawingArea();
    new Napis(o, Punkt(10, 78), "Szukaj w");
    oPole_ = new PoleZwijane(o, Punkt(90, -20), Rozmiar(280, 120));
    for (const std::string& t : tytuly) oPole_->addItem(t);
    oPole_->create().UstawDana(1);
    new Napis(o, Punkt(10, 48), "Tekst");
    oTekst_ = &(new PoleTekstowe(o, Punkt(90, 45), Rozmiar(280, 20)))->create();
    auto* szukajPrzycisk = new PrzyciskZIkona(o, Punkt(160, 8), Rozmiar(100, 25), "Szukaj", 5);
    szukajPrzycisk->activate = [this](const runtime::Value&, const runtime::Value&, Przycisk&) {
        if (szukaj()) destroy();
    };
    auto* anuluj = new PrzyciskZIkona(o, Punkt(270, 8), Rozmiar(100, 25), "Anuluj", 24);
    anuluj->activate = [this](const runtime::Value&, const runtime::Value&, Przycisk&) { destroy(); };
    setInputFocusBlok = [this] { SetAppFocus(*oTekst_); };
}

bool OknoSzukania::szukaj() {
    const int wybrane = static_cast<int>(oPole_->PobierzDana().liczba());
    const std::string szukany = runtime::Upper(runtime::AllTrim(oTekst_->editBuffer()));
    // The choice counts from 1 while pola_ counts from 0, so caption 1 reads pola_[0]; anything
    // below 1 means no field is chosen.
    if (wybrane < 1 || szukany.empty()) return false;
    const std::string& pole = pola_[static_cast<size_t>(wybrane - 1)];
    bool znaleziony = false;
    {
        // Lives to the end of this block, so the caller's area is current again before the message
        // or the list's refresh.
        trisko::ZachowajObszar biezacy;
        trisko::Select(obszar_);
        // The search moves the area's record, so the place is noted first and put back when
        // nothing matches.
        const trisko::PolozenieObszaru przed = trisko::ZapamietajPolozenie();
        znaleziony = trisko::dbLocate(
            [&] { return runtime::At(szukany, runtime::Upper(TekstWartosci(trisko::FieldGet(pole)))) > 0; });
        if (!znaleziony) trisko::PrzywrocPolozenie(przed);
    }
    if (!znaleziony) {
        // Shows the text as it was typed, not the upper-case copy used for matching.
        trisko::Niepowodzenie("Nie znaleziono „" + runtime::AllTrim(oTekst_->editBuffer()) + "”.");
        return false;
    }
    // The list reads its rows from the new record; it takes the focus once this window has closed.
    if (przegladarka_->status() == 1) {
        przegladarka_->refreshAll();
        SetAppFocus(*przegladarka_);
    }
    return true;
}

}  // namespace velmor
