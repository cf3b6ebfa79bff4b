/*
 * Reads the asset classification from XML into a tree, flattens it to rows, and finds either the
 * code the user picks or the depreciation rate of a given code. Both lookups build their own Kst
 * and call init before toList. The rows are mixed node types behind Obiekt pointers, so small
 * helpers recover the concrete type. Where the user must choose, OknoListy runs a modal list and
 * hands the chosen row to a callback that stores the result.
 */
#include "core/Kst.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/PublikowanaNazwa.h"
#include "suite/runtime/Publiczne.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/Przegladarka.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/TekstWartosci.h"
#include "suite/velmor/XmlDocument.h"

namespace {

using runtime::Obiekt;
using runtime::Value;
using Wiersze = std::vector<std::shared_ptr<Obiekt>>;

// A row of the code list is a group, a subgroup or an item, the blank item included.
template <class Odczyt>
auto zWiersza(const Obiekt& wiersz, Odczyt odczyt) {
    // The last cast is to a reference, so a row of another type, such as a refinement, throws
    // std::bad_cast. odczyt must return the same type for all three nodes, because the return type
    // is deduced.
    if (const auto* grupa = dynamic_cast<const KstGrupa*>(&wiersz)) return odczyt(*grupa);
    if (const auto* podgrupa = dynamic_cast<const KstPodgrupa*>(&wiersz)) return odczyt(*podgrupa);
    return odczyt(dynamic_cast<const KstWyszczegolnienie&>(wiersz));
}

std::string kod(const Obiekt& wiersz) {
    return zWiersza(wiersz, [](const auto& w) { return w.cKod; });
}

const KstDoprecyzowanie& doprecyzowanie(const Obiekt& wiersz) { return dynamic_cast<const KstDoprecyzowanie&>(wiersz); }

Value komorkaStawki(double nStawka) { return Value(velmor::TekstWartosci(Value(nStawka)) + "%"); }

// The first row carrying exactly that code, blanks and length included.
Wiersze::const_iterator wierszZKodem(const Wiersze& wiersze, std::string_view cKod) {
    // Rows from toList have parents first, so a group wins over its own subgroup or item with the
    // same code.
    return std::find_if(wiersze.begin(), wiersze.end(), [cKod](const auto& w) { return kod(*w) == cKod; });
}

// A modal window of 780 x 580 with a filtering list over its drawing area, which the caller fills and
// creates, and the buttons OK and Anuluj.
class OknoListy {
public:
    explicit OknoListy(std::string tytul) : okno_(velmor::Rozmiar(780, 580), std::move(tytul)) {
        okno_.create();
        // Read after create, and the list is fitted to it: an area of 780 by 580 gives a list of
        // 760 by 520. Starting at 50, the list leaves room for the buttons, which take 10 to 35.
        const velmor::Rozmiar obszar = okno_.drawingAreaCurrentSize();
        lista_ = new velmor::Przegladarka(&okno_.drawingArea(), velmor::Punkt(10, 50),
                                          velmor::Rozmiar(obszar.szerokosc - 20, obszar.wysokosc - 60));
        lista_->lFiltering = true;
    }

    velmor::Przegladarka& lista() { return *lista_; }

    // Shows the window and returns once it is gone. Picking a row in the list, or OK, hands the current
    // row to wybor and closes the window; Anuluj and the close box only close it.
    void pokaz(std::function<void(const Obiekt& wiersz)> wybor) {
        lista_->itemSelected = [this, wybor = std::move(wybor)] {
            // The choice is handed over before destroy, because the row is reached through the
            // list, which the window owns.
            wybor(*lista_->wiersz());
            okno_.destroy();
        };
        auto* ok =
            new velmor::PrzyciskZIkona(&okno_.drawingArea(), velmor::Punkt(285, 10), velmor::Rozmiar(100, 25), "OK", 9);
        ok->activate = [this](const Value&, const Value&, velmor::Przycisk&) { lista_->itemSelected(); };
        auto* anuluj = new velmor::PrzyciskZIkona(&okno_.drawingArea(), velmor::Punkt(395, 10), velmor::Rozmiar(100, 25),
                                                  "Anuluj", 24);
        anuluj->activate = [this](const Value&, const Value&, velmor::Przycisk&) { okno_.destroy(); };
        okno_.show();
        velmor::SetAppFocus(*lista_);
        lista_->refreshAll();
        trisko::EventLoop(okno_);
        trisko::StableEvents();
    }

private:
    velmor::OknoModalne okno_;
    velmor::Przegladarka* lista_;  // owned by the window
};

}  // namespace

void Kst::initClass() {}

Kst& Kst::init() {
    velmor::XmlDocument dokument;
    // Clearing first makes a repeated init replace the groups instead of adding to them.
    aGrupa.clear();
    // An unread file leaves the document empty, and an empty document has no groups.
    dokument.load(runtime::pub().KatalogRdzenia / "Kst" / "Kst2016.xml");
    // Each group is given this object and has a pointer for it, so the Kst must stay in place
    // while its nodes are in use.
    for (const auto& element : dokument.getRootElement().selectSingleNode("/kst").select("/grupa"))
        aGrupa.push_back(std::make_shared<KstGrupa>(*this, element));
    return *this;
}

std::vector<std::shared_ptr<runtime::Obiekt>> Kst::toList() const {
    std::vector<std::shared_ptr<runtime::Obiekt>> lista;
    for (const auto& grupa : aGrupa) {
        // A group with two subgroups, one of three items and one of a single item, gives 1 + (1 +
        // 3) + (1 + 1) = 7 rows.
        auto czesc = grupa->toList();
        lista.insert(lista.end(), czesc.begin(), czesc.end());
    }
    return lista;
}

std::string Kst::wybierz(std::string_view cKod) {
    // Declared before the window, so the tree is destroyed after it and the nodes' raw parent
    // pointers hold while rows are shown.
    Kst oKst;
    oKst.init();
    OknoListy okno("Wybierz symbol klasyfikacji środków trwałych");
    velmor::Przegladarka& lista = okno.lista();
    lista.nWiersze = 2;
    lista.aArray = oKst.toList();
    lista.aPustyWiersz = std::make_shared<KstWyszczegolnienie>();
    lista.addColumn([](const Obiekt& w) { return Value(kod(w)); }, 10, "Kod", "cKod", "C");
    lista.addColumn([](const Obiekt& w) { return Value(zWiersza(w, [](const auto& n) { return n.cNazwaPokazywana; })); },
                    100, "Nazwa", "cNazwa", "C");
    lista.addColumn([](const Obiekt& w) { return Value(zWiersza(w, [](const auto& n) { return n.cPKWiU; })); }, 50,
                    "PKWiU", "cPKWiU", "C");
    lista.addColumn([](const Obiekt& w) { return komorkaStawki(zWiersza(w, [](const auto& n) { return n.nStawka; })); },
                    10, "Stawka\ramortyzacji", std::nullopt, "N");
    lista.create();
    lista.przeskaluj(2);
    lista.setLeftFrozen({1});
    if (!cKod.empty()) {
        const auto wiersz = wierszZKodem(lista.aArray, cKod);
        // nPos counts from 1 and the iterator offset from 0: a match at offset 4 selects row 5.
        lista.nPos(wiersz != lista.aArray.end() ? static_cast<int>(wiersz - lista.aArray.begin()) + 1 : 1);
    }
    std::string cWynik;
    // pokaz returns only once the window is gone, so the captured local outlives the callback.
    okno.pokaz([&cWynik](const Obiekt& w) { cWynik = kod(w); });
    return cWynik;
}

double Kst::stawkaAmortyzacji(std::string_view cKod) {
    Kst oKst;
    oKst.init();
    const Wiersze wiersze = oKst.toList();
    const auto wiersz = wierszZKodem(wiersze, cKod);
    if (wiersz == wiersze.end()) return 0;
    // The pointer cast gives null for a group or subgroup, which has no refinements to choose
    // from. The null test must stay first in the condition below.
    const auto* wyszczegolnienie = dynamic_cast<const KstWyszczegolnienie*>(wiersz->get());
    if (!wyszczegolnienie || wyszczegolnienie->aDoprecyzowanie.empty())
        return zWiersza(**wiersz, [](const auto& n) { return n.nStawka; });

    // "Inne" stands for the rest of the item, at the item's own rate.
    auto inne = std::make_shared<KstDoprecyzowanie>();
    inne->cNazwa = "Inne";
    inne->nStawka = wyszczegolnienie->nStawka;
    OknoListy okno("Doprecyzuj klasyfikacje środka trwałego w celu określenia stawki amortyzacyjnej");
    velmor::Przegladarka& lista = okno.lista();
    // inne joins only this list, not the tree. Refinements at 14 and 20 on an item at 10 offer 14,
    // 20 and 10, in that order.
    lista.aArray.assign(wyszczegolnienie->aDoprecyzowanie.begin(), wyszczegolnienie->aDoprecyzowanie.end());
    lista.aArray.push_back(inne);
    lista.aPustyWiersz = std::make_shared<KstDoprecyzowanie>();
    lista.addColumn([](const Obiekt& w) { return Value(doprecyzowanie(w).cNazwa); }, 100, "Nazwa", "cNazwa", "C");
    lista.addColumn([](const Obiekt& w) { return komorkaStawki(doprecyzowanie(w).nStawka); }, 10, "Stawka amortyzacyjna",
                    std::nullopt, "N");
    lista.create();
    lista.przeskaluj(1);
    double nWynik = 0;
    okno.pokaz([&nWynik](const Obiekt& w) { nWynik = doprecyzowanie(w).nStawka; });
    return nWynik;
}

namespace {

using runtime::Argumenty;
using A = PublikowanaNazwa;

// The lambdas adapt the typed class methods to calls by name: argument 1 is read as text and the
// result is wrapped in a Value. The quoted names are separate from the C++ ones, so renaming a
// method leaves its published name unchanged.
const PublikowanaNazwa publikacja(
    "Kst", A::bezArgumentow<Kst>(),
    {{"wybierz", [](const Argumenty& a) { return Value(Kst::wybierz(A::argument(a, 1).tekst())); }},
     {"stawkaAmortyzacji", [](const Argumenty& a) { return Value(Kst::stawkaAmortyzacji(A::argument(a, 1).tekst())); }}});

}  // namespace
