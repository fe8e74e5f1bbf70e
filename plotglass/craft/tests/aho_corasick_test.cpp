/*
 * Checks the multi-pattern search by building an automaton from a small pattern list and comparing
 * the reported matches, order included, with hand-worked lists. Most tests go through one helper
 * that collects the overlapping matches, while the last one stops the search early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotglass/craft/aho_corasick.hpp"

namespace {

using plotglass::craft::aho_corasick::AhoCorasick;
using plotglass::craft::aho_corasick::Match;
using Patterns = std::vector<std::string_view>;

// A match reads as pattern index, start and end in bytes, with the end exclusive: {1, 1, 4} is
// "she" in "ushers".
std::vector<Match> all_matches(const Patterns& patterns, std::string_view text) {
  const auto automaton = AhoCorasick::build(patterns);
  EXPECT_TRUE(automaton.has_value());
  std::vector<Match> matches;
  automaton->for_each_overlapping(text, [&](const Match& match) { matches.push_back(match); });
  return matches;
}

TEST(AhoCorasick, OverlappingOrderIsEndThenLongestThenListOrder) {
  // "he" inside "she", "hers" overlapping "she", "his" never.
  EXPECT_EQ(all_matches({"he", "she", "his", "hers"}, "ushers"),
            (std::vector<Match>{{1, 1, 4}, {0, 2, 4}, {3, 2, 6}}));
  // Equal up to case: same end and length, list order.
  EXPECT_EQ(all_matches({"AI", "ai", "i"}, "Ai"), (std::vector<Match>{{0, 0, 2}, {1, 0, 2}, {2, 1, 2}}));
  // Repeated and self-overlapping occurrences are all reported.
  EXPECT_EQ(all_matches({"aa"}, "aaaa"), (std::vector<Match>{{0, 0, 2}, {0, 1, 3}, {0, 2, 4}}));
}

TEST(AhoCorasick, AsciiLettersFoldOtherBytesMatchExactly) {
  EXPECT_EQ(all_matches({"felt"}, "FeLt"), (std::vector<Match>{{0, 0, 4}}));
  // Only the T folds. The capital É differs in its bytes from é, so the first word fails, and its
  // 5 bytes plus the space put the match at 6.
  EXPECT_EQ(all_matches({"\u00E9t\u00E9"}, "\u00C9T\u00C9 \u00E9T\u00E9"), (std::vector<Match>{{0, 6, 11}}));
  EXPECT_EQ(all_matches({"a-b", "1"}, "A-B1"), (std::vector<Match>{{0, 0, 3}, {1, 3, 4}}));
  EXPECT_TRUE(all_matches({"x"}, "").empty());
  EXPECT_TRUE(all_matches({}, "anything").empty());
}

TEST(AhoCorasick, EmptyPatternEndsEverywhereAfterLongerOnes) {
  EXPECT_EQ(all_matches({"", "b"}, "ab"), (std::vector<Match>{{0, 0, 0}, {0, 1, 1}, {1, 1, 2}, {0, 2, 2}}));
}

TEST(AhoCorasick, SearchStopsAtTheFirstAcceptedMatch) {
  const auto automaton = AhoCorasick::build(Patterns{"cat", "at"});
  int visited = 0;
  const auto found = automaton->find_overlapping("a cat at", [&](const Match& match) {
    ++visited;
    return match.pattern == 1;
  });
  // "cat" and "at" both end at 5. The longer one is visited first and declined, then "at" is
  // accepted, so the later "at" is never visited.
  EXPECT_EQ(found, (Match{1, 3, 5}));
  EXPECT_EQ(visited, 2);
}

}  // namespace
