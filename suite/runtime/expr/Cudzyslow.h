#pragma once
// The character that stands for a double quote inside a quoted literal of an expression text.
// xBase literals have no escape; BezpiecznyString maps each " of a user's text to this private-use
// code point, which no control accepts, so the text keeps its length and its meaning.
#include <string_view>

namespace runtime::expr {

inline constexpr char32_t ZastepczyCudzyslow = U'\uE000';
// Its UTF-8 form, as it stands in an expression text.
inline constexpr std::string_view ZastepczyCudzyslowUtf8 = "\xEE\x80\x80";

}  // namespace runtime::expr
