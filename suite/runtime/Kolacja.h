#pragma once
// The collation of text keys and text comparisons: a strict total order in which every character has
// its own weight; blank before digits before letters; Polish alphabetical order among letters with each
// capital before its small letter (A a Ą ą B b C c Ć ć ... Ż ż); other characters in a fixed order.
#include <string>
#include <string_view>

namespace runtime {

// A byte string whose memcmp order is the collation order of the text, character by character:
// a key that begins another's sort key is the sort key of that key's beginning.
std::string kluczSortowania(std::string_view utf8);
void dopiszKluczSortowania(std::string& out, std::string_view utf8);
// The same of a text in code page 852, as a table field holds it, without decoding it first.
void dopiszKluczSortowaniaCp852(std::string& out, std::string_view cp852);
// <0, 0, >0.
int porownajTeksty(std::string_view a, std::string_view b);

}  // namespace runtime
