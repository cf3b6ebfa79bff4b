#pragma once
// An index order kept in memory: entries (key, record number) sorted by key bytes, equal keys in record
// order. Stored in blocks so that an insert or removal in a table of 100 000 records stays cheap.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trisko {

class Indeks {
public:
    struct Pozycja {
        size_t blok = 0;
        size_t i = 0;
        bool operator==(const Pozycja&) const = default;
    };

    // Entries gathered for a bulk build, in any order: the keys laid end to end, each entry with the
    // beginning of its key as a number, so most comparisons of the sort read no key.
    class Budowa {
    public:
        void rezerwuj(size_t wpisy, size_t bajty);
        void dodaj(std::string_view klucz, uint32_t rekord);

    private:
        friend class Indeks;
        struct Wpis {
            uint64_t poczatek;  // the first 8 bytes, big-endian, padded with zeros
            uint32_t od;
            uint32_t dlugosc;
            uint32_t rekord;
        };
        bool mniejszy(const Wpis& a, const Wpis& b) const;
        std::string klucze_;
        std::vector<Wpis> wpisy_;
    };

    void wyczysc();
    // Bulk build: entries in any order.
    void zbuduj(std::vector<std::pair<std::string, uint32_t>> wpisy);
    void zbuduj(Budowa budowa);
    void wstaw(std::string klucz, uint32_t rekord);
    bool usun(std::string_view klucz, uint32_t rekord);

    size_t rozmiar() const { return rozmiar_; }
    bool pusty() const { return rozmiar_ == 0; }
    // A new value on every change, never shared with another index object (an index rebuilt in place
    // gets a value its predecessor never had): a position taken before is stale after it.
    uint64_t wersja() const { return wersja_; }

    Pozycja poczatek() const { return {0, 0}; }
    Pozycja koniec() const { return {bloki_.size(), 0}; }
    bool naKoncu(Pozycja p) const { return p.blok >= bloki_.size(); }
    Pozycja nastepna(Pozycja p) const;
    Pozycja poprzednia(Pozycja p) const;  // from poczatek(): koniec()
    Pozycja ostatnia() const;             // koniec() when empty
    uint32_t rekord(Pozycja p) const { return bloki_[p.blok][p.i].rekord; }
    const std::string& klucz(Pozycja p) const { return bloki_[p.blok][p.i].klucz; }

    // The entry of this key and record, or koniec().
    Pozycja znajdz(std::string_view klucz, uint32_t rekord) const;
    // First / last entry whose key begins with the prefix, or koniec().
    Pozycja pierwszyZPrefiksem(std::string_view prefiks) const;
    Pozycja ostatniZPrefiksem(std::string_view prefiks) const;
    // First entry not before (klucz, rekord).
    Pozycja dolnaGranica(std::string_view klucz, uint32_t rekord) const;

    // 1-based ordinal of a position, and the position of an ordinal.
    size_t numer(Pozycja p) const;
    Pozycja wgNumeru(size_t numer) const;

private:
    struct Wpis {
        std::string klucz;
        uint32_t rekord;
    };
    static bool mniejszy(const Wpis& a, std::string_view klucz, uint32_t rekord);
    static uint64_t nowaWersja();
    void podziel(size_t blok);

    std::vector<std::vector<Wpis>> bloki_;
    size_t rozmiar_ = 0;
    uint64_t wersja_ = nowaWersja();
};

}  // namespace trisko
