#pragma once
// A list over an array of row objects: the rows of aArray in their order, one column per addColumn,
// whose cell callback receives the row object. With lFiltering the user narrows the rows by typing: the
// typed text shows above the list, and a row stays when the text of one of its key columns (those given
// a key member) holds it, letters compared without regard to case. A list without rows to show shows
// its blank row aPustyWiersz. Enter or a double click on a row runs itemSelected.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "suite/runtime/Obiekt.h"
#include "suite/runtime/Value.h"
#include "suite/velmor/Kontrolka.h"

namespace velmor {

class Przegladarka : public Kontrolka {
public:
    using Wiersz = std::shared_ptr<runtime::Obiekt>;
    using Komorka = std::function<runtime::Value(const runtime::Obiekt& wiersz)>;

    Przegladarka(Kontrolka* rodzic, std::optional<Punkt> pozycja, std::optional<Rozmiar> rozmiar);
    ~Przegladarka() override;

    // Shows the rows of aArray; the members below are read here.
    Przegladarka& create(std::optional<Pomoc> pomoc = std::nullopt) override;
    // The key member names the row member behind the column (the filter searches the column); the type
    // "N" aligns right.
    Przegladarka& addColumn(Komorka bKomorka, int nSzerokosc, const std::string& cNaglowek,
                            std::optional<std::string> cKlucz = std::nullopt,
                            std::optional<std::string> cTyp = std::nullopt);
    // Column numbers from 1: the column takes the width the others leave, which then take no more than
    // nine in ten of their cells need (at least their heading); the columns stay in place at the left
    // when the list scrolls sideways.
    Przegladarka& przeskaluj(int nKolumna);
    Przegladarka& setLeftFrozen(const std::vector<int>& aKolumny);
    // Reads aArray again, keeping the current row where it is still shown.
    Przegladarka& refreshAll();

    // The current row's number in aArray (from 1; 0 while the blank row shows). A number given makes that
    // row current when it is shown.
    int nPos(std::optional<int> n = std::nullopt);
    // The current row, or the blank row.
    Wiersz wiersz() const;

    void keyboard(int nKey) override;

    int nWiersze = 1;
    bool lFiltering = false;
    std::vector<Wiersz> aArray;
    Wiersz aPustyWiersz;
    std::function<void()> itemSelected;

private:
    struct Kolumna {
        Komorka bKomorka;
        int nSzerokosc;         // in characters
        std::string cNaglowek;  // lines joined by character 13
        std::string cKlucz;     // the row member behind the column; empty: not searched by the filter
        std::string cTyp;       // "C", "N" or empty: the alignment
    };
    struct Stan;
    std::unique_ptr<Stan> stan_;
};

}  // namespace velmor
