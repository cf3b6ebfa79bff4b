/*
 * Builds and lists a yearly register of fixed assets in which each row carries values, the
 * write-off for the whole year and the booked month amounts. Tabela passes once over the source
 * records, collecting the document amounts and the projection for each asset and keeping running
 * sums, then reads its own rows back for one more sum and appends the totals row. Three work areas
 * take turns, the source, the documents and WorkSpace, and field access follows the selected one,
 * so the order of the selects matters. An error at any step leads to one common clean-up that
 * closes the view.
 */
#include "statements/PlanTabelaAmortyzacyjna.h"

#include <array>
#include <memory>
#include <string>

#include "core/FunkcjeAmortyzacji.h"
#include "core/PublikowanaNazwa.h"
#include "statements/BudowaTabeliAmortyzacji.h"
#include "suite/pandel/Drukuj.h"
#include "suite/runtime/Blad.h"
#include "suite/runtime/Data.h"
#include "suite/runtime/Publiczne.h"
#include "suite/runtime/Tekst.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/ErrorBlockEx.h"
#include "suite/trisko/Komunikaty.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"
#include "suite/trisko/Wartosci.h"
#include "suite/velmor/ProstaPrzegladarka.h"
#include "suite/velmor/PrzyciskRamki.h"
#include "suite/velmor/RamkaPrzyciskow.h"

namespace {

using runtime::Value;
using trisko::FieldGet;
using Srodek = BudowaTabeliAmortyzacji::Srodek;
using Kwoty = BudowaTabeliAmortyzacji::Kwoty;

const char* const kNiepowodzenie = "Roczna tabela amortyzacyjna nie mogła zostać utworzona.";
const char* const kRazem = "R A Z E M";

// Works on the record of the selected area; in Tabela that is the source, the documents or
// WorkSpace, depending on the last select.
double liczba(std::string_view cPole) { return FieldGet(cPole).liczba(); }
std::string tekst(std::string_view cPole) { return FieldGet(cPole).tekst(); }

// Turns a zero-based array index into the field of the month: 0 gives the column of month 1, 11
// that of month 12.
const char* miesiac(size_t i) { return BudowaTabeliAmortyzacji::kolumnaMiesiaca(static_cast<int>(i) + 1); }

}  // namespace

std::shared_ptr<PlanTabelaAmortyzacyjna> PlanTabelaAmortyzacyjna::New(velmor::Okno* oRodzic) {
    // Class setup runs on the first call alone, before any object of the class is made here.
    static const bool zbudowana = (initClass(), true);
    (void)zbudowana;
    auto oWidok = std::make_shared<PlanTabelaAmortyzacyjna>();
    oWidok->init(oRodzic, "Ewidencja środków trwałych oraz roczna tabela amortyzacyjna", 114);
    return oWidok;
}

// Set in the constructor, so the value is already there when New runs init.
PlanTabelaAmortyzacyjna::PlanTabelaAmortyzacyjna() { cOpcje = "Kartoteka środków trwałych"; }

PlanTabelaAmortyzacyjna::~PlanTabelaAmortyzacyjna() = default;

void PlanTabelaAmortyzacyjna::dodajKolumny(velmor::ProstaPrzegladarka& oLista) {
    oLista.addColumn(trisko::BlokPola("DATA_ZAK", "D"), 10, "Data\rnabycia", "D");
    oLista.addColumn(trisko::BlokPola("DATA_PRZ", "D"), 11, "Data\rprzyjęcia\rdo użytkowania", "D", 4);
    oLista.addColumn(trisko::BlokPola("NUMER_ZAK", "C"), 30, "Numer\rdokumentu\rnabycia", "C");
    dodajKolumnyOpisu(oLista);
    oLista.addColumn(trisko::BlokPola("WART_INWEN", "UN"), 15, "Wartość\rpoczątkowa", "N");
    oLista.addColumn(trisko::BlokPola("BRUTTO", "UN"), 15, "Wartość\rinwentarzowa\r", "N");
    // Blank where 0: the totals row shows neither.
    auto niezerowe = [this](const char* cPole) {
        // The block keeps this and the field name for later calls and looks up WorkSpace each time
        // it runs, so it follows the view's current area.
        return [this, cPole]() -> Value {
            trisko::Select(WorkSpace);
            const double n = liczba(cPole);
            return n != 0 ? Value(n) : Value();
        };
    };
    oLista.addColumn(trisko::BlokLiczby(niezerowe("ST_AMORT"), 2), 6, "Stawka\ramorty-\rzacyjna", "N");
    oLista.addColumn(trisko::BlokLiczby(niezerowe("WSKAZNIK"), 1), 10, "Wsp.\rprzeli-\rczeniowy", "N");
    oLista.addColumn(trisko::BlokPola("ODPIS_ROCZ", "UN"), 15, "Odpis\ramortyzacyjny\rw roku", "N");
    oLista.addColumn(trisko::BlokPola("UMORZENIE", "UN"), 15, "Dotychczasowe\rodpisy\ramortyzacyjne", "N");
    oLista.addColumn(trisko::BlokPola("ULEPSZENIE", "UN"), 15, "Wartość\rulepszenia\r w roku", "N");
    oLista.addColumn(trisko::BlokPola("DATA_LIK", "D"), 10, "Data likwidacji\rlub zbycia", "D");
    oLista.addColumn(trisko::BlokPola("PODSTAWA", "C"), 25, "Podstawa likwidacji\rlub zbycia", "C");
    for (int m = 1; m <= 12; ++m)
        oLista.addColumn(trisko::BlokPola(BudowaTabeliAmortyzacji::kolumnaMiesiaca(m), "UN"), 15,
                         std::string(nazwaMiesiaca(m)) + "\ramortyzacja", "N");
}

void PlanTabelaAmortyzacyjna::dodajPrzyciski(velmor::RamkaPrzyciskow& oRamka) {
    oRamka.dlugoscPrzycisku = 150;
    // F4 and F5.
    oRamka
        .dodaj("Drukuj ewidencję", 4, 566,
               [this](const Value&, const Value&, velmor::Przycisk&) {
                   // Printing starts from the list's own area, whichever area was selected when
                   // the button was pressed.
                   trisko::Select(WorkSpace);
                   pandel::DrukujTabeleA1(*this);
               })
        .skrotKlawiszowy(65651);
    oRamka
        .dodaj("Drukuj tabelę", 4, 567,
               [this](const Value&, const Value&, velmor::Przycisk&) {
                   trisko::Select(WorkSpace);
                   pandel::DrukujTabeleA2(*this);
               })
        .skrotKlawiszowy(65652);
}

bool PlanTabelaAmortyzacyjna::Tabela() {
    const int nRok = runtime::pub().RokKsiegowy;
    BudowaTabeliAmortyzacji oBudowa;

    // The error ends the build; only the failure message below is shown.
    trisko::ErrorBlockEx obsluga([](const runtime::BladWykonania&) {});
    // Everything that can fail is inside, while oBudowa stays outside, so that it can still be
    // cleaned up when the sequence breaks off.
    const bool lWynik = trisko::Sekwencja([&] {
        oBudowa.otworz(WorkSpace, FiltrLogiczny);
        double nSumaWartInwen = 0;
        double nSumaOdpisRocz = 0;
        double nSumaUmorzenie = 0;
        double nSumaUlepszenie = 0;
        Kwoty aSumy{};

        trisko::dbGoTop();
        while (!trisko::Eof()) {
            // Each pass starts with the source area selected and standing on the asset to process.
            const Srodek s = BudowaTabeliAmortyzacji::czytaj();
            // Leaves out what was liquidated or sold in an earlier year. An asset disposed of
            // during the accounting year still belongs to its register, and an unset date means it
            // is still held.
            if (BudowaTabeliAmortyzacji::ustawionaWBudowie(s.dDataLik) && s.dDataLik.rok() < nRok) {
                trisko::dbSkip();
                oBudowa.krok();
                continue;
            }
            // Copied while the source is selected. The document search below changes the area, and
            // after it these names would be looked up in another table.
            struct {
                runtime::Data dataZak, dataPrz;
                std::string numerZak, nazwa, grRodz, podstawa, typ, nrFabr, miejsce, opis, nazwaSkr;
                double wskaznik, wartPocz;
            } r{FieldGet("DATA_ZAK").data(), s.dDataPrz,       tekst("NUMER_ZAK"), tekst("NAZWA"),
                tekst("GR_RODZ"),            tekst("PODSTAWA"), tekst("TYP"),       tekst("NR_FABR"),
                tekst("MIEJSCE"),            tekst("OPIS"),     tekst("NAZWA_SKR"), liczba("WSKAZNIK"),
                liczba("WART_POCZ")};
            // Summed after the check above, so assets left out of the table do not count in the
            // total.
            nSumaUmorzenie += s.nUmorzenie;

            const double v = FunkcjeAmortyzacji::WartoscPoczatkowa(s.cNrInwen, r.wartPocz);
            const double nWartInwen = FunkcjeAmortyzacji::WartoscPoczatkowaPelna(s.cNrInwen, r.wartPocz);
            nSumaWartInwen += nWartInwen;
            // Floored at zero: with v at 5000 and 5600 written off the row gets 0, not -600.
            const double nBrutto = v - s.nUmorzenie <= 0 ? 0 : v - s.nUmorzenie;

            // Kept constant, since the projection needs the booked amounts unmixed and the month
            // fields of this table hold the booked amounts alone.
            const Kwoty aKwoty = oBudowa.zaksiegowane(s.cNrInwen);
            // Starts with the booked months and receives the projection further down. With 100
            // booked in each of three months and 100 projected for each of the other nine, it ends
            // at 1200, while the month fields add up to 300.
            double nOdpisRocz = 0;
            for (size_t m = 0; m < 12; ++m) {
                nOdpisRocz += aKwoty[m];
                aSumy[m] += aKwoty[m];
            }

            // The year's modernisations ("MT"); a detachment is negative.
            double nUlepszenie = 0;
            trisko::Select(oBudowa.dokument());
            // The search and the loop after it need the order in which the documents of one
            // inventory number stand together.
            trisko::OrdSetFocus(2);
            trisko::dbSeek(Value(s.cNrInwen));
            // Stops at the first document of another asset. When the search finds nothing it
            // stands at the end of the table, the loop does not run and the improvement stays 0.
            while (!trisko::Eof() && tekst("NR_INWEN") == s.cNrInwen) {
                if (tekst("DOKUMENT") == "MT") nUlepszenie += liczba("WARTOSC");
                trisko::dbSkip();
            }
            nSumaUlepszenie += nUlepszenie;

            // An asset kept out of depreciation gets no projection, so its yearly amount is what
            // has been booked.
            if (!s.lBrakAmo)
                for (const double k : oBudowa.prognoza(s, aKwoty, true)) nOdpisRocz += k;
            nSumaOdpisRocz += nOdpisRocz;

            // The document area is still selected at this point; without the switch the new record
            // would go there.
            trisko::Select(WorkSpace);
            trisko::RecAppend();
            trisko::FieldPut("DATA_ZAK", r.dataZak);
            trisko::FieldPut("DATA_PRZ", r.dataPrz);
            trisko::FieldPut("NUMER_ZAK", r.numerZak);
            trisko::FieldPut("NR_INWEN", s.cNrInwen);
            trisko::FieldPut("NAZWA", r.nazwa);
            trisko::FieldPut("GR_RODZ", r.grRodz);
            trisko::FieldPut("WART_INWEN", nWartInwen);
            trisko::FieldPut("ST_AMORT", s.nStAmort);
            trisko::FieldPut("WSKAZNIK", r.wskaznik);
            trisko::FieldPut("ODPIS_ROCZ", nOdpisRocz);
            trisko::FieldPut("UMORZENIE", s.nUmorzenie);
            trisko::FieldPut("ULEPSZENIE", nUlepszenie);
            trisko::FieldPut("DATA_LIK", s.dDataLik);
            trisko::FieldPut("PODSTAWA", r.podstawa);
            // Booked amounts without the projection, so these twelve fields can add up to less
            // than ODPIS_ROCZ.
            for (size_t m = 0; m < 12; ++m) trisko::FieldPut(miesiac(m), aKwoty[m]);
            trisko::FieldPut("TYP", r.typ);
            trisko::FieldPut("NR_FABR", r.nrFabr);
            trisko::FieldPut("MIEJSCE", r.miejsce);
            trisko::FieldPut("OPIS", r.opis);
            trisko::FieldPut("NAZWA_SKR", r.nazwaSkr);
            trisko::FieldPut("BRUTTO", nBrutto);
            trisko::RecUnlock();

            // The skip and the end test of the loop both belong to the source, which has to be
            // selected again after the row is written.
            trisko::Select(oBudowa.srodki());
            trisko::dbSkip();
            oBudowa.krok();
        }

        oBudowa.zamknij();

        trisko::Select(WorkSpace);
        // Added up from the finished rows, and before the totals row is appended, so that row
        // cannot count itself.
        double nSumaBrutto = 0;
        for (trisko::dbGoTop(); !trisko::Eof(); trisko::dbSkip()) nSumaBrutto += liczba("BRUTTO");

        trisko::dbAppend();
        trisko::FieldPut("RAZEM", true);
        // The label goes into the purchase document number, a column this list places ahead of the
        // description columns.
        trisko::FieldPut("NUMER_ZAK", kRazem);
        // The sums kept during the pass cover the assets written as rows, since skipped ones never
        // reach the additions.
        trisko::FieldPut("WART_INWEN", nSumaWartInwen);
        trisko::FieldPut("ODPIS_ROCZ", nSumaOdpisRocz);
        trisko::FieldPut("UMORZENIE", nSumaUmorzenie);
        trisko::FieldPut("ULEPSZENIE", nSumaUlepszenie);
        for (size_t m = 0; m < 12; ++m) trisko::FieldPut(miesiac(m), aSumy[m]);
        trisko::FieldPut("BRUTTO", nSumaBrutto);
        trisko::RecUnlock();
        trisko::dbGoTop();

        // Reached when all the steps above succeeded; otherwise sprzatnij takes its place.
        oBudowa.zakoncz();
    });
    if (lWynik) return true;

    // Order matters: the build lets go of its tables, the view closes, and then the message is
    // shown.
    oBudowa.sprzatnij();
    destroy();
    trisko::Niepowodzenie(kNiepowodzenie);
    return false;
}

void PlanTabelaAmortyzacyjna::initClass() { WidokAmortyzacjiRocznej::initClass(); }

std::string PlanTabelaAmortyzacyjna::porzadekWydruku() const {
    // Keeps the caller's work area across the switch below.
    trisko::ZachowajObszar zachowany;
    trisko::Select(WorkSpace);
    // The texts follow the order numbers of the work table. An order without a case of its own, or
    // none at all, is described as the inventory number.
    switch (trisko::IndexOrd()) {
        case 2: return "Nazwa środka trwałego";
        case 4: return "Data przyjęcia do użytkowania";
        default: return "Numer inwentarzowy";
    }
}

namespace {

// Registers the class by name while static objects are being set up, so the view can be created
// from its text name.
const PublikowanaNazwa publikacja("PlanTabelaAmortyzacyjna", PublikowanaNazwa::widok<PlanTabelaAmortyzacyjna>());

}  // namespace
