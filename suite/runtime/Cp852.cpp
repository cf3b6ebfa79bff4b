#include "suite/runtime/Cp852.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "suite/runtime/Tekst.h"

namespace runtime {

namespace {

// Unicode of the bytes 0x80 to 0xFF; the bytes below are ASCII.
constexpr char16_t kGorna[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7,
    0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE, 0x0179, 0x00C4, 0x0106,
    0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A,
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D, 0x017E,
    0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A,
    0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE,
    0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161,
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4,
    0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,
};

// Every character of the table lies below this code point.
constexpr char32_t kZakres = 0x2600;

// The UTF-8 bytes of one byte of the code page: at most 3 (every character lies below U+2600).
struct Utf8 {
    uint8_t dlugosc;
    char bajty[3];
};

constexpr std::array<Utf8, 256> doUtf8 = [] {
    std::array<Utf8, 256> w{};
    for (int b = 0; b < 256; ++b) {
        char32_t c = b < 0x80 ? static_cast<char32_t>(b) : kGorna[b - 0x80];
        if (c < 0x80)
            w[b] = {1, {static_cast<char>(c), 0, 0}};
        else if (c < 0x800)
            w[b] = {2, {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}};
        else
            w[b] = {3,
                    {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))}};
    }
    return w;
}();

constexpr std::array<uint8_t, kZakres> doBajtu = [] {
    std::array<uint8_t, kZakres> w{};  // 0: not in the code page (above ASCII)
    for (int b = 0; b < 128; ++b) w[kGorna[b]] = static_cast<uint8_t>(0x80 + b);
    return w;
}();

uint8_t bajt(char32_t c) {
    if (c < 0x80) return static_cast<uint8_t>(c);
    return c < kZakres ? doBajtu[c] : 0;
}

}  // namespace

char32_t znakCp852(unsigned char b) { return b < 0x80 ? b : kGorna[b - 0x80]; }

bool mozliwyWCp852(char32_t c) { return c < 0x80 || bajt(c) != 0; }

Wynik<std::string> doCp852(std::string_view utf8) {
    std::string w;
    if (auto s = doCp852(utf8, w); !s) return s.blad();
    return w;
}

Status doCp852(std::string_view utf8, std::string& out) {
    // Never more bytes than the UTF-8 text has.
    out.resize(utf8.size());
    char* w = out.data();
    for (size_t i = 0; i < utf8.size();) {
        // Eight bytes of ASCII at a time.
        uint64_t osiem;
        if (i + 8 <= utf8.size() && (std::memcpy(&osiem, utf8.data() + i, 8), (osiem & 0x8080808080808080ull) == 0)) {
            std::memcpy(w, utf8.data() + i, 8);
            w += 8;
            i += 8;
            continue;
        }
        auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            *w++ = static_cast<char>(b);
            ++i;
            continue;
        }
        // Two bytes (every Polish letter): a lead byte from 0xC2 and one continuation byte.
        if (b >= 0xC2 && b <= 0xDF && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            char32_t c = (char32_t{b} & 0x1F) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            if (uint8_t z = doBajtu[c]; z != 0) {
                *w++ = static_cast<char>(z);
                i += 2;
                continue;
            }
        }
        size_t poczatek = i;
        char32_t c = nastepnyZnak(utf8, i);
        uint8_t z = bajt(c);
        if (z == 0 && c >= 0xDC80 && c <= 0xDCFF) {
            char kod[8];
            std::snprintf(kod, sizeof kod, "0x%02X", b);
            return Blad{std::string("Tekst zawiera bajt ") + kod + ", który nie jest znakiem UTF-8"};
        }
        if (z == 0)
            return Blad{"Znak \"" + std::string(utf8.substr(poczatek, i - poczatek)) +
                        "\" nie występuje w stronie kodowej 852"};
        *w++ = static_cast<char>(z);
    }
    out.resize(static_cast<size_t>(w - out.data()));
    return Sukces();
}

void zCp852(std::string_view cp852, std::string& w) {
    // Three bytes at most per byte. Eight bytes of ASCII at a time go as they are; otherwise each
    // byte's three are copied and the pointer moves by its length.
    const size_t n = cp852.size();
    w.resize(3 * n);
    const char* z = cp852.data();
    char* p = w.data();
    size_t i = 0;
    while (i < n) {
        uint64_t osiem;
        if (i + 8 <= n && (std::memcpy(&osiem, z + i, 8), (osiem & 0x8080808080808080ull) == 0)) {
            std::memcpy(p, z + i, 8);
            p += 8;
            i += 8;
            continue;
        }
        const size_t koniec = std::min(n, i + 8);
        for (; i < koniec; ++i) {
            const Utf8& u = doUtf8[static_cast<unsigned char>(z[i])];
            std::memcpy(p, u.bajty, 3);
            p += u.dlugosc;
        }
    }
    w.resize(static_cast<size_t>(p - w.data()));
}

std::string zCp852(std::string_view cp852) {
    std::string w;
    zCp852(cp852, w);
    return w;
}

}  // namespace runtime
