#pragma once
// What a printout prints, before it is laid out on pages: a title, labelled header values and a table
// of cell texts with its totals row, and for a list the filter and the order it was printed with.
#include <optional>
#include <string>
#include <vector>

namespace pandel {

enum class Wyrownanie { DoLewej, DoPrawej };

struct KolumnaRaportu {
    std::vector<std::string> naglowek;  // heading lines
    int szerokosc = 0;                  // in characters; a column is widened to the texts it holds
    Wyrownanie wyrownanie = Wyrownanie::DoLewej;
};

struct PoleRaportu {
    std::string etykieta;
    std::string wartosc;
};

using WierszRaportu = std::vector<std::string>;  // one text per column

struct Raport {
    std::string tytul;
    std::string podtytul;
    std::vector<PoleRaportu> naglowek;
    std::vector<KolumnaRaportu> kolumny;
    std::vector<WierszRaportu> wiersze;
    std::optional<WierszRaportu> suma;
    // Printed above a table; an empty filter prints as none.
    std::string filtr;
    std::string porzadek;
    // Beginning of the name of the PDF file written into the output directory.
    std::string nazwaPliku;
};

}  // namespace pandel
