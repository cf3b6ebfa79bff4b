/*
 * Cuts the expression text into tokens on demand, with the read position pos_ as its only changing
 * state. nastepny skips blanks, chooses the token by its first one or two characters and hands
 * numbers, quoted texts and dotted words to helpers, which move pos_ past what they read. At the
 * end of the text it gives Koniec however often it is called. Offsets and lengths are in bytes of
 * the source, even where the token's text has been changed.
 */
#include "suite/runtime/expr/Skaner.h"

#include <charconv>

#include "suite/runtime/Tekst.h"
#include "suite/runtime/expr/BladWTekscie.h"
#include "suite/runtime/expr/Cudzyslow.h"

namespace runtime::expr {

namespace {

bool cyfra(char c) { return c >= '0' && c <= '9'; }
// ASCII only and independent of the locale, so an accented letter outside a quoted text is an
// unexpected character.
bool litera(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
char wielka(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The whole UTF-8 character starting at a byte, for messages.
std::string_view znakOd(std::string_view tekst, size_t pos) {
    // The lead byte tells the length: 0xC5 gives 2. A stray continuation byte counts as 1, and
    // substr cuts a character broken off by the end of the text.
    auto b = static_cast<unsigned char>(tekst[pos]);
    size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return tekst.substr(pos, n);
}

}  // namespace

Leksem Skaner::nastepny() {
    while (pos_ < tekst_.size() &&
           (tekst_[pos_] == ' ' || tekst_[pos_] == '\t' || tekst_[pos_] == '\r' || tekst_[pos_] == '\n'))
        ++pos_;
    const size_t p = pos_;
    // Also moves pos_ past the token, so it must be called only for the token actually returned.
    auto leksem = [&](TypLeksemu typ, size_t dlugosc) {
        pos_ = p + dlugosc;
        return Leksem{typ, static_cast<int>(p), static_cast<int>(dlugosc), {}, 0};
    };
    if (p == tekst_.size()) return leksem(TypLeksemu::Koniec, 0);
    const char c = tekst_[p];
    // The zero stands in for a missing next character, so the two-character tests below need no
    // bounds check.
    const char d = p + 1 < tekst_.size() ? tekst_[p + 1] : '\0';
    // Numbers are tried before dotted words: ".5" is a number, ".T." goes to kropka.
    if (cyfra(c) || (c == '.' && cyfra(d))) return liczba(p);
    if (c == '.') return kropka(p);
    if (c == '"' || c == '\'') return literal(p);
    if (litera(c)) {
        size_t k = p + 1;
        while (k < tekst_.size() && (litera(tekst_[k]) || cyfra(tekst_[k]))) ++k;
        Leksem l = leksem(TypLeksemu::Nazwa, k - p);
        // Upper case makes names match functions, FIELD and record fields regardless of how they
        // were typed.
        for (size_t i = p; i < k; ++i) l.tekst += wielka(tekst_[i]);
        return l;
    }
    switch (c) {
        case '(': return leksem(TypLeksemu::LewyNawias, 1);
        case ')': return leksem(TypLeksemu::PrawyNawias, 1);
        case ',': return leksem(TypLeksemu::Przecinek, 1);
        case '+': return leksem(TypLeksemu::Plus, 1);
        case '*': return leksem(TypLeksemu::Razy, 1);
        case '/': return leksem(TypLeksemu::Dzielone, 1);
        case '$': return leksem(TypLeksemu::Zawiera, 1);
        case '#': return leksem(TypLeksemu::Rozne, 1);
        case '-': return d == '>' ? leksem(TypLeksemu::Strzalka, 2) : leksem(TypLeksemu::Minus, 1);
        case '=': return d == '=' ? leksem(TypLeksemu::Identyczne, 2) : leksem(TypLeksemu::Rowne, 1);
        case '!': return d == '=' ? leksem(TypLeksemu::Rozne, 2) : leksem(TypLeksemu::Nie, 1);
        case '<':
            if (d == '=') return leksem(TypLeksemu::MniejszeRowne, 2);
            if (d == '>') return leksem(TypLeksemu::Rozne, 2);
            return leksem(TypLeksemu::Mniejsze, 1);
        case '>': return d == '=' ? leksem(TypLeksemu::WiekszeRowne, 2) : leksem(TypLeksemu::Wieksze, 1);
        default: break;
    }
    throw BladWTekscie{static_cast<int>(p), "Nieoczekiwany znak '" + std::string(znakOd(tekst_, p)) + "'"};
}

Leksem Skaner::liczba(size_t poczatek) {
    size_t k = poczatek;
    while (k < tekst_.size() && cyfra(tekst_[k])) ++k;
    // The dot belongs to the number only when a digit follows, so "5.AND." gives 5 and then .AND.
    // For ".5" the first loop reads nothing and the fraction starts here.
    if (k + 1 < tekst_.size() && tekst_[k] == '.' && cyfra(tekst_[k + 1])) {
        ++k;
        while (k < tekst_.size() && cyfra(tekst_[k])) ++k;
    }
    Leksem l{TypLeksemu::Liczba, static_cast<int>(poczatek), static_cast<int>(k - poczatek), {}, 0};
    // from_chars expects a dot whatever the locale. It is given only digits with at most one dot,
    // so a failure means the value is out of range.
    if (std::from_chars(tekst_.data() + poczatek, tekst_.data() + k, l.liczba).ec != std::errc())
        throw BladWTekscie{static_cast<int>(poczatek), "Liczba poza zakresem"};
    pos_ = k;
    return l;
}

// The text runs to the next quote of the same kind, so the other kind may stand inside it. The
// reserved character is replaced by a double quote only after the end has been found, so it can't
// close the text early. The length includes both quotes.
Leksem Skaner::literal(size_t poczatek) {
    const char cudzyslow = tekst_[poczatek];
    const size_t koniec = tekst_.find(cudzyslow, poczatek + 1);
    if (koniec == std::string_view::npos) throw BladWTekscie{static_cast<int>(poczatek), "Niezamknięty tekst"};
    Leksem l{TypLeksemu::Tekst, static_cast<int>(poczatek), static_cast<int>(koniec + 1 - poczatek), {}, 0};
    l.tekst = StrTran(tekst_.substr(poczatek + 1, koniec - poczatek - 1), ZastepczyCudzyslowUtf8, "\"");
    pos_ = koniec + 1;
    return l;
}

// .T. .F. .AND. .OR. .NOT.: the word ends at the next dot, so ".AND..T." is two tokens.
Leksem Skaner::kropka(size_t poczatek) {
    size_t k = poczatek + 1;
    std::string slowo;
    while (k < tekst_.size() && litera(tekst_[k])) slowo += wielka(tekst_[k++]);
    if (k < tekst_.size() && tekst_[k] == '.') {
        struct Slowo {
            const char* nazwa;
            TypLeksemu typ;
        };
        static constexpr Slowo slowa[] = {{"T", TypLeksemu::Prawda},
                                          {"F", TypLeksemu::Falsz},
                                          {"AND", TypLeksemu::I},
                                          {"OR", TypLeksemu::Lub},
                                          {"NOT", TypLeksemu::Nie}};
        // pos_ moves only on a match. In ".AND..T." the word ends at offset 4, the token is 5
        // bytes long and the next one starts at the second dot.
        for (const Slowo& s : slowa) {
            if (slowo == s.nazwa) {
                pos_ = k + 1;
                return Leksem{s.typ, static_cast<int>(poczatek), static_cast<int>(k + 1 - poczatek), {}, 0};
            }
        }
    }
    throw BladWTekscie{static_cast<int>(poczatek), "Nieznany operator z kropką"};
}

}  // namespace runtime::expr
