/*
 * Checks word_tokens and normalize_word against literal expected values. The word lists go through
 * a helper that keeps each token's normalized text and drops its range, so a separate test covers
 * the offsets. normalize_word is also called directly, on strings that need not be single words.
 */
#include "quillmark/core/text/tokenize.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmark::core::text {
namespace {

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  for (const Token& token : word_tokens(text, 0, text.size())) words.push_back(token.word);
  return words;
}

TEST(WordTokens, KeepsWordsAndJoinsSingleHyphens) {
  struct Case {
    const char* text;
    std::vector<std::string> words;
  };
  // A hyphen joins only neighbours that both hold a letter: "2-year-old" loses its 2 and keeps
  // "year-old", while the 1 in "a-1-b" leaves two words.
  const Case cases[] = {
      {"well-known", {"well-known"}},
      {"mother-in-law", {"mother-in-law"}},
      {"well\u2010known and\u2011so", {"well-known", "and-so"}},
      {"well - known", {"well", "known"}},
      {"well--known", {"well", "known"}},
      {"ab-\ncd", {"ab", "cd"}},
      {"a-1-b", {"a", "b"}},
      {"-well-", {"well"}},
      {"3-D", {"d"}},
      {"2-year-old", {"year-old"}},
      {"don\u2019t don't don\u02BCt", {"don't", "don't", "don't"}},
      {"The cat's hat.", {"the", "cat's", "hat"}},
      {"1984 3.14 3rd", {"3rd"}},
      {"\u03A3\u039F\u03A6\u039F\u03A3", {"\u03C3\u03BF\u03C6\u03BF\u03C3"}},
      {"Na\u00EFve caf\u00E9!", {"na\u00EFve", "caf\u00E9"}},
      // No dictionary: each ideograph is a word, a katakana run is one.
      {"\u65E5\u672C\u8A9E \u30AB\u30BF\u30AB\u30CA", {"\u65E5", "\u672C", "\u8A9E", "\u30AB\u30BF\u30AB\u30CA"}},
      {"hi \U0001F44D\U0001F3FD there", {"hi", "there"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(words_of(c.text), c.words) << c.text;
}

TEST(WordTokens, GivesOffsetsInTheText) {
  // Offsets count bytes of the source, not of the normalized word: U+2019 takes three bytes, so
  // the last token spans 13 to 20 although "don't" has five.
  const std::string text = "(2-year-old) don\u2019t";
  const std::vector<Token> tokens = word_tokens(text, 1, text.size());
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[0].start, 3u);
  EXPECT_EQ(tokens[0].end, 11u);
  EXPECT_EQ(tokens[1].start, 13u);
  EXPECT_EQ(tokens[1].end, text.size());
  EXPECT_EQ(tokens[1].word, "don't");
}

TEST(NormalizeWord, LowersEachCharacterAloneAndFoldsVariants) {
  struct Case {
    const char* word;
    const char* normal;
  };
  // Lowering can change the byte length: U+0130 grows from two bytes to three, U+1E9E shrinks from
  // three to two.
  const Case cases[] = {
      {"\u03A3\u039F\u03A6\u039F\u03A3", "\u03C3\u03BF\u03C6\u03BF\u03C3"},  // no final sigma
      {"Don\u2019t \u2018Go\u2019", "don't 'go'"},
      {"Well\u2010Known\u2011Fact", "well-known-fact"},
      {"Two  Words", "two  words"},
      {"@AZ[`az{ MOTHER-IN-LAW", "@az[`az{ mother-in-law"},
      {"\u0130stanbul", "i\u0307stanbul"},
      {"\u1E9E", "\u00DF"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(normalize_word(c.word), c.normal) << c.word;
}

}  // namespace
}  // namespace quillmark::core::text
