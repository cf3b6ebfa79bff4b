/*
 * Hands out records from a block buffer and refills it with one positioned read when the next
 * number lies outside it. Records the file does not hold yet come singly through the table.
 */
#include "suite/dbf/CzytnikSekwencyjny.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace dbf {

namespace {
constexpr size_t RozmiarBufora = 1 << 16;
}

CzytnikSekwencyjny::CzytnikSekwencyjny(const Tabela& tabela, uint32_t odNumeru)
    : tabela_(tabela), nastepny_(std::max<uint32_t>(odNumeru, 1)) {
    // Whole records only, at least one: 100-byte records give 655, or 65500 bytes.
    bufor_.resize(std::max<size_t>(RozmiarBufora / tabela.dlugoscRekordu(), 1) * tabela.dlugoscRekordu());
}

runtime::Wynik<bool> CzytnikSekwencyjny::czytaj(Rekord& rekord) {
    if (&rekord.tabela() != &tabela_) throw std::logic_error("CzytnikSekwencyjny: rekord innej tabeli");
    if (nastepny_ > tabela_.liczbaRekordow()) return false;
    // An append not yet in the file is read from the table.
    if (nastepny_ > tabela_.liczbaRekordowWPliku()) {
        if (auto s = tabela_.czytaj(nastepny_, rekord); !s) return s.blad();
        ++nastepny_;
        return true;
    }
    const size_t dlugosc = tabela_.dlugoscRekordu();
    // An empty window (0, 0) fails this test too, so the first call reads.
    if (nastepny_ < pierwszyWBuforze_ || nastepny_ >= pierwszyWBuforze_ + wBuforze_) {
        // The last block is cut to what remains: from record 656 of 1000, 345 records.
        uint32_t ile = static_cast<uint32_t>(
            std::min<uint64_t>(bufor_.size() / dlugosc, uint64_t{tabela_.liczbaRekordowWPliku()} - nastepny_ + 1));
        auto n = tabela_.plikDanych().czytaj(tabela_.pozycjaRekordu(nastepny_), bufor_.data(), ile * dlugosc);
        if (!n) return n.blad();
        if (n.wartosc() < ile * dlugosc)
            return runtime::Blad{"Plik " + tabela_.nazwa() + " jest uszkodzony: rekord nr " +
                                 std::to_string(nastepny_ + n.wartosc() / dlugosc) + " jest niepełny"};
        // Set only after a full read, so a call after an error reads the same block again.
        pierwszyWBuforze_ = nastepny_;
        wBuforze_ = ile;
    }
    std::memcpy(rekord.dane_.data(), bufor_.data() + (nastepny_ - pierwszyWBuforze_) * dlugosc, dlugosc);
    rekord.numer_ = nastepny_++;
    return true;
}

}  // namespace dbf
