/*
 * Shows the year's asset documents in a browsable list and lets the user print one, print the
 * list, filter, post or delete. New builds the window through init, which takes the multi-user
 * section and checks the tables before zbuduj adds the list and its buttons. Nearly every action
 * works on the current record of the area kept in WorkSpace, so methods select that area first and
 * again after work in another one. The filter dialog hands its values to AktualizujFiltr, which
 * stores them and sets the table filter; the stored values also describe the filter on the printed
 * list. Deleting and printing also reach the asset's own record in SRODKI, by inventory number.
 */
#include "views/PlanDokumentowSrodkowTrwalych.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "core/KsiegowanieSrodkowTrwalych.h"
#include "core/PublikowanaNazwa.h"
#include "documents/LikwidacjaSrodkaTrwalego.h"
#include "documents/NowyDokumentSrodkowTrwalych.h"
#include "suite/pandel/Drukuj.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/Fokus.h"
#include "suite/velmor/PoleTekstowe.h"
#include "suite/velmor/PoleZaznaczenia.h"
#include "suite/velmor/PoleZwijane.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/Przycisk.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/PrzyciskZIkona.h"
#include "suite/velmor/RamkaPrzyciskow.h"

namespace {

using runtime::Value;
using trisko::FieldGet;
using velmor::Punkt;
using velmor::Rozmiar;

const char* const kSekcja = "Środki trwałe";

// Captions of the filter dialog's rows, also naming the filter on the printout.
const char* const kTyp = "Typ dokumentu";
const char* const kNumer = "Numer inwentarzowy";
const char* const kSymbol = "Symbol klasyfikacji";

// The type codes in the order of TypDokumentu.
const char* const kKody[] = {"BO", "OT", "MT", "LT", "PK", "PT"};

// Chooses between orders 3 and 2 for the inventory number column; porzadekWydruku has to treat
// both as the same ordering.
bool numeryczneNumery() { return runtime::pub().oFirma.NumerycznyNISt; }

// Reads the record of whichever area is selected, so the caller must select the document area
// first. The trimming lets callers compare with plain two-letter codes.
std::string typDokumentu() { return runtime::AllTrim(FieldGet("DOKUMENT").tekst()); }

// A table in an area of its own for a scope: closed at the end, also when an error passes.
class WlasnyZbior {
public:
    explicit WlasnyZbior(const char* tabela, std::optional<int> porzadek = std::nullopt)
        : obszar_(trisko::OtworzZbior(tabela, porzadek)) {}
    // The closing call names no area, so the own area is selected first; code in the scope may
    // have moved elsewhere. Nothing here returns to the area used before: the caller does that,
    // with ZachowajObszar or an explicit Select.
    ~WlasnyZbior() {
        trisko::Select(obszar_);
        trisko::ZamknijZbior(true);
    }
    // Not copyable, because a second object with the same area number would close it twice.
    WlasnyZbior(const WlasnyZbior&) = delete;
    WlasnyZbior& operator=(const WlasnyZbior&) = delete;

private:
    int obszar_;
};

// The number of the latest change of place of the asset entered after the document nRekord; none
// when there is no such document.
std::optional<std::string> pozniejszaZmianaMiejsca(const Value& xNrInwen, int nRekord) {
    // Declared before the table so that it is destroyed after it: the DOKUMENT area opened here is
    // closed first, then the caller's area comes back.
    trisko::ZachowajObszar wybrany;
    WlasnyZbior dokumenty("DOKUMENT");
    std::optional<std::string> cNumer;
    // Every match overwrites the one before, so the last one visited remains. The record number
    // stands for the order of entry: for a document in record 12, a PT of the same asset in record
    // 15 counts and one in record 9 does not.
    trisko::dbEval([&] {
        if (trisko::RecNo() > nRekord && typDokumentu() == "PT" && FieldGet("NR_INWEN") == xNrInwen)
            cNumer = runtime::AllTrim(FieldGet("NUMER_DOK").tekst());
    });
    return cNumer;
}

}  // namespace

std::shared_ptr<PlanDokumentowSrodkowTrwalych> PlanDokumentowSrodkowTrwalych::New(velmor::Okno* oRodzic) {
    // The static's initializer runs initClass once, on the first call; the comma expression only
    // supplies the value to store.
    static const bool zbudowana = (initClass(), true);
    (void)zbudowana;
    auto oWidok = std::make_shared<PlanDokumentowSrodkowTrwalych>();
    // The object is returned even when init gave up, so a caller holding a pointer can't take it
    // as proof of an open window. Such a view has no Przegladarka and no section.
    oWidok->init(oRodzic);
    return oWidok;
}

PlanDokumentowSrodkowTrwalych::PlanDokumentowSrodkowTrwalych()
    : Filtr(runtime::Tablica{1, "", ""}), ZaznaczonyFiltr(runtime::Tablica{false, false, false}) {}

PlanDokumentowSrodkowTrwalych::~PlanDokumentowSrodkowTrwalych() = default;

void PlanDokumentowSrodkowTrwalych::initClass() { velmor::Plan::initClass(); }

void PlanDokumentowSrodkowTrwalych::init(velmor::Okno* oRodzic) {
    // The section is taken before anything is checked or built, and each early exit below resets
    // it. A new exit added here must do the same, or the section stays held by a view that never
    // opened.
    sekcja_.emplace(kSekcja, true, "Dokumenty środków trwałych");
    if (!*sekcja_) {
        sekcja_.reset();
        return;
    }
    // A table missing from the year would show as one without records.
    if (auto s = trisko::SprawdzTabele(); !s) {
        sekcja_.reset();
        trisko::Niepowodzenie(s.blad().komunikat);
        return;
    }
    if (!Init(oRodzic, Rozmiar(795, 500), Tytul, std::nullopt, 110)) {
        sekcja_.reset();
        return;
    }
    Filtr = runtime::Tablica{1, "", ""};
    ZaznaczonyFiltr = runtime::Tablica{false, false, false};
    WybranyRok = runtime::pub().RokKsiegowy;
    // A table that cannot be opened leaves no half-built window holding the section.
    try {
        zbuduj();
    } catch (...) {
        // Besides closing the window, destroy gives the section back; the error then goes on to
        // the caller.
        destroy();
        throw;
    }
}

void PlanDokumentowSrodkowTrwalych::zbuduj() {
    Przegladarka = new velmor::ProstaPrzegladarka(&drawingArea(), this, Punkt(5, 57), std::nullopt, "Dokument");
    Przegladarka->create();
    Przegladarka->Wiersze = 2;
    // Takes the area that is current right after create() as the list's own. Nothing that selects
    // another area may come between the two, since all later actions rely on this number.
    WorkSpace = trisko::Select();

    velmor::ProstaPrzegladarka& oLista = *Przegladarka;
    // The last argument is the table order tied to the column: 1 for the document number here, 2
    // or 3 for the inventory number below. The same numbers are turned into words by
    // porzadekWydruku.
    oLista.addColumn(trisko::BlokPola("DOKUMENT+' '+NUMER_DOK", "C"), 20, "Numer\rdokumentu", "C", 1);
    oLista.addColumn(trisko::BlokPola("DATA_DOK", "D"), 10, "Data\rdokumentu", "D");
    oLista.addColumn(trisko::BlokPola("WARTOSC", "UN"), 15, "Wartość\rz dokumentu", "N");
    oLista.addColumn(trisko::BlokPola("NR_INWEN", "C"), 20, "Numer\rinwentarzowy", "C", numeryczneNumery() ? 3 : 2);
    oLista.addColumn(trisko::BlokPola("GR_RODZ", "C"), 20, "Symbol klasyfikacji\rśrodków trwałych", "C");
    oLista.addColumn(trisko::BlokPola("NUMER_ZAK", "C"), 30, "Numer dokumentu\rnabycia", "C");
    oLista.addColumn(trisko::BlokPola("DATA_ZAK", "D"), 10, "Data\rnabycia", "D");
    oLista.addColumn(trisko::BlokPola("NAZWA", "C"), 50,
                     "Nazwa środka trwałego lub\rwartości niematerialnej i prawnej", "C");
    oLista.addColumn(trisko::BlokPola("DATA_PRZ", "D"), 10, "Data przyjęcia\rdo użytkowania", "D");
    oLista.addColumn(trisko::BlokPola("DATA_LIK", "D"), 10, "Data likwidacji\rlub zbycia", "D");
    // PODSTAWA is one field serving two kinds of document. This column shows it only when DATA_LIK
    // is filled and the change-of-place column only when DATA_ZMIAN is, so the text appears under
    // the heading it belongs to.
    oLista.addColumn(trisko::BlokPola("IF(FIELD->DATA_LIK!=CToD('00/00/0000'),FIELD->PODSTAWA,'')", "C"), 25,
                     "Podstawa likwidacji\rlub zbycia", "C");
    oLista.addColumn(trisko::BlokPola("DATA_ZMIAN", "D"), 10, "Data zmiany\rmiejsca użytkowania", "D");
    oLista.addColumn(trisko::BlokPola("MIEJSCE_ST", "C"), 30, "Poprzednie miejsce\rużytkowania", "C");
    oLista.addColumn(trisko::BlokPola("MIEJSCE_NW", "C"), 30, "Nowe miejsce\rużytkowania", "C");
    oLista.addColumn(trisko::BlokPola("IF(DATA_ZMIAN!=CToD('00/00/0000'),PODSTAWA,'')", "C"), 25,
                     "Podstawa zmiany\rmiejsca użytkowania", "C");
    oLista.addColumn(trisko::BlokPola("ZM_WINWEN", "UN"), 13, "Zmiana wartości\rinwentarzowej", "N");
    oLista.addColumn(trisko::BlokPola("ZM_WUMORZ", "UN"), 13, "Zmiana wartości\rumorzenia", "N");
    oLista.addColumn(trisko::BlokPola("ZM_WAMORT", "UN"), 13, "Zmiana wartości\ramortyzacji", "N");

    Ramka = new velmor::RamkaPrzyciskow(&drawingArea());
    Ramka->dlugoscPrzycisku = 140;
    // F4 to F8.
    Ramka->dodaj("Drukuj dokument", 4, 557,
                 [this](const Value&, const Value&, velmor::Przycisk&) {
                     // Another window may have left a different area selected by the time the
                     // button is pressed.
                     trisko::Select(WorkSpace);
                     DrukujDokument();
                 })
        .skrotKlawiszowy(65651);
    Ramka->dodaj("Drukuj listę", 4, 556,
                 [this](const Value&, const Value&, velmor::Przycisk&) {
                     // The view passes itself: the printout gets its title, columns, area, filter
                     // and order from the *Wydruku methods below.
                     trisko::Select(WorkSpace);
                     pandel::DrukujDokumentyST(*this);
                 })
        .skrotKlawiszowy(65652);
    Ramka->dodaj("Filtry", 16, 549, [this](const Value&, const Value&, velmor::Przycisk&) { UstawFiltr(); })
        .skrotKlawiszowy(65653);
    Ramka->dodaj("Księguj", 10, 1683, [this](const Value&, const Value&, velmor::Przycisk& o) { Ksieguj(o); })
        .skrotKlawiszowy(65654);
    Ramka->dodaj("Usuń", 12, 558, [this](const Value&, const Value&, velmor::Przycisk&) { Usun(); })
        .skrotKlawiszowy(65655);
    Ramka->rozmiesc();

    show();
    // The list ends near the bottom of the window.
    trisko::Select(WorkSpace);
    trisko::dbGoBottom();
    // Steps back from the last record by two less than the visible rows: with 20 rows the current
    // record becomes the one 18 before the last.
    trisko::dbSkip(2 - Przegladarka->rowCount());
}

void PlanDokumentowSrodkowTrwalych::destroy() {
    // Resetting an empty section does nothing, so this also works for a view that already gave it
    // back.
    sekcja_.reset();
    Plan::destroy();
}

PlanDokumentowSrodkowTrwalych& PlanDokumentowSrodkowTrwalych::UstawFiltr() {
    // Kept in a member because the button handlers reach the window through it later. The object
    // stays until the next call replaces it.
    oknoFiltru_ = std::make_unique<velmor::OknoModalne>(Rozmiar(340, 145), "Wybierz filtr");
    velmor::OknoModalne& oOkno = *oknoFiltru_;
    oOkno.create();
    velmor::Kontrolka* oObszar = &oOkno.drawingArea();

    auto* oZaznaczony1 = new velmor::PoleZaznaczenia(oObszar, Punkt(10, 110), kTyp);
    oZaznaczony1->create(550);
    auto* oTyp = new velmor::PoleZwijane(oObszar, Punkt(140, 30), Rozmiar(180, 100));
    oTyp->create(551);
    auto* oZaznaczony2 = new velmor::PoleZaznaczenia(oObszar, Punkt(10, 80), kNumer);
    oZaznaczony2->create(552);
    auto* oNumer = new velmor::PoleTekstowe(oObszar, Punkt(140, 80), Rozmiar(180, 20), 20);
    oNumer->create(553);
    auto* oZaznaczony3 = new velmor::PoleZaznaczenia(oObszar, Punkt(10, 50), kSymbol);
    oZaznaczony3->create(554);
    auto* oSymbol = new velmor::PoleTekstowe(oObszar, Punkt(140, 50), Rozmiar(180, 20), 20);
    oSymbol->create(555);
    // The filter works with the position of the chosen item, not its text, so this list has to
    // keep the order of kKody.
    for (const Value& cTyp : runtime::pub().TypDokumentu) oTyp->addItem(cTyp.tekst());

    // The dialog starts from the last accepted values, including those whose box is unchecked.
    oTyp->UstawDana(Filtr[1]);
    oNumer->UstawDana(Filtr[2]);
    oSymbol->UstawDana(Filtr[3]);
    oZaznaczony1->UstawDana(ZaznaczonyFiltr[1]);
    oZaznaczony2->UstawDana(ZaznaczonyFiltr[2]);
    oZaznaczony3->UstawDana(ZaznaczonyFiltr[3]);

    auto* oOk = new velmor::PrzyciskZIkona(oObszar, Punkt(70, 10), Rozmiar(100, 25), "OK", 9);
    oOk->helplink = velmor::Pomoc(178);
    // The control pointers are captured by copy, since the local variables are gone once this
    // method has returned.
    oOk->activate = [=, this](const Value&, const Value&, velmor::Przycisk&) {
        AktualizujFiltr(
            runtime::Tablica{oZaznaczony1->PobierzDana(), oZaznaczony2->PobierzDana(), oZaznaczony3->PobierzDana()},
            runtime::Tablica{oTyp->PobierzDana(), oNumer->PobierzDana(), oSymbol->PobierzDana()});
        // The values have been read by now, which must happen while the controls still exist. Only
        // the window is destroyed, not the object in oknoFiltru_, because this handler is still
        // running from one of its buttons.
        oknoFiltru_->destroy();
        if (Przegladarka) velmor::SetAppFocus(*Przegladarka);
    };
    auto* oAnuluj = new velmor::PrzyciskZIkona(oObszar, Punkt(185, 10), Rozmiar(100, 25), "Anuluj", 24);
    oAnuluj->helplink = velmor::Pomoc(179);
    // Leaves Filtr and ZaznaczonyFiltr untouched, so the filter in force stays and the next dialog
    // shows it again.
    oAnuluj->activate = [this](const Value&, const Value&, velmor::Przycisk&) { oknoFiltru_->destroy(); };

    oOkno.show();
    velmor::SetAppFocus(oOkno);
    return *this;
}

// Positions count from 1: 3 gives kKody[2], "MT". A position outside 1 to 6 falls back to "OT".
std::string PlanDokumentowSrodkowTrwalych::kodTypu(double nPozycja) {
    for (int i = 1; i <= 6; ++i)
        if (nPozycja == i) return kKody[i - 1];
    return "OT";
}

PlanDokumentowSrodkowTrwalych& PlanDokumentowSrodkowTrwalych::AktualizujFiltr(const Value& aZaznaczone,
                                                                              const Value& aWartosci) {
    // Starting from a condition that is true for each record lets every further one simply begin
    // with .AND., and leaves a valid expression showing everything when no box is checked.
    std::string cFiltr = "(.T.)";
    // A Tablica is indexed from 0 here, while the Value arrays are indexed from 1; hence v[i - 1]
    // beside aWartosci[i].
    runtime::Tablica v(3);
    for (size_t i = 1; i <= 3; ++i) {
        // Stored as typed, before the conversion for the expression, because the dialog and the
        // printout show these values.
        Filtr[i] = aWartosci[i];
        ZaznaczonyFiltr[i] = aZaznaczone[i];
        // The user's text reaches the expression only in its safe form.
        v[i - 1] = aWartosci[i].isTekst() ? Value(trisko::BezpiecznyString(aWartosci[i].tekst())) : aWartosci[i];
    }
    if (aZaznaczone[1].logiczny()) cFiltr += ".AND.(FIELD->DOKUMENT==\"" + kodTypu(v[0].liczba()) + "\")";
    // Matches by beginning, not by whole value. Position 3 with symbol "491", both checked, gives
    // (.T.).AND.(FIELD->DOKUMENT=="MT").AND.(subs(FIELD->GR_RODZ,1,3)=="491"). The text is trimmed
    // first so that surrounding spaces don't count towards the compared length.
    auto poczatek = [&cFiltr](const char* cPole, const Value& x) {
        const std::string p = runtime::AllTrim(x.tekst());
        cFiltr += std::string(".AND.(subs(FIELD->") + cPole + ",1," +
                  trisko::StrTrim(static_cast<double>(runtime::Len(p))) + ")==\"" + p + "\")";
    };
    if (aZaznaczone[2].logiczny()) poczatek("NR_INWEN", v[1]);
    if (aZaznaczone[3].logiczny()) poczatek("GR_RODZ", v[2]);

    // A view that gave up has no list to filter.
    if (!Przegladarka) return *this;
    trisko::Select(WorkSpace);
    trisko::dbSetFilter(cFiltr);
    // The list ends near the bottom of the window.
    trisko::dbGoBottom();
    trisko::dbSkip(2 - Przegladarka->rowCount());
    return *this;
}

PlanDokumentowSrodkowTrwalych& PlanDokumentowSrodkowTrwalych::Usun() {
    trisko::Select(WorkSpace);
    // An empty list, or one filtered down to nothing, has no current record to delete.
    if (trisko::Eof()) return *this;
    const std::string cTyp = typDokumentu();
    const bool lUsuwalny = cTyp == "MT" || cTyp == "LT" || cTyp == "PK" || cTyp == "PT";
    // Documents marked ROZLICZ are refused whatever their type; BO and OT are refused even when
    // unmarked.
    if (FieldGet("ROZLICZ").logiczny() || !lUsuwalny) {
        trisko::Niepowodzenie(TekstNieUsuwalny);
        return *this;
    }
    // The place a later change starts from is this document's: the later one goes first.
    if (cTyp == "PT") {
        // Both arguments are read from the list's record before the function opens its own
        // DOKUMENT area, and the list's area is selected again when it returns.
        if (const auto cPozniejszy = pozniejszaZmianaMiejsca(FieldGet("NR_INWEN"), trisko::RecNo())) {
            trisko::Niepowodzenie(std::string(TekstPozniejszaZmianaMiejsca) + *cPozniejszy + ".");
            return *this;
        }
    }
    if (!trisko::Pytanie(PytanieUsuniecia)) return *this;
    // Selected again after the question, so that the reads and the deletion below act on the
    // list's record whatever was selected meanwhile.
    trisko::Select(WorkSpace);
    const Value xNrInwen = FieldGet("NR_INWEN");
    // Takes the document's effect off the asset: for LT the liquidation date and its basis are
    // blanked, for PT the asset returns to the place noted in MIEJSCE_ST. This has to precede
    // UsunRekord, as the values come from the record being deleted.
    if (cTyp == "LT")
        trisko::Podmien("SRODKI", 1, {"NR_INWEN", xNrInwen},
                        {{"DATA_LIK", Value(runtime::Data())}, {"PODSTAWA", Value("")}});
    else if (cTyp == "PT")
        trisko::Podmien("SRODKI", 1, {"NR_INWEN", xNrInwen}, {{"MIEJSCE", FieldGet("MIEJSCE_ST")}});
    trisko::UsunRekord();
    Przegladarka->refreshAll();
    return *this;
}

void PlanDokumentowSrodkowTrwalych::Ksieguj(velmor::Kontrolka& oPrzycisk) {
    trisko::Select(WorkSpace);
    // The type decides the route: LT opens its posting menu at the pressed button, OT is posted by
    // inventory number, and any other type, an empty one included, gets a message.
    const std::string cTyp = typDokumentu();
    if (cTyp == "LT")
        LikwidacjaSrodkaTrwalego::KsiegujMenu(oPrzycisk, nullptr);
    else if (cTyp == "OT")
        KsiegowanieSrodkowTrwalych::ksieguj(FieldGet("NR_INWEN").tekst());
    else
        trisko::Niepowodzenie(TekstTylkoOTLT);
}

runtime::Tablica PlanDokumentowSrodkowTrwalych::tablicaWydruku() {
    runtime::Tablica a(NowyDokumentSrodkowTrwalych::DlugoscTablicyWydruku);
    // The numbers below are the 1-based slots the print forms expect, so slot 1 is a[0].
    // Renumbering a slot here means changing the forms too.
    auto e = [&a](int i) -> Value& { return a[static_cast<size_t>(i) - 1]; };
    trisko::Select(WorkSpace);
    // Read while the document area is selected; the search in SRODKI further down needs it after
    // the area has changed.
    const Value xNrInwen = FieldGet("NR_INWEN");

    const std::pair<int, const char*> zDokumentu[] = {
        {1, "DOKUMENT"},   {2, "NUMER_DOK"},  {3, "DATA_DOK"},   {10, "WART_POCZ"}, {11, "UMORZENIE"},
        {15, "WART_INWEN"}, {21, "WARTOSC"},   {22, "ZM_WINWEN"}, {23, "ZM_WUMORZ"}, {24, "ZM_WAMORT"},
        {32, "DATA_ZMIAN"}, {33, "PODSTAWA"},  {27, "MIEJSCE_ST"}, {34, "MIEJSCE_NW"}};
    for (const auto& [i, cPole] : zDokumentu) e(i) = FieldGet(cPole);
    // Needed for the type-dependent slots. For a BO with WART_INWEN 12000 and UMORZENIE 2400, slot
    // 15 is printed as 9600.
    const std::string cTyp = runtime::AllTrim(e(1).tekst());
    // An opening balance carries the asset's whole base; its net value is that less what was written off.
    if (cTyp == "BO") e(15) = Value(trisko::Zaokraglij(e(15).liczba() - e(11).liczba(), 2));

    {
        // The block closes SRODKI at its end, before the list's area is selected again. Order 1 is
        // the one searched by inventory number.
        WlasnyZbior srodki("SRODKI", 1);
        const bool lJest = trisko::dbSeek(xNrInwen);
        const std::pair<int, const char*> zeSrodka[] = {
            {4, "NUMER_ZAK"}, {5, "DATA_ZAK"}, {7, "NR_INWEN"}, {8, "GR_RODZ"},  {9, "NAZWA"},    {12, "AMORTYZ"},
            {13, "ST_AMORT"}, {14, "WSKAZNIK"}, {19, "DATA_LIK"}, {20, "PODSTAWA"}, {25, "OPIS"}, {26, "NAZWA_SKR"}};
        if (lJest) {
            for (const auto& [i, cPole] : zeSrodka) e(i) = FieldGet(cPole);
            // A PT keeps MIEJSCE_ST from the document in slot 27, since the asset itself no longer
            // tells the former place. Other types print the asset's place as it is now.
            if (cTyp != "PT") e(27) = FieldGet("MIEJSCE");
            if (cTyp == "OT") {
                e(35) = FieldGet("PIECDZIES");
                e(36) = FieldGet("WART_50");
            }
        } else {
            // Without an asset record, every slot it would have filled gets a blank of the
            // matching kind: text, date, number or logical value. A slot added to zeSrodka needs
            // its blank here as well.
            for (int i : {4, 7, 8, 9, 20, 25, 26}) e(i) = Value("");
            for (int i : {5, 19}) e(i) = Value(runtime::Data());
            for (int i : {12, 13, 14}) e(i) = Value(0);
            if (cTyp != "PT") e(27) = Value("");
            if (cTyp == "OT") {
                e(35) = Value(false);
                e(36) = Value(0);
            }
        }
    }
    trisko::Select(WorkSpace);
    return a;
}

PlanDokumentowSrodkowTrwalych& PlanDokumentowSrodkowTrwalych::DrukujDokument() {
    using Drukowanie = void (*)(const runtime::Tablica&);
    const std::pair<const char*, Drukowanie> formularze[] = {
        {"BO", pandel::DrukujBO}, {"OT", pandel::DrukujOT}, {"MT", pandel::DrukujMT},
        {"PT", pandel::DrukujPT}, {"LT", pandel::DrukujLT}, {"PK", pandel::DrukujPK},
    };
    const runtime::Tablica a = tablicaWydruku();
    const std::string cTyp = runtime::AllTrim(a[0].tekst());
    const auto* formularz = std::find_if(std::begin(formularze), std::end(formularze),
                                         [&cTyp](const auto& f) { return cTyp == f.first; });
    // A type not in the table prints nothing and gives no message.
    if (formularz != std::end(formularze)) formularz->second(a);
    trisko::Select(WorkSpace);
    return *this;
}

std::string PlanDokumentowSrodkowTrwalych::tytulWydruku() const { return title; }

std::vector<pandel::KolumnaWydruku> PlanDokumentowSrodkowTrwalych::kolumnyWydruku() const {
    std::vector<pandel::KolumnaWydruku> aKolumny;
    // A view that gave up has no list, and so no columns.
    if (!Przegladarka) return aKolumny;
    for (const auto& k : Przegladarka->kolumny())
        aKolumny.push_back({k.cNaglowek, k.bKomorka, k.nSzerokosc, k.cTyp, nullptr});
    // These repeat the headings given to addColumn in zbuduj, the \r included; a heading changed
    // there has to be changed here too.
    pandel::OznaczIdentyfikujace(aKolumny, {"Numer\rdokumentu", "Numer\rinwentarzowy"});
    return aKolumny;
}

int PlanDokumentowSrodkowTrwalych::obszarWydruku() const { return WorkSpace; }

std::string PlanDokumentowSrodkowTrwalych::filtrWydruku() const {
    std::string cFiltr;
    // Puts "; " between conditions but not before the first: type position 3 and symbol 491 give
    // "Typ dokumentu: MT; Symbol klasyfikacji: 491". With no box checked the result is empty.
    auto dodaj = [&](const std::string& cWarunek) { cFiltr += (cFiltr.empty() ? "" : "; ") + cWarunek; };
    if (ZaznaczonyFiltr[1].logiczny()) dodaj(std::string(kTyp) + ": " + kodTypu(Filtr[1].liczba()));
    if (ZaznaczonyFiltr[2].logiczny()) dodaj(std::string(kNumer) + ": " + runtime::AllTrim(Filtr[2].tekst()));
    if (ZaznaczonyFiltr[3].logiczny()) dodaj(std::string(kSymbol) + ": " + runtime::AllTrim(Filtr[3].tekst()));
    return cFiltr;
}

std::string PlanDokumentowSrodkowTrwalych::porzadekWydruku() const {
    // Area 0 means the list was never built.
    if (!WorkSpace) return "";
    // Asking for the order requires selecting the list's area; this puts the caller's selection
    // back on return.
    trisko::ZachowajObszar zachowany;
    trisko::Select(WorkSpace);
    const int nPorzadek = trisko::IndexOrd();
    if (nPorzadek == 1) return "Numer dokumentu";
    if (nPorzadek == 2 || nPorzadek == 3) return "Numer inwentarzowy";
    return "";
}

namespace {

// Constructed during static initialization, this ties the name to the view, which the host then
// creates through runtime::rejestr().utworz with the same text. Changing the string breaks those
// callers without a compile error.
const PublikowanaNazwa publikacja("PlanDokumentowSrodkowTrwalych",
                                  PublikowanaNazwa::widok<PlanDokumentowSrodkowTrwalych>());

}  // namespace
