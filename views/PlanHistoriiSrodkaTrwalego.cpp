/*
 * Rebuilds the history of one fixed asset from the yearly directories and shows it as a list that
 * can be printed. The user picks an asset in a modal window; its number goes to przygotuj, which
 * empties the work table and has przegladajRok append rows from each year's Dokument and Amortyz
 * tables, then fills the detail panel from Srodki. The view and its work table share the area
 * number WorkSpace, and field access works on whichever area is selected, so nearly every step
 * selects its area first. The print methods at the end describe the same list, area and panel to
 * the printout.
 */
#include "views/PlanHistoriiSrodkaTrwalego.h"

#include <filesystem>

#include "core/FunkcjeAmortyzacji.h"
#include "core/PublikowanaNazwa.h"
#include "suite/pandel/Drukuj.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Katalogi.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/ErrorBlockEx.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/KontrolkaWartosci.h"
#include "suite/velmor/OknoModalne.h"
#include "suite/velmor/OknoOczekiwania.h"
#include "suite/velmor/OknoSzukania.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/Ramka.h"
#include "suite/velmor/RamkaPrzyciskow.h"

namespace {

using runtime::Value;
using trisko::FieldGet;
using trisko::FieldPut;
using velmor::Punkt;
using velmor::Rozmiar;

const char* const kTytul = "Historia środka trwałego";
// First year looked for; years without a directory are passed over, so starting early costs only a
// directory test for each.
constexpr int kPierwszyRok = 2000;

// Both helpers read the currently selected area, so the caller must have selected the right one
// beforehand.
double liczba(std::string_view cPole) { return FieldGet(cPole).liczba(); }
std::string tekst(std::string_view cPole) { return FieldGet(cPole).tekst(); }

// Inventory numbers as the tables pad them and as a caller may give them.
bool tenSamNumer(const std::string& a, const std::string& b) { return runtime::RTrim(a) == runtime::RTrim(b); }

// A table opened in an area of its own for a scope: closed at the end, also when an error passes.
class ZamykanyZbior {
public:
    // Takes an area that is already open and owns its closing from here on.
    explicit ZamykanyZbior(int nObszar) : obszar_(nObszar) {}
    // Closing acts on the selected area, hence the selection first. The closed area stays selected
    // afterwards, so code following the scope must select its own before touching fields.
    ~ZamykanyZbior() {
        trisko::Select(obszar_);
        trisko::ZamknijZbior(true);
    }
    // A copy would close the same area a second time.
    ZamykanyZbior(const ZamykanyZbior&) = delete;
    ZamykanyZbior& operator=(const ZamykanyZbior&) = delete;
    int obszar() const { return obszar_; }

private:
    int obszar_;
};

// The waiting note closed on every path, so that an error passing on never leaves input blocked.
class Oczekiwanie {
public:
    explicit Oczekiwanie(std::string cTekst) : okno_(std::make_unique<velmor::OknoOczekiwania>(std::move(cTekst))) {}
    ~Oczekiwanie() { zamknij(); }
    Oczekiwanie(const Oczekiwanie&) = delete;
    Oczekiwanie& operator=(const Oczekiwanie&) = delete;
    // May be called repeatedly: przygotuj closes the note itself before refreshing the list, and
    // the destructor then finds it no longer open and does nothing.
    void zamknij() {
        if (okno_ && okno_->otwarte()) okno_->destroy();
    }

private:
    std::unique_ptr<velmor::OknoOczekiwania> okno_;
};

}  // namespace

// The result of init is not passed on: the caller receives the object even when no window was
// built.
std::shared_ptr<PlanHistoriiSrodkaTrwalego> PlanHistoriiSrodkaTrwalego::New(velmor::Okno* oRodzic) {
    // The static local makes initClass run once, before the first view is constructed.
    static const bool zbudowana = (initClass(), true);
    (void)zbudowana;
    auto oWidok = std::make_shared<PlanHistoriiSrodkaTrwalego>();
    oWidok->init(oRodzic);
    return oWidok;
}

PlanHistoriiSrodkaTrwalego::PlanHistoriiSrodkaTrwalego() = default;

// The search window was given a reference to the picker's list, so it has to go before the picker
// that holds that list.
PlanHistoriiSrodkaTrwalego::~PlanHistoriiSrodkaTrwalego() {
    oknoSzukania_.reset();
    oknoWyboru_.reset();
}

void PlanHistoriiSrodkaTrwalego::initClass() { PlanEwidencjiST::initClass(); }

// The order matters: the base closes the list and its areas first, and only then is the work table
// under them released.
void PlanHistoriiSrodkaTrwalego::destroy() {
    PlanEwidencjiST::destroy();
    // The list's areas are closed: the table can go.
    tabela_.reset();
}

// Returns false when the table check fails or the base refuses the window; an error while building
// is passed on after clean-up.
bool PlanHistoriiSrodkaTrwalego::init(velmor::Okno* oRodzic) {
    // Only a past year may lack its tables; the year worked on would show as one without records.
    if (auto s = trisko::SprawdzTabele(); !s) {
        trisko::Niepowodzenie(s.blad().komunikat);
        return false;
    }
    if (!PlanEwidencjiST::init(oRodzic, Rozmiar(795, 500), kTytul, std::nullopt, 115)) return false;
    // A work table that cannot be opened leaves no half-built window holding the section.
    try {
        // Everything that opens the work table happens here, so a failure can be undone by a
        // single destroy before the error is rethrown.
        zbuduj();
    } catch (...) {
        destroy();
        throw;
    }
    return true;
}

// Builds in a fixed order: work table, list on top of it, columns, buttons, and after show the
// starting position, which depends on the number of rows the list has.
void PlanHistoriiSrodkaTrwalego::zbuduj() {
    tabela_.emplace("HistorST");
    Przegladarka =
        new velmor::ProstaPrzegladarka(&drawingArea(), this, Punkt(5, 57), std::nullopt, tabela_->nazwa(), false);
    Przegladarka->create();
    Przegladarka->Wiersze = 2;
    // Remembers the area left selected once the list is created. The value column, przygotuj, the
    // positioning and the printout all go back to it through this number.
    WorkSpace = trisko::Select();

    velmor::ProstaPrzegladarka& oLista = *Przegladarka;
    oLista.addColumn(trisko::BlokPola("DATA_DOK", "D"), 10, "Data\rdokumentu", "D", 1);
    oLista.addColumn(trisko::BlokPola("DOKUMENT", "C"), 2, "Typ\rdokumentu", "C");
    oLista.addColumn(trisko::BlokPola("NUMER_DOK", "C"), 20, "Numer\rdokumentu", "C");
    // Computed column: the amount depends on the document type stored in the row.
    oLista.addColumn(trisko::BlokKwoty([this]() -> Value {
            trisko::Select(WorkSpace);
            // Write-offs and the opening balance show the net value, the other documents their base.
            const std::string cTyp = tekst("DOKUMENT");
            // For example, an AM row with WART_INWEN 10000, UMORZENIE 2000 and WARTOSC 100 shows
            // 7900. A BO row with the same first two amounts shows 8000, because przegladajRok
            // writes WARTOSC as 0 for documents.
            if (std::string_view("AMBO").find(cTyp) != std::string_view::npos)
                return Value(trisko::Zaokraglij(liczba("WART_INWEN") - liczba("UMORZENIE") - liczba("WARTOSC"), 2));
            return FieldGet("WART_INWEN");
        }),
        13, "Wartość\rinwentarzowa", "N");
    oLista.addColumn(trisko::BlokPola("UMORZENIE", "UN"), 13, "Dotychczasowe\rumorzenie", "N");
    oLista.addColumn(trisko::BlokPola("WARTOSC", "UN"), 13, "Odpis\ramortyzacyjny", "N");
    // Filled for MT rows only; the three correction columns after it are filled for PK rows only.
    oLista.addColumn(trisko::BlokPola("WARTOSC_M", "UN"), 13, "Wartość modernizacji\rulepszenia", "N");
    oLista.addColumn(trisko::BlokPola("ZM_WINWEN", "UN"), 13, "Korekta\rwartości", "N");
    oLista.addColumn(trisko::BlokPola("ZM_WAMORT", "UN"), 13, "Korekta\ramortyzacji", "N");
    oLista.addColumn(trisko::BlokPola("ZM_WUMORZ", "UN"), 13, "Korekta\rumorzenia", "N");
    oLista.addColumn(
        []() -> Value {
            // One column serves two fields, as przegladajRok fills DATA_ZMIAN only for PT and
            // DATA_LIK only for LT. Other types give an empty value.
            const std::string cTyp = tekst("DOKUMENT");
            if (cTyp == "PT") return FieldGet("DATA_ZMIAN");
            if (cTyp == "LT") return FieldGet("DATA_LIK");
            return Value();
        },
        10, "Data likwidacji lub zbycia\rprzeniesienia", "D");
    oLista.addColumn(trisko::BlokPola("PODSTAWA", "C"), 25, "Podstawa", "C");
    oLista.addColumn(trisko::BlokPola("MIEJSCE_ST", "C"), 30, "Poprzednie\rmiejsce użytkowania", "C");
    oLista.addColumn(trisko::BlokPola("MIEJSCE_NW", "C"), 30, "Nowe\rmiejsce użytkowania", "C");

    Ramka = new velmor::RamkaPrzyciskow(&drawingArea());
    // F2 and F5.
    Ramka->dodaj("Wybierz", 109, 309, [this](const Value&, const Value&, velmor::Przycisk&) { wybierzST(); })
        .skrotKlawiszowy(65649);
    Ramka->dodaj("Drukuj", 4, 310, [this](const Value&, const Value&, velmor::Przycisk&) { drukuj(); })
        .skrotKlawiszowy(65652);
    Ramka->rozmiesc();

    show();
    // The list ends near the bottom of the window.
    trisko::Select(WorkSpace);
    trisko::dbGoBottom();
    // With 10 visible rows the skip is 2 - 10 = -8, so in a table of 30 records the 22nd becomes
    // current. wybierzST repeats this step after refilling the table.
    trisko::dbSkip(2 - Przegladarka->rowCount());
}

// The work is done in the callback, which runs only once an asset has been accepted; cancelling
// leaves the present history untouched.
PlanHistoriiSrodkaTrwalego& PlanHistoriiSrodkaTrwalego::wybierzST() {
    wybierzSrodekTrwaly([this](const std::string& cNrInwen) {
        przygotuj(cNrInwen);
        trisko::Select(WorkSpace);
        trisko::dbGoBottom();
        trisko::dbSkip(2 - Przegladarka->rowCount());
        // przygotuj has already refreshed the list from the first record; the record pointer has
        // moved since, so the list is drawn again.
        Przegladarka->refreshAll();
    });
    return *this;
}

// Opens a picker over its own opening of SRODKI and hands the chosen inventory number to bWybrany
// after the picker has closed.
void PlanHistoriiSrodkaTrwalego::wybierzSrodekTrwaly(std::function<void(const std::string&)> bWybrany) {
    // A search window left from an earlier pick refers to the old picker's list, which the next
    // assignment destroys.
    oknoSzukania_.reset();
    oknoWyboru_ = std::make_unique<velmor::OknoModalne>(Rozmiar(700, 480), "Wybierz środek trwały");
    velmor::OknoModalne& oOkno = *oknoWyboru_;
    oOkno.create();
    const Rozmiar r = oOkno.drawingAreaCurrentSize();
    velmor::Kontrolka* oObszar = &oOkno.drawingArea();

    auto* oLista = new velmor::ProstaPrzegladarka(oObszar, nullptr, Punkt(10, 45),
                                                  Rozmiar(r.szerokosc - 20, r.wysokosc - 55), "SRODKI");
    oLista->create();
    // The list has just opened its table, so the selected area is the picker's own. The closures
    // below capture the number and select it again before reading.
    const int nObszar = trisko::Select();
    obszarWyboru_ = nObszar;
    oLista->Wiersze = 2;
    trisko::dbGoTop();

    // Other code may have selected another area meanwhile, so the picker's area is restored
    // whenever focus returns to it.
    oOkno.setInputFocusBlok = [nObszar, oLista] {
        trisko::Select(nObszar);
        velmor::SetAppFocus(*oLista);
    };
    // However the picker ends, its copy of SRODKI goes with it.
    oOkno.destroyBlok = [nObszar] {
        trisko::Select(nObszar);
        trisko::ZamknijZbior(true);
    };

    oLista->addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer\rinwentarzowy", "C",
                      runtime::pub().oFirma.NumerycznyNISt ? 3 : 1);
    oLista->addColumn(trisko::BlokPola("NAZWA", "C"), 50, "Nazwa środka trwałego lub\rwartości niematerialnej i prawnej",
                      "C");
    oLista->addColumn(trisko::BlokPola("GR_RODZ", "C"), 20, "Symbol klasyfikacji\rśrodków trwałych", "C", 2);
    oLista->addColumn(trisko::BlokPola("OPIS", "C"), 50, "Charakterystyka", "C");
    oLista->configure();

    // Three buttons of 100 with two gaps of 10 take 320. A drawing area 700 wide gives x0 = 190
    // and buttons at 190, 300 and 410.
    const double x0 = (r.szerokosc - 320) / 2;
    auto przycisk = [&](double x, const char* cPodpis, int nIkona, int nPomoc) {
        auto* o = new velmor::PrzyciskZIkona(oObszar, Punkt(x, 10), Rozmiar(100, 25), cPodpis, nIkona);
        o->helplink = velmor::Pomoc(nPomoc);
        return o;
    };
    // Shared by the OK button and by choosing a row in the list, so both ways of accepting behave
    // alike.
    auto bOk = [this, nObszar, bWybrany = std::move(bWybrany)] {
        trisko::Select(nObszar);
        // Must be read before destroy, because destroyBlok closes the area the number comes from.
        const std::string cNrInwen = tekst("NR_INWEN");
        // The callback may outlive this closure's dialog.
        const auto bPotem = bWybrany;
        oknoWyboru_->destroy();
        bPotem(cNrInwen);
    };
    przycisk(x0, "OK", 9, 609)->activate = [bOk](const Value&, const Value&, velmor::Przycisk&) { bOk(); };
    przycisk(x0 + 110, "Wyszukaj", 5, 610)->activate = [this, nObszar, oLista](const Value&, const Value&,
                                                                                 velmor::Przycisk&) {
        trisko::Select(nObszar);
        // Held in a member so that it outlives this handler. Field names and their labels are
        // paired by position, so the two lists must keep the same order and length.
        oknoSzukania_ = std::make_unique<velmor::OknoSzukania>(
            std::vector<std::string>{"NR_INWEN", "NAZWA", "GR_RODZ", "OPIS"},
            std::vector<std::string>{"Numer inwentarzowy", "Nazwa środka trwałego lub wartości niematerialnej i prawnej",
                                     "Symbol klasyfikacji", "Charakterystyka"},
            nObszar, *oLista);
        oknoSzukania_->show();
    };
    przycisk(x0 + 220, "Anuluj", 24, 611)->activate = [this](const Value&, const Value&, velmor::Przycisk&) {
        // Closes without calling bWybrany.
        oknoWyboru_->destroy();
    };
    oLista->itemSelected = bOk;

    oOkno.show();
    velmor::SetAppFocus(oOkno);
}

// The object is kept after its window closes, so a non-null pointer alone does not mean the picker
// is up; otwarte decides.
velmor::OknoModalne* PlanHistoriiSrodkaTrwalego::oknoWyboru() const {
    return oknoWyboru_ && oknoWyboru_->otwarte() ? oknoWyboru_.get() : nullptr;
}

// Refills the panel only when given a text number, as przygotuj does; any other value, or a
// missing panel, leaves it unchanged.
PlanHistoriiSrodkaTrwalego& PlanHistoriiSrodkaTrwalego::UaktualnijZbiornik(const Value& xNrInwen) {
    // Declared before srodki and therefore destroyed after it: the caller's area comes back only
    // once the Srodki area, selected again for closing, is closed.
    trisko::ZachowajObszar zachowany;
    // A change of focus never refreshes the history's panel.
    if (!xNrInwen.isTekst() || !Zbiornik) return *this;
    ZamykanyZbior srodki(trisko::OtworzZbior("Srodki"));
    trisko::OrdSetFocus(1);
    trisko::dbSeek(xNrInwen);

    double nWartosc = 0;
    // Net value, never shown below zero: a full initial value of 12000 less UMORZENIE 2000 gives
    // 10000, while less 12500 it gives 0 instead of -500. A record with WART_INWEN 0 shows 0
    // without the calculation.
    if (liczba("WART_INWEN") != 0) {
        const double v = FunkcjeAmortyzacji::WartoscPoczatkowaPelna(tekst("NR_INWEN"), liczba("WART_POCZ"));
        nWartosc = std::max(0.0, trisko::Zaokraglij(v - liczba("UMORZENIE"), 2));
    }
    // Positions 1 and 3, number and name, are read back by tytulWydruku, so moving them changes
    // the printed title too.
    poleZbiornika(1).UstawDana(FieldGet("NR_INWEN"));
    poleZbiornika(2).UstawDana(FieldGet("GR_RODZ"));
    poleZbiornika(3).UstawDana(FieldGet("NAZWA"));
    poleZbiornika(4).UstawDana(FieldGet("NUMER_DOK"));
    poleZbiornika(5).UstawDana(FieldGet("DATA_ZAK"));
    poleZbiornika(6).UstawDana(nWartosc);
    poleZbiornika(7).UstawDana(rodzajAmortyzacji(liczba("AMORTYZ")));
    poleZbiornika(8).UstawDana(FieldGet("ST_AMORT"));
    poleZbiornika(9).UstawDana(FieldGet("WSKAZNIK"));
    poleZbiornika(10).UstawDana(FieldGet("DATA_PRZ"));
    poleZbiornika(11).UstawDana(FieldGet("DATA_LIK"));
    poleZbiornika(12).UstawDana(FieldGet("UMORZENIE"));
    return *this;
}

PlanHistoriiSrodkaTrwalego& PlanHistoriiSrodkaTrwalego::drukuj() {
    pandel::DrukujHistorieST(*this);
    return *this;
}

// Replaces the whole content of the work table with the history of cNrInwen, then refreshes list
// and panel.
void PlanHistoriiSrodkaTrwalego::przygotuj(const std::string& cNrInwen) {
    Oczekiwanie oCzekaj(std::string(TekstOdtwarzania) + "\"" + runtime::AllTrim(cNrInwen) + "\"");
    // dbZap erases every record of the selected area, so this selection must stay directly in
    // front of it.
    trisko::Select(WorkSpace);
    trisko::dbZap();
    // Carried by reference through all the years: once any row has been written, later opening
    // balances are left out.
    bool lZapisano = false;
    // Ascending and including the accounting year: for 2024 the directories 2000 to 2024 are
    // tried, and the rows are appended year by year.
    for (int nRok = kPierwszyRok; nRok <= runtime::pub().RokKsiegowy; ++nRok) przegladajRok(nRok, cNrInwen, lZapisano);
    trisko::Select(WorkSpace);
    oCzekaj.zamknij();
    trisko::Select(WorkSpace);
    trisko::dbGoTop();
    Przegladarka->refreshAll();
    UaktualnijZbiornik(Value(cNrInwen));
}

// Appends one year's rows for the asset, documents first and write-offs after them. A missing
// directory or table adds nothing.
void PlanHistoriiSrodkaTrwalego::przegladajRok(int nRok, const std::string& cNrInwen, bool& lZapisano) {
    // Local to the call, so a year with many unreadable records produces one message and the next
    // year may report again.
    bool lZglos = true;
    const std::filesystem::path cKatalog = runtime::pub().KatalogKorzenia / runtime::StrZero(nRok, 4);
    if (!runtime::KatalogIstnieje(cKatalog)) return;

    // One record copied under a handler of its own: an error abandons that record only, and the first
    // of the year tells the user.
    auto kopiuj = [&](int nZrodlo, const std::function<void()>& bKopia) {
        bool lSkopiowano = false;
        {
            // The silent handler lives only in this inner block, so it is gone before the message
            // below is shown.
            trisko::ErrorBlockEx obsluga([](const runtime::BladWykonania&) {});
            lSkopiowano = trisko::Sekwencja(bKopia);
        }
        if (!lSkopiowano && lZglos) {
            trisko::Niepowodzenie(std::string(TekstPrzeindeksowania) + trisko::StrTrim(nRok));
            lZglos = false;
        }
        // The copy leaves WorkSpace selected, also when it fails halfway. Without this the scan's
        // dbSkip and its number test would act on the work table.
        trisko::Select(nZrodlo);
    };
    // The end of the table stops the scan too: the empty record past the last matches a blank number.
    auto tegoSrodka = [&] { return !trisko::Eof() && tenSamNumer(tekst("NR_INWEN"), cNrInwen); };

    // A year directory without the module's tables has nothing to show.
    const auto jest = [&](std::string_view cTabela) {
        // A failed search is an error and differs from an empty result, which only means the table
        // is absent. This throw happens outside kopiuj, so it ends the whole rebuild rather than
        // one record.
        auto plik = trisko::ZnajdzTabele(cKatalog, cTabela);
        if (!plik) throw runtime::BladWykonania(plik.blad().komunikat);
        return !plik.wartosc().empty();
    };
    if (jest("Dokument")) {
        ZamykanyZbior dokumenty(trisko::OtworzZbior(cKatalog / "Dokument"));
        // The seek finds the asset's first record and the loop stops at the first other number, so
        // the order used must keep one asset's records together.
        trisko::OrdSetFocus(2);
        if (trisko::dbSeek(Value(cNrInwen))) {
            while (tegoSrodka()) {
                // The opening balance of each later year repeats the asset: only its first row counts.
                if (tekst("DOKUMENT") != "BO" || !lZapisano) {
                    // For example, an asset with an OT document in 2021 gets that row, and its BO
                    // of 2022 is skipped. If the earliest year found holds only a BO, that one is
                    // kept.
                    kopiuj(dokumenty.obszar(), [&] {
                        // All values are taken before the switch to WorkSpace. The two tables
                        // share field names, so a later FieldGet would read the new row instead of
                        // the source.
                        const Value dData = FieldGet("DATA_DOK"), cTyp = FieldGet("DOKUMENT"),
                                    cNumer = FieldGet("NUMER_DOK"), nWartInwen = FieldGet("WART_INWEN"),
                                    nUmorzenie = FieldGet("UMORZENIE"), nWartosc = FieldGet("WARTOSC"),
                                    nZmWinwen = FieldGet("ZM_WINWEN"), nZmWamort = FieldGet("ZM_WAMORT"),
                                    nZmWumorz = FieldGet("ZM_WUMORZ"), dDataLik = FieldGet("DATA_LIK"),
                                    dDataZmian = FieldGet("DATA_ZMIAN"), cPodstawa = FieldGet("PODSTAWA"),
                                    cMiejsceSt = FieldGet("MIEJSCE_ST"), cMiejsceNw = FieldGet("MIEJSCE_NW");
                        trisko::Select(WorkSpace);
                        trisko::RecAppend();
                        FieldPut("DATA_DOK", dData);
                        FieldPut("DOKUMENT", cTyp);
                        FieldPut("NUMER_DOK", cNumer);
                        FieldPut("WART_INWEN", nWartInwen);
                        FieldPut("UMORZENIE", nUmorzenie);
                        // The work table's WARTOSC holds write-offs only; a document's own amount
                        // goes to WARTOSC_M, and just for MT.
                        FieldPut("WARTOSC", 0);
                        // Read back from the row just written, as WorkSpace is now the selected
                        // area.
                        const std::string cRodzaj = tekst("DOKUMENT");
                        if (cRodzaj == "MT") {
                            FieldPut("WARTOSC_M", nWartosc);
                        } else if (cRodzaj == "PK") {
                            FieldPut("ZM_WINWEN", nZmWinwen);
                            FieldPut("ZM_WAMORT", nZmWamort);
                            FieldPut("ZM_WUMORZ", nZmWumorz);
                        } else if (cRodzaj == "LT") {
                            FieldPut("DATA_LIK", dDataLik);
                            FieldPut("PODSTAWA", cPodstawa);
                        } else if (cRodzaj == "PT") {
                            FieldPut("DATA_ZMIAN", dDataZmian);
                            FieldPut("PODSTAWA", cPodstawa);
                            FieldPut("MIEJSCE_ST", cMiejsceSt);
                            FieldPut("MIEJSCE_NW", cMiejsceNw);
                        }
                        // Set last, so a copy that failed does not count as written and a later
                        // opening balance can still be taken.
                        lZapisano = true;
                    });
                }
                // Outside the condition, so skipped and failed records also move the scan forward.
                trisko::dbSkip();
            }
        }
    }
    if (jest("Amortyz")) {
        ZamykanyZbior odpisy(trisko::OtworzZbior(cKatalog / "Amortyz"));
        trisko::OrdSetFocus(2);
        if (trisko::dbSeek(Value(cNrInwen))) {
            while (tegoSrodka()) {
                // Zero write-offs give no row and do not set lZapisano.
                if (liczba("WARTOSC") != 0) {
                    kopiuj(odpisy.obszar(), [&] {
                        const double nMiesiac = liczba("MSC_AMO");
                        const Value nWartInwen = FieldGet("WART_INWEN"), nUmorzenie = FieldGet("UMORZENIE"),
                                    nWartosc = FieldGet("WARTOSC");
                        const runtime::Tablica& aMiesiace = runtime::pub().MiesiacE;
                        // Checked before the cast and the array access. A month of 0 or 13 throws
                        // inside kopiuj, so that record is dropped and the year's message is
                        // shown.
                        if (nMiesiac < 1 || nMiesiac > 12 || nMiesiac > static_cast<double>(aMiesiace.size()))
                            throw runtime::BladWykonania("Miesiąc odpisu spoza zakresu 1 do 12: " +
                                                         trisko::StrTrim(nMiesiac));
                        const int m = static_cast<int>(nMiesiac);
                        // Write-offs carry only a month, so the row is dated to its last day:
                        // month 2 of 2024 becomes 29 February 2024.
                        const runtime::Data dData = trisko::OstatniDzienMiesiaca(nRok, m);
                        // Months count from 1 and the array from 0, so March, 3, takes element 2.
                        // The name stands in the document number column.
                        const std::string cNazwa = aMiesiace[static_cast<size_t>(m - 1)].tekst();
                        trisko::Select(WorkSpace);
                        trisko::RecAppend();
                        FieldPut("DATA_DOK", dData);
                        // This type makes the value column subtract both UMORZENIE and WARTOSC.
                        FieldPut("DOKUMENT", "AM");
                        FieldPut("NUMER_DOK", cNazwa);
                        FieldPut("WART_INWEN", nWartInwen);
                        FieldPut("UMORZENIE", nUmorzenie);
                        FieldPut("WARTOSC", nWartosc);
                        lZapisano = true;
                    });
                }
                trisko::dbSkip();
            }
        }
    }
}

// With number ST-001 and name Tokarka in the panel the title gains " ST-001 Tokarka"; without a
// panel or a number it stays plain.
std::string PlanHistoriiSrodkaTrwalego::tytulWydruku() const {
    // The printout names the asset whose history it shows.
    if (!Zbiornik) return title;
    const std::string cNr = runtime::AllTrim(poleZbiornika(1).PobierzDana().tekst());
    if (cNr.empty()) return title;
    return title + " " + cNr + " " + runtime::AllTrim(poleZbiornika(3).PobierzDana().tekst());
}

std::vector<pandel::KolumnaWydruku> PlanHistoriiSrodkaTrwalego::kolumnyWydruku() const {
    std::vector<pandel::KolumnaWydruku> aKolumny;
    if (!Przegladarka) return aKolumny;
    // Taken from the live list, cell blocks included, so a column added in zbuduj is printed as
    // well.
    for (const auto& k : Przegladarka->kolumny()) aKolumny.push_back({k.cNaglowek, k.bKomorka, k.nSzerokosc, k.cTyp, nullptr});
    // Columns are named by their headings, line break included, so these texts must change
    // together with those in zbuduj.
    pandel::OznaczIdentyfikujace(aKolumny, {"Data\rdokumentu", "Typ\rdokumentu", "Numer\rdokumentu"});
    return aKolumny;
}

int PlanHistoriiSrodkaTrwalego::obszarWydruku() const { return WorkSpace; }

// No filter is needed, because przygotuj leaves only the chosen asset's rows in the work table.
std::string PlanHistoriiSrodkaTrwalego::filtrWydruku() const { return ""; }

std::string PlanHistoriiSrodkaTrwalego::porzadekWydruku() const { return "Data dokumentu"; }

namespace {

// A namespace-scope object whose construction ties the quoted name to the view's type, with no
// explicit call needed; renaming the class does not change the string.
const PublikowanaNazwa publikacja("PlanHistoriiSrodkaTrwalego", PublikowanaNazwa::widok<PlanHistoriiSrodkaTrwalego>());

}  // namespace
