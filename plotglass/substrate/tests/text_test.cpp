#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "common/unicode/unicode.hpp"
#include "common/unicode/white_space.hpp"
#include "plotglass/substrate/text.hpp"
#include "plotglass/substrate/sentences.hpp"

namespace {

namespace text = plotglass::substrate::text;
namespace sentences = plotglass::substrate::sentences;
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

TEST(CountSentences, CountsTerminatorRunsOutsideAbbreviationsAndNumbers) {
  const std::pair<const char*, std::size_t> cases[] = {
      {" \n\u00A0", 0},
      {"Hello", 1},
      {"Wait... What?!", 2},
      {"Mr. Smith arrived.", 1},
      {"It cost 3.50 today.", 1},
      {"See e.g. this", 1},
      {"He woke\u2026 then slept.", 2},
      {"One. Two! Three? Four", 3},
      {"mr. Smith arrived.", 2},  // abbreviations keep their case
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(text::count_sentences(input), expected) << input;
}

// The count the sentence pattern itself gives: its terminator-run matches.
std::size_t pattern_count(std::string_view text) {
  const std::string_view trimmed = common::unicode::trim_white_space(text);
  if (trimmed.empty()) return 0;
  std::size_t count = 0;
  for (plotglass::substrate::regex::Matches matches(text::sentence_regex(), trimmed); matches.next();)
    count += matches.captures().took_part(1);
  return count == 0 ? 1 : count;
}

TEST(CountSentences, AgreesWithTheSentencePattern) {
  const char* tricky[] = {
      "HMr. x", "Mrs.. Go", "3.14. Then", "12.x 1.2.3 \u0661\u066B\u0662.\u0663 \u0663.\u0664", "e.g.. i.e U.S.A.",
      "Wait\u2026\u2026! Sure.?", "Capt.Maj.Blvd.", "a.m.p.m.", "9999999999999999.", "\u00e9t\u00e9. \u2026",
      ".", "Inc.", "Mr", "5.", ".5"};
  for (const char* text : tricky) EXPECT_EQ(text::count_sentences(text), pattern_count(text)) << text;
  std::ifstream file(std::string(PROJECT_SOURCE_DIR) + "/corpus/novels/OliverTwist.txt");
  const std::string novel((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_GT(novel.size(), 100000u);
  EXPECT_EQ(text::count_sentences(novel), pattern_count(novel));
  for (std::size_t start = 0; start + 2000 < novel.size(); start += 99991) {
    const std::string_view piece = std::string_view(novel).substr(start, 2000);
    EXPECT_EQ(text::count_sentences(piece), pattern_count(piece)) << start;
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
  // A name beyond the engine's limits is a failure of the call, not of the process.
  EXPECT_THROW(text::word_boundary_regex(std::string(200000, 'a')), plotglass::substrate::regex::CompileError);
}

TEST(SplitSentences, BothFormsGiveTheSameTexts) {
  const char* input = "  Mr. Smith left.\tThen \"Run!\" she said... Wait?  ";
  const std::vector<std::string_view> views = text::split_sentences(input);
  const std::vector<std::string> owned = sentences::split_sentences(input);
  ASSERT_EQ(views.size(), owned.size());
  for (std::size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i], owned[i]);
  EXPECT_EQ(owned, (Words{"Mr. Smith left.", "Then \"Run!\" she said...", "Wait?"}));
}

}  // namespace
