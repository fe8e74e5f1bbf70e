/*
 * Tests the type-token ratio and its moving-window average, the mean ratio over every run of a
 * fixed number of consecutive words. Small lists are checked by hand, longer pseudo-random ones
 * against naive_mattr, which recounts each window. The last test holds the overload taking word
 * numbers to the same results as the one taking the words themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <span>
#include <set>
#include <string>
#include <vector>

#include "quillmark/core/stats/mattr.hpp"

namespace {

using namespace quillmark::core::stats;

// The views point into the given vector, which must outlive them; hence each test keeps its
// strings in a named variable.
std::vector<std::string_view> words_of(const std::vector<std::string>& words) {
  return {words.begin(), words.end()};
}

// Every window counted from scratch.
double naive_mattr(const std::vector<std::string_view>& words, std::size_t window) {
  // Needs 1 <= window <= words.size(): a window of 0 would divide by zero, and a longer one would
  // wrap the unsigned window count below.
  double sum = 0;
  for (std::size_t start = 0; start + window <= words.size(); ++start) {
    const std::set<std::string_view> distinct(words.begin() + start, words.begin() + start + window);
    sum += static_cast<double>(distinct.size()) / static_cast<double>(window);
  }
  return sum / static_cast<double>(words.size() - window + 1);
}

// Case matters: a, b and A are three distinct words out of five.
TEST(TypeTokenRatio, DistinctWordsOverWords) {
  const std::vector<std::string> words = {"a", "b", "a", "A", "a"};
  EXPECT_DOUBLE_EQ(type_token_ratio(words_of(words)), 3.0 / 5.0);
  EXPECT_EQ(type_token_ratio({}), 0.0);
}

TEST(LexicalDiversity, SmallWindows) {
  const std::vector<std::string> words = {"a", "a", "b", "a"};
  const LexicalDiversity diversity = lexical_diversity(words_of(words), 2);
  EXPECT_EQ(diversity.words, 4u);
  EXPECT_EQ(diversity.unique, 2u);
  EXPECT_DOUBLE_EQ(diversity.ttr, 0.5);
  // The windows' ratios are 1/2, 1 and 1, and their mean is 2.5/3.
  EXPECT_DOUBLE_EQ(diversity.mattr, 5.0 / 6.0);  // windows aa, ab, ba
  EXPECT_EQ(diversity.window, 2u);
}

TEST(LexicalDiversity, WindowOfZeroOrNotShorterThanTheListIsThePlainRatio) {
  std::vector<std::string> words;
  for (int i = 0; i < 10; ++i) words.push_back(std::to_string(i % 4));
  for (const std::size_t window : {std::size_t{0}, std::size_t{10}, std::size_t{50}}) {
    const LexicalDiversity diversity = lexical_diversity(words_of(words), window);
    EXPECT_DOUBLE_EQ(diversity.mattr, 0.4) << window;
    EXPECT_DOUBLE_EQ(diversity.ttr, 0.4);
    EXPECT_EQ(diversity.window, window);
  }
}

TEST(LexicalDiversity, NoWordsIsZeroWithTheWindowKept) {
  const LexicalDiversity diversity = lexical_diversity({}, 50);
  EXPECT_EQ(diversity.words, 0u);
  EXPECT_EQ(diversity.unique, 0u);
  EXPECT_EQ(diversity.ttr, 0.0);
  EXPECT_EQ(diversity.mattr, 0.0);
  EXPECT_EQ(diversity.window, 50u);
}

TEST(LexicalDiversity, MovingWindowAgreesWithCountingEveryWindow) {
  // A fixed seed with a plain remainder gives the same words on every standard library, which a
  // distribution object would not promise.
  std::mt19937 random(7);
  std::vector<std::string> owned;
  for (int i = 0; i < 400; ++i) owned.push_back(std::to_string(random() % 40));
  const std::vector<std::string_view> words = words_of(owned);
  for (const std::size_t window : {1, 2, 7, 50, 399}) {
    // A tolerance, because adding the ratios in another way may round differently.
    EXPECT_NEAR(lexical_diversity(words, window).mattr, naive_mattr(words, window), 1e-12) << window;
  }
}

TEST(LexicalDiversity, WordNumbersAgreeWithTheWords) {
  std::mt19937 random(11);
  std::vector<std::string> owned;
  for (int i = 0; i < 300; ++i) owned.push_back(std::to_string(random() % 30));
  const std::vector<std::string_view> words = words_of(owned);
  std::map<std::string_view, std::uint32_t> numbers;
  std::vector<std::uint32_t> ids;
  // Numbers words from 0 in order of first appearance: try_emplace leaves a known word's number
  // alone, so 5, 9, 5 becomes 0, 1, 0. The numbers stay below numbers.size(), which is passed
  // along as the vocabulary size.
  for (const std::string_view word : words)
    ids.push_back(numbers.try_emplace(word, static_cast<std::uint32_t>(numbers.size())).first->second);
  for (const std::size_t window : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{50}, std::size_t{300}}) {
    const LexicalDiversity by_words = lexical_diversity(words, window);
    const LexicalDiversity by_numbers = lexical_diversity(ids, numbers.size(), window);
    EXPECT_EQ(by_numbers.words, by_words.words);
    EXPECT_EQ(by_numbers.unique, by_words.unique);
    // Exact equality, not a tolerance: both overloads must reach the same double to the last bit.
    EXPECT_EQ(by_numbers.ttr, by_words.ttr);
    EXPECT_EQ(by_numbers.mattr, by_words.mattr) << window;
    EXPECT_EQ(by_numbers.window, window);
  }
  EXPECT_EQ(lexical_diversity(std::span<const std::uint32_t>{}, 0, 50).mattr, 0.0);
}

}  // namespace
