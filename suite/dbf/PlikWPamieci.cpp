/*
 * Keeps a file's bytes in a shared string and counts the changes made to it, so that a planned
 * failure can strike at a given one. Writes and truncations pass through zmianaDozwolona, which
 * does the counting; reads are neither counted nor refused.
 */
#include "suite/dbf/PlikWPamieci.h"

#include <algorithm>
#include <cstring>

namespace dbf {

using runtime::Blad;
using runtime::Status;
using runtime::Wynik;

PlikWPamieci::PlikWPamieci(std::shared_ptr<std::string> dane, std::string nazwa)
    : dane_(std::move(dane)), nazwa_(std::move(nazwa)) {}

void PlikWPamieci::awariaPrzyZmianie(int n, size_t zapisaneBajty) {
    // After 3 changes, n = 1 sets 4: the next change raises zmiany_ to 4, and 4 < 4 refuses it.
    awariaPrzy_ = zmiany_ + n;
    zapisaneBajty_ = zapisaneBajty;
}

bool PlikWPamieci::zmianaDozwolona() {
    ++zmiany_;
    return awariaPrzy_ == 0 || zmiany_ < awariaPrzy_;
}

Blad PlikWPamieci::awaria() const { return Blad{"Błąd zapisu pliku " + nazwa_ + ": awaria"}; }

Wynik<size_t> PlikWPamieci::czytaj(uint64_t pozycja, void* bufor, size_t ile) {
    if (pozycja >= dane_->size()) return size_t{0};
    size_t n = std::min<uint64_t>(ile, dane_->size() - pozycja);
    std::memcpy(bufor, dane_->data() + pozycja, n);
    return n;
}

Status PlikWPamieci::zapisz(uint64_t pozycja, const void* dane, size_t ile) {
    bool dozwolona = zmianaDozwolona();
    // The failing write itself goes on, to leave its first bytes behind; later ones change
    // nothing.
    if (!dozwolona && zmiany_ != awariaPrzy_) return awaria();
    size_t n = dozwolona ? ile : std::min(ile, zapisaneBajty_);
    if (n > 0) {
        // A write past the end fills the gap with zero bytes.
        if (dane_->size() < pozycja + n) dane_->resize(pozycja + n, '\0');
        std::memcpy(dane_->data() + pozycja, dane, n);
    }
    if (!dozwolona) return awaria();
    return runtime::Sukces();
}

Wynik<uint64_t> PlikWPamieci::rozmiar() { return static_cast<uint64_t>(dane_->size()); }

Status PlikWPamieci::obetnij(uint64_t rozmiar) {
    if (!zmianaDozwolona()) return awaria();
    dane_->resize(rozmiar, '\0');
    return runtime::Sukces();
}

Status PlikWPamieci::synchronizuj() {
    // Not counted as a change, but refused once the failure has struck.
    if (awariaPrzy_ != 0 && zmiany_ >= awariaPrzy_) return awaria();
    return runtime::Sukces();
}

}  // namespace dbf
