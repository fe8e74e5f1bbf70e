#pragma once
// ASCII character classes and ASCII case folding, for code that answers ASCII
// without a property lookup. A code point or byte of 0x80 and above (a `char`
// holding a UTF-8 lead or continuation byte included) is in no class and is
// left unchanged. The full, Unicode lowercasing is `unicode::to_lower`.
#include <string>

namespace common::ascii {

constexpr bool is_upper(char32_t c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_lower(char32_t c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_letter(char32_t c) { return is_upper(c) || is_lower(c); }
constexpr bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool is_alphanumeric(char32_t c) { return is_letter(c) || is_digit(c); }

constexpr char to_lower(char c) { return is_upper(static_cast<unsigned char>(c)) ? static_cast<char>(c + ('a' - 'A')) : c; }

// Lowercases the ASCII capitals of `text` in place.
inline void lower_in_place(std::string& text) {
  for (char& c : text) c = to_lower(c);
}

}  // namespace common::ascii
