#include "suite/runtime/Kolacja.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "suite/runtime/Cp852.h"
#include "suite/runtime/Tekst.h"

namespace runtime {

namespace {

// Each character is written as a prefix-free code whose bytes order like its weight, so memcmp of two keys
// orders the texts character by character and a text's beginning gives its key's beginning:
//   control characters U+0000..U+001F:  0x00, code point        (below the blank)
//   every character of code page 852:   one byte 0x01..0xFE     (the order below)
//   any other character:                0xFF, three bytes of its code point
constexpr uint8_t kPrefiksSterujacych = 0x00;
constexpr uint8_t kPrefiksInnych = 0xFF;
constexpr char32_t kZakres = 0x2600;  // every character of code page 852 lies below

// Letters in alphabetical order: the Polish alphabet, each capital before its small letter, and the other
// letters of code page 852 after the Polish ones of the same base letter.
constexpr std::string_view kAlfabet =
    "AaĄąÁáÂâÄäĂăBbCcĆćÇçČčDdĎďĐđEeĘęÉéËëĚěFfGgHhIiÍíÎîJjKkLlŁłĹĺĽľMmNnŃńŇňOoÓóÔôÖöŐőPpQqRrŔŕŘř"
    "SsŚśŞşŠšßTtŢţŤťUuÚúŮůÜüŰűVvWwXxYyÝýZzŹźŻżŽž";

struct Wagi {
    std::array<uint8_t, kZakres> bajt{};  // 0: no one-byte weight
};

const Wagi& wagi() {
    static const Wagi w = [] {
        Wagi t;
        uint8_t nastepna = 1;
        auto nadaj = [&](char32_t c) { t.bajt[c] = nastepna++; };
        nadaj(U' ');
        std::vector<char32_t> litery;
        for (size_t i = 0; i < kAlfabet.size();) litery.push_back(nastepnyZnak(kAlfabet, i));
        auto litera = [&](char32_t c) { return std::find(litery.begin(), litery.end(), c) != litery.end(); };
        // Other characters: ASCII punctuation in ASCII order, then the symbols of code page 852 by code point.
        for (char32_t c = 0x21; c < 0x80; ++c)
            if (!litera(c) && !(c >= '0' && c <= '9')) nadaj(c);
        std::vector<char32_t> symbole;
        for (int b = 0x80; b < 0x100; ++b)
            if (!litera(znakCp852(static_cast<unsigned char>(b))))
                symbole.push_back(znakCp852(static_cast<unsigned char>(b)));
        std::sort(symbole.begin(), symbole.end());
        for (char32_t c : symbole) nadaj(c);
        for (char32_t c = '0'; c <= '9'; ++c) nadaj(c);
        for (char32_t c : litery) nadaj(c);
        return t;
    }();
    return w;
}

// A number that orders like the character's code.
uint32_t ranga(const Wagi& w, char32_t c) {
    if (c < 0x20) return c;
    if (c < kZakres && w.bajt[c] != 0) return 0x100u * w.bajt[c];
    return (uint32_t{kPrefiksInnych} << 24) + c;
}

}  // namespace

void dopiszKluczSortowania(std::string& out, std::string_view utf8) {
    const auto& w = wagi();
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = nastepnyZnak(utf8, i);
        if (c < 0x20) {
            out += static_cast<char>(kPrefiksSterujacych);
            out += static_cast<char>(c);
        } else if (c < kZakres && w.bajt[c] != 0) {
            out += static_cast<char>(w.bajt[c]);
        } else {
            out += static_cast<char>(kPrefiksInnych);
            out += static_cast<char>((c >> 16) & 0xFF);
            out += static_cast<char>((c >> 8) & 0xFF);
            out += static_cast<char>(c & 0xFF);
        }
    }
}

void dopiszKluczSortowaniaCp852(std::string& out, std::string_view cp852) {
    struct Kod {
        uint8_t dlugosc = 0;
        char bajty[7] = {};
    };
    // The key of every byte, worked out once from its character.
    static const std::array<Kod, 256> kody = [] {
        std::array<Kod, 256> t;
        std::string znak, klucz;
        for (int b = 0; b < 256; ++b) {
            znak.clear();
            klucz.clear();
            dopiszUtf8(znak, znakCp852(static_cast<unsigned char>(b)));
            dopiszKluczSortowania(klucz, znak);
            t[b].dlugosc = static_cast<uint8_t>(klucz.size());
            klucz.copy(t[b].bajty, klucz.size());
        }
        return t;
    }();
    for (char c : cp852) {
        const Kod& k = kody[static_cast<unsigned char>(c)];
        if (k.dlugosc == 1)
            out += k.bajty[0];
        else
            out.append(k.bajty, k.dlugosc);
    }
}

std::string kluczSortowania(std::string_view utf8) {
    std::string k;
    k.reserve(utf8.size());
    dopiszKluczSortowania(k, utf8);
    return k;
}

int porownajTeksty(std::string_view a, std::string_view b) {
    const auto& w = wagi();
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        uint32_t ra = ranga(w, nastepnyZnak(a, i));
        uint32_t rb = ranga(w, nastepnyZnak(b, j));
        if (ra != rb) return ra < rb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace runtime
