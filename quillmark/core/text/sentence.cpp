#include "quillmark/core/text/sentence.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/unicode/ascii.hpp"
#include "common/unicode/byte_scan.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "quillmark/core/text/tokenize.hpp"
#include "common/unicode/white_space.hpp"
#include "quillmark/core/text/word_lists.hpp"

namespace quillmark::core::text {
namespace {

bool is_terminator(char32_t cp) {
  return cp == U'.' || cp == U'!' || cp == U'?' || cp == U'\u2026' || cp == U'\u203D';
}

bool is_closing_mark(char32_t cp) {
  switch (cp) {
    case U'"': case U'\'': case U')': case U'*': case U']': case U'_':
    case U'\u00BB': case U'\u201D': case U'\u2019':
      return true;
    default:
      return false;
  }
}

bool is_opening_mark(char32_t cp) {
  switch (cp) {
    case U'"': case U'\'': case U'(': case U'[':
    case U'\u00A1': case U'\u00AB': case U'\u00BF': case U'\u201C': case U'\u2018':
      return true;
    default:
      return false;
  }
}

bool is_sentence_opener(char32_t cp) {
  return common::ascii::is_digit(cp) || common::unicode::is_uppercase(cp) || is_opening_mark(cp);
}

// The characters of one paragraph read in place; `end` is the paragraph's end.
class ParagraphText {
 public:
  ParagraphText(std::string_view text, std::size_t start, std::size_t end) : text_(text), start_(start), end_(end) {}

  // The character at `pos` (< end) and its byte length.
  common::utf8::Decoded at(std::size_t pos) const {
    const auto byte = static_cast<unsigned char>(text_[pos]);
    if (byte < 0x80) return {byte, 1};
    return common::utf8::decode(text_, pos);
  }

  // The offset of the first terminator at or after `pos`, or the end. Every
  // terminator starts with one of four bytes, so the rest are passed over,
  // eight at a time where none of them is a full stop, ! or ? or not ASCII.
  std::size_t find_terminator(std::size_t pos) const {
    static constexpr std::array<bool, 256> may_start = [] {
      std::array<bool, 256> bytes{};
      bytes['.'] = bytes['!'] = bytes['?'] = bytes[0xE2] = true;  // U+2026 and U+203D start with 0xE2
      return bytes;
    }();
    namespace scan = common::byte_scan;
    while (pos < end_) {
      if (pos + 8 <= end_) {
        const std::uint64_t word = scan::load8(text_, pos);
        if (!scan::holds_non_ascii(word) && !scan::holds(word, '.') && !scan::holds(word, '!') &&
            !scan::holds(word, '?')) {
          pos += 8;
          continue;
        }
      }
      for (const std::size_t stop = std::min(pos + 8, end_); pos < stop; ++pos)
        if (may_start[static_cast<unsigned char>(text_[pos])] && is_terminator(at(pos).code_point)) return pos;
    }
    return end_;
  }

  // The first offset at or after `pos` whose character fails `keep`, or the end.
  template <typename Predicate>
  std::size_t skip(std::size_t pos, Predicate keep) const {
    while (pos < end_) {
      const common::utf8::Decoded c = at(pos);
      if (!keep(c.code_point)) break;
      pos += c.length;
    }
    return pos;
  }

  // The word before offset `stop`: back to just after the last White_Space
  // character, or to the paragraph's start.
  std::string_view word_before(std::size_t stop) const {
    std::size_t first = stop;
    while (first > start_) {
      const common::utf8::Decoded c = common::utf8::decode_before(text_, first);
      if (common::unicode::is_white_space(c.code_point)) break;
      first -= c.length;
    }
    return text_.substr(first, stop - first);
  }

 private:
  std::string_view text_;
  std::size_t start_;
  std::size_t end_;
};

// Trims every raw sentence, gives it its tokens and drops those without any.
std::vector<Sentence> sentence_records(std::string_view masked, const std::vector<common::ByteRange>& raw_sentences) {
  std::vector<Sentence> sentences;
  sentences.reserve(raw_sentences.size());
  for (const common::ByteRange& raw : raw_sentences) {
    const common::ByteRange trimmed = common::unicode::trim_white_space(masked, raw.start, raw.end);
    std::vector<Token> tokens = word_tokens(masked, trimmed.start, trimmed.end);
    if (tokens.empty()) continue;
    sentences.push_back({trimmed.start, trimmed.end, std::move(tokens)});
  }
  return sentences;
}

}  // namespace

std::vector<Sentence> paragraph_sentences(std::string_view masked, std::size_t start, std::size_t end) {
  const ParagraphText paragraph(masked, start, end);
  std::vector<common::ByteRange> raw_sentences;
  std::size_t sentence_start = start;
  std::size_t pos = start;
  while (true) {
    const std::size_t stop = paragraph.find_terminator(pos);
    if (stop == end) break;
    const std::size_t after_stops = paragraph.skip(stop, is_terminator);
    if (after_stops == end) break;
    const std::size_t k = paragraph.skip(after_stops, is_closing_mark);
    if (k == end) break;
    // No space after the marks: a decimal point, an initialism, a URL.
    if (!common::unicode::is_white_space(paragraph.at(k).code_point)) {
      pos = k;
      continue;
    }
    const std::size_t n = paragraph.skip(k, common::unicode::is_white_space);
    if (n == end) break;
    pos = n;
    if (!is_sentence_opener(paragraph.at(n).code_point)) continue;
    // Only a lone full stop, with no closing mark after it, may end an abbreviation.
    const bool lone_full_stop = masked[stop] == '.' && k == stop + 1;
    if (lone_full_stop && is_abbreviation(paragraph.word_before(stop))) continue;
    raw_sentences.push_back({sentence_start, k});
    sentence_start = n;
  }
  raw_sentences.push_back({sentence_start, end});
  return sentence_records(masked, raw_sentences);
}

bool is_abbreviation(std::string_view word) {
  std::size_t pos = 0;
  while (pos < word.size()) {
    const common::utf8::Decoded c = common::utf8::decode(word, pos);
    if (common::unicode::is_alphanumeric(c.code_point)) break;
    pos += c.length;
  }
  const std::string_view rest = word.substr(pos);
  if (rest.empty()) return false;
  const common::utf8::Decoded first = common::utf8::decode(rest, 0);
  if (first.length == rest.size()) return common::unicode::is_uppercase(first.code_point);
  if (rest.find('.') != std::string_view::npos) return true;
  return abbreviation_set().contains(common::unicode::to_lower(rest));
}

}  // namespace quillmark::core::text
