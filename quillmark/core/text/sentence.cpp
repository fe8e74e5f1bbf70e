#include "quillmark/core/text/sentence.hpp"

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "quillmark/core/text/tokenize.hpp"
#include "quillmark/core/text/white_space.hpp"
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
  return (cp >= U'0' && cp <= U'9') || common::unicode::is_uppercase(cp) || is_opening_mark(cp);
}

// A paragraph decoded once into characters with their byte offsets; position
// `size()` stands for the paragraph's end.
class Characters {
 public:
  Characters(std::string_view text, std::size_t start, std::size_t end) : end_(end) {
    for (std::size_t pos = start; pos < end;) {
      const common::utf8::Decoded c = common::utf8::decode(text, pos);
      items_.push_back({pos, c.code_point});
      pos += c.length;
    }
  }
  std::size_t size() const { return items_.size(); }
  char32_t at(std::size_t i) const { return items_[i].code_point; }
  std::size_t offset(std::size_t i) const { return i < items_.size() ? items_[i].offset : end_; }

  // The first position at or after `i` whose character fails `keep`.
  template <typename Predicate>
  std::size_t skip(std::size_t i, Predicate keep) const {
    while (i < items_.size() && keep(items_[i].code_point)) ++i;
    return i;
  }

 private:
  struct Item {
    std::size_t offset;
    char32_t code_point;
  };
  std::vector<Item> items_;
  std::size_t end_;
};

// The word before the full stop at position `stop`: back to just after the
// last White_Space character, or to the paragraph's start.
std::string_view word_before(std::string_view masked, const Characters& chars, std::size_t stop) {
  std::size_t first = stop;
  while (first > 0 && !common::unicode::is_white_space(chars.at(first - 1))) --first;
  return masked.substr(chars.offset(first), chars.offset(stop) - chars.offset(first));
}

// Trims every raw sentence, gives it its tokens and drops those without any.
std::vector<Sentence> sentence_records(std::string_view masked, const std::vector<Range>& raw_sentences) {
  std::vector<Sentence> sentences;
  sentences.reserve(raw_sentences.size());
  for (const Range& raw : raw_sentences) {
    const Range trimmed = trim_white_space(masked, raw.start, raw.end);
    std::vector<Token> tokens = word_tokens(masked, trimmed.start, trimmed.end);
    if (tokens.empty()) continue;
    sentences.push_back({trimmed.start, trimmed.end, std::move(tokens)});
  }
  return sentences;
}

}  // namespace

std::vector<Sentence> paragraph_sentences(std::string_view masked, std::size_t start, std::size_t end) {
  const Characters chars(masked, start, end);
  const std::size_t count = chars.size();
  std::vector<Range> raw_sentences;
  std::size_t sentence_start = start;
  std::size_t i = 0;
  while (true) {
    const std::size_t stop = chars.skip(i, [](char32_t cp) { return !is_terminator(cp); });
    if (stop == count) break;
    const std::size_t after_stops = chars.skip(stop, is_terminator);
    if (after_stops == count) break;
    const std::size_t k = chars.skip(after_stops, is_closing_mark);
    if (k == count) break;
    // No space after the marks: a decimal point, an initialism, a URL.
    if (!common::unicode::is_white_space(chars.at(k))) {
      i = k;
      continue;
    }
    const std::size_t n = chars.skip(k, common::unicode::is_white_space);
    if (n == count) break;
    i = n;
    if (!is_sentence_opener(chars.at(n))) continue;
    const bool lone_full_stop = chars.at(stop) == U'.' && k == stop + 1;
    if (lone_full_stop && is_abbreviation(word_before(masked, chars, stop))) continue;
    raw_sentences.push_back({sentence_start, chars.offset(k)});
    sentence_start = chars.offset(n);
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
