#pragma once
// The module's main window "Kartoteka środków trwałych": the register of the accounting year's assets,
// one row per record of SRODKI below the detail panel, with the bar from which every register operation
// starts. Modeless; the windows it opens hold themselves and reach the register only through its browse.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "suite/pandel/ZrodloWydruku.h"
#include "suite/runtime/Value.h"
#include "suite/velmor/PlanNumeracja.h"
#include "views/PlanEwidencjiST.h"

namespace velmor {
class Kontrolka;
class OknoModalne;
class PoleOpisu;
}  // namespace velmor

class PlanEwidencjiSrodkowTrwalych : public PlanEwidencjiST,
                                     public velmor::PlanNumeracja,
                                     public pandel::ZrodloWydruku {
public:
    static constexpr const char* Tytul = "Kartoteka środków trwałych";
    static constexpr const char* TekstGrudnia = ", gdyż wykonano amortyzację za grudzień";
    static constexpr const char* TekstOstatniejAmortyzacji = "Ostatnia amortyzacja środków trwałych była w miesiącu ";
    static constexpr const char* TekstNastepnegoMiesiaca = ". Dokument może zostać utworzony dopiero w następnym miesiącu";
    static constexpr const char* TekstEdycji = "Nie można edytować tego środka trwałego.";
    static constexpr const char* TekstUsuniecia = "Nie można usunąć tego środka trwałego";
    static constexpr const char* PytanieUsuniecia = "Czy na pewno usunąć środek trwały?";
    static constexpr const char* TekstNaliczonejAmortyzacji =
        "Dla usuwanego środka trwałego była już naliczana amortyzacja. Nie można usunąć środka trwałego";
    static constexpr const char* PytanieWlaczenia =
        "Czy jesteś pewien, że chcesz włączyć naliczanie amortyzacji dla wybranego środka trwałego?";
    static constexpr const char* PytanieWylaczenia =
        "Czy jesteś pewien, że chcesz wyłączyć amortyzację dla wybranego środka trwałego? Wyłączenie naliczania "
        "amortyzacji środka trwałego spowoduje nie naliczenie amortyzacji dla danego środka trwałego";
    static constexpr const char* TekstBlokadyNotatek =
        "Rekord jest używany przez innego użytkownika.\rZmiany nie zostały zapisane.";
    // The question before a correction "PK", with its line breaks (character 13).
    static std::string pytanieKorekty();

    // new: the view built and shown; the object also when init gave up (section refused, no window
    // made), then without a window.
    static std::shared_ptr<PlanEwidencjiSrodkowTrwalych> New(velmor::Okno* oRodzic = nullptr);
    PlanEwidencjiSrodkowTrwalych();
    ~PlanEwidencjiSrodkowTrwalych() override;

    static void initClass();

    // The pop-up menus of "Nowy", "Zmień" and "Usuń" at the pressed button; the chosen item has run when
    // they return.
    void NowyMenu(velmor::Kontrolka& oPrzycisk);
    void EdytujMenu(velmor::Kontrolka& oPrzycisk);
    void UsunMenu(velmor::Kontrolka& oPrzycisk);

    // The window of a new document ("BO" when none is given) after the period rules.
    PlanEwidencjiSrodkowTrwalych& Nowy(const std::string& cDokument = "BO");
    // The current asset's card, or its own "OT"/"BO" document while that is still open to changes.
    PlanEwidencjiSrodkowTrwalych& Edytuj();
    PlanEwidencjiSrodkowTrwalych& Podglad();
    // The ledger entry of the current asset's purchase.
    void Ksieguj();
    // Deletes the current asset with its documents; false when this year's write-offs exist for it.
    bool Usun();
    // Switches the current asset's depreciation off or on, after a question.
    PlanEwidencjiSrodkowTrwalych& zmianaAmortyzacji();
    // The notes dialog of the current asset (returns at once) and its save.
    PlanEwidencjiSrodkowTrwalych& notatkis();
    PlanEwidencjiSrodkowTrwalych& zapisznotatkis(const std::string& cTekst);

    // The notes dialog while it is up (null otherwise) and its memo.
    velmor::OknoModalne* oknoNotatek() const;
    velmor::PoleOpisu* Notatki = nullptr;

    // The cell of a computed column on the current record of the selected area.
    runtime::Value komorkaLp() const;
    static runtime::Value komorkaRodzaju();
    static runtime::Value komorkaOdpisu();
    // The row colour of the current record: NIL, or the pair of an empty value and the colour.
    static runtime::Value kolorWiersza();

    // The filter dialog "Wybierz filtr" filled from Filtr and ZaznaczonyFiltr; returns at once.
    PlanEwidencjiSrodkowTrwalych& UstawFiltr();
    // Keeps the ticks and values (arrays of eight, by row) and filters the list by the ticked rows.
    PlanEwidencjiSrodkowTrwalych& AktualizujFiltr(const runtime::Value& aZaznaczone, const runtime::Value& aWartosci);
    // The filter dialog while it is up (null otherwise).
    velmor::OknoModalne* oknoFiltru() const;
    // The filter expression set by the last AktualizujFiltr; empty before.
    const std::string& ustawionyFiltr() const { return ustawionyFiltr_; }

    // Arrays of eight, 1-based by filter row.
    runtime::Value Filtr;
    runtime::Value ZaznaczonyFiltr;
    runtime::Value cTabelaNaglowkaDokumentu;

    std::string tytulWydruku() const override;
    std::vector<pandel::KolumnaWydruku> kolumnyWydruku() const override;
    int obszarWydruku() const override;
    std::string filtrWydruku() const override;
    std::string porzadekWydruku() const override;

private:
    bool init(velmor::Okno* oRodzic);
    void zbuduj();
    void menu(velmor::Kontrolka& oPrzycisk, const std::vector<std::pair<const char*, std::function<void()>>>& aPozycje);
    // The printout "Ewidencja środków trwałych" of the rows the list shows, in its order and filter.
    void Drukuj();
    // The printout's rows are many: the list is not filtered, or its filter keeps at least one record in
    // kUdzialWieluWierszy (as its numbering counts them).
    bool wieleWierszyWydruku() const;
    static constexpr size_t kUdzialWieluWierszy = 8;
    // False past the last record: the operations that need an asset then do nothing.
    bool naRekordzie() const;
    // The notes into the current record of WorkSpace; false when its lock was refused.
    bool zapiszNotatki(const std::string& cTekst);

    std::unique_ptr<velmor::OknoModalne> oknoNotatek_;
    std::unique_ptr<velmor::OknoModalne> oknoFiltru_;
    std::string ustawionyFiltr_;
};
