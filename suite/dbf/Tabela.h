#pragma once
// An open table: the data file (.dbf, dBase III+) and its memo file (.dbt). One object per table file
// and process, shared by every work area that opens the table; records travel in Rekord buffers.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "suite/dbf/BlokadaNaglowka.h"
#include "suite/dbf/Plik.h"
#include "suite/dbf/PlikMemo.h"
#include "suite/dbf/Pole.h"
#include "suite/runtime/Data.h"

namespace dbf {

class Rekord;

class Tabela {
public:
    static constexpr unsigned char JezykCp852 = 0x64;

    // A new table: the data file and, for a structure with memo fields, the memo file beside it
    // (extension ".dbt", or ".DBT" beside a ".DBF"). Existing files are never overwritten.
    static runtime::Wynik<std::unique_ptr<Tabela>> utworz(const std::filesystem::path& plikDbf,
                                                         std::vector<Pole> struktura);
    // Opens a table; its memo file is found beside it whatever the case of its name. A damaged file
    // is refused with a message that names it, and nothing is written to it. Files that may not be
    // written open for reading: the table reads as usual and refuses every change with a message.
    static runtime::Wynik<std::unique_ptr<Tabela>> otworz(const std::filesystem::path& plikDbf);
    // The same over given files (memory files in tests); memo is null for a table without memo fields.
    // nazwa names the table in messages.
    static runtime::Wynik<std::unique_ptr<Tabela>> utworz(std::unique_ptr<Plik> dbf, std::unique_ptr<Plik> memo,
                                                         std::vector<Pole> struktura, std::string nazwa);
    static runtime::Wynik<std::unique_ptr<Tabela>> otworz(std::unique_ptr<Plik> dbf, std::unique_ptr<Plik> memo,
                                                         std::string nazwa);

    ~Tabela();
    Tabela(const Tabela&) = delete;
    Tabela& operator=(const Tabela&) = delete;

    const std::string& nazwa() const { return nazwa_; }
    const std::vector<Pole>& pola() const { return pola_; }
    const Pole& pole(size_t indeks) const { return pola_[indeks]; }
    // Index of a field by name, without regard to case.
    std::optional<size_t> indeksPola(std::string_view nazwa) const;
    bool maMemo() const { return memo_ != nullptr; }
    bool tylkoDoOdczytu() const { return !tylkoDoOdczytu_.empty(); }

    uint32_t liczbaRekordow() const { return liczba_; }
    uint16_t dlugoscNaglowka() const { return dlugoscNaglowka_; }
    uint16_t dlugoscRekordu() const { return dlugoscRekordu_; }
    runtime::Data dataAktualizacji() const;
    // The descriptor of the data file, for the record locks of the lock region (ObszarBlokad);
    // -1 for files without one.
    int deskryptor() const { return dbf_->deskryptor(); }

    // Change detection between processes. The counter changes with every change of a record, an
    // append, a zap and a pack; licznikZmian() is its value as this object last wrote or read it.
    uint32_t licznikZmian() const { return licznik_; }
    // True when another process changed the table since this object last read the header: the
    // counter in the file differs, or a change of ours found it moved.
    runtime::Wynik<bool> zmienionaPrzezInnych();
    // Reads the record count and the counter again (after another process changed the table).
    runtime::Status odswiez();
    // With no other process on the file, a rewrite of a record leaves the header's change counter and
    // date for later: zapiszNaglowekZalegly writes them (the work-area layer does when it writes out the
    // records it holds), as does the next append and the end. dopisz always writes the count at once.
    void odroczNaglowek(bool odroczony) { odroczony_ = odroczony; }
    runtime::Status zapiszNaglowekZalegly();
    // Several processes: every header change then runs inside this section, reading the header afresh.
    void ustawBlokadeNaglowka(std::unique_ptr<BlokadaNaglowka> blokada) { blokada_ = std::move(blokada); }

    // With no other process on the file: records read one after another come from the file a block
    // at a time, kept up to date by this object's own writes. Off, every read goes to the file.
    void czytajBlokami(bool blokami) {
        blokami_ = blokami;
        blokIle_ = 0;
    }
    // Records are numbered from 1.
    runtime::Status czytaj(uint32_t numer, Rekord& rekord) const;
    // Writes the record back at its number, then the change counter.
    runtime::Status zapisz(const Rekord& rekord);
    // Appends the record (it gets the next number): the record first, then the header's count.
    runtime::Status dopisz(Rekord& rekord);
    // With no other process on the file (no header section set): the record gets the next number and
    // is counted and read here at once, but reaches the file with its first rewrite (zapisz), so that a
    // record filled in after its append is written once; any other change, a refresh, a sync,
    // zapiszZalegle or the end writes it as it stands. Until then the file is as it was before it.
    runtime::Status dopiszOdlozony(Rekord& rekord);
    // For a writer that keeps other writers out while it appends: deferred appends and their rewrites
    // wait in memory together and reach the file a block of records (then the count) at a time, when
    // the block is full or at any other step named above. Turned off, what waits is written.
    runtime::Status grupujDopisy(bool grupuj);
    bool grupujeDopisy() const { return grupuj_; }
    // Writes the deferred appends still waiting.
    runtime::Status zapiszZalegle() { return wypiszZaleglyDopis(); }
    // Records the data file holds and counts (appends still waiting not among them).
    uint32_t liczbaRekordowWPliku() const { return liczba_ - zalegle_; }
    // Many appends in one hold of the header section, for a writer that keeps other writers out while
    // it appends (a run over the register): the records go to the file a block at a time and the
    // header's count once, when the batch ends. Until then no other process counts them, and a batch
    // that does not end (an error, a crash) leaves the table as it was before it. Inside a batch the
    // table takes no other append, and its new records cannot be read or rewritten before the end.
    class PartiaDopisow {
    public:
        explicit PartiaDopisow(Tabela& tabela) : tabela_(tabela) {}
        ~PartiaDopisow();  // a batch not ended: its records stay uncounted
        PartiaDopisow(const PartiaDopisow&) = delete;
        PartiaDopisow& operator=(const PartiaDopisow&) = delete;
        runtime::Status rozpocznij();
        // The record gets the next number, as with Tabela::dopisz.
        runtime::Status dopisz(Rekord& rekord);
        // Writes what is left and then the count.
        runtime::Status zakoncz();

    private:
        runtime::Status wypisz();
        void porzuc();
        runtime::Blad przerwanaBlad() const;
        Tabela& tabela_;
        std::string bufor_;       // records not yet written
        uint32_t pierwszy_ = 0;   // number of the first of them
        uint32_t ostatni_ = 0;    // number of the last record appended
        bool trwa_ = false;
        bool przerwana_ = false;  // a write failed: nothing more is taken
    };
    // Marks the record deleted or recalls it, in the buffer and in the file.
    runtime::Status usun(Rekord& rekord);
    runtime::Status przywroc(Rekord& rekord);
    // Removes every record (and every memo text). Zap and pack need the table to themselves: no
    // other process may have it open.
    runtime::Status zap();
    // Removes the records marked deleted, in place.
    runtime::Status pack();

    runtime::Wynik<std::string> czytajMemo(uint32_t blok) const;
    // Writes a memo text (block, then the next-free pointer); the record takes the block number.
    runtime::Wynik<uint32_t> zapiszMemo(std::string_view utf8);
    runtime::Status synchronizuj();

    // A record of this table with every field empty: C blanks, N 0, D empty, L .F., M empty.
    const std::string& pustyRekord() const { return pustyRekord_; }
    uint64_t pozycjaRekordu(uint32_t numer) const {
        return dlugoscNaglowka_ + uint64_t{numer - 1} * dlugoscRekordu_;
    }
    Plik& plikDanych() const { return *dbf_; }

private:
    Tabela(std::unique_ptr<Plik> dbf, std::unique_ptr<PlikMemo> memo, std::string nazwa, std::vector<Pole> pola,
           std::array<unsigned char, 32> naglowek);
    // sciezka: where to look for the memo file when none is given.
    static runtime::Wynik<std::unique_ptr<Tabela>> wczytaj(std::unique_ptr<Plik> dbf, std::unique_ptr<Plik> memo,
                                                          std::string nazwa, const std::filesystem::path* sciezka);
    runtime::Blad blad(const std::string& co) const;
    // Refuses a change of a table opened for reading only.
    runtime::Status doZapisu() const;
    runtime::Status sprawdzNumer(const Rekord& rekord) const;
    runtime::Status oznacz(Rekord& rekord, char znak);
    // Reads the first bytes of the header again and checks the count against the file's size.
    runtime::Status czytajNaglowek();
    // Inside the header section when one is set: refresh, then zmiana() and write.
    template <class F>
    runtime::Status wSekcji(F&& zmiana);
    // Counter + 1 and today's date; writes them, and with zLiczba the record count too.
    runtime::Status zapiszNaglowek(bool zLiczba);
    void ustawLiczbe(uint32_t liczba);
    // Writes the appends dopiszOdlozony left waiting: the records, then the count.
    runtime::Status wypiszZaleglyDopis();
    bool zalegly(uint32_t numer) const { return numer > liczba_ - zalegle_ && numer <= liczba_; }
    size_t miejsceZaleglego(uint32_t numer) const {
        return size_t{numer - (liczba_ - zalegle_) - 1} * dlugoscRekordu_;
    }

    std::unique_ptr<Plik> dbf_;
    std::unique_ptr<PlikMemo> memo_;
    std::string nazwa_;
    std::vector<Pole> pola_;
    // Field names upper case, packed into 16 bytes, in an open-addressing table of field numbers + 1.
    struct NazwaPola {
        uint64_t a = 0, b = 0;
        bool operator==(const NazwaPola&) const = default;
    };
    static std::optional<NazwaPola> spakuj(std::string_view nazwa);
    static size_t rozrzut(const NazwaPola& n);
    std::vector<std::pair<NazwaPola, uint32_t>> nazwyPol_;
    std::string pustyRekord_;
    std::array<unsigned char, 32> naglowek_;
    uint32_t liczba_ = 0;
    uint16_t dlugoscNaglowka_ = 0;
    uint16_t dlugoscRekordu_ = 0;
    uint32_t licznik_ = 0;
    runtime::Data dzienDaty_;        // the day whose header bytes are bajtyDaty_
    unsigned char bajtyDaty_[3] = {};
    bool obcaZmiana_ = false;
    bool odroczony_ = false;
    bool zalegly_ = false;
    bool wPartii_ = false;  // a PartiaDopisow holds the header section
    uint32_t zalegle_ = 0;  // the last records counted here, not yet in the file
    bool blokami_ = false;
    // Records blokOd_.. of the file as last read (and written since), for reads one after another.
    mutable std::string blok_;
    mutable uint32_t blokOd_ = 0;
    mutable uint32_t blokIle_ = 0;
    mutable uint32_t ostatniCzytany_ = 0;
    bool wBloku(uint32_t numer) const { return numer >= blokOd_ && numer - blokOd_ < blokIle_; }
    char* wBlokuDane(uint32_t numer) const { return blok_.data() + size_t{numer - blokOd_} * dlugoscRekordu_; }
    bool grupuj_ = false;
    std::string daneZaleglych_;
    std::unique_ptr<BlokadaNaglowka> blokada_;
    std::string tylkoDoOdczytu_;  // the file that may not be written; empty when both may
};

}  // namespace dbf
