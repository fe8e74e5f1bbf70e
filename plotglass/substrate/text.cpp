#include "plotglass/substrate/text.hpp"

#include <algorithm>
#include <optional>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "embedded/stopword_list.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::substrate::text {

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
