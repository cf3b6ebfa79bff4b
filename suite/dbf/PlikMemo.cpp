#include "suite/dbf/PlikMemo.h"

#include <cstring>
#include <vector>

#include "suite/runtime/Cp852.h"

namespace dbf {

using runtime::Blad;
using runtime::Status;
using runtime::Wynik;

namespace {

constexpr char Koniec = 0x1A;

// Lowest byte first, whatever the machine's own order: 258 becomes 02 01 00 00.
void zapiszU32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::vector<unsigned char> blokNaglowka(uint32_t wolny) {
    std::vector<unsigned char> b(PlikMemo::RozmiarBloku, 0);
    zapiszU32(b.data(), wolny);
    return b;
}

}  // namespace

Blad PlikMemo::uszkodzony(const std::string& co) const {
    return Blad{"Plik memo " + nazwa_ + " jest uszkodzony: " + co};
}

Wynik<std::unique_ptr<PlikMemo>> PlikMemo::otworz(std::unique_ptr<Plik> plik, std::string nazwa) {
    std::unique_ptr<PlikMemo> m(new PlikMemo(std::move(plik), std::move(nazwa)));
    // The pointer is read only to check the header; its value is not kept, since another process
    // may move it.
    auto wolny = m->czytajWolny();
    if (!wolny) return wolny.blad();
    return m;
}

Wynik<std::unique_ptr<PlikMemo>> PlikMemo::utworz(std::unique_ptr<Plik> plik, std::string nazwa) {
    std::unique_ptr<PlikMemo> m(new PlikMemo(std::move(plik), std::move(nazwa)));
    // Block 0 is the header itself, so the first text goes to block 1.
    auto b = blokNaglowka(1);
    if (auto s = m->plik_->zapisz(0, b.data(), b.size()); !s) return s.blad();
    return m;
}

Wynik<uint32_t> PlikMemo::czytajWolny() {
    unsigned char b[4];
    auto n = plik_->czytaj(0, b, sizeof b);
    if (!n) return n.blad();
    if (n.wartosc() < sizeof b) return uszkodzony("brak nagłówka");
    uint32_t wolny = b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t{b[3]} << 24);
    // Zero would send the next text over the header, and it is also the number that stands for the
    // empty text.
    if (wolny == 0) return uszkodzony("numer wolnego bloku jest zerem");
    return wolny;
}

Wynik<std::string> PlikMemo::czytaj(uint32_t blok) {
    if (blok == 0) return std::string();
    auto rozmiar = plik_->rozmiar();
    if (!rozmiar) return rozmiar.blad();
    // Widened before multiplying, as a block number times 512 can pass 32 bits.
    uint64_t pozycja = uint64_t{blok} * RozmiarBloku;
    if (pozycja >= rozmiar.wartosc()) return uszkodzony("blok " + std::to_string(blok) + " poza plikiem");
    // A text runs to its first end mark; one missing at the end of the file ends the text there.
    std::string cp852;
    char bufor[8 * RozmiarBloku];
    // Reads eight blocks at a time and goes on until an end mark or the end of the file, so the
    // length of a text need not be known beforehand.
    while (pozycja < rozmiar.wartosc()) {
        auto n = plik_->czytaj(pozycja, bufor, sizeof bufor);
        if (!n) return n.blad();
        if (n.wartosc() == 0) break;
        const char* koniec = static_cast<const char*>(std::memchr(bufor, Koniec, n.wartosc()));
        if (koniec) {
            cp852.append(bufor, static_cast<size_t>(koniec - bufor));
            break;
        }
        cp852.append(bufor, n.wartosc());
        pozycja += n.wartosc();
    }
    return runtime::zCp852(cp852);
}

Wynik<uint32_t> PlikMemo::zapisz(std::string_view utf8) {
    if (utf8.empty()) return uint32_t{0};
    auto cp852 = runtime::doCp852(utf8);
    if (!cp852) return cp852.blad();
    std::string& dane = cp852.wartosc();
    if (dane.find(Koniec) != std::string::npos)
        return Blad{"Tekst notatki zawiera znak końca tekstu (0x1A), którego plik memo nie przechowa"};
    auto wolny = czytajWolny();
    if (!wolny) return wolny.blad();
    uint32_t blok = wolny.wartosc();
    size_t bloki = (dane.size() + 2 + RozmiarBloku - 1) / RozmiarBloku;
    // The free block lies at the file's end (after a short last block of other writers, just past it);
    // one further on was never written, and a text there would leave a hole or wrap the block number.
    auto rozmiar = plik_->rozmiar();
    if (!rozmiar) return rozmiar.blad();
    if (blok > (rozmiar.wartosc() + RozmiarBloku - 1) / RozmiarBloku)
        return uszkodzony("numer wolnego bloku " + std::to_string(blok) + " wskazuje poza plik");
    if (uint64_t{blok} + bloki > UINT32_MAX) return uszkodzony("brak wolnych bloków dla tekstu");
    dane.append(2, Koniec);
    dane.resize(bloki * RozmiarBloku, '\0');
    // The text first, then the pointer past it: a crash between them leaves unused bytes, never a
    // pointer to blocks that were not written.
    if (auto s = plik_->zapisz(uint64_t{blok} * RozmiarBloku, dane.data(), dane.size()); !s) return s.blad();
    unsigned char p[4];
    zapiszU32(p, blok + static_cast<uint32_t>(bloki));
    if (auto s = plik_->zapisz(0, p, sizeof p); !s) return s.blad();
    return blok;
}

Status PlikMemo::wyczysc() {
    auto b = blokNaglowka(1);
    // The header is reset before the file is cut, so if the cut fails the pointer still says 1 and
    // the old texts are merely leftover bytes.
    if (auto s = plik_->zapisz(0, b.data(), b.size()); !s) return s;
    return plik_->obetnij(RozmiarBloku);
}

}  // namespace dbf
