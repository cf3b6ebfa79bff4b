/*
 * Keeps the entries in sorted blocks, so a lookup bisects first the blocks, by their last entry,
 * and then one block. That rests on no block being empty: a removal that empties a block drops it,
 * and a split leaves entries in both halves. Every change takes a new number from one counter
 * common to all indexes. Bulk builds order small records over a single key buffer and create the
 * separate key strings at the end.
 */
#include "suite/trisko/Indeks.h"

#include <algorithm>
#include <cstring>

namespace trisko {

namespace {
// An insert that brings a block to this size splits it, so between calls a block holds at most 511
// entries.
constexpr size_t kBlok = 512;
}

uint64_t Indeks::nowaWersja() {
    static uint64_t ostatnia = 0;
    // The first value given is 1, so a remembered version of 0 matches no index.
    return ++ostatnia;
}

bool Indeks::mniejszy(const Wpis& a, std::string_view klucz, uint32_t rekord) {
    // Bytes compare as unsigned here, so 0x80 and above sort after ASCII, in agreement with
    // Budowa::mniejszy.
    int c = std::string_view(a.klucz).compare(klucz);
    return c < 0 || (c == 0 && a.rekord < rekord);
}

void Indeks::wyczysc() {
    bloki_.clear();
    rozmiar_ = 0;
    wersja_ = nowaWersja();
}

void Indeks::Budowa::rezerwuj(size_t wpisy, size_t bajty) {
    wpisy_.reserve(wpisy);
    klucze_.reserve(bajty);
}

void Indeks::Budowa::dodaj(std::string_view klucz, uint32_t rekord) {
    unsigned char b[8] = {};
    std::memcpy(b, klucz.data(), std::min<size_t>(8, klucz.size()));
    uint64_t poczatek = 0;
    // The first byte ends up the most significant, so comparing numbers compares bytes in order:
    // "AB" gives 0x4142000000000000.
    for (unsigned char c : b) poczatek = poczatek << 8 | c;
    // The offset is the buffer's length before the key is added, so this must precede the append.
    wpisy_.push_back({poczatek, static_cast<uint32_t>(klucze_.size()), static_cast<uint32_t>(klucz.size()), rekord});
    klucze_.append(klucz);
}

bool Indeks::Budowa::mniejszy(const Wpis& a, const Wpis& b) const {
    // Beginnings that differ decide as the whole keys would: a shorter key is padded with zeros, which
    // sort before any byte that follows a longer one's equal beginning.
    if (a.poczatek != b.poczatek) return a.poczatek < b.poczatek;
    // Equal beginnings do not mean equal keys: "AB" and "AB" with a zero byte after it share one,
    // and so do long keys with the same first 8 bytes.
    int c = std::string_view(klucze_.data() + a.od, a.dlugosc).compare(std::string_view(klucze_.data() + b.od, b.dlugosc));
    return c < 0 || (c == 0 && a.rekord < b.rekord);
}

void Indeks::zbuduj(std::vector<std::pair<std::string, uint32_t>> wpisy) {
    Budowa b;
    for (const auto& [klucz, rekord] : wpisy) b.dodaj(klucz, rekord);
    zbuduj(std::move(b));
}

void Indeks::zbuduj(Budowa budowa) {
    auto& wpisy = budowa.wpisy_;
    auto mniej = [&](const Budowa::Wpis& a, const Budowa::Wpis& b) { return budowa.mniejszy(a, b); };
    // Tables are mostly appended in a few ascending runs (one per kind of record, say): a few runs are
    // merged, anything else is sorted.
    constexpr size_t kNajwiecejSerii = 16;
    // Start of each ascending run: keys 1 3 5 2 4 give {0, 3}. The scan gives up at the 17th run.
    std::vector<size_t> serie{0};
    for (size_t i = 1; i < wpisy.size() && serie.size() <= kNajwiecejSerii; ++i)
        if (mniej(wpisy[i], wpisy[i - 1])) serie.push_back(i);
    if (serie.size() > kNajwiecejSerii) {
        std::sort(wpisy.begin(), wpisy.end(), mniej);
    } else {
        for (size_t k = 1; k < serie.size(); ++k) {
            // Everything before serie[k] is already one sorted run; run k ends where the next one
            // starts, or at the end of the entries.
            auto koniec = k + 1 < serie.size() ? wpisy.begin() + static_cast<ptrdiff_t>(serie[k + 1]) : wpisy.end();
            std::inplace_merge(wpisy.begin(), wpisy.begin() + static_cast<ptrdiff_t>(serie[k]), koniec, mniej);
        }
    }
    bloki_.clear();
    rozmiar_ = wpisy.size();
    wersja_ = nowaWersja();
    // Blocks start half full with room for 512, so early inserts neither split nor reallocate
    // them: 600 entries give blocks of 256, 256 and 88.
    for (size_t i = 0; i < wpisy.size(); i += kBlok / 2) {
        auto& b = bloki_.emplace_back();
        size_t n = std::min(kBlok / 2, wpisy.size() - i);
        b.reserve(kBlok);
        for (size_t j = 0; j < n; ++j) {
            const Budowa::Wpis& w = wpisy[i + j];
            b.push_back({std::string(budowa.klucze_, w.od, w.dlugosc), w.rekord});
        }
    }
}

Indeks::Pozycja Indeks::dolnaGranica(std::string_view klucz, uint32_t rekord) const {
    // The first block whose last entry is not before the sought one.
    auto b = std::partition_point(bloki_.begin(), bloki_.end(),
                                  [&](const std::vector<Wpis>& blok) { return mniejszy(blok.back(), klucz, rekord); });
    if (b == bloki_.end()) return koniec();
    // The last entry of this block is not before the sought one, so the search stops inside the
    // block and the position names a real entry.
    auto it = std::partition_point(b->begin(), b->end(), [&](const Wpis& w) { return mniejszy(w, klucz, rekord); });
    return {static_cast<size_t>(b - bloki_.begin()), static_cast<size_t>(it - b->begin())};
}

void Indeks::podziel(size_t blok) {
    auto& b = bloki_[blok];
    std::vector<Wpis> druga(std::make_move_iterator(b.begin() + b.size() / 2), std::make_move_iterator(b.end()));
    b.resize(b.size() / 2);
    druga.reserve(kBlok);
    // The insert may move the blocks in memory, so the reference b must not be used after it.
    bloki_.insert(bloki_.begin() + blok + 1, std::move(druga));
}

void Indeks::wstaw(std::string klucz, uint32_t rekord) {
    wersja_ = nowaWersja();
    ++rozmiar_;
    if (bloki_.empty()) {
        bloki_.emplace_back().reserve(kBlok);
        bloki_[0].push_back({std::move(klucz), rekord});
        return;
    }
    // The search reads the key, so it has to come before the key is moved into the entry.
    Pozycja p = dolnaGranica(klucz, rekord);
    // Greater than every entry: it goes at the end of the last block, since koniec() names no
    // block to insert into.
    if (naKoncu(p)) p = {bloki_.size() - 1, bloki_.back().size()};
    auto& b = bloki_[p.blok];
    b.insert(b.begin() + p.i, Wpis{std::move(klucz), rekord});
    if (b.size() >= kBlok) podziel(p.blok);
}

bool Indeks::usun(std::string_view klucz, uint32_t rekord) {
    Pozycja p = znajdz(klucz, rekord);
    if (naKoncu(p)) return false;
    // Changed only when an entry really goes; a failed removal leaves positions valid.
    wersja_ = nowaWersja();
    --rozmiar_;
    auto& b = bloki_[p.blok];
    b.erase(b.begin() + p.i);
    // dolnaGranica calls back() on the blocks, which an empty one would break.
    if (b.empty()) bloki_.erase(bloki_.begin() + p.blok);
    return true;
}

Indeks::Pozycja Indeks::znajdz(std::string_view klucz, uint32_t rekord) const {
    Pozycja p = dolnaGranica(klucz, rekord);
    if (naKoncu(p)) return p;
    const Wpis& w = bloki_[p.blok][p.i];
    // The lower bound may be a later entry, so both parts are compared.
    return (w.rekord == rekord && w.klucz == klucz) ? p : koniec();
}

Indeks::Pozycja Indeks::nastepna(Pozycja p) const {
    if (naKoncu(p)) return p;
    // After the last block this equals koniec().
    if (++p.i >= bloki_[p.blok].size()) return {p.blok + 1, 0};
    return p;
}

Indeks::Pozycja Indeks::poprzednia(Pozycja p) const {
    // From koniec() the step back leads to the last entry, which lets ostatniZPrefiksem use a
    // bound past the end.
    if (p.blok >= bloki_.size()) return ostatnia();
    if (p.i > 0) return {p.blok, p.i - 1};
    if (p.blok == 0) return koniec();
    return {p.blok - 1, bloki_[p.blok - 1].size() - 1};
}

Indeks::Pozycja Indeks::ostatnia() const {
    if (bloki_.empty()) return koniec();
    return {bloki_.size() - 1, bloki_.back().size() - 1};
}

Indeks::Pozycja Indeks::pierwszyZPrefiksem(std::string_view prefiks) const {
    // Record 0 sorts before every other record with the same key, so no match is passed over.
    Pozycja p = dolnaGranica(prefiks, 0);
    if (naKoncu(p) || !std::string_view(klucz(p)).starts_with(prefiks)) return koniec();
    return p;
}

Indeks::Pozycja Indeks::ostatniZPrefiksem(std::string_view prefiks) const {
    // The entry before the first key that no longer begins with the prefix.
    std::string za(prefiks);
    Pozycja p;
    // Smallest string greater than every string with this prefix: increment the last byte below 0xFF.
    while (!za.empty() && static_cast<unsigned char>(za.back()) == 0xFF) za.pop_back();
    // An empty prefix, or one of 0xFF bytes alone, has no upper bound.
    if (za.empty()) {
        p = ostatnia();
    } else {
        // "AB" becomes "AC"; "A" followed by 0xFF was cut to "A" and becomes "B".
        za.back() = static_cast<char>(static_cast<unsigned char>(za.back()) + 1);
        p = poprzednia(dolnaGranica(za, 0));
    }
    // With no match, the entry before the bound is one that sorts before the prefix.
    if (naKoncu(p) || !std::string_view(klucz(p)).starts_with(prefiks)) return koniec();
    return p;
}

size_t Indeks::numer(Pozycja p) const {
    // 0 stands for no entry, and wgNumeru turns it back into koniec().
    if (naKoncu(p)) return 0;
    size_t n = 0;
    for (size_t b = 0; b < p.blok; ++b) n += bloki_[b].size();
    return n + p.i + 1;
}

Indeks::Pozycja Indeks::wgNumeru(size_t numer) const {
    if (numer == 0) return koniec();
    --numer;
    for (size_t b = 0; b < bloki_.size(); ++b) {
        if (numer < bloki_[b].size()) return {b, numer};
        // With blocks of 256 and 88, ordinal 300 becomes 299, then 43 in the second block.
        numer -= bloki_[b].size();
    }
    return koniec();
}

}  // namespace trisko
