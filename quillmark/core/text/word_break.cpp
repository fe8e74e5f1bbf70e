#include "quillmark/core/text/word_break.hpp"

#include <unicode/uchar.h>

#include <array>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"

namespace quillmark::core::text {
namespace {

// Stand-ins for the start and the end of the text.
constexpr int start_of_text = -1;
constexpr int end_of_text = -2;

// Word_Break of every ASCII character, read once from the same tables.
const std::array<int, 128>& ascii_properties() {
  static const std::array<int, 128> table = [] {
    std::array<int, 128> values{};
    for (char32_t cp = 0; cp < 128; ++cp) values[cp] = common::unicode::word_break(cp);
    return values;
  }();
  return table;
}

bool is_line_break(int p) { return p == U_WB_CR || p == U_WB_LF || p == U_WB_NEWLINE; }
bool is_ignorable(int p) { return p == U_WB_EXTEND || p == U_WB_FORMAT || p == U_WB_ZWJ; }
bool is_ah_letter(int p) { return p == U_WB_ALETTER || p == U_WB_HEBREW_LETTER; }
bool is_mid_num_let_q(int p) { return p == U_WB_MIDNUMLET || p == U_WB_SINGLE_QUOTE; }
bool is_mid_letter_or_q(int p) { return p == U_WB_MIDLETTER || is_mid_num_let_q(p); }
bool is_mid_num_or_q(int p) { return p == U_WB_MIDNUM || is_mid_num_let_q(p); }

}  // namespace

WordBoundaries::WordBoundaries(std::string_view text, std::size_t start, std::size_t end)
    : text_(text),
      end_(end),
      pos_(start),
      raw_prev_(start_of_text),
      prev_(start_of_text),
      prev_prev_(start_of_text),
      odd_regional_(false) {}

WordBoundaries::Char WordBoundaries::read(std::size_t offset) const {
  const auto byte = static_cast<unsigned char>(text_[offset]);
  if (byte < 0x80) return {byte, 1, ascii_properties()[byte]};
  const common::utf8::Decoded decoded = common::utf8::decode(text_, offset);
  return {decoded.code_point, decoded.length, common::unicode::word_break(decoded.code_point)};
}

// The property of the first character at or after `offset` that is not an
// extender, as the rules looking one character ahead see it.
int WordBoundaries::property_after_ignorables(std::size_t offset) const {
  while (offset < end_) {
    const Char c = read(offset);
    if (!is_ignorable(c.property)) return c.property;
    offset += c.length;
  }
  return end_of_text;
}

// The rules of the annex in their order (WB3 to WB16); WB999 breaks.
bool WordBoundaries::breaks_before(const Char& c, std::size_t offset) const {
  const int next = c.property;
  // WB3 to WB3d: line breaks and the rules on adjacent characters, before
  // extenders merge into what precedes them.
  if (raw_prev_ == U_WB_CR && next == U_WB_LF) return false;
  if (is_line_break(raw_prev_) || is_line_break(next)) return true;
  if (raw_prev_ == U_WB_ZWJ && common::unicode::is_extended_pictographic(c.code_point)) return false;
  if (raw_prev_ == U_WB_WSEGSPACE && next == U_WB_WSEGSPACE) return false;
  // WB4: extenders join what precedes them; the rules below see past them.
  if (is_ignorable(next)) return false;

  const std::size_t after = offset + c.length;
  // WB5 to WB7: letters, across one mid-word mark.
  if (is_ah_letter(prev_)) {
    if (is_ah_letter(next) || next == U_WB_NUMERIC) return false;  // with WB9
    if (is_mid_letter_or_q(next) && is_ah_letter(property_after_ignorables(after))) return false;
  }
  if (is_ah_letter(prev_prev_) && is_mid_letter_or_q(prev_) && is_ah_letter(next)) return false;
  // WB7a to WB7c: Hebrew letters and quotes.
  if (prev_ == U_WB_HEBREW_LETTER) {
    if (next == U_WB_SINGLE_QUOTE) return false;
    if (next == U_WB_DOUBLE_QUOTE && property_after_ignorables(after) == U_WB_HEBREW_LETTER) return false;
  }
  if (prev_prev_ == U_WB_HEBREW_LETTER && prev_ == U_WB_DOUBLE_QUOTE && next == U_WB_HEBREW_LETTER) return false;
  // WB8, WB10 to WB12: numbers, with letters and across one mid-number mark.
  if (prev_ == U_WB_NUMERIC) {
    if (next == U_WB_NUMERIC || is_ah_letter(next)) return false;
    if (is_mid_num_or_q(next) && property_after_ignorables(after) == U_WB_NUMERIC) return false;
  }
  if (prev_prev_ == U_WB_NUMERIC && is_mid_num_or_q(prev_) && next == U_WB_NUMERIC) return false;
  // WB13 to WB13b: katakana and connectors.
  if (prev_ == U_WB_KATAKANA && next == U_WB_KATAKANA) return false;
  if (next == U_WB_EXTENDNUMLET &&
      (is_ah_letter(prev_) || prev_ == U_WB_NUMERIC || prev_ == U_WB_KATAKANA || prev_ == U_WB_EXTENDNUMLET))
    return false;
  if (prev_ == U_WB_EXTENDNUMLET && (is_ah_letter(next) || next == U_WB_NUMERIC || next == U_WB_KATAKANA))
    return false;
  // WB15, WB16: regional indicators pair up.
  if (prev_ == U_WB_REGIONAL_INDICATOR && next == U_WB_REGIONAL_INDICATOR && odd_regional_) return false;
  return true;
}

void WordBoundaries::take(const Char& c) {
  const int next = c.property;
  const bool absorbed = is_ignorable(next) && raw_prev_ != start_of_text && !is_line_break(raw_prev_);
  raw_prev_ = next;
  if (absorbed) return;  // an extender belongs to the character before it
  odd_regional_ = next == U_WB_REGIONAL_INDICATOR && !(prev_ == U_WB_REGIONAL_INDICATOR && odd_regional_);
  prev_prev_ = prev_;
  prev_ = next;
}

bool WordBoundaries::next(std::size_t& boundary) {
  if (pos_ >= end_) return false;
  const std::array<int, 128>& ascii = ascii_properties();
  Char c = read(pos_);
  take(c);
  pos_ += c.length;
  while (pos_ < end_) {
    // Fast route: an ASCII letter or digit after a letter or a number never
    // breaks, whatever came before.
    const auto byte = static_cast<unsigned char>(text_[pos_]);
    if (byte < 0x80 && (is_ah_letter(prev_) || prev_ == U_WB_NUMERIC) && raw_prev_ != U_WB_ZWJ) {
      const int property = ascii[byte];
      if (property == U_WB_ALETTER || property == U_WB_NUMERIC) {
        raw_prev_ = property;
        prev_prev_ = prev_;
        prev_ = property;
        odd_regional_ = false;
        ++pos_;
        continue;
      }
    }
    c = read(pos_);
    if (breaks_before(c, pos_)) break;
    take(c);
    pos_ += c.length;
  }
  boundary = pos_;
  return true;
}

}  // namespace quillmark::core::text
