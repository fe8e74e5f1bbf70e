#include "quillmark/core/text/tokenize.hpp"

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "quillmark/core/text/letter_segments.hpp"

namespace quillmark::core::text {
namespace {

// Whether text[from, to) is exactly one hyphen: "-", U+2010 or U+2011.
bool is_single_hyphen(std::string_view text, std::size_t from, std::size_t to) {
  const std::string_view gap = text.substr(from, to - from);
  return gap == "-" || gap == "\u2010" || gap == "\u2011";
}

// Appends the normal form of word[pos...], character by character. Kept out
// of line so that the all-ASCII path, taken by nearly every word, stays a
// small function without this one's locals.
[[gnu::noinline]] void append_normalized_characters(std::string& out, std::string_view word, std::size_t pos) {
  std::string lowered;
  while (pos < word.size()) {
    const common::utf8::Decoded decoded = common::utf8::decode(word, pos);
    pos += decoded.length;
    if (decoded.code_point < 0x80) {
      out.push_back(common::ascii::to_lower(static_cast<char>(decoded.code_point)));
      continue;
    }
    lowered.clear();
    common::unicode::append_lower(lowered, decoded.code_point);
    for (const auto [offset, cp, length] : common::utf8::chars(lowered)) common::utf8::append(out, fold_char(cp));
  }
}

// normalize_word of `word`, written over `out`. ASCII is lowered byte by
// byte; from the first other byte on, character by character. The bytes go
// in with push_back, which is inlined, where resize or append would call into
// the shared standard library for every word.
void normalize_into(std::string& out, std::string_view word) {
  out.clear();
  std::size_t pos = 0;
  for (; pos < word.size(); ++pos) {
    const auto byte = static_cast<unsigned char>(word[pos]);
    if (byte >= 0x80) break;
    out.push_back(common::ascii::to_lower(static_cast<char>(byte)));
  }
  if (pos < word.size()) append_normalized_characters(out, word, pos);
}

}  // namespace

std::vector<Token> word_tokens(std::string_view masked, std::size_t start, std::size_t end) {
  // Scratch space reused by every call on this thread.
  thread_local std::vector<common::ByteRange> words;
  words.clear();
  letter_segments(masked, start, end, words);

  // Hyphen joining, in place: a chain of hyphenated words becomes one range.
  std::size_t kept = 0;
  for (const common::ByteRange& word : words) {
    if (kept > 0 && is_single_hyphen(masked, words[kept - 1].end, word.start)) {
      words[kept - 1].end = word.end;
    } else {
      words[kept++] = word;
    }
  }

  std::vector<Token> tokens;
  tokens.reserve(kept);
  for (std::size_t i = 0; i < kept; ++i) {
    const common::ByteRange& word = words[i];
    // Built in place: moving a short string copies its bytes once more.
    Token& token = tokens.emplace_back();
    token.start = word.start;
    token.end = word.end;
    normalize_into(token.word, masked.substr(word.start, word.end - word.start));
  }
  return tokens;
}

char32_t fold_char(char32_t cp) {
  switch (cp) {
    case U'\u2010':
    case U'\u2011':
      return U'-';
    case U'\u2018':
    case U'\u2019':
    case U'\u02BC':
      return U'\'';
    default:
      return cp;
  }
}

std::string normalize_word(std::string_view word) {
  std::string out;
  normalize_into(out, word);
  return out;
}

}  // namespace quillmark::core::text
