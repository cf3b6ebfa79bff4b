/*
 * Implements xBase text and number functions over UTF-8 by walking the text one character at a
 * time. nastepnyZnak decodes and dopiszUtf8 encodes; lengths, case changes, padding and searching
 * are built on them. A position in characters becomes a byte offset by walking from the start, so
 * its cost grows with the text. Numbers go through Str, which rounds, aligns to the right and
 * gives asterisks when the width is too small, and StrZero then reworks the leading blanks of that
 * result.
 */
#include "suite/runtime/Tekst.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "suite/runtime/Zaokraglenie.h"

namespace runtime {

namespace {

// Only bytes 0x80 to 0xFF are added to this, giving U+DC80 to U+DCFF. These are surrogates, which
// the decoder refuses as encoded characters, so a kept byte cannot be mistaken for a real
// character.
constexpr char32_t kPodmianaBajtu = 0xDC00;

bool kontynuacja(unsigned char b) { return (b & 0xC0) == 0x80; }

// Byte offset of character number `znak` (0-based), or s.size() when the text is shorter.
size_t przesuniecie(std::string_view s, size_t znak) {
    // Stopping at the end lets callers pass a position or count beyond the text and still get an
    // offset valid for substr.
    size_t i = 0;
    while (znak > 0 && i < s.size()) {
        nastepnyZnak(s, i);
        --znak;
    }
    return i;
}

// The first occurrence at or after `od` that begins and ends on a character boundary. `granica` is a
// boundary not after `od`, carried between calls so that a scan over the whole text stays linear.
size_t znajdz(std::string_view tekst, std::string_view szukany, size_t od, size_t& granica) {
    // An empty pattern counts as absent. StrTran depends on this, since a match of no length would
    // never move it forward.
    if (szukany.empty()) return std::string_view::npos;
    for (auto p = tekst.find(szukany, od); p != std::string_view::npos; p = tekst.find(szukany, p + 1)) {
        while (granica < p) nastepnyZnak(tekst, granica);
        // A byte match can start inside a character: byte 0x85 searched in "ą" (C4 85) matches at
        // offset 1, but the boundary steps from 0 to 2, so the match is dropped.
        if (granica != p) continue;
        size_t koniec = p;
        while (koniec < p + szukany.size()) nastepnyZnak(tekst, koniec);
        // The end is checked too: a lone C4 matches the start of "ą", but the character ends at
        // offset 2, not 1.
        if (koniec == p + szukany.size()) return p;
    }
    return std::string_view::npos;
}

std::string gwiazdki(int szerokosc) { return std::string(static_cast<size_t>(szerokosc), '*'); }

// Fixed-point text of n with `dziesietne` decimals, rounded half away from zero; no blanks.
// to_chars is independent of the process locale (the GUI sets a Polish one, whose point is a comma).
std::string staloprzecinkowo(double n, int dziesietne) {
    // Whole numbers, the common case (years, months, codes), need no rounding.
    if (dziesietne == 0 && n == std::trunc(n) && std::fabs(n) < 1e15) {
        // The bound of 1e15 keeps the cast to long long exact, and the cast turns -0.0 into 0, so
        // no sign is printed.
        char buf[24];
        auto [koniec, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(n));
        return ec == std::errc() ? std::string(buf, koniec) : std::string();
    }
    // Rounding comes before to_chars, which by itself would print 2.5 without decimals as 2.
    double z = Zaokraglij(n, dziesietne);
    if (z == 0.0) z = 0.0;  // no "-0.00"
    // The largest double has 309 integer digits. If those and the decimals overrun the buffer, the
    // empty result becomes asterisks in doSzerokosci.
    char buf[400];
    auto [koniec, ec] = std::to_chars(buf, buf + sizeof buf, z, std::chars_format::fixed, dziesietne);
    if (ec != std::errc()) return {};
    return std::string(buf, koniec);
}

std::string doSzerokosci(const std::string& t, int szerokosc) {
    // The text is plain ASCII, so its bytes equal its columns. An empty text means that formatting
    // failed and is shown like a number too wide.
    if (t.empty() || static_cast<int>(t.size()) > szerokosc) return gwiazdki(szerokosc);
    return std::string(static_cast<size_t>(szerokosc) - t.size(), ' ') + t;
}

std::string zeraZamiastBlankow(std::string t) {
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') t[i++] = '0';
    // The sign must stay in front of the zeros: "   -5" first becomes "000-5", then "-0005".
    // Without a leading blank there is nothing to swap.
    if (i < t.size() && t[i] == '-' && i > 0) {
        t[0] = '-';
        t[i] = '0';
    }
    return t;
}

// Only the space is trimmed or skipped; tabs and line ends stay in the text.
bool blank(char c) { return c == ' '; }

}  // namespace

// The caller must ensure i < s.size(). At least one byte is consumed on each call, so loops over a
// text end.
char32_t nastepnyZnak(std::string_view s, size_t& i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    size_t dl = 0;
    char32_t c = 0;
    // The smallest code point that needs this length; anything below it is an overlong form and is
    // refused, such as C0 80 for zero.
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        dl = 2;
        c = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        dl = 3;
        c = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        dl = 4;
        c = b0 & 0x07;
        min = 0x10000;
    }
    // A stray continuation byte or a lead byte from 0xF8 up leaves dl at 0, and a sequence cut off
    // by the end of the text fails here too, before its bytes are read.
    bool dobry = dl != 0 && i + dl <= s.size();
    for (size_t k = 1; dobry && k < dl; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        dobry = kontynuacja(b);
        // Each continuation byte adds six bits: for "ą" (C4 85) c goes from 4 to 4 * 64 + 5 =
        // 0x105.
        c = (c << 6) | (b & 0x3F);
    }
    if (!dobry || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        // Only the first byte is given up, so the bytes after it are decoded afresh and a valid
        // character there is not lost.
        ++i;
        return kPodmianaBajtu + b0;
    }
    i += dl;
    return c;
}

void dopiszUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c >= kPodmianaBajtu + 0x80 && c <= kPodmianaBajtu + 0xFF) {
        // This range is tested before the three-byte one, where the surrogate check would replace
        // the kept byte with U+FFFD.
        out += static_cast<char>(c - kPodmianaBajtu);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        dopiszUtf8(out, 0xFFFD);
    }
}

std::u32string doU32(std::string_view s) {
    std::u32string w;
    w.reserve(s.size());
    for (size_t i = 0; i < s.size();) w += nastepnyZnak(s, i);
    return w;
}

std::string zU32(std::u32string_view s) {
    std::string w;
    w.reserve(s.size());
    for (char32_t c : s) dopiszUtf8(w, c);
    return w;
}

size_t Len(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) nastepnyZnak(s, i);
    return n;
}

std::string Str(double n) {
    if (std::isfinite(n) && n == std::trunc(n)) return Str(n, 10, 0);
    // A number with a fraction keeps the integer part in ten columns and the decimals it has
    // (up to the fifteen significant digits a double carries).
    int dziesietne = 0;
    // The decimals are counted from the scientific form. 12.5 gives "1.25000000000000e+01": two
    // digits after the point less exponent 1 leave one decimal, and the width is 11 + 1 = 12. The
    // sum 0.1 + 0.2 shows as 0.3, because the digits beyond the fifteenth are rounded off first.
    if (std::isfinite(n)) {
        char buf[64];
        auto [koniec, ec] = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::scientific, 14);
        std::string_view t(buf, static_cast<size_t>(koniec - buf));
        auto e = t.find('e');
        int wykladnik = 0;
        // from_chars reads a minus but not a plus, so a plus is stepped over.
        std::from_chars(t.data() + e + 1 + (t[e + 1] == '+'), t.data() + t.size(), wykladnik);
        auto mantysa = t.substr(0, e);
        auto ostatnia = mantysa.find_last_not_of('0');
        int znaczace = static_cast<int>(ostatnia) - (mantysa[0] == '-' ? 2 : 1);  // digits after the point
        dziesietne = std::max(0, znaczace - wykladnik);
    }
    return Str(n, 11 + dziesietne, dziesietne);
}

std::string Str(double n, int szerokosc) { return Str(n, szerokosc, 0); }

std::string Str(double n, int szerokosc, int dziesietne) {
    if (szerokosc < 1) szerokosc = 10;
    if (dziesietne < 0) dziesietne = 0;
    // The decimals alone would not fit: nothing longer than the width is built.
    if (!std::isfinite(n) || dziesietne >= szerokosc) return gwiazdki(szerokosc);
    // Sign and point take up width: -1.5 with width 3 and one decimal needs four characters and so
    // gives "***".
    return doSzerokosci(staloprzecinkowo(n, dziesietne), szerokosc);
}

std::string StrZero(double n) { return zeraZamiastBlankow(Str(n)); }

std::string StrZero(double n, int szerokosc) { return zeraZamiastBlankow(Str(n, szerokosc)); }

double Val(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    bool minus = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) minus = s[i++] == '-';
    std::string liczba = "0";  // ".5" reads as 0.5
    bool cyfry = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        liczba += s[i++];
        cyfry = true;
    }
    if (i < s.size() && s[i] == '.') {
        liczba += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            liczba += s[i++];
            cyfry = true;
        }
    }
    // A text with no digit, such as "-", "." or "- 5", where the blank ends the number, is zero. "
    // -12.5 kg" gathers "012.5" and gives -12.5.
    if (!cyfry) return 0.0;
    double w = 0.0;
    std::from_chars(liczba.data(), liczba.data() + liczba.size(), w, std::chars_format::fixed);
    return minus ? -w : w;
}

std::string LTrim(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
    size_t k = s.size();
    while (k > 0 && blank(s[k - 1])) --k;
    return std::string(s.substr(0, k));
}

std::string AllTrim(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    size_t k = s.size();
    while (k > i && blank(s[k - 1])) --k;
    return std::string(s.substr(i, k - i));
}

// Latin letters with a case pair: ASCII, Latin-1 and Latin Extended-A (every letter of code page 852).
char32_t UpperZnak(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // In these ranges the capital is even and its small letter the next odd code: "ą" U+0105
    // becomes U+0104. The gaps hold letters that do not pair this way, such as the dotless i
    // U+0131.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c & ~char32_t{1};
    // Here the parity is reversed and capitals are odd: "ł" U+0142 becomes U+0141.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
    return c;
}

char32_t LowerZnak(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == 0x178) return 0xFF;
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
    return c;
}

std::string Upper(std::string_view s) {
    std::string w;
    w.reserve(s.size());
    for (size_t i = 0; i < s.size();) dopiszUtf8(w, UpperZnak(nastepnyZnak(s, i)));
    return w;
}

std::string Lower(std::string_view s) {
    std::string w;
    w.reserve(s.size());
    for (size_t i = 0; i < s.size();) dopiszUtf8(w, LowerZnak(nastepnyZnak(s, i)));
    return w;
}

std::string SubStr(std::string_view s, long start, std::optional<long> ile) {
    if (ile && *ile <= 0) return {};
    if (start < 0) {
        long dl = static_cast<long>(Len(s));
        // Counts from the end: with five characters, -2 gives 5 - 2 + 1 = 4, the last two
        // characters. A start before the beginning, such as -9, is moved to 1.
        start = dl + start + 1;
        if (start < 1) start = 1;
    }
    if (start == 0) start = 1;
    size_t od = przesuniecie(s, static_cast<size_t>(start - 1));
    auto reszta = s.substr(od);
    if (!ile) return std::string(reszta);
    return std::string(reszta.substr(0, przesuniecie(reszta, static_cast<size_t>(*ile))));
}

std::string Left(std::string_view s, long n) {
    if (n <= 0) return {};
    return std::string(s.substr(0, przesuniecie(s, static_cast<size_t>(n))));
}

std::string Right(std::string_view s, long n) {
    if (n <= 0) return {};
    long dl = static_cast<long>(Len(s));
    // Tested before the subtraction below, so that dl - n stays positive when it is cast to
    // size_t.
    if (n >= dl) return std::string(s);
    return std::string(s.substr(przesuniecie(s, static_cast<size_t>(dl - n))));
}

std::string PadR(std::string_view s, long n, char32_t znak) {
    if (n <= 0) return {};
    long dl = static_cast<long>(Len(s));
    if (dl >= n) return Left(s, n);
    std::string w(s);
    // Filling counts characters: "Łódź" has seven bytes but four characters, so a width of 6 adds
    // two blanks.
    for (long k = dl; k < n; ++k) dopiszUtf8(w, znak);
    return w;
}

std::string PadL(std::string_view s, long n, char32_t znak) {
    if (n <= 0) return {};
    long dl = static_cast<long>(Len(s));
    // A text that is too long loses its end, as in PadR, not its beginning.
    if (dl >= n) return Left(s, n);
    std::string w;
    for (long k = dl; k < n; ++k) dopiszUtf8(w, znak);
    w += s;
    return w;
}

std::string Space(long n) { return n <= 0 ? std::string() : std::string(static_cast<size_t>(n), ' '); }

std::string Replicate(std::string_view s, long n) {
    std::string w;
    if (n <= 0) return w;
    w.reserve(s.size() * static_cast<size_t>(n));
    for (long k = 0; k < n; ++k) w += s;
    return w;
}

size_t At(std::string_view szukany, std::string_view tekst) {
    size_t granica = 0;
    auto p = znajdz(tekst, szukany, 0, granica);
    if (p == std::string_view::npos) return 0;
    // The byte offset is turned into a character position: "d" in "Łódź" is at byte 4, after two
    // characters, so the answer is 3.
    return Len(tekst.substr(0, p)) + 1;
}

std::string StrTran(std::string_view tekst, std::string_view szukany, std::string_view nowy) {
    std::string w;
    size_t od = 0, granica = 0;
    for (auto p = znajdz(tekst, szukany, 0, granica); p != std::string_view::npos;
         p = znajdz(tekst, szukany, od, granica)) {
        w += tekst.substr(od, p - od);
        w += nowy;
        // The search resumes after the match in the source text, so inserted text is not searched
        // again: "aaa" with "aa" replaced by "b" gives "ba".
        od = p + szukany.size();
    }
    w += tekst.substr(od);
    return w;
}

}  // namespace runtime
