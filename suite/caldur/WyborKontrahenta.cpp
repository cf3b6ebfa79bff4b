/*
 * Shows the cards in a browse list and returns the chosen short name through a callback. wczytaj
 * fills the list both at the start and after a new card is added, each time placing the cursor on
 * a given short name. Choosing by button or in the list ends in wybierz, which closes the window
 * before reporting. The dialog for a new card is owned by the picker and calls back into it.
 */
#include "suite/caldur/WyborKontrahenta.h"

#include "suite/caldur/KartotekaKontrahentow.h"
#include "suite/caldur/NowyKontrahent.h"
#include "suite/runtime/Obiekt.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/Przegladarka.h"
#include "suite/velmor/PrzyciskZIkona.h"

namespace caldur {

namespace {

using runtime::Value;
using velmor::Punkt;
using velmor::Rozmiar;

constexpr double Szerokosc = 560;
constexpr double Wysokosc = 330;

// A card as a row of the list.
struct Karta : runtime::Obiekt {
    explicit Karta(Kontrahent k = {}) : kontrahent(std::move(k)) {}
    Kontrahent kontrahent;
};

// The cast is unchecked: each row put in the list, the empty one included, has to be a Karta.
const Kontrahent& karta(const runtime::Obiekt& wiersz) { return static_cast<const Karta&>(wiersz).kontrahent; }

}  // namespace

WyborKontrahenta::WyborKontrahenta(const std::string& cNazwaSkr, std::function<void(const std::string&)> wybrano)
    : OknoModalne(Rozmiar(Szerokosc, Wysokosc), "Wybór kontrahenta"), wybrano_(std::move(wybrano)) {
    velmor::Kontrolka* o = &drawingArea();
    oLista = new velmor::Przegladarka(o, Punkt(10, 55), Rozmiar(Szerokosc - 20, Wysokosc - 65));
    oLista->lFiltering = true;
    // A Karta with empty texts, so the column blocks can read this row like the others.
    oLista->aPustyWiersz = std::make_shared<Karta>();
    oLista->addColumn([](const runtime::Obiekt& w) { return Value(karta(w).nazwaSkr); }, 20, "Nazwa skrócona", "NAZWA_SKR", "C");
    oLista->addColumn([](const runtime::Obiekt& w) { return Value(karta(w).nazwa); }, 40, "Nazwa", "NAZWA", "C");
    // This column gets no field name, unlike the two that typing narrows by.
    oLista->addColumn([](const runtime::Obiekt& w) { return Value(karta(w).nip); }, 13, "NIP", std::nullopt, "C");
    oLista->przeskaluj(2);
    oLista->itemSelected = [this] { wybierz(); };
    oLista->create();

    oWybierz = new velmor::PrzyciskZIkona(o, Punkt(200, 15), Rozmiar(110, 25), "Wybierz", 109);
    oWybierz->activate = [this](const Value&, const Value&, velmor::Przycisk&) { wybierz(); };
    oDodaj = new velmor::PrzyciskZIkona(o, Punkt(320, 15), Rozmiar(110, 25), "Dodaj", 6);
    oDodaj->activate = [this](const Value&, const Value&, velmor::Przycisk&) { dodaj(); };
    oAnuluj = new velmor::PrzyciskZIkona(o, Punkt(440, 15), Rozmiar(110, 25), "Anuluj", 24);
    oAnuluj->activate = [this](const Value&, const Value&, velmor::Przycisk&) { destroy(); };
    // Filled only after the columns are set and the list is created.
    wczytaj(cNazwaSkr);
    setInputFocusBlok = [this] { velmor::SetAppFocus(*oLista); };
}

WyborKontrahenta::~WyborKontrahenta() = default;

// Rereads the whole file, so a new card appears in its place in the order. A name that is not
// found puts the cursor on the first row.
void WyborKontrahenta::wczytaj(const std::string& nazwaSkr) {
    oLista->aArray.clear();
    int pozycja = 1;
    for (Kontrahent& k : KartotekaKontrahentow::wszystkie()) {
        // Positions count from 1: when the third card matches, two rows are already in the array
        // and pozycja becomes 3. The comparison comes before the move below empties the card.
        if (k.nazwaSkr == nazwaSkr) pozycja = static_cast<int>(oLista->aArray.size()) + 1;
        oLista->aArray.push_back(std::make_shared<Karta>(std::move(k)));
    }
    oLista->refreshAll();
    oLista->nPos(pozycja);
}

std::string WyborKontrahenta::zaznaczony() const {
    // The position is checked first, so the row is not asked for when nothing is chosen.
    const velmor::Przegladarka::Wiersz w = oLista->nPos() > 0 ? oLista->wiersz() : nullptr;
    return w ? karta(*w).nazwaSkr : "";
}

NowyKontrahent* WyborKontrahenta::nowyKontrahent() const { return nowy_ && nowy_->otwarte() ? nowy_.get() : nullptr; }

void WyborKontrahenta::wybierz() {
    const std::string nazwaSkr = zaznaczony();
    // With no card chosen the picker simply stays open.
    if (nazwaSkr.empty() || !otwarte()) return;
    // The callback belongs to the field that owns the picker: the picker is done before it runs.
    auto wybrano = wybrano_;
    destroy();
    wybrano(nazwaSkr);
}

void WyborKontrahenta::dodaj() {
    if (nowyKontrahent()) return;
    // The callback may hold this, because the picker owns the dialog. It runs after the dialog has
    // closed, and the list then stands on the added card.
    nowy_ = std::make_unique<NowyKontrahent>([this](const std::string& nazwaSkr) { wczytaj(nazwaSkr); });
    nowy_->show();
}

}  // namespace caldur
