#pragma once
// A list over a table: it opens the table in a work area of its own (left current) and shows the rows of
// that area's order and filter, driven by its record pointer in the manner of xBase browses. The
// highlighted row is the area's current record: code that moves the pointer decides what is highlighted
// at the next repaint or focus; the user's moves (keys, clicks, the wheel, the scroll bar) move the pointer.
//
// Rows are never kept: every repaint reads the rows on the screen afresh from the current record, the
// order and the filter, so a table of any size opens at once. While it paints, the list selects its area
// and stands on each row in turn before it runs the cell callbacks and ColorBlock; afterwards the pointer
// and the selected area are as they were. The empty record past the last one is never shown: rows
// without a record stay blank, and an empty table shows no row. The list never closes its area: the
// view does (Plan's destroy), or the dialog that holds it.
//
// Callbacks run with the list's area selected, which stays selected: ItemMarked (the user moved the
// row, or refreshAll, after which the caller's area is selected again), setinputfocus (the list got the
// focus), bOnReIndex (the user sorted by a column, which set the column's index order), itemSelected
// (Enter or a double click on a row). ColorBlock gives NIL or a pair
// whose second element is the row's background colour (Kolor).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "suite/runtime/Value.h"
#include "suite/trisko/BlokPola.h"
#include "suite/velmor/Kontrolka.h"

namespace velmor {

class Plan;

class ProstaPrzegladarka : public Kontrolka {
public:
    struct Kolumna {
        trisko::KomorkaKolumny bKomorka;
        int nSzerokosc;         // in characters
        std::string cNaglowek;  // lines joined by character 13
        std::string cTyp;       // "C", "D", "N" or empty: the alignment
        std::optional<int> nPorzadek;  // the index order set when the user sorts by the column
        bool lZnacznik;         // logical values show as ticks
    };

    // A list without a size takes the space its owner view keeps for it (Plan::rozmiarListy). The last
    // argument false marks a work table that the view empties itself; a work table lives in this
    // process's own directory, so it is its alone anyway. A table that cannot be opened raises
    // runtime::BladWykonania.
    ProstaPrzegladarka(Kontrolka* rodzic, Plan* oWlasciciel, std::optional<Punkt> pozycja,
                       std::optional<Rozmiar> rozmiar, const std::filesystem::path& cTabela,
                       std::optional<bool> lWspolna = std::nullopt);
    ~ProstaPrzegladarka() override;

    ProstaPrzegladarka& create(std::optional<Pomoc> pomoc = std::nullopt) override;
    ProstaPrzegladarka& addColumn(trisko::KomorkaKolumny bKomorka, int nSzerokosc, const std::string& cNaglowek,
                                  std::optional<std::string> cTyp = std::nullopt,
                                  std::optional<int> nPorzadek = std::nullopt, bool lZnacznik = false);
    // Column numbers from 1; those columns stay in place at the left when the list scrolls sideways.
    ProstaPrzegladarka& setLeftFrozen(const std::vector<int>& aKolumny);
    // Column number from 1: the column takes the width the others leave, also after a change of size,
    // but no less than its heading needs (and some thirty characters, or its own width when narrower),
    // so that the columns right of it come on the screen sooner.
    ProstaPrzegladarka& przeskaluj(int nKolumna);
    // Lays the list out again after its columns or Wiersze changed.
    ProstaPrzegladarka& configure();

    // The rows the list shows at its present size.
    int rowCount() const;
    // The last record becomes current and shows on the bottom row.
    ProstaPrzegladarka& skoczNaKoniec();
    // Repaints every row from the current record and runs ItemMarked, so that what shows the current
    // row follows; a cell error is reported again. A current record that the list no longer shows
    // (deleted, or out of the filter) first gives way to the next one shown, or to the last.
    ProstaPrzegladarka& refreshAll();
    // With no value: the owner view (null for none).
    Plan* setOwner(std::optional<Plan*> oWlasciciel = std::nullopt);

    int obszar() const;
    const std::vector<Kolumna>& kolumny() const;

    Kontrolka& setPosAndSize(Punkt pozycja, std::optional<Rozmiar> rozmiar, bool odswiez = true) override;
    void setInputFocus() override;
    void keyboard(int nKey) override;

    // Heading lines.
    int Wiersze = 1;
    std::function<runtime::Value()> ColorBlock;
    std::function<void()> ItemMarked;
    std::function<void()> setinputfocus;
    std::function<void()> bOnReIndex;
    std::function<void()> itemSelected;

private:
    struct Stan;
    std::unique_ptr<Stan> stan_;
};

}  // namespace velmor
