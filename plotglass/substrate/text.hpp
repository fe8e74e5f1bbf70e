#pragma once
// Words and syllables of English prose (sentences are in sentences.hpp): the
// toolkit every analysis of the add-on cuts its texts with. Texts are UTF-8;
// all tables and patterns are built once, on first use, and shared read-only
// by every thread.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "plotglass/substrate/letters.hpp"
#include "plotglass/substrate/regex.hpp"

namespace plotglass::substrate::text {

namespace detail {

inline std::string_view trim_apostrophes(std::string_view piece) {
  const std::size_t start = piece.find_first_not_of('\'');
  if (start == std::string_view::npos) return {};
  return piece.substr(start, piece.find_last_not_of('\'') + 1 - start);
}

// The ASCII bytes of a piece: word characters and the straight apostrophe.
inline const std::array<bool, 0x80> ascii_piece_bytes = [] {
  std::array<bool, 0x80> bytes{};
  for (char32_t byte = 0; byte < 0x80; ++byte) bytes[byte] = byte == '\'' || regex::is_word_character(byte);
  return bytes;
}();

// Calls `on_piece(start, end, upper)` for each piece of an ASCII text, in
// order, `upper` telling whether it holds a capital. The bytes are taken 64 at
// a time as bit masks, so that the scan branches once per piece boundary
// rather than on every byte.
template <typename OnPiece>
void for_each_ascii_piece(std::string_view text, OnPiece&& on_piece) {
  constexpr std::size_t block = 64;
  std::size_t start = 0;
  bool start_upper = false;  // a capital in the open piece before this block
  std::uint64_t open = 0;    // 1 when a piece runs on from the block before
  for (std::size_t base = 0; base < text.size(); base += block) {
    const std::size_t length = std::min(block, text.size() - base);
    std::uint64_t piece = 0;
    std::uint64_t upper = 0;
    for (std::size_t i = 0; i < length; ++i) {
      const auto byte = static_cast<unsigned char>(text[base + i]);
      piece |= std::uint64_t{ascii_piece_bytes[byte]} << i;
      upper |= std::uint64_t{common::ascii::is_upper(byte)} << i;
    }
    // A bit for each byte where a piece starts or ends.
    std::uint64_t changes = piece ^ ((piece << 1) | open);
    while (changes != 0) {
      const auto at = static_cast<std::size_t>(std::countr_zero(changes));
      changes &= changes - 1;
      if ((piece >> at) & 1) {
        start = base + at;
        start_upper = false;
        continue;
      }
      const std::size_t from = start > base ? start - base : 0;
      const std::uint64_t span = (at == from ? 0 : (~std::uint64_t{0} >> (block - (at - from)))) << from;
      on_piece(start, base + at, start_upper || (upper & span) != 0);
    }
    // A piece open at the end of a short last block has ended with the zero
    // bit after it; one open at the end of a full block runs on.
    open = length == block ? piece >> (block - 1) : 0;
    if (open) start_upper = start_upper || (upper >> (start > base ? start - base : 0)) != 0;
  }
  if (open) on_piece(start, text.size(), start_upper);
}

}  // namespace detail

// Lowercase word tokens in text order: the pieces between runs of characters
// that are neither word characters nor the straight apostrophe, with straight
// apostrophes trimmed from both ends ("'Tis" gives "tis", "rock'n'roll" stays).
std::vector<std::string> tokenize_words(std::string_view text);

// The tokens of `tokenize_words` in text order, each handed to `visit` as a
// view that lives until `visit` returns: no string is made for a token that is
// already lowercase. A template, so that a scan over many tokens calls its
// visitor inline.
template <typename Visit>
void for_each_word_token(std::string_view text, Visit&& visit);

// Syllables of one word by vowel groups and a table of common words. 0 when the
// word holds no ASCII letter, otherwise at least 1.
std::size_t count_syllables(std::string_view word);

// The words `content_tokens` drops, among others: 214 lowercase English words.
const std::unordered_set<std::string_view>& stopwords();

// The tokens of `tokenize_words` longer than two bytes that are no stop words.
std::vector<std::string> content_tokens(std::string_view text);

// A pattern that finds `word` as a whole word, ignoring case: with no word
// character (the `\w` of the regex layer) right before or right after it,
// whatever characters the word itself begins and ends with. Compiled on every call: callers keep what they reuse. A word
// too long for the engine throws regex::CompileError.
regex::Regex word_boundary_regex(std::string_view word);

// The shared patterns: "[^\w']+", "[a-z]+" and the sentence-end pattern of
// `sentences::count_terminator_runs`, whose group 1 is a run of terminators.
// `word_split_regex` and `sentence_regex` are public for the unit tests only,
// which check the direct scans of `tokenize_words` and
// `sentences::count_terminator_runs` against them.
const regex::Regex& word_split_regex();
const regex::Regex& word_tokenize_re();
const regex::Regex& sentence_regex();

// Syllable counts of 431 common words, consulted before any rule.
const std::unordered_map<std::string_view, std::uint32_t>& common_overrides();

// The pieces between the separators of `word_split_regex`, found by a direct
// scan over the same word characters: a piece is a maximal run of word
// characters and straight apostrophes.
template <typename Visit>
void for_each_word_token(std::string_view text, Visit&& visit) {
  std::string lowered;
  const auto emit = [&](std::size_t start, std::size_t end, bool ascii, bool upper) {
    std::string_view word = text.substr(start, end - start);
    if (word.front() == '\'' || word.back() == '\'') word = detail::trim_apostrophes(word);
    if (word.empty()) return;
    if (!ascii) {
      lowered = common::unicode::to_lower(word);
      visit(std::string_view(lowered));
    } else if (!upper) {
      visit(word);
    } else {
      lowered.assign(word);
      common::ascii::lower_in_place(lowered);
      visit(std::string_view(lowered));
    }
  };
  // Whether the character at `pos` belongs to a piece; `length` is set to its
  // length in bytes.
  const auto in_piece = [&](std::size_t pos, std::size_t& length) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      length = 1;
      return detail::ascii_piece_bytes[byte];
    }
    const common::utf8::Decoded decoded = common::utf8::decode(text, pos);
    length = decoded.length;
    return regex::is_word_character(decoded.code_point);
  };
  if (letters::is_ascii(text)) {
    detail::for_each_ascii_piece(text, [&](std::size_t start, std::size_t end, bool upper) {
      emit(start, end, true, upper);
    });
    return;
  }
  std::size_t pos = 0;
  std::size_t length = 1;
  while (pos < text.size()) {
    if (!in_piece(pos, length)) {
      pos += length;
      continue;
    }
    const std::size_t start = pos;
    bool ascii = true;
    bool upper = false;
    do {
      const auto byte = static_cast<unsigned char>(text[pos]);
      ascii = ascii && byte < 0x80;
      upper = upper || common::ascii::is_upper(byte);
      pos += length;
    } while (pos < text.size() && in_piece(pos, length));
    emit(start, pos, ascii, upper);
  }
}

}  // namespace plotglass::substrate::text
