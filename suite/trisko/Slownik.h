#pragma once
// The suite's table dictionary: the structure and the index orders of every table, by name without
// regard to case. The module never spells a structure out.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "suite/dbf/Pole.h"
#include "suite/runtime/Value.h"

namespace dbf {
class Rekord;
class Tabela;
}  // namespace dbf

namespace trisko {

// One part of an index key, as text; the parts are joined and compared in the table layer's collation.
struct CzescKlucza {
    enum class Rodzaj {
        Tekst,            // the field's text, padded to its width
        Liczba,           // Str(field, szerokosc)
        Data,             // DTOS(field)
        Numerycznie,      // the trimmed text right-aligned in szerokosc: numeric order of digit strings
        RazemNaKoncu,     // IIF(field, "1", "0"): the totals row after every other row
        WlasnyNajpierw,   // IIF(field $ "OT BO", "0", "1"): an asset's own document first
        NumerDokumentu,   // the document-number key of DOKUMENT + NUMER_DOK
    };
    Rodzaj rodzaj;
    std::string pole;
    int szerokosc = 0;
};

struct DefinicjaPorzadku {
    std::vector<CzescKlucza> czesci;  // empty: the order number is not used
    std::string opis;                 // the key as an expression text, for people and printouts
};

struct DefinicjaTabeli {
    std::string nazwa;  // canonical name, upper case: also the file's name
    std::vector<dbf::Pole> pola;
    std::vector<DefinicjaPorzadku> porzadki;  // order n at index n - 1
    bool robocza = false;                     // a work table, kept in the process's own directory
    bool wKorzeniu = false;                   // a table of the whole data root, not of one year
};

// The definition of a table, or null when the dictionary has none. A taken copy of a work table is
// known by its own name.
const DefinicjaTabeli* Definicja(std::string_view nazwa);
const std::vector<DefinicjaTabeli>& WszystkieDefinicje();

// A copy of a work table (TABELA, HISTORST) for one user of it: the work table's fields and orders under
// a name no other taken copy has (the work table's name, "_" and a number). A name given back is handed
// out again later; a definition once made stays valid for the life of the process. A table that is no
// work table raises BladWykonania.
const DefinicjaTabeli& ZajmijKopieRobocza(std::string_view tabelaRobocza);
void OddajKopieRobocza(std::string_view nazwa);

// An index order prepared for one table structure: field positions resolved once.
class KluczPorzadku {
public:
    KluczPorzadku(const DefinicjaPorzadku& definicja, const dbf::Tabela& tabela);
    // The key text of a record (UTF-8).
    void tekst(const dbf::Rekord& rekord, std::string& out) const;
    // Its collation bytes (runtime::kluczSortowania of the text), text fields taken as stored.
    void kluczSortowania(const dbf::Rekord& rekord, std::string& out) const;
    // The key text that every record whose leading field equals the value begins with, or nothing
    // when the order does not begin with that field or the value is of another kind. dokladny tells
    // whether every key with that beginning belongs to such a record, so no record need be read.
    std::optional<std::string> prefiksDla(std::string_view pole, const runtime::Value& wartosc,
                                          bool& dokladny) const;
    const std::string& opis() const { return opis_; }
    bool zawieraPole(size_t pole) const;

private:
    struct Czesc {
        CzescKlucza::Rodzaj rodzaj;
        size_t pole;
        size_t pole2;
        int szerokosc;
        std::string nazwa;
        bool calkowite = false;  // Liczba of a whole-number field as wide as the part
    };
    // A part other than a stored text field, appended as text.
    void dopiszTekst(const Czesc& c, const dbf::Rekord& rekord, std::string& out) const;

    std::vector<Czesc> czesci_;
    std::string opis_;
};

}  // namespace trisko
