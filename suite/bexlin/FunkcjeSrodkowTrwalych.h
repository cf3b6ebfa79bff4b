#pragma once
// The key of the document-number index order of DOKUMENT.
#include <optional>
#include <string>
#include <string_view>

namespace bexlin {

class FunkcjeSrodkowTrwalych {
public:
    // The key of a number with these parts: four-digit year, the two-character symbol, the two-digit month
    // when the serials of the year restart every month (preferowanaNumeracja not 0), and the serial in ten
    // digits. Without a serial: the leading part that every number of the series shares and no other one
    // has. All parts are of fixed width, so keys of a series ascend with the serial in the index's text
    // order. A symbol longer than two characters raises runtime::BladWykonania.
    static std::string kluczDokumentu(int rok, std::string_view symbol, int miesiac, std::optional<int> numer);
    // The key of a DOKUMENT record: kluczDokumentu of the parts of its NUMER_DOK and its DOKUMENT symbol.
    static std::string kluczRekordu(std::string_view dokument, std::string_view numerDok);
};

}  // namespace bexlin
