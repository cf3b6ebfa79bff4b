#pragma once
// A stand-in list view over AMORTYZ, giving its printout what the monthly statement will: its title,
// its columns and its work area with the order and filter in force.
#include <string>
#include <utility>
#include <vector>

#include "suite/pandel/ZrodloWydruku.h"
#include "suite/trisko/BlokPola.h"
#include "suite/trisko/Obszary.h"
#include "suite/trisko/Tabele.h"

namespace testy {

class WidokZastepczy : public pandel::ZrodloWydruku {
public:
    // Opens AMORTYZ in an area of its own, in the order given, filtered when the filter is not empty.
    WidokZastepczy(int porzadek, const std::string& filtr) : obszar_(trisko::OtworzZbior("AMORTYZ", porzadek)) {
        if (!filtr.empty()) trisko::dbSetFilter(filtr);
        kolumny.push_back({"Numer\rinwentarzowy", trisko::BlokPola("NR_INWEN", "C"), 20, "C", {}});
        kolumny.push_back({"Nazwa", trisko::BlokPola("NAZWA", "C"), 30, "C", {}});
        kolumny.push_back({"Odpis\rmiesięczny", trisko::BlokPola("WARTOSC", "UN"), 14, "N",
                           [] { return trisko::FieldGet("WARTOSC").liczba(); }});
    }

    std::string tytulWydruku() const override { return "Zestawienie amortyzacji\rna styczeń"; }
    std::vector<pandel::KolumnaWydruku> kolumnyWydruku() const override { return kolumny; }
    int obszarWydruku() const override { return obszar_; }
    std::string filtrWydruku() const override { return filtrUzytkownika; }
    std::string porzadekWydruku() const override { return "Numer inwentarzowy"; }

    std::vector<pandel::KolumnaWydruku> kolumny;
    std::string filtrUzytkownika;

private:
    int obszar_;
};

}  // namespace testy
