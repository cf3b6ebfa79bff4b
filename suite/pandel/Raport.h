#pragma once
// What a printout prints, before it is laid out on pages: a title, labelled header values and a table
// of cell texts with its totals row, for a list the filter and the order it was printed with, for a
// form the signature boxes; and on every page the firm, the period and the date of printing.
#include <optional>
#include <string>
#include <vector>

namespace pandel {

enum class Wyrownanie { DoLewej, DoPrawej };

struct KolumnaRaportu {
    std::vector<std::string> naglowek;  // heading lines
    int szerokosc = 0;                  // in characters, when the page has room; texts wrap in less
    Wyrownanie wyrownanie = Wyrownanie::DoLewej;
    // The column names its row: repeated on every page when the table is split across pages by width.
    bool identyfikuje = false;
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
    // Captions of the signature boxes below the form, in their order.
    std::vector<std::string> podpisy;
    // At the head of every page: the firm, the period ("rok 2025", "na marzec 2025") and the date of
    // printing (today when empty).
    std::string firma;
    std::string okres;
    std::string dataWydruku;
    // Beginning of the name of the PDF file written into the output directory.
    std::string nazwaPliku;
};

}  // namespace pandel
