#pragma once
// Trisko's table functions as the module calls them: opening and closing tables by name or path,
// record locks, deletion, rewriting the records of a key, and the queries Xql.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "suite/runtime/Blad.h"
#include "suite/runtime/Value.h"

namespace trisko {

class OtwartaTabela;

// A table name of the current accounting year ("SRODKI", "Srodki"), a work table's name, or a directory
// path followed by a name. Opens the table in a new work area even when it is open elsewhere, selects
// that area and returns its number; the order is 1 unless another is given. A table that cannot be
// opened raises runtime::BladWykonania.
int OtworzZbior(const std::filesystem::path& nazwa, std::optional<int> porzadek = std::nullopt);
// Closes the current area's table; the flag has no effect. An area already closed is left alone.
void ZamknijZbior(std::optional<bool> flaga = std::nullopt);

// The data file of a table: a directory and a name, found whatever the case of the file's name.
// Two spellings of one table are an error naming both; a missing table is an empty path.
runtime::Wynik<std::filesystem::path> ZnajdzTabele(const std::filesystem::path& katalog, std::string_view nazwa);
// Where a table name alone lives: the current year's directory, or this process's own directory for a
// work table.
const std::filesystem::path& KatalogTabeli(std::string_view nazwa);
// This process's own directory, when the host names none, is made in the system's temporary directory
// under this prefix, the process's id and a "-" (mode 0700, its work tables 0600).
inline constexpr const char* PrzedrostekKataloguRoboczego = "srodki-trwale-";
// The system's temporary directory ($TMPDIR), /tmp when it names none that exists.
std::filesystem::path KatalogTymczasowy();
// Whether each table of the current year opens as every reader opens it: its data file and, for a
// structure with memo fields, its memo file. An operation on the year's tables asks before it reads or
// writes anything; the error names the first file missing or unreadable.
runtime::Status SprawdzTabele(std::initializer_list<std::string_view> tabele = {"SRODKI", "DOKUMENT", "AMORTYZ"});
// Forgets where tables were found; every function that creates, copies, moves or deletes a table file
// calls it.
void ZapomnijPolozenia();
// The years od to doRoku that have a directory of their number in the data root, in order; the
// root is read again whenever it changes.
std::vector<int> LataDanych(int od, int doRoku);

// A work table (TABELA, HISTORST) of one user, a view: an empty copy made under a fresh name in the
// process's own directory, open it by nazwa(). Its files go when the object goes; the areas on it are
// the owner's to close first. A copy that cannot be made raises BladWykonania.
class WlasnaTabelaRobocza {
public:
    explicit WlasnaTabelaRobocza(std::string_view tabelaRobocza);
    ~WlasnaTabelaRobocza();
    WlasnaTabelaRobocza(const WlasnaTabelaRobocza&) = delete;
    WlasnaTabelaRobocza& operator=(const WlasnaTabelaRobocza&) = delete;

    const std::string& nazwa() const { return nazwa_; }
    const std::filesystem::path& plik() const { return plik_; }

private:
    std::string nazwa_;
    std::filesystem::path plik_;
};

// For a run that keeps the other writers of a table out (the module's section): alone on the data,
// the records it appends to the table (RecAppend, its fields, RecUnlock) wait in memory and reach the
// file a block at a time, each block's records before their count; zakoncz writes the rest, as does
// anything that reads the file itself. In the multi-user mode every append reaches the file at once.
class GrupaDopisow {
public:
    explicit GrupaDopisow(std::string_view tabela);
    ~GrupaDopisow();  // writes what waits; a failure is left to the next write of the table
    GrupaDopisow(const GrupaDopisow&) = delete;
    GrupaDopisow& operator=(const GrupaDopisow&) = delete;
    // Writes what waits; a failure raises BladWykonania.
    void zakoncz();

private:
    std::weak_ptr<OtwartaTabela> tabela_;  // a table closed meanwhile wrote what waited
};

bool RecLock();        // the current record, try once; true at once when this area holds it
void ForceRecLock();   // returns once it holds the lock
void RecAppend();      // blank record appended, current and locked
void RecUnlock();      // the current area's locks only
void UsunRekord();     // deletes the current record

// Rewrites the given fields in every record of the current year's table that carries the key in that
// order; the caller's area and record stay as they were.
void Podmien(std::string_view tabela, int porzadek, const std::pair<std::string, runtime::Value>& klucz,
             const std::vector<std::pair<std::string, runtime::Value>>& pola);

// A field of the record CzytajRekordy gives, by name: one of the fields it was asked for.
using PoleOdczytu = std::function<runtime::Value(std::string_view pole)>;
// Every record of a table's data file that is not deleted, in record order, as this process's areas
// see it, and with no area opened: each field asked is decoded only when the callback asks for it. For
// a pass over a whole table; alone on the data, the file is read a block at a time. A table that cannot
// be opened or read, or a field it lacks, raises BladWykonania.
void CzytajRekordy(const std::filesystem::path& plikDbf, const std::vector<std::string_view>& pola,
                   const std::function<void(const PoleOdczytu&)>& naRekordzie);

// "FROM <table> WHERE ROK={1} AND <field>={2}": the table of that year's directory, records whose field
// equals the value (texts without trailing blanks). True when one matches: the query's area is then
// current, on the first match. False when none does or a past year or its table is missing: nothing
// stays open. The current accounting year's table must be there: its absence raises BladWykonania.
bool Xql(std::string_view zapytanie, int rok, const runtime::Value& wartosc);
// The first call gives the first match, each further call the next; false after the last.
bool XqlNext();
// Ends the query and selects the area that was current before Xql.
void XqlClose();

}  // namespace trisko
