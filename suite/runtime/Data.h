#pragma once
// Calendar dates: empty or a day of the Gregorian calendar.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

class Data {
public:
    Data() = default;  // the empty date
    // Day, month, year; an impossible day gives the empty date.
    static Data z(int dzien, int miesiac, int rok);
    // "dd?mm?yyyy" with any one-character separator; anything that is not a valid day gives the empty date.
    static Data zTekstu(std::string_view tekst);
    // DBF form "YYYYMMDD"; blanks give the empty date.
    static Data zDbf(std::string_view tekst);

    bool pusta() const { return jdn_ == 0; }
    int rok() const;      // 0 for the empty date
    int miesiac() const;  // 0 for the empty date
    int dzien() const;    // 0 for the empty date
    // Day, separator, month, separator, four-digit year; blanks and separators for the empty date.
    std::string tekst(char separator) const;
    std::string dbf() const;  // "YYYYMMDD" or 8 blanks
    Data plusDni(int n) const;
    int32_t numerDnia() const { return jdn_; }  // Julian day number, 0 when empty

    // The empty date comes before every date.
    auto operator<=>(const Data&) const = default;
    bool operator==(const Data&) const = default;

    // Today by the runtime's clock; tests set the clock.
    static Data dzis();
    static void ustawZegar(std::function<Data()> zegar);  // empty function: the system clock

private:
    int32_t jdn_ = 0;
};

int OstatniDzien(int miesiac, int rok);  // number of the last day of the month (leap years)
bool RokPrzestepny(int rok);

// The xBase functions of dates.
Data Date();                          // today, by the runtime's clock
std::string DToC(Data d);             // with the separator of pub().Opcje at the time of the call
Data CToD(std::string_view tekst);    // any one-character separator; "00/00/0000" and blanks: the empty date
std::string DToS(Data d);             // "YYYYMMDD", 8 blanks for the empty date
int Year(Data d);                     // 0 for the empty date
int Month(Data d);
int Day(Data d);

}  // namespace runtime
