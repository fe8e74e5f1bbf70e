#pragma once
// Unicode character properties and case mapping, through ICU. Nothing here
// depends on the process locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace common::unicode {

bool is_white_space(char32_t cp);
bool is_alphabetic(char32_t cp);
bool is_uppercase(char32_t cp);
bool is_lowercase(char32_t cp);
// General category groups.
bool is_numeric(char32_t cp);        // Nd, Nl or No
bool is_decimal_digit(char32_t cp);  // Nd
bool is_mark(char32_t cp);           // Mn, Mc or Me
bool is_punctuation(char32_t cp);    // Pc, Pd, Ps, Pe, Pi, Pf or Po
bool is_connector_punctuation(char32_t cp);  // Pc, such as '_'
bool is_join_control(char32_t cp);           // U+200C and U+200D
inline bool is_alphanumeric(char32_t cp) { return is_alphabetic(cp) || is_numeric(cp); }

// Grapheme_Extend: combining marks and the like.
bool is_grapheme_extend(char32_t cp);
// False for control, format, surrogate, private-use and unassigned characters
// and for every separator except U+0020: what a message must escape.
bool is_printable(char32_t cp);

// Word_Break property value as ICU numbers it (UWordBreakValues), and
// Extended_Pictographic, for the word segmenter.
int word_break(char32_t cp);
bool is_extended_pictographic(char32_t cp);

// Full lower-case mapping of a whole text with the root locale, including the
// context-dependent rules (a final sigma lowers to "ς").
std::string to_lower(std::string_view text);

// Changes_When_Uppercased: a text equals its full upper-case mapping exactly
// when none of its characters has this property.
bool changes_when_uppercased(char32_t cp);

// Simple case folding (one character to one character, not Turkic): two
// characters are equal case aside exactly when their foldings are equal, as
// the regex engine's caseless matching compares them.
char32_t simple_fold(char32_t cp);

// Full lower-case mapping of one character on its own, without context
// ("Σ" always gives "σ"; "İ" gives "i" followed by U+0307).
void append_lower(std::string& out, char32_t cp);

}  // namespace common::unicode
