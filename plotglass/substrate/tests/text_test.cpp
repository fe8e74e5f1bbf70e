#include <gtest/gtest.h>

#include <string>

#include "common/unicode/unicode.hpp"
#include "plotglass/substrate/text.hpp"

namespace {

namespace text = plotglass::substrate::text;
using Words = std::vector<std::string>;

TEST(TokenizeWords, LowercaseWordsWithInnerApostrophes) {
  const std::pair<const char*, Words> cases[] = {
      {"Don't stop!", {"don't", "stop"}},
      {"'Tis the rock'n'roll age", {"tis", "the", "rock'n'roll", "age"}},
      {"don\u2019t", {"don", "t"}},  // a curly apostrophe separates
      {"snake_case 42", {"snake_case", "42"}},
      {"'' -- ' \u2014 '", {}},
      {"\u00C9COLE", {"\u00E9cole"}},
      {"cafe\u0301 \u00B2", {"cafe\u0301"}},
      {"\u03A3\u0391\u03A3", {"\u03C3\u03B1\u03C2"}},  // final sigma
      {"", {}},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(text::tokenize_words(input), expected) << input;
}

TEST(TokenizeWords, AgreesWithTheWordSplitPattern) {
  // The tokenizer scans by hand; the shared pattern must cut the same pieces.
  const std::string sample =
      "Na\u00EFve caf\u00E9\u0301s\u2014'quoted' \u00B2x_y\u200Dz \u0661\u0662 \u2019tis  \u00A0 O'Neil's!";
  std::vector<std::string> expected;
  for (const std::string_view piece : text::word_split_regex().split(sample)) {
    const std::size_t start = piece.find_first_not_of('\'');
    if (start == std::string_view::npos) continue;
    std::string lowered(piece.substr(start, piece.find_last_not_of('\'') + 1 - start));
    expected.push_back(common::unicode::to_lower(lowered));
  }
  EXPECT_EQ(text::tokenize_words(sample), expected);
  EXPECT_EQ(expected.size(), 7u);
}

TEST(TokenizeWords, AsciiTextAgreesWithTheWordSplitPattern) {
  // ASCII text is scanned 64 bytes at a time: pieces that end, start or run
  // across a block's edge, and capitals on either side of it.
  std::vector<std::string> samples{"", "a", "'", "''x''", "Don't 'Tis rock'n'roll, O'Neil's __x_ 42nd!"};
  // Every ASCII byte between two letters, the pieces falling at every place
  // of a block.
  std::string every_byte;
  for (int byte = 1; byte < 0x80; ++byte) every_byte += std::string("q") + static_cast<char>(byte) + "Q";
  samples.push_back(every_byte);
  samples.push_back("xy" + every_byte);
  for (const std::size_t length : {63, 64, 65, 127, 128, 129, 200}) {
    std::string piece(length, 'a');
    piece[length / 2] = 'Q';
    samples.push_back(piece);
    samples.push_back(" " + piece + " B");
    samples.push_back(std::string(length - 1, ' ') + "Ab cD'" + piece);
    std::string capital_last = piece;
    capital_last.back() = 'Z';
    samples.push_back(std::string(64 - length % 64, '.') + capital_last);
  }
  for (const std::string& sample : samples) {
    std::vector<std::string> expected;
    for (const std::string_view piece : text::word_split_regex().split(sample)) {
      const std::size_t start = piece.find_first_not_of('\'');
      if (start == std::string_view::npos) continue;
      std::string lowered(piece.substr(start, piece.find_last_not_of('\'') + 1 - start));
      expected.push_back(common::unicode::to_lower(lowered));
    }
    EXPECT_EQ(text::tokenize_words(sample), expected) << sample;
  }
}

TEST(CountSyllables, RulesAndOverrides) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"", 0},           {"123", 0},          {"The", 1},     {"cat", 1},          {"yellow", 2},
      {"create", 1},     {"table", 2},        {"make", 1},    {"responsibility", 5}, {"Mr.", 1},
      {" Candle\n", 2},  {"bake", 1},         {"social", 2},  {"gorgeous", 3},     {"ambitious", 3},
      {"cautious", 2},   {"asia", 3},         {"it's", 1},    {"\u212Aat", 1},     // Kelvin sign lowers to k
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(text::count_syllables(input), expected) << input;
}

TEST(WordTables, HoldTheirWords) {
  const auto& stop = text::stopwords();
  EXPECT_EQ(stop.size(), 214u);
  for (const char* word : {"a", "got", "yourselves", "aren't", "went"}) EXPECT_TRUE(stop.contains(word)) << word;
  const auto& overrides = text::common_overrides();
  EXPECT_EQ(overrides.size(), 431u);
  EXPECT_EQ(overrides.at("responsibility"), 5u);
  EXPECT_EQ(overrides.at("comfortable"), 3u);
  EXPECT_EQ(overrides.at("situation"), 4u);
}

TEST(ContentTokens, DropsShortWordsAndStopWords) {
  const std::pair<const char*, Words> cases[] = {
      {"The cat and the big dog", {"cat", "big", "dog"}},
      {"I've it's", {}},
      {"ox ax Lantern", {"lantern"}},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(text::content_tokens(input), expected) << input;
}

TEST(WordBoundaryRegex, WholeWordIgnoringCaseAndLiteral) {
  const auto felt = text::word_boundary_regex("felt");
  EXPECT_TRUE(felt.is_match("She Felt it"));
  EXPECT_TRUE(felt.is_match("FELT."));
  EXPECT_FALSE(felt.is_match("felted"));
  EXPECT_FALSE(felt.is_match("heartfelt"));
  const auto plus = text::word_boundary_regex("a+b");
  EXPECT_TRUE(plus.is_match("x a+b y"));
  EXPECT_FALSE(plus.is_match("aab"));
  // The ends need no word character of the word itself, only none glued on.
  const auto junior = text::word_boundary_regex("Sammy Jr.");
  EXPECT_TRUE(junior.is_match("Sammy Jr. left."));
  EXPECT_TRUE(junior.is_match("and sammy jr."));
  EXPECT_FALSE(junior.is_match("Sammy Jr.x"));
  EXPECT_FALSE(junior.is_match("OSammy Jr."));
  const auto bracketed = text::word_boundary_regex("(Ann)");
  EXPECT_TRUE(bracketed.is_match("with (Ann) there"));
  EXPECT_TRUE(bracketed.is_match("said:(Ann)."));  // punctuation glued on is no word character
  EXPECT_FALSE(bracketed.is_match("a(Ann)"));
  // A name beyond the engine's limits is a failure of the call, not of the process.
  EXPECT_THROW(text::word_boundary_regex(std::string(200000, 'a')), plotglass::substrate::regex::CompileError);
}


}  // namespace
