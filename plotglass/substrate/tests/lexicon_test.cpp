#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plotglass/substrate/lexicon.hpp"

namespace {

using plotglass::substrate::lexicon::is_whole_word;
using plotglass::substrate::lexicon::is_word_start;
using plotglass::substrate::lexicon::WordMatch;
using plotglass::substrate::lexicon::WordMatcher;

struct QueryCase {
  const char* text;
  bool whole;
  bool prefix;
};

TEST(WordMatcher, WholeWordAndPrefixQueries) {
  const WordMatcher matcher{"felt", "look"};
  const QueryCase cases[] = {
      {"She Felt it", true, true},
      {"heartfelt", false, false},
      {"felted", false, true},
      {"Looking", false, true},
      {"outlook", false, false},
      {"felt_2", false, true},
      {"felt2", false, true},
      {"felt.", true, true},
      {"(felt)", true, true},
      {"felt", true, true},
      {"\u00E9felt", false, false},  // a non-ASCII letter blocks it
      {"\u00B2felt", false, false},  // so does any number
      {"\u0301felt", true, true},    // a lone combining mark is no word character here
      {"", false, false},
  };
  for (const QueryCase& c : cases) {
    EXPECT_EQ(matcher.is_match(c.text), c.whole) << c.text;
    EXPECT_EQ(matcher.is_prefix_match(c.text), c.prefix) << c.text;
  }
}

TEST(WordMatcher, NonAsciiPatternsMatchOnlyExactly) {
  const WordMatcher matcher{"caf\u00E9"};
  EXPECT_TRUE(matcher.is_match("un CAF\u00E9"));
  EXPECT_FALSE(matcher.is_match("un CAF\u00C9"));
}

TEST(WordMatcher, FindFirstVisitsByEndThenLongest) {
  const WordMatcher matcher{"saw", "i saw"};
  const std::string text = "Then I saw it";
  EXPECT_EQ(matcher.find_first(text), (WordMatch{"I saw", 5, 10}));
  EXPECT_EQ(WordMatcher({"it", "then"}).find_first(text), (WordMatch{"Then", 0, 4}));
  // Occurrences inside longer words are no answer.
  EXPECT_EQ(WordMatcher({"saw"}).find_first("seesaws and jigsaw"), std::nullopt);
}

TEST(WordMatcher, BuildsFromOwnedStrings) {
  const std::vector<std::string> words{"angry", "sad"};
  EXPECT_TRUE(WordMatcher(words).is_match("so SAD."));
}

TEST(WordListsMatcher, TellsWhichListsHoldAWholeWord) {
  // "saw" is in two lists; occurrences inside longer words mark no list.
  const std::vector<std::string_view> lists[] = {{"saw", "then"}, {"rain"}, {"i saw", "saw"}, {"late"}};
  const plotglass::substrate::lexicon::WordListsMatcher matcher(lists);
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"Then I saw the rain.", 0b0111},
      {"thence a jigsaw", 0b0000},
      {"Rain, then more RAIN", 0b0011},
      {"too late; I saw", 0b1101},
      {"", 0b0000},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(matcher.lists_matched(text), expected) << text;
}

TEST(WordMatcher, AnywhereTestsIgnoreWordEdges) {
  const WordMatcher matcher{"lie", "hide", "lie"};
  EXPECT_TRUE(matcher.contains_any("I BELIEVE you"));
  EXPECT_FALSE(matcher.contains_any("l-i-e"));
  // Every pattern is reported, a repeated one too, also once all are found.
  EXPECT_EQ(matcher.found_in("believe"), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(matcher.found_in("lie, hide, lie"), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(WordMatcher({}).found_in("text"), std::vector<bool>{});
  std::vector<std::size_t> ends;
  matcher.for_each_occurrence("hide lie", [&](const auto& match) { ends.push_back(match.end); });
  EXPECT_EQ(ends, (std::vector<std::size_t>{4, 8, 8}));
}

TEST(WordPositions, WordStartAndWholeWord) {
  const std::string text = "a \"b_c9 d";
  EXPECT_TRUE(is_word_start(text, 0));
  EXPECT_TRUE(is_word_start(text, 2));   // after a space
  EXPECT_TRUE(is_word_start(text, 3));   // after a quote mark
  EXPECT_FALSE(is_word_start(text, 1));  // after a letter
  EXPECT_FALSE(is_word_start(text, 5));  // after '_'
  EXPECT_FALSE(is_word_start(text, 7));  // after a digit
  EXPECT_TRUE(is_whole_word(text, 3, 7));
  EXPECT_FALSE(is_whole_word(text, 3, 4));
  EXPECT_TRUE(is_whole_word(text, 8, 9));  // an end at the text's end tests only the start
}

}  // namespace
