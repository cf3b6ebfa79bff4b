#pragma once
// Code page 852 at the file boundary: exact two-way table with UTF-8.
#include <string>
#include <string_view>

#include "suite/runtime/Blad.h"

namespace runtime {

// A text that code page 852 cannot hold is an error value naming the character.
Wynik<std::string> doCp852(std::string_view utf8);
Status doCp852(std::string_view utf8, std::string& out);  // into out, its capacity reused; out undefined on error
std::string zCp852(std::string_view cp852);
void zCp852(std::string_view cp852, std::string& out);  // into out, its capacity reused
bool mozliwyWCp852(char32_t c);
char32_t znakCp852(unsigned char bajt);  // the Unicode character of one byte

}  // namespace runtime
