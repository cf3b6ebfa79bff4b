#pragma once
// Numbers of asset documents: the numbering format of a year, composing a number from its parts and
// taking a stored number apart again.
//
// A format is text made of tokens and other characters, read left to right; at each position the tokens
// are tried in this order, compared in upper case:
//   "NNNNN" "NNNN" "NNN" "NN"                      serial of 5, 4, 3 or 2 digits
//   "MM/RRRR" "MM-RRRR" "MM/YYYY" "MM-YYYY"        month, separator, four-digit year
//   "RRRR/MM" "RRRR-MM" "YYYY/MM" "YYYY-MM"        four-digit year, separator, month
//   "MM/RR" "MM-RR" "MM/YY" "MM-YY"                month, separator, two-digit year
//   "RR/MM" "RR-MM" "YY/MM" "YY-MM"                two-digit year, separator, month
//   "RRRR" "YYYY"                                  four-digit year
//   "RR" "YY"                                      two-digit year
//   "CCCCCCCCC"                                    third member
// A token counts only while its part has not been met yet; otherwise, like any other character, it is
// text. The number shows what the document-number field shows: a second third member adds nothing, a run
// of slashes is one slash and a trailing text beginning with a slash is left out.
#include <string>
#include <string_view>

namespace bexlin {

class NumerDokumentuSrodkaTrwalego {
public:
    // The format of the year from the host's settings; "NNNN/MM/RRRR" when none is set.
    static std::string format(int rok);
    // The number of these parts in the format of that year. Serial, month and years are zero-padded to
    // their token's width (a serial longer than its token keeps all its digits); the third member is
    // written without surrounding blanks.
    static std::string zrob(int rok, int miesiac, int numer, std::string_view trzeciCzlon);

    // The parts of a number composed in the format of the accounting year (surrounding blanks of a stored
    // field ignored). A part the format lacks or the text does not carry gives: year RokKsiegowy, month 0,
    // serial 0, third member "". A year below 100 has 2000 added.
    static int rok(std::string_view numer);
    static int miesiac(std::string_view numer);
    static int numer(std::string_view numer);
    static std::string trzeciCzlon(std::string_view numer);

    // 0 when the serials of the year run through the year, 1 when they restart every month; from the
    // host's settings, 0 when none is set.
    static int preferowanaNumeracja(int rok);
};

}  // namespace bexlin
