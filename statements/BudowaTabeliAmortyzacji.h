#pragma once
// What the two builds of the work table TABELA share (the depreciation plan and the annual depreciation
// table): the sources of the accounting year opened over an emptied TABELA, SRODKI in inventory-number
// order under the view's filter, the progress window, the booked write-offs of one asset, and the sources
// closed again, in the normal way or after a failure.
//
//   BudowaTabeliAmortyzacji b;
//   ... inside the protected region: b.otworz(WorkSpace, FiltrLogiczny); ... b.zamknij(); b.zakoncz();
//   ... after a failure: b.sprzatnij();
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/FunkcjeAmortyzacji.h"

#include "suite/runtime/Data.h"

namespace velmor {
class OknoPostepu;
}

class BudowaTabeliAmortyzacji {
public:
    // What the builds read of the current SRODKI record.
    struct Srodek {
        std::string cNrInwen;
        double nMiesOa = 0;
        double nWartInwen = 0;
        double nStAmort = 0;
        bool lTrzy = false;
        bool lProporcja = false;
        bool lPiecdzies = false;
        double nWart50 = 0;
        runtime::Data dDataPrz;
        std::string cMiesNamor;
        double nUmorzenie = 0;
        runtime::Data dDataLik;
        bool lBrakAmo = false;
        std::string cSezon;
    };

    using Kwoty = std::array<double, 12>;

    BudowaTabeliAmortyzacji();
    ~BudowaTabeliAmortyzacji();
    BudowaTabeliAmortyzacji(const BudowaTabeliAmortyzacji&) = delete;
    BudowaTabeliAmortyzacji& operator=(const BudowaTabeliAmortyzacji&) = delete;

    // Empties TABELA in nTabela, opens AMORTYZ, DOKUMENT and SRODKI (in this order; SRODKI stays
    // selected), sets the order of SRODKI (3 for numeric inventory numbers, else 1) and its filter (none
    // for an empty text), notes the last month the monthly run has computed, and makes the progress
    // window over all the records of SRODKI. Without a filter, until zamknij or sprzatnij, the start
    // values of the assets come from the documents of every year read once. A filter that
    // cannot be compiled raises a runtime error: built unfiltered, the table would show assets the
    // user left out.
    void otworz(int nTabela, const std::string& cFiltr);
    int amortyz() const { return nAmortyz_; }
    int dokument() const { return nDokument_; }
    int srodki() const { return nSrodki_; }
    // One step of the progress window. Here, in otworz, zakoncz and sprzatnij the current area stays as
    // it was, though the progress window's coming and going lets another view take the focus.
    void krok();
    // The booked write-offs of asset cNrInwen by month, from AMORTYZ in its order 2 (two records of one
    // month add up). A month outside 1 to 12 raises a runtime error. Leaves AMORTYZ selected.
    Kwoty zaksiegowane(const std::string& cNrInwen) const;
    // The last month of the year the monthly run has computed; 0 before January's run.
    int ostatniObliczony() const { return nOstatniObliczony_; }
    // The write-offs that the months not computed yet will bring by the asset's parameters: the months
    // after the last computed one (and after the last booked one other than 0); every other month holds
    // 0, as a computed month counts with what was booked. The running accumulated depreciation starts
    // at UMORZENIE; months outside a season bring nothing, nor those after a liquidation month of the
    // year (the liquidation month itself is depreciated). lSumujJednorazowe: the one-off amounts of
    // several flags add up, else the last flag's amount holds.
    Kwoty prognoza(const Srodek& s, const Kwoty& aZaksiegowane, bool lSumujJednorazowe) const;
    // Closes DOKUMENT, SRODKI and AMORTYZ, in this order.
    void zamknij();
    // Destroys the progress window.
    void zakoncz();
    // After a failure: closes what is still open (same order) and destroys the progress window.
    void sprzatnij();

    // The current SRODKI record.
    static Srodek czytaj();
    // The builds' test of a set date: its text sorts at or above "00", the separator, "00", the
    // separator, "0000"; the lists' test: above it.
    static bool ustawionaWBudowie(runtime::Data d);
    static bool ustawionaNaLiscie(runtime::Data d);
    // A number at the start of a text, as Val reads it (empty or not a number: 0).
    static double wartoscTekstu(const std::string& t);
    // "MSC_01" to "MSC_12" by month 1 to 12.
    static const char* kolumnaMiesiaca(int nMiesiac);

private:
    int nAmortyz_ = 0;
    int nDokument_ = 0;
    int nSrodki_ = 0;
    int nOstatniObliczony_ = 0;
    std::unique_ptr<velmor::OknoPostepu> postep_;
    std::optional<FunkcjeAmortyzacji::ZmianyWszystkichSrodkow> zmiany_;
};
