/*
 * Answers property questions about single code points and lowers or folds case, taking the
 * property tables from ICU. Most of the predicates settle code points below 0x80 with the ascii
 * helpers and ask ICU about the rest, so both branches have to agree on what a property means. The
 * two full lower-casing functions write through a byte sink that appends to a std::string, then
 * pass ICU's status to one shared check that throws on failure. No state is kept between calls.
 */
#include "common/unicode/unicode.hpp"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>

#include <stdexcept>

#include "common/unicode/ascii.hpp"
#include "common/unicode/utf8.hpp"

namespace common::unicode {
namespace {

constexpr const char* root_locale = "";

// The loop variable is unsigned on purpose: where char is signed, bytes from 0x80 up would be
// negative and pass the test. Empty text counts as ASCII.
bool is_ascii(std::string_view text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

// U_FAILURE is false for ICU's warning codes, so only real errors throw.
void check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string("case mapping failed: ") + u_errorName(status));
}

}  // namespace

bool is_white_space(char32_t cp) {
  if (cp < 0x80) return ascii::is_white_space(cp);
  return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_WHITE_SPACE);
}

bool is_alphabetic(char32_t cp) {
  if (cp < 0x80) return ascii::is_letter(cp);
  return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_ALPHABETIC);
}

bool is_uppercase(char32_t cp) {
  if (cp < 0x80) return ascii::is_upper(cp);
  return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_UPPERCASE);
}

bool is_lowercase(char32_t cp) {
  if (cp < 0x80) return ascii::is_lower(cp);
  return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_LOWERCASE);
}

bool is_grapheme_extend(char32_t cp) {
  if (cp < 0x80) return false;
  return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_GRAPHEME_EXTEND);
}

bool is_printable(char32_t cp) {
  if (cp < 0x80) return ascii::is_printable(cp);
  // Each general category is one bit, so a single AND tests all eight. U+00A0 is in Zs and comes
  // out unprintable, while U+0020 never reaches this mask.
  constexpr std::uint32_t unprintable = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_CS_MASK | U_GC_CO_MASK | U_GC_CN_MASK |
                                        U_GC_ZL_MASK | U_GC_ZP_MASK | U_GC_ZS_MASK;
  return (U_GET_GC_MASK(static_cast<UChar32>(cp)) & unprintable) == 0;
}

bool changes_when_uppercased(char32_t cp) {
  if (cp < 0x80) return ascii::is_lower(cp);
  return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_CHANGES_WHEN_UPPERCASED);
}


// Wider than is_decimal_digit: "½" (No) is numeric but is not a decimal digit.
bool is_numeric(char32_t cp) {
  if (cp < 0x80) return ascii::is_digit(cp);
  return (U_GET_GC_MASK(static_cast<UChar32>(cp)) & U_GC_N_MASK) != 0;
}

bool is_decimal_digit(char32_t cp) {
  if (cp < 0x80) return ascii::is_digit(cp);
  return u_charType(static_cast<UChar32>(cp)) == U_DECIMAL_DIGIT_NUMBER;
}

bool is_mark(char32_t cp) {
  return (U_GET_GC_MASK(static_cast<UChar32>(cp)) & U_GC_M_MASK) != 0;
}

// Symbols are a separate category group, so '$' and '+' give false although they are ASCII signs.
bool is_punctuation(char32_t cp) {
  return (U_GET_GC_MASK(static_cast<UChar32>(cp)) & U_GC_P_MASK) != 0;
}

bool is_connector_punctuation(char32_t cp) {
  if (cp < 0x80) return cp == '_';
  return u_charType(static_cast<UChar32>(cp)) == U_CONNECTOR_PUNCTUATION;
}

bool is_join_control(char32_t cp) { return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_JOIN_CONTROL); }

int word_break(char32_t cp) {
  return u_getIntPropertyValue(static_cast<UChar32>(cp), UCHAR_WORD_BREAK);
}

bool is_extended_pictographic(char32_t cp) {
  return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_EXTENDED_PICTOGRAPHIC);
}

std::string to_lower(std::string_view text) {
  std::string out;
  if (is_ascii(text)) {
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = ascii::to_lower(text[i]);
    return out;
  }
  // Only a starting size, since lowering can lengthen text: "İ" takes 2 bytes and its mapping 3.
  out.reserve(text.size());
  icu::StringByteSink<std::string> sink(&out);
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8ToLower(root_locale, 0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())),
                            sink, nullptr, status);
  check(status);
  return out;
}

char32_t simple_fold(char32_t cp) {
  // 'A' (0x41) plus 0x20 gives 'a' (0x61).
  if (cp < 0x80) return ascii::is_upper(cp) ? cp + ('a' - 'A') : cp;
  return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(cp), U_FOLD_CASE_DEFAULT));
}

void append_lower(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(ascii::to_lower(static_cast<char>(cp)));
    return;
  }
  // Characters that lowering leaves alone are copied directly, without the temporary string and
  // the ICU call.
  if (!u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_CHANGES_WHEN_LOWERCASED)) {
    utf8::append(out, cp);
    return;
  }
  // Handing ICU a string of just this character is what removes the context: a sigma with no
  // letter before it is never final.
  std::string single;
  utf8::append(single, cp);
  icu::StringByteSink<std::string> sink(&out);
  UErrorCode status = U_ZERO_ERROR;
  icu::CaseMap::utf8ToLower(root_locale, 0, icu::StringPiece(single.data(), static_cast<int32_t>(single.size())),
                            sink, nullptr, status);
  check(status);
}

}  // namespace common::unicode
