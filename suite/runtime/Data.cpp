/*
 * Keeps a calendar day as one Julian day number, so that comparing dates and adding days are
 * integer work. Input given as text or as day, month and year ends in Data::z, which leaves the
 * number 0, the empty date, when no such day exists. Reading a part or printing works the day,
 * month and year out again from the number. Today comes from the function set by ustawZegar, one
 * for the whole process, or from the system clock when none is set; the free functions at the end
 * forward to the class.
 */
#include "suite/runtime/Data.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

#include "suite/runtime/Publiczne.h"

namespace runtime {

namespace {

constexpr int kMinRok = 1;
constexpr int kMaxRok = 9999;

// Gregorian calendar to Julian day number and back (Fliegel and Van Flandern).
int32_t doJdn(int d, int m, int r) {
    // Years are counted from March, so the leap day falls at the end: January and February are
    // months 10 and 11 of the year before. For 1 January 2000 a is 1, y is 6799 and mm is 10,
    // which gives 2451545.
    int a = (14 - m) / 12;
    int y = r + 4800 - a;
    int mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

struct Dmr {
    int d, m, r;
};

Dmr zJdn(int32_t jdn) {
    int a = jdn + 32044;
    // b counts centuries (146097 days make 400 years), d the years within the century and m the
    // months from March. The term m / 10 is 1 for January and February and moves them into the
    // next year.
    int b = (4 * a + 3) / 146097;
    int c = a - 146097 * b / 4;
    int d = (4 * c + 3) / 1461;
    int e = c - 1461 * d / 4;
    int m = (5 * e + 2) / 153;
    return {e - (153 * m + 2) / 5 + 1, m + 3 - 12 * (m / 10), 100 * b + d - 4800 + m / 10};
}

// Digits only; -1 when another character is among them.
int liczba(std::string_view t) {
    int n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool cyfra(char c) { return c >= '0' && c <= '9'; }

Data zZegaraSystemu() {
    // Asked on every write of a table's header: the local calendar is worked out once a second.
    thread_local std::time_t ostatni = -1;
    // Kept per thread, so the cached day needs no lock.
    thread_local Data dzien;
    std::time_t teraz = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    if (teraz != ostatni) {
        std::tm t{};
        localtime_r(&teraz, &t);
        dzien = Data::z(t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
        ostatni = teraz;
    }
    return dzien;
}

std::function<Data()>& zegar() {
    static std::function<Data()> z;
    return z;
}

}  // namespace

bool RokPrzestepny(int rok) { return (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0; }

int OstatniDzien(int miesiac, int rok) {
    static constexpr int dni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // With 0 for a month that does not exist, the test in Data::z refuses every day of it.
    if (miesiac < 1 || miesiac > 12) return 0;
    return (miesiac == 2 && RokPrzestepny(rok)) ? 29 : dni[miesiac - 1];
}

Data Data::z(int dzien, int miesiac, int rok) {
    Data w;
    if (rok < kMinRok || rok > kMaxRok || dzien < 1 || dzien > OstatniDzien(miesiac, rok)) return w;
    w.jdn_ = doJdn(dzien, miesiac, rok);
    return w;
}

Data Data::zTekstu(std::string_view t) {
    if (t.size() != 10 || cyfra(t[2]) || cyfra(t[5])) return {};
    // The -1 that liczba gives for a letter or a blank lies below the lower limits in z, so it
    // ends as the empty date.
    return z(liczba(t.substr(0, 2)), liczba(t.substr(3, 2)), liczba(t.substr(6, 4)));
}

Data Data::zDbf(std::string_view t) {
    if (t.size() != 8) return {};
    return z(liczba(t.substr(6, 2)), liczba(t.substr(4, 2)), liczba(t.substr(0, 4)));
}

int Data::rok() const { return pusta() ? 0 : zJdn(jdn_).r; }
int Data::miesiac() const { return pusta() ? 0 : zJdn(jdn_).m; }
int Data::dzien() const { return pusta() ? 0 : zJdn(jdn_).d; }

std::string Data::tekst(char separator) const {
    if (pusta()) return std::string("  ") + separator + "  " + separator + "    ";
    auto [d, m, r] = zJdn(jdn_);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d%c%02d%c%04d", d, separator, m, separator, r);
    return buf;
}

std::string Data::dbf() const {
    if (pusta()) return std::string(8, ' ');
    auto [d, m, r] = zJdn(jdn_);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", r, m, d);
    return buf;
}

// The empty date stays empty; a day outside years 1 to 9999 is no date either.
Data Data::plusDni(int n) const {
    if (pusta()) return {};
    // Checked on the day number first: the calendar arithmetic overflows far beyond those years.
    static const int64_t pierwszy = doJdn(1, 1, kMinRok), ostatni = doJdn(31, 12, kMaxRok);
    // Added in 64 bits, because jdn_ + n can leave the range of int.
    const int64_t dzien = int64_t{jdn_} + n;
    if (dzien < pierwszy || dzien > ostatni) return {};
    auto [d, m, r] = zJdn(static_cast<int32_t>(dzien));
    return z(d, m, r);
}

Data Data::dzis() {
    auto& z = zegar();
    return z ? z() : zZegaraSystemu();
}

void Data::ustawZegar(std::function<Data()> nowy) { zegar() = std::move(nowy); }

Data Date() { return Data::dzis(); }
std::string DToC(Data d) { return d.tekst(pub().Opcje.separatorDaty); }
Data CToD(std::string_view tekst) { return Data::zTekstu(tekst); }
std::string DToS(Data d) { return d.dbf(); }
int Year(Data d) { return d.rok(); }
int Month(Data d) { return d.miesiac(); }
int Day(Data d) { return d.dzien(); }

}  // namespace runtime
