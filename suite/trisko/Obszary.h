#pragma once
// Work areas: numbered areas, one of them current, each with its table, record pointer, index order,
// filter and its own record locks. Every field read or write, move, seek and lock acts on the current
// area. Past the last record lies the empty phantom record: its fields read empty or 0.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "suite/runtime/Value.h"

namespace dbf {
class Tabela;
}

namespace trisko {

class OtwartaTabela;

// Opens the table file in a new area (even when it is open in another), makes it current and returns
// its number; order 1 is active unless another is given. A file that cannot be opened raises
// BladWykonania.
int OtworzPlikWObszarze(const std::filesystem::path& plikDbf, std::optional<int> porzadek = std::nullopt);
// Closes the current area's table; an area without a table is left as it is.
void ZamknijObszar();
// Closes every area (for tests and the period operations).
void ZamknijWszystkieObszary();

void Select(int obszar);
int Select();
bool Used();  // the current area has a table
std::string Alias();  // the table's name

int RecNo();
int LastRec();  // every record of the file, deleted ones included
bool Eof();
bool Bof();
bool Found();
bool Deleted();

runtime::Value FieldGet(std::string_view nazwa);
// Writes into the current record; the file and every index see it at once. Refused values
// (too long, outside code page 852, a number too wide) raise BladWykonania with the reason.
void FieldPut(std::string_view nazwa, const runtime::Value& wartosc);
int FieldPos(std::string_view nazwa);  // 1-based, 0 when the table has no such field
int FCount();
std::string FieldName(int pozycja);

void dbGoTop();
void dbGoBottom();
void dbGoto(int rekord);
void dbSkip(int ile = 1);

void OrdSetFocus(int porzadek);
int IndexOrd();
int OrdCount();
// Seeks the first (or, with ostatni, the last) record whose key in the current order begins with the
// given key; never soft: not found leaves the area on the phantom record with Found() false.
bool dbSeek(const runtime::Value& klucz, bool miekko = false, bool ostatni = false);
runtime::Value OrdKeyVal();  // key text of the current record in the current order
int OrdKeyNo();              // position of the current record in the current order, 0 at the end
std::string OrdKey(int porzadek = 0);  // the order's key as text

// The filter, given as expression text; kept readable for printouts. A malformed text is reported
// through BladKrytyczny and leaves the previous filter in force (returns false).
bool dbSetFilter(std::string_view wyrazenie);
void dbClearFilter();
std::string dbFilter();

// The first record from the top that meets the condition; Found() tells.
bool dbLocate(const std::function<bool()>& warunek);
// Runs the callback on each visible record in the current order.
void dbEval(const std::function<void()>& blok);

// Blank record appended at the end, current; the caller locks it (RecAppend does).
void dbAppend();
void dbDelete();
void dbZap();
// Appends every record of another table, field by field by name (memo fields too); its deleted
// records are left out.
void DbImport(const std::filesystem::path& plikDbf);

// Record locks of the current area.
bool ObszarRecLock();  // try once
void ObszarForceRecLock();
void ObszarRecUnlock();  // every lock of the current area
bool ObszarTrzyma(int rekord);
// Called while ForceRecLock waits: the GUI repaints without taking input.
void UstawOczekiwanieNaBlokade(std::function<void()> oczekiwanie);

// For the layer itself and the tests.
dbf::Tabela& TabelaObszaru();
std::shared_ptr<OtwartaTabela> OtwartaTabelaObszaru();

// The place of the current area: its record and its end, beginning and found flags. Giving it back
// after a walk (a browse's paint, a printout) leaves the area as a seek or a skip had left it.
struct PolozenieObszaru {
    int rekord = 0;
    bool eof = true;
    bool bof = true;
    bool found = false;
    bool doGory = false;
};
PolozenieObszaru ZapamietajPolozenie();
void PrzywrocPolozenie(const PolozenieObszaru& polozenie);

// Saves the current area and restores it on leaving.
class ZachowajObszar {
public:
    ZachowajObszar() : obszar_(Select()) {}
    ~ZachowajObszar() { Select(obszar_); }
    ZachowajObszar(const ZachowajObszar&) = delete;
    ZachowajObszar& operator=(const ZachowajObszar&) = delete;

private:
    int obszar_;
};

}  // namespace trisko
