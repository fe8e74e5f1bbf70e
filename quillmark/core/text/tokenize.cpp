#include "quillmark/core/text/tokenize.hpp"

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "quillmark/core/text/word_break.hpp"

namespace quillmark::core::text {
namespace {

bool has_letter(std::string_view segment) {
  for (std::size_t pos = 0; pos < segment.size();) {
    const auto byte = static_cast<unsigned char>(segment[pos]);
    if (byte < 0x80) {
      if (common::unicode::is_alphabetic(byte)) return true;
      ++pos;
      continue;
    }
    const common::utf8::Decoded decoded = common::utf8::decode(segment, pos);
    if (common::unicode::is_alphabetic(decoded.code_point)) return true;
    pos += decoded.length;
  }
  return false;
}

// "-", U+2010 or U+2011 alone.
bool is_single_hyphen(std::string_view gap) {
  return gap == "-" || gap == "\u2010" || gap == "\u2011";
}

}  // namespace

std::vector<Token> word_tokens(std::string_view masked, std::size_t start, std::size_t end) {
  std::vector<Token> tokens;
  WordBoundaries boundaries(masked, start, end);
  for (std::size_t from = start, to; boundaries.next(to); from = to) {
    if (!has_letter(masked.substr(from, to - from))) continue;
    if (!tokens.empty() && is_single_hyphen(masked.substr(tokens.back().end, from - tokens.back().end))) {
      tokens.back().end = to;
    } else {
      tokens.push_back({{}, from, to});
    }
  }
  for (Token& token : tokens) token.word = normalize_word(masked.substr(token.start, token.end - token.start));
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
  out.reserve(word.size());
  std::string lowered;
  for (std::size_t pos = 0; pos < word.size();) {
    const auto byte = static_cast<unsigned char>(word[pos]);
    if (byte < 0x80) {
      out.push_back(byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + ('a' - 'A')) : static_cast<char>(byte));
      ++pos;
      continue;
    }
    const common::utf8::Decoded decoded = common::utf8::decode(word, pos);
    pos += decoded.length;
    lowered.clear();
    common::unicode::append_lower(lowered, decoded.code_point);
    for (auto [offset, cp, length] : common::utf8::chars(lowered)) common::utf8::append(out, fold_char(cp));
  }
  return out;
}

}  // namespace quillmark::core::text
