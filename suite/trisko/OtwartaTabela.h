#pragma once
// A table file open in this process, shared by every work area on it: the DBF file, its index orders
// kept in memory, the reference counts of the record locks, and the check for changes made by other
// processes. Work areas reach the file only through this object, so one area's write is seen, correctly
// ordered, by every other area at once.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "suite/dbf/Rekord.h"
#include "suite/dbf/Tabela.h"
#include "suite/runtime/Blad.h"
#include "suite/trisko/Indeks.h"
#include "suite/trisko/Slownik.h"

namespace trisko {

class OtwartaTabela {
public:
    // Opens the data file; the orders come from the dictionary's definition (none without one).
    static runtime::Wynik<std::shared_ptr<OtwartaTabela>> otworz(const std::filesystem::path& plik,
                                                                const DefinicjaTabeli* definicja);
    ~OtwartaTabela();

    dbf::Tabela& tabela() { return *tabela_; }
    const std::filesystem::path& sciezka() const { return sciezka_; }
    bool tenSamPlik(dev_t urzadzenie, ino_t wezel) const { return urzadzenie == urzadzenie_ && wezel == wezel_; }
    const DefinicjaTabeli* definicja() const { return definicja_; }
    // Identity of the field layout for compiled expressions: equal layouts share it.
    const void* uklad() const { return uklad_; }

    // Orders 1..liczbaPorzadkow(); an unused order number has no key.
    int liczbaPorzadkow() const { return static_cast<int>(klucze_.size()); }
    bool maPorzadek(int n) const { return n >= 1 && n <= liczbaPorzadkow() && klucze_[n - 1].has_value(); }
    const KluczPorzadku& klucz(int n) const { return *klucze_[n - 1]; }
    // The order's index, built on first use from the records that are not deleted.
    Indeks& indeks(int n);
    // The collation bytes of a record's key in order n.
    void kluczSortowania(int n, const dbf::Rekord& rekord, std::string& out) const;

    // Bumped on every change made in this process and on every change of another process seen.
    uint64_t wersja() const { return wersja_; }
    // Bumped with the wersja() of every table of the process, and whenever table files are made,
    // replaced or forgotten: while it stands, no table of this process changed.
    static uint64_t zmianyTabel();
    static void oznaczZmianeTabel();
    // Reads the header again when another process changed the table, and rebuilds the indexes then.
    void odswiezJesliZmieniona();

    // Changes; each keeps every built index up to date. A value error is raised as BladWykonania.
    // Writes the record as given; przed is the record as the file held it before.
    // pole: the one field changed, when only one was (indexes whose key lacks it stay as they are).
    void zapisz(const dbf::Rekord& przed, const dbf::Rekord& po, std::optional<size_t> pole = std::nullopt);
    // doWypelnienia: a blank record whose fields come next; alone on the data, it reaches the file
    // with them, in one write, when it is written out as a deferred record.
    void dopisz(dbf::Rekord& rekord, bool doWypelnienia = false);
    // Whether a write of the field of that record moves it in a built index.
    bool zmieniaIndeksy(uint32_t numer, size_t pole) const;
    void usun(dbf::Rekord& rekord);
    void zap();

    // Single-user installation: a written record reaches the file when its lock is released, when an area
    // leaves it or closes on it, and before anything reads the file itself (index builds, imports, copies);
    // meanwhile every area reads it from here.
    bool czytajOdlozony(uint32_t numer, dbf::Rekord& rekord) const;
    void zapiszOdlozony(uint32_t numer);
    void zapiszOdlozone();

    // Record locks counted per process: the kernel lock goes only when no area holds the record.
    bool zablokuj(uint32_t numer);  // try once
    // Writes what waits of the record, then releases it (released also when the write fails).
    void odblokuj(uint32_t numer);

private:
    OtwartaTabela() = default;
    void przebudujIndeksy();
    // Appended records wait outside the built indexes until an index is next asked for: the fields
    // written one by one after an append then move no key around.
    void umiescDopisane();
    bool czekaNaIndeksy(uint32_t numer) const;
    void wIndeksach(const dbf::Rekord* przed, const dbf::Rekord* po, std::optional<size_t> pole = std::nullopt);
    [[noreturn]] void blad(const runtime::Blad& b) const;
    // A write of the file failed: the table is taken again as the file holds it, then b is raised.
    [[noreturn]] void bladZapisu(const runtime::Blad& b);
    void zwolnij(uint32_t numer);

    std::unique_ptr<dbf::Tabela> tabela_;
    std::filesystem::path sciezka_;
    dev_t urzadzenie_ = 0;
    ino_t wezel_ = 0;
    const DefinicjaTabeli* definicja_ = nullptr;
    const void* uklad_ = nullptr;
    std::vector<std::optional<KluczPorzadku>> klucze_;
    std::vector<std::optional<Indeks>> indeksy_;
    struct Blokada {
        int liczba = 0;
        bool wJadrze = false;  // a kernel lock: only a multi-user installation takes them
    };
    std::map<uint32_t, Blokada> blokady_;
    std::map<uint32_t, dbf::Rekord> odlozone_;
    std::vector<uint32_t> dopisane_;  // appended, not yet in the built indexes; ascending
    uint64_t wersja_ = 1;
};

}  // namespace trisko
