#pragma once
// xBase text and number functions. Every length, position and width counts characters, never bytes.
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

size_t Len(std::string_view s);  // characters
std::string Str(double n);       // width 10, integers without decimals
std::string Str(double n, int szerokosc);
std::string Str(double n, int szerokosc, int dziesietne);
std::string StrZero(double n);  // Str(n) with leading zeros
std::string StrZero(double n, int szerokosc);
double Val(std::string_view s);  // leading blanks, sign, digits, point; stops at another character
std::string AllTrim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Upper(std::string_view s);  // Polish letters included
std::string Lower(std::string_view s);
char32_t UpperZnak(char32_t c);
char32_t LowerZnak(char32_t c);
std::string SubStr(std::string_view s, long start, std::optional<long> ile = std::nullopt);  // 1-based
std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);
std::string PadR(std::string_view s, long n, char32_t znak = U' ');
std::string PadL(std::string_view s, long n, char32_t znak = U' ');
std::string Space(long n);
std::string Replicate(std::string_view s, long n);
size_t At(std::string_view szukany, std::string_view tekst);  // 1-based, 0 when absent
std::string StrTran(std::string_view tekst, std::string_view szukany, std::string_view nowy = "");

// UTF-8 helpers. A byte that is not valid UTF-8 decodes to U+DC00 + byte and encodes back to the same
// byte, so a damaged text passes through unchanged and every byte stays a character of its own.
char32_t nastepnyZnak(std::string_view utf8, size_t& pozycja);  // decodes one character, moves past it
std::u32string doU32(std::string_view utf8);
std::string zU32(std::u32string_view s);
void dopiszUtf8(std::string& out, char32_t c);

}  // namespace runtime
