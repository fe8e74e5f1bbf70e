/*
 * Checks the built-in theme table and the scores computed from it. Each unit of words gives one
 * map from theme to score, in input order, and a unit without keywords gives an empty map.
 */
#include <gtest/gtest.h>

#include "plotglass/substrate/theme_keywords.hpp"

namespace {

namespace theme_keywords = plotglass::substrate::theme_keywords;
using Unit = std::vector<std::string>;

// Filler words raise the word count and so lower keyword density, without adding a hit; a unit
// already long enough is returned unchanged.
Unit padded(Unit words, std::size_t total) {
  while (words.size() < total) words.push_back("filler");
  return words;
}

TEST(ThemeKeywords, TwentyFiveThemesInOrder) {
  const auto& themes = theme_keywords::theme_keywords();
  ASSERT_EQ(themes.size(), 25u);
  std::size_t keywords = 0;
  for (const auto& theme : themes) keywords += theme.keywords.size();
  EXPECT_EQ(keywords, 239u);
  EXPECT_EQ(themes.front().name, "love");
  EXPECT_EQ(themes.back().name, "madness");
  EXPECT_EQ(themes[15].name, "coming_of_age");
  EXPECT_EQ(themes[15].keywords.back(), "responsibility");
}

TEST(DetectThemesKeywords, ScoresCoverageAndDensity) {
  EXPECT_TRUE(theme_keywords::detect_themes_keywords({}).empty());
  const auto results = theme_keywords::detect_themes_keywords({
      padded({"love", "heart", "kiss", "love", "love"}, 200),
      padded({"love", "heart", "kiss"}, 1000),
      {},
      {"escape"},
      {"Love"},  // keywords match exactly, case included
  });
  ASSERT_EQ(results.size(), 5u);
  EXPECT_NEAR(results[0].at("love"), (3.0 / 11 + 1.0) * 0.5, 1e-12);
  EXPECT_EQ(results[0].size(), 1u);
  // Three of 11 keywords are covered, and 3 hits in 1000 words give density 0.3, so the score is
  // about 0.286. The shorter unit above reaches the density cap of 1.0.
  EXPECT_NEAR(results[1].at("love"), (3.0 / 11 + 0.3) * 0.5, 1e-12);
  EXPECT_TRUE(results[2].empty());
  EXPECT_EQ(results[3].size(), 2u);
  EXPECT_NEAR(results[3].at("freedom"), (1.0 / 10 + 1.0) * 0.5, 1e-12);
  EXPECT_NEAR(results[3].at("survival"), (1.0 / 10 + 1.0) * 0.5, 1e-12);
  EXPECT_TRUE(results[4].empty());
}

}  // namespace
