#include "plotglass/substrate/text.hpp"

#include <algorithm>
#include <optional>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "embedded/stopword_list.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::substrate::text {
namespace {

std::string_view trim_apostrophes(std::string_view piece) {
  const std::size_t start = piece.find_first_not_of('\'');
  if (start == std::string_view::npos) return {};
  return piece.substr(start, piece.find_last_not_of('\'') + 1 - start);
}

}  // namespace

const regex::Regex& word_split_regex() {
  static const regex::Regex pattern = regex::compile_fixed(R"([^\w']+)", "invalid word split regex");
  return pattern;
}

const regex::Regex& word_tokenize_re() {
  static const regex::Regex pattern = regex::compile_fixed("[a-z]+", "word tokenize regex");
  return pattern;
}

const regex::Regex& sentence_regex() {
  static const regex::Regex pattern = regex::compile_fixed(
      R"((?x)(?:(?:Mr|Mrs|Ms|Dr|Prof|Sr|Jr|St|Inc|Ltd|Corp|vs|etc|Vol|Gen|Sgt|Capt|Col|Maj|Rev|Ave|Blvd)\.))"
      R"(|(?:(?:e\.g|i\.e|a\.m|p\.m|U\.S|U\.K)\.)|(?:\d+\.\d+)|([.!?\x{2026}][.!?\x{2026}]*))",
      "invalid sentence regex");
  return pattern;
}

const std::unordered_set<std::string_view>& stopwords() {
  static const std::unordered_set<std::string_view> words = [] {
    const auto list = word_list::lines(embedded::stopword_list());
    return std::unordered_set<std::string_view>(list.begin(), list.end());
  }();
  return words;
}

std::vector<std::string> tokenize_words(std::string_view text) {
  std::vector<std::string> tokens;
  tokens.reserve(text.size() / 8);
  for_each_word_token(text, [&](std::string_view token) { tokens.emplace_back(token); });
  return tokens;
}

// The pieces between the separators of `word_split_regex`, found by a direct
// scan over the same word characters: a piece is a maximal run of word
// characters and straight apostrophes.
void for_each_word_token(std::string_view text, const std::function<void(std::string_view)>& visit) {
  std::string lowered;
  const auto emit = [&](std::size_t start, std::size_t end, bool ascii) {
    const std::string_view word = trim_apostrophes(text.substr(start, end - start));
    if (word.empty()) return;
    if (!ascii) {
      lowered = common::unicode::to_lower(word);
      return visit(lowered);
    }
    if (std::ranges::none_of(word, common::ascii::is_upper)) return visit(word);
    lowered.assign(word);
    common::ascii::lower_in_place(lowered);
    visit(lowered);
  };
  std::size_t piece_start = 0;
  bool in_piece = false;
  bool piece_ascii = true;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    bool member;
    std::size_t length = 1;
    if (byte < 0x80) {
      member = byte == '\'' || regex::is_word_character(byte);
    } else {
      const common::utf8::Decoded decoded = common::utf8::decode(text, pos);
      member = regex::is_word_character(decoded.code_point);
      length = decoded.length;
    }
    if (member && !in_piece) {
      piece_start = pos;
      piece_ascii = true;
      in_piece = true;
    } else if (!member && in_piece) {
      emit(piece_start, pos, piece_ascii);
      in_piece = false;
    }
    piece_ascii = piece_ascii && byte < 0x80;
    pos += length;
  }
  if (in_piece) emit(piece_start, text.size(), piece_ascii);
}

std::vector<std::string> content_tokens(std::string_view text) {
  std::vector<std::string> tokens = tokenize_words(text);
  const auto& stop = stopwords();
  std::erase_if(tokens, [&](const std::string& token) { return token.size() <= 2 || stop.contains(token); });
  return tokens;
}

regex::Regex word_boundary_regex(std::string_view word) {
  try {
    // "Not glued to a word character" rather than \b, which would need a word
    // character inside the word's ends: "Sammy Jr." and "(Ann)" are found too.
    return regex::Regex::compile("(?i)(?<!\\w)" + regex::escape(word) + "(?!\\w)");
  } catch (const regex::CompileError& error) {
    // Only a word beyond the engine's size limit gets here: a bad input, not a
    // broken program.
    throw regex::CompileError(std::string("invalid word-boundary regex: ") + error.what());
  }
}

}  // namespace plotglass::substrate::text
