#include "suite/dbf/Rekord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "suite/dbf/Tabela.h"
#include "suite/runtime/Cp852.h"
#include "suite/runtime/Zaokraglenie.h"

namespace dbf {

using runtime::Blad;
using runtime::Status;
using runtime::Value;
using runtime::Wynik;

namespace {

constexpr double Potegi[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The decimal text of a number already rounded to d decimals: sign, digits, point, d digits.
// Gives the length written into out (40 bytes).
int tekstLiczby(double r, int d, char* out) {
    if (std::fabs(r) * Potegi[d] < 1e15) {
        // Exact in a 64-bit integer: r * 10^d lies within a hair of the integer it stands for.
        long long calosc = std::llround(r * Potegi[d]);
        unsigned long long u = calosc < 0 ? 0ULL - static_cast<unsigned long long>(calosc) : calosc;
        // Least significant first, two at a time while three or more are left.
        char cyfry[24];
        int k = 0;
        for (; u >= 100; u /= 100) {
            const auto dwie = static_cast<unsigned>(u % 100);
            cyfry[k++] = static_cast<char>('0' + dwie % 10);
            cyfry[k++] = static_cast<char>('0' + dwie / 10);
        }
        do {
            cyfry[k++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0 || k <= d);
        int n = 0;
        if (calosc < 0) out[n++] = '-';
        while (k > d) out[n++] = cyfry[--k];
        if (d > 0) {
            out[n++] = '.';
            while (k > 0) out[n++] = cyfry[--k];
        }
        return n;
    }
    // Beyond 15 digits: to_chars, which ignores the process locale (a Polish one writes a comma);
    // a number longer than any field gives -1.
    auto w = std::to_chars(out, out + 40, r, std::chars_format::fixed, d);
    return w.ec == std::errc() ? static_cast<int>(w.ptr - out) : -1;
}

// Leading blanks, an optional sign, digits, as writers leave them; anything else reads 0.
template <class T>
T liczbaZPola(std::string_view pole) {
    const char* b = pole.data();
    const char* e = b + pole.size();
    while (b < e && *b == ' ') ++b;
    // from_chars takes neither leading blanks nor a plus sign, so both are stepped over here.
    if (b < e && *b == '+') ++b;
    // Stays 0 when from_chars finds no number, as in a field of blanks.
    T wynik = 0;
    std::from_chars(b, e, wynik);
    return wynik;
}

// A number field as writers leave it (blanks, a sign, digits, a point, digits) read exactly as
// liczbaZPola<double> reads it: an integer of at most 15 digits and a power of ten are exact doubles,
// and their quotient is the double nearest the decimal value. Anything else goes to liczbaZPola.
double liczbaRzeczywista(std::string_view pole) {
    const char* b = pole.data();
    const char* e = b + pole.size();
    const char* p = b;
    while (p < e && *p == ' ') ++p;
    bool minus = false;
    if (p < e && (*p == '-' || *p == '+')) minus = *p++ == '-';
    uint64_t calosc = 0;
    int cyfry = 0, dziesietne = 0;
    for (; p < e && *p >= '0' && *p <= '9'; ++p, ++cyfry) calosc = calosc * 10 + static_cast<unsigned>(*p - '0');
    if (p < e && *p == '.')
        for (++p; p < e && *p >= '0' && *p <= '9'; ++p, ++cyfry, ++dziesietne)
            calosc = calosc * 10 + static_cast<unsigned>(*p - '0');
    if (cyfry == 0 || cyfry > 15 || (p < e && (*p == 'e' || *p == 'E'))) return liczbaZPola<double>(pole);
    double x = static_cast<double>(calosc) / Potegi[dziesietne];
    return minus ? -x : x;
}

bool ascii(std::string_view t) {
    uint64_t lub = 0;
    size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        uint64_t osiem;
        std::memcpy(&osiem, t.data() + i, 8);
        lub |= osiem;
    }
    for (; i < t.size(); ++i) lub |= static_cast<unsigned char>(t[i]);
    return (lub & 0x8080808080808080ull) == 0;
}

}  // namespace

Rekord::Rekord(Tabela& tabela) : tabela_(&tabela) {
    // One byte more than the record, for the end mark that Tabela::dopisz appends to this buffer
    // while it writes.
    dane_.reserve(tabela.dlugoscRekordu() + 1u);
    dane_ = tabela.pustyRekord();
}

void Rekord::wyczysc() {
    dane_ = tabela_->pustyRekord();
    numer_ = 0;
}

void Rekord::dlaTabeli(Tabela& tabela) {
    tabela_ = &tabela;
    dane_.reserve(tabela.dlugoscRekordu() + 1u);
    wyczysc();
}

[[gnu::always_inline]] inline const Pole& Rekord::pole(size_t indeks, char typ) const {
    const Pole& p = tabela_->pola().at(indeks);
    if (p.typ != typ) [[unlikely]]
        zlyTyp(p, typ);
    return p;
}

void Rekord::zlyTyp(const Pole& p, char typ) const {
    throw std::logic_error("Pole " + p.nazwa + " tabeli " + tabela_->nazwa() + " ma typ " + p.typ + ", nie " + typ);
}

// Told to the user: the table by its name, not by the path of its file.
Blad Rekord::blad(const Pole& p, const std::string& co) const {
    const std::string tabela = std::filesystem::path(tabela_->nazwa()).stem().string();
    return Blad{co + " (pole " + p.nazwa + " tabeli " + (tabela.empty() ? tabela_->nazwa() : tabela) + ")"};
}

// The view points into the record's buffer, so its contents change with the next read or write of
// the record.
std::string_view Rekord::surowe(size_t indeks) const {
    const Pole& p = tabela_->pola().at(indeks);
    return std::string_view(miejsce(p), static_cast<size_t>(p.dlugosc));
}

[[gnu::always_inline]] inline std::string_view Rekord::surowe(size_t indeks, char typ) const {
    const Pole& p = pole(indeks, typ);
    return std::string_view(miejsce(p), static_cast<size_t>(p.dlugosc));
}

void Rekord::tekst(size_t indeks, std::string& out) const {
    runtime::zCp852(surowe(indeks, 'C'), out);
}

double Rekord::liczba(size_t indeks) const { return liczbaRzeczywista(surowe(indeks, 'N')); }

runtime::Data Rekord::data(size_t indeks) const {
    return runtime::Data::zDbf(surowe(indeks, 'D'));
}

bool Rekord::logiczny(size_t indeks) const {
    char c = *miejsce(pole(indeks, 'L'));
    // Any other byte, a blank or '?' included, reads false.
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

uint32_t Rekord::blokMemo(size_t indeks) const { return liczbaZPola<uint32_t>(surowe(indeks, 'M')); }

Wynik<Value> Rekord::pobierz(size_t indeks) const {
    switch (tabela_->pola().at(indeks).typ) {
        case 'C': {
            std::string t;
            tekst(indeks, t);
            return Value(std::move(t));
        }
        case 'N': return Value(liczba(indeks));
        case 'D': return Value(data(indeks));
        case 'L': return Value(logiczny(indeks));
        default: {
            // The one branch that reads a file, and so the one that can return an error.
            auto t = tabela_->czytajMemo(blokMemo(indeks));
            if (!t) return blad(tabela_->pole(indeks), t.blad().komunikat);
            return Value(std::move(t.wartosc()));
        }
    }
}

Status Rekord::ustawTekst(size_t indeks, std::string_view utf8) {
    const Pole& p = pole(indeks, 'C');
    // ASCII is the same in code page 852; anything else is encoded into a buffer kept for the thread:
    // a write allocates nothing.
    std::string_view t = utf8;
    if (!ascii(utf8)) {
        thread_local std::string cp852;
        if (auto s = runtime::doCp852(utf8, cp852); !s) return blad(p, s.blad().komunikat);
        t = cp852;
    }
    // Blanks past the width carry nothing; any other character past it would be lost.
    size_t szerokosc = static_cast<size_t>(p.dlugosc);
    if (t.size() > szerokosc && t.find_first_not_of(' ', szerokosc) == std::string_view::npos) t = t.substr(0, szerokosc);
    if (t.size() > szerokosc)
        return blad(p, "Tekst ma " + std::to_string(t.size()) + " znaków, pole mieści " + std::to_string(szerokosc));
    char* m = miejsce(p);
    std::memcpy(m, t.data(), t.size());
    std::memset(m + t.size(), ' ', szerokosc - t.size());
    return runtime::Sukces();
}

Status Rekord::ustawLiczbe(size_t indeks, double liczba) {
    const Pole& p = pole(indeks, 'N');
    if (!std::isfinite(liczba)) return blad(p, "Wartość nie jest liczbą");
    // Digits past the 15th decimal carry nothing a double holds: written as zeros.
    const int d = std::min(p.dziesietne, 15);
    double r = runtime::Zaokraglij(liczba, d);
    char t[48];
    int n = tekstLiczby(r, d, t);
    if (n >= 0 && d < p.dziesietne) {
        std::memset(t + n, '0', static_cast<size_t>(p.dziesietne - d));
        n += p.dziesietne - d;
    }
    if (n < 0 || n > p.dlugosc)
        return blad(p, "Liczba " + (n < 0 ? std::string() : std::string(t, static_cast<size_t>(n)) + " ") +
                           "nie mieści się w polu o długości " + std::to_string(p.dlugosc) + " z " +
                           std::to_string(p.dziesietne) + " miejscami dziesiętnymi");
    char* m = miejsce(p);
    std::memset(m, ' ', static_cast<size_t>(p.dlugosc - n));
    std::memcpy(m + p.dlugosc - n, t, static_cast<size_t>(n));
    return runtime::Sukces();
}

Status Rekord::ustawDate(size_t indeks, runtime::Data data) {
    const Pole& p = pole(indeks, 'D');
    char* m = miejsce(p);
    if (data.pusta()) {
        std::memset(m, ' ', 8);
        return runtime::Sukces();
    }
    // YYYYMMDD, as Data::dbf() writes it, without its text.
    auto cyfry = [](int v, int ile, char* gdzie) {
        for (int i = ile - 1; i >= 0; --i, v /= 10) gdzie[i] = static_cast<char>('0' + v % 10);
    };
    cyfry(data.rok(), 4, m);
    cyfry(data.miesiac(), 2, m + 4);
    cyfry(data.dzien(), 2, m + 6);
    return runtime::Sukces();
}

Status Rekord::ustawLogiczny(size_t indeks, bool wartosc) {
    *miejsce(pole(indeks, 'L')) = wartosc ? 'T' : 'F';
    return runtime::Sukces();
}

Status Rekord::ustawMemo(size_t indeks, std::string_view utf8) {
    const Pole& p = pole(indeks, 'M');
    // The memo text is written first, so a failure leaves the old block number in the buffer. The
    // record in the data file refers to the new block only once the table has saved this buffer.
    auto blok = tabela_->zapiszMemo(utf8);
    if (!blok) return blad(p, blok.blad().komunikat);
    char* m = miejsce(p);
    std::memset(m, ' ', static_cast<size_t>(p.dlugosc));
    // Block 0 means no text and is stored as blanks, which blokMemo reads back as 0. The largest
    // block number, 4294967295, has 10 digits and just fills the field.
    if (blok.wartosc() != 0) {
        char t[12];
        auto w = std::to_chars(t, t + sizeof t, blok.wartosc());
        size_t n = static_cast<size_t>(w.ptr - t);
        std::memcpy(m + p.dlugosc - n, t, n);
    }
    return runtime::Sukces();
}

Status Rekord::ustaw(size_t indeks, const Value& wartosc) {
    const Pole& p = tabela_->pola().at(indeks);
    // A memo field takes a text value, whose letter is 'C'. The letters are compared before the
    // switch so that the accessors below are called on a value of their own type.
    char oczekiwany = p.typ == 'M' ? 'C' : p.typ;
    if (wartosc.litera() != oczekiwany)
        return blad(p, std::string("Wartość typu ") + wartosc.litera() + " nie pasuje do pola typu " + p.typ);
    switch (p.typ) {
        case 'C': return ustawTekst(indeks, wartosc.tekst());
        case 'N': return ustawLiczbe(indeks, wartosc.liczba());
        case 'D': return ustawDate(indeks, wartosc.data());
        case 'L': return ustawLogiczny(indeks, wartosc.logiczny());
        default: return ustawMemo(indeks, wartosc.tekst());
    }
}

}  // namespace dbf
