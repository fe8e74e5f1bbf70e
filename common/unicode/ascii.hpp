#pragma once
// ASCII character classes and ASCII case folding, for code that answers ASCII
// without a property lookup. A code point or byte of 0x80 and above (a `char`
// holding a UTF-8 lead or continuation byte included) is in no class and is
// left unchanged. The full, Unicode lowercasing is `unicode::to_lower`.
//
// The classes take any integer type and compare in it, so that a loop over
// bytes keeps byte-wide arithmetic (and its vectorised form) while a code
// point is tested whole.
#include <concepts>
#include <string>

namespace common::ascii {

template <std::integral C>
constexpr bool is_upper(C c) {
  return c >= 'A' && c <= 'Z';
}
template <std::integral C>
constexpr bool is_lower(C c) {
  return c >= 'a' && c <= 'z';
}
template <std::integral C>
constexpr bool is_letter(C c) {
  return is_upper(c) || is_lower(c);
}
template <std::integral C>
constexpr bool is_digit(C c) {
  return c >= '0' && c <= '9';
}
template <std::integral C>
constexpr bool is_alphanumeric(C c) {
  return is_letter(c) || is_digit(c);
}
// Space through tilde: every character but the controls.
template <std::integral C>
constexpr bool is_printable(C c) {
  return c >= ' ' && c <= '~';
}
// The printable characters but space, letters and digits: !"#$%&'()*+,-./:;<=>?@[\]^_`{|}~
template <std::integral C>
constexpr bool is_punctuation(C c) {
  return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}
// Space, and tab through carriage return (U+0009..U+000D, the vertical tab and
// the form feed included): the ASCII members of White_Space.
template <std::integral C>
constexpr bool is_white_space(C c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
// Space, tab, line feed, form feed and carriage return: the ASCII members of
// White_Space but the vertical tab.
template <std::integral C>
constexpr bool is_white_space_but_vertical_tab(C c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

constexpr char to_lower(char c) {
  return is_upper(static_cast<unsigned char>(c)) ? static_cast<char>(c + ('a' - 'A')) : c;
}
constexpr char to_upper(char c) {
  return is_lower(static_cast<unsigned char>(c)) ? static_cast<char>(c - ('a' - 'A')) : c;
}

// Lowercases the ASCII capitals of `text` in place.
inline void lower_in_place(std::string& text) {
  for (char& c : text) c = to_lower(c);
}

}  // namespace common::ascii
