#include "plotglass/substrate/sentences.hpp"

#include <array>
#include <optional>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "common/unicode/white_space.hpp"

namespace plotglass::substrate::sentences {
namespace {

// Spans: a lone period after one of these is no sentence end (exact, with
// case).
constexpr std::array<std::string_view, 27> abbreviations{
    "Mr",     "Mrs",  "Ms",  "Dr",  "Prof", "Sr",  "Jr",  "St",  "Ave", "Blvd", "vs",  "etc", "approx", "dept",
    "est",    "vol",  "Gen", "Gov", "Sgt",  "Cpl", "Pvt", "Lt",  "Col", "Capt", "Maj", "Rev", "Hon"};

bool is_terminator(char c) { return c == '.' || c == '!' || c == '?'; }

// The word that ends at `end`: back to the previous White_Space, '"' or '\''.
std::string_view word_before(std::string_view text, std::size_t end) {
  std::size_t start = end;
  while (start > 0) {
    const common::utf8::Decoded previous = common::utf8::decode_before(text, start);
    const char32_t c = previous.code_point;
    if (c == '"' || c == '\'' || common::unicode::is_white_space(c)) break;
    start -= previous.length;
  }
  return text.substr(start, end - start);
}

bool is_abbreviation(std::string_view word) {
  for (const std::string_view abbreviation : abbreviations) {
    if (word == abbreviation) return true;
  }
  return false;
}

void append_trimmed(std::vector<SentenceSpan>& spans, std::string_view text, std::size_t start, std::size_t end) {
  const std::string_view trimmed = common::unicode::trim_white_space(text.substr(start, end - start));
  if (trimmed.empty()) return;
  const auto offset = static_cast<std::size_t>(trimmed.data() - text.data());
  spans.push_back({offset, offset + trimmed.size()});
}

}  // namespace

namespace {

// Terminator runs are the matches of `text::sentence_regex` whose group 1
// took part, found by a direct scan. The pattern tries
// its four alternatives at each character in turn and skips a match whole;
// only runs of terminators count. Every match holds a period, a "!", a "?",
// an ellipsis or a digit, so the scan jumps from one of those characters to
// the next: at a period it first looks back for a literal (an abbreviation
// with its period, or a dotted form whose first period this is) that begins
// after the previous match, which the pattern would have found first.
constexpr std::array<std::string_view, 22> counted_abbreviations{
    "Mr", "Mrs", "Ms", "Dr", "Prof", "Sr", "Jr", "St", "Inc", "Ltd", "Corp",
    "vs", "etc", "Vol", "Gen", "Sgt", "Capt", "Col", "Maj", "Rev", "Ave", "Blvd"};
constexpr std::array<std::string_view, 6> dotted_forms{"e.g.", "i.e.", "a.m.", "p.m.", "U.S.", "U.K."};
constexpr char32_t ellipsis = 0x2026;

// Bytes that may be part of a match's anchor: terminators, digits and every
// byte of a non-ASCII character (an ellipsis or a non-ASCII digit).
constexpr std::array<bool, 256> anchor_bytes = [] {
  std::array<bool, 256> anchors{};
  for (int byte = 0x80; byte < 256; ++byte) anchors[byte] = true;
  for (char digit = '0'; digit <= '9'; ++digit) anchors[static_cast<unsigned char>(digit)] = true;
  for (const char c : {'.', '!', '?'}) anchors[static_cast<unsigned char>(c)] = true;
  return anchors;
}();

// End of the literal that holds the period at `period` and begins at or
// after `from`, the earliest beginning winning; 0 when there is none.
std::size_t literal_end(std::string_view text, std::size_t period, std::size_t from) {
  std::size_t best_start = period + 1;
  std::size_t best_end = 0;
  for (const std::string_view abbreviation : counted_abbreviations) {
    if (period < from + abbreviation.size()) continue;
    const std::size_t start = period - abbreviation.size();
    if (start < best_start && text.substr(start, abbreviation.size()) == abbreviation) {
      best_start = start;
      best_end = period + 1;
    }
  }
  if (period > from && period - 1 < best_start) {
    for (const std::string_view form : dotted_forms) {
      if (text.substr(period - 1, form.size()) == form) {
        best_start = period - 1;
        best_end = period - 1 + form.size();
      }
    }
  }
  return best_end;
}

// The character at `pos` when it is a decimal digit (Unicode Nd).
std::optional<std::size_t> digit_length(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return std::nullopt;
  const auto byte = static_cast<unsigned char>(text[pos]);
  if (byte < 0x80) return common::ascii::is_digit(byte) ? std::optional<std::size_t>(1) : std::nullopt;
  const common::utf8::Decoded decoded = common::utf8::decode(text, pos);
  if (!common::unicode::is_decimal_digit(decoded.code_point)) return std::nullopt;
  return decoded.length;
}

std::size_t digits_end(std::string_view text, std::size_t pos) {
  while (const auto length = digit_length(text, pos)) pos += *length;
  return pos;
}

// End of the match that begins with the digit at `pos`: the decimal number
// (digits, a period, digits), or, when there is none, the end of the digits,
// since every digit of the run fails as the first did.
std::size_t after_digits(std::string_view text, std::size_t pos) {
  const std::size_t integer_end = digits_end(text, pos);
  if (integer_end >= text.size() || text[integer_end] != '.') return integer_end;
  const std::size_t fraction_end = digits_end(text, integer_end + 1);
  return fraction_end > integer_end + 1 ? fraction_end : integer_end;
}

// Length of the terminator (".", "!", "?" or "…") at `pos`, or 0.
std::size_t terminator_length(std::string_view text, std::size_t pos) {
  const char c = text[pos];
  if (c == '.' || c == '!' || c == '?') return 1;
  if (static_cast<unsigned char>(c) == 0xE2 && common::utf8::decode(text, pos).code_point == ellipsis) return 3;
  return 0;
}

std::size_t after_terminators(std::string_view text, std::size_t pos) {
  while (pos < text.size()) {
    const std::size_t length = terminator_length(text, pos);
    if (length == 0) break;
    pos += length;
  }
  return pos;
}

}  // namespace

std::size_t count_terminator_runs(std::string_view text) {
  const std::string_view trimmed = common::unicode::trim_white_space(text);
  if (trimmed.empty()) return 0;
  std::size_t count = 0;
  std::size_t match_end = 0;  // where the pattern looks for its next match
  std::size_t pos = 0;
  while (true) {
    while (pos < trimmed.size() && !anchor_bytes[static_cast<unsigned char>(trimmed[pos])]) ++pos;
    if (pos >= trimmed.size()) break;
    const auto byte = static_cast<unsigned char>(trimmed[pos]);
    if (byte == '.') {
      if (const std::size_t end = literal_end(trimmed, pos, match_end)) {
        pos = end;
      } else {
        pos = after_terminators(trimmed, pos);
        ++count;
      }
    } else if (byte == '!' || byte == '?') {
      pos = after_terminators(trimmed, pos);
      ++count;
    } else if (byte < 0x80) {
      pos = after_digits(trimmed, pos);
    } else {
      const common::utf8::Decoded decoded = common::utf8::decode(trimmed, pos);
      if (decoded.code_point == ellipsis) {
        pos = after_terminators(trimmed, pos);
        ++count;
      } else if (common::unicode::is_decimal_digit(decoded.code_point)) {
        pos = after_digits(trimmed, pos);
      } else {
        pos += decoded.length;
        continue;  // no match here: the pattern went on looking
      }
    }
    match_end = pos;
  }
  return count == 0 ? 1 : count;
}

std::vector<SentenceSpan> sentence_spans(std::string_view text) {
  std::vector<SentenceSpan> spans;
  const std::size_t size = text.size();
  std::size_t start = 0;
  std::size_t k = 0;
  while (k < size) {
    if (!is_terminator(text[k])) {
      ++k;
      continue;
    }
    std::size_t run_end = k + 1;
    while (run_end < size && is_terminator(text[run_end])) ++run_end;
    if (run_end == k + 1 && text[k] == '.' && is_abbreviation(word_before(text, k))) {
      ++k;
      continue;
    }
    // A terminator run ends a sentence at the end of the text or before ASCII
    // white space but the vertical tab (the form feed is a manuscript's page
    // break), which is skipped before the next sentence.
    if (run_end < size && !common::ascii::is_white_space_but_vertical_tab(text[run_end])) {
      k = run_end;
      continue;
    }
    append_trimmed(spans, text, start, run_end);
    start = run_end;
    while (start < size && common::ascii::is_white_space_but_vertical_tab(text[start])) ++start;
    k = start;
  }
  append_trimmed(spans, text, start, size);
  return spans;
}

std::vector<std::string_view> sentence_views(std::string_view text) {
  std::vector<std::string_view> sentences;
  for (const SentenceSpan& span : sentence_spans(text)) sentences.push_back(text.substr(span.start, span.end - span.start));
  return sentences;
}

std::vector<std::string> sentence_strings(std::string_view text) {
  std::vector<std::string> sentences;
  for (const SentenceSpan& span : sentence_spans(text)) {
    sentences.emplace_back(text.substr(span.start, span.end - span.start));
  }
  return sentences;
}

std::vector<std::string_view> pieces_between_terminators(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !is_terminator(text[end])) ++end;
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

bool ends_with_terminator(std::string_view word) { return !word.empty() && is_terminator(word.back()); }

}  // namespace plotglass::substrate::sentences
