#pragma once
// Letters as the analyses read them: the Unicode Alphabetic property,
// with ASCII answered without a property lookup.
#include <string_view>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"

namespace plotglass::substrate::letters {

inline bool is_letter(char32_t cp) {
  return cp < 0x80 ? common::ascii::is_letter(cp) : common::unicode::is_alphabetic(cp);
}

inline bool is_ascii(std::string_view text) { return common::utf8::ascii_run_end(text, 0, text.size()) == text.size(); }

}  // namespace plotglass::substrate::letters
