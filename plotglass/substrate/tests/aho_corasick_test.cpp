#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotglass/substrate/aho_corasick.hpp"

namespace {

using plotglass::substrate::aho_corasick::AhoCorasick;
using plotglass::substrate::aho_corasick::Case;
using plotglass::substrate::aho_corasick::Match;
using Patterns = std::vector<std::string_view>;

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
  EXPECT_EQ(found, (Match{1, 3, 5}));
  EXPECT_EQ(visited, 2);
}

std::vector<Match> non_overlapping(const Patterns& patterns, std::string_view text, Case letter_case) {
  const auto automaton = AhoCorasick::build(patterns, letter_case);
  EXPECT_TRUE(automaton.has_value());
  std::vector<Match> matches;
  automaton->for_each_non_overlapping(text, [&](const Match& match) { matches.push_back(match); });
  return matches;
}

TEST(AhoCorasick, NonOverlappingReportsAtTheLastByteAndResumesAfterIt) {
  // Two phrases ending together: the longer; the search resumes after it.
  const Patterns relief{"sigh of relief", "breathe a sigh of relief"};
  EXPECT_EQ(non_overlapping(relief, "breathe a sigh of relief, sigh of relief", Case::sensitive),
            (std::vector<Match>{{1, 0, 24}, {0, 26, 40}}));
  EXPECT_EQ(non_overlapping({"aa"}, "aaaaa", Case::sensitive), (std::vector<Match>{{0, 0, 2}, {0, 2, 4}}));
  // A shorter phrase that ends first wins over a longer one still open.
  EXPECT_EQ(non_overlapping({"abcd", "bc"}, "abcd abcx", Case::sensitive),
            (std::vector<Match>{{1, 1, 3}, {1, 6, 8}}));
  // The same text searched overlapping reports everything.
  EXPECT_EQ(all_matches({"abcd", "bc"}, "abcd"), (std::vector<Match>{{1, 1, 3}, {0, 0, 4}}));
}

TEST(AhoCorasick, CaseSensitiveMatchesEveryByteExactly) {
  EXPECT_EQ(non_overlapping({"felt"}, "FeLt felt", Case::sensitive), (std::vector<Match>{{0, 5, 9}}));
  EXPECT_EQ(non_overlapping({"AI"}, "ai AI", Case::sensitive), (std::vector<Match>{{0, 3, 5}}));
  EXPECT_EQ(non_overlapping({"felt"}, "FeLt felt", Case::ascii_insensitive),
            (std::vector<Match>{{0, 0, 4}, {0, 5, 9}}));
  // A pattern using all 256 byte values leaves no byte unused.
  std::string every_byte;
  for (int byte = 0; byte < 256; ++byte) every_byte.push_back(static_cast<char>(byte));
  EXPECT_EQ(non_overlapping({every_byte}, "x" + every_byte, Case::sensitive), (std::vector<Match>{{0, 1, 257}}));
}

TEST(AhoCorasick, BuildWithinATableBoundRefusesABiggerAutomaton) {
  // "ab" and "ac": four byte classes (a, b, c and every unused byte) and four
  // states (the start, a, ab, ac), so sixteen entries.
  const Patterns patterns{"ab", "ac"};
  const auto fits = AhoCorasick::build_within(patterns, 16);
  ASSERT_TRUE(fits.has_value());
  std::vector<Match> matches;
  fits->for_each_overlapping("xacab", [&](const Match& match) { matches.push_back(match); });
  EXPECT_EQ(matches, (std::vector<Match>{{1, 1, 3}, {0, 3, 5}}));
  EXPECT_FALSE(AhoCorasick::build_within(patterns, 15).has_value());
}

TEST(AhoCorasick, TellsTheBytesOfItsTables) {
  // "ab" 5,000 times: 10,001 states of three byte classes (a, b and every
  // unused byte), 120,012 bytes of transitions; the other tables, three
  // numbers of four bytes per state, as much again.
  std::string pattern;
  for (int i = 0; i < 5000; ++i) pattern += "ab";
  const auto automaton = AhoCorasick::build(Patterns{pattern});
  ASSERT_TRUE(automaton.has_value());
  EXPECT_GE(automaton->memory_bytes(), 2 * 120012u);
  EXPECT_LT(automaton->memory_bytes(), 3 * 120012u);
}

}  // namespace
