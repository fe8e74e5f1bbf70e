/*
 * Checks how theme scores per chapter become one resolution per theme, and how scenes get their
 * scores in the first place. The analysis turns each theme into a curve over the chapters, drops
 * the faint ones, and derives acts, quarters, momentum and a status from the rest. Most tests
 * build a curve for a single theme with a helper, so each expected number can be worked out by
 * hand.
 */
#include "plotglass/structure/theme.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace plotglass::structure::theme;

// One chapter map per value, all for the one theme.
std::vector<ThemeScores> curve_of(const std::string& theme, const std::vector<double>& values) {
  std::vector<ThemeScores> chapters;
  for (const double value : values) chapters.push_back({{theme, value}});
  return chapters;
}

// With one chapter the first act and first quarter take it, and the other ranges are empty and
// count 0. The momentum is therefore (0 - 0.5) / 3 = -0.1667, and a strong first act with nothing
// in the last reads as unresolved.
TEST(AnalyzeResolution, OneChapterHoldsEverythingInTheFirstAct) {
  EXPECT_TRUE(analyze_resolution({}).empty());
  const auto result = analyze_resolution(curve_of("love", {0.5}));
  ASSERT_EQ(result.size(), 1u);
  const ThematicResolution& love = result[0];
  EXPECT_EQ(love.theme_name, "love");
  EXPECT_EQ(love.act1_presence, 0.5);
  EXPECT_EQ(love.act2_presence, 0.0);
  EXPECT_EQ(love.act3_presence, 0.0);
  EXPECT_EQ(love.quartile_presence, (std::vector<double>{0.5, 0, 0, 0}));
  EXPECT_EQ(love.chapter_curve, (std::vector<double>{0.5}));
  EXPECT_EQ(love.peak_chapter, 0);
  EXPECT_EQ(love.consistency, 1.0);
  EXPECT_EQ(love.momentum, -0.1667);
  EXPECT_EQ(love.momentum_label, "decreasing");
  EXPECT_EQ(love.status, "unresolved");
  EXPECT_FALSE(love.is_resolved);
}

TEST(AnalyzeResolution, ARisingThemeIsClimactic) {
  const auto result = analyze_resolution(curve_of("hope", {0.1, 0.2, 0.3, 0.4}));
  ASSERT_EQ(result.size(), 1u);
  const ThematicResolution& hope = result[0];
  EXPECT_DOUBLE_EQ(hope.act1_presence, 0.1);
  EXPECT_DOUBLE_EQ(hope.act2_presence, 0.25);
  EXPECT_DOUBLE_EQ(hope.act3_presence, 0.4);
  EXPECT_EQ(hope.quartile_presence, (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
  EXPECT_EQ(hope.peak_chapter, 3);
  // The mean is 0.25 and the spread 0.1118, so 1 - 0.1118 / 0.25 = 0.5528.
  EXPECT_EQ(hope.consistency, 0.5528);
  // The three steps between quarters cancel to last minus first: (0.4 - 0.1) / 3 = 0.1.
  EXPECT_EQ(hope.momentum, 0.1);
  EXPECT_EQ(hope.momentum_label, "increasing");
  EXPECT_EQ(hope.status, "climactic");
  EXPECT_TRUE(hope.is_resolved);
}

TEST(AnalyzeResolution, StatusesInTheirOrder) {
  struct Case {
    std::vector<double> curve;  // four chapters: acts of 1, 2 and 1 chapters
    std::string status;
  };
  // The order of the rules matters. The emergent curve has acts of 0.05, 0.1 and 0.5, which would
  // also pass as climactic if that rule came first. The resolved curve fits no rule, because its
  // middle act is stronger than its last.
  const std::vector<Case> cases = {
      {{0.5, 0.5, 0.5, 0.05}, "unresolved"}, {{0.05, 0.1, 0.1, 0.5}, "emergent"},
      {{0.15, 0.1, 0.1, 0.15}, "background"}, {{0.5, 0.05, 0.05, 0.5}, "cyclical"},
      {{0.2, 0.3, 0.3, 0.35}, "climactic"},   {{0.5, 0.6, 0.6, 0.35}, "resolved"},
  };
  for (const Case& c : cases) {
    const auto result = analyze_resolution(curve_of("war", c.curve));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].status, c.status) << testing::PrintToString(c.curve);
  }
}

TEST(AnalyzeResolution, QuartersAndPeaksOfUnevenBooks) {
  // Seven chapters: quarters of 1, 1, 1 and 4; the later of equal peaks.
  const auto seven = analyze_resolution(curve_of("fear", {0.2, 0.4, 0.1, 0.4, 0, 0, 0.1}));
  ASSERT_EQ(seven.size(), 1u);
  // The last quarter averages four chapters: (0.4 + 0 + 0 + 0.1) / 4 = 0.125.
  EXPECT_EQ(seven[0].quartile_presence, (std::vector<double>{0.2, 0.4, 0.1, 0.125}));
  EXPECT_EQ(seven[0].peak_chapter, 3);
  // Two equal chapters: empty third and fourth quarters pull the momentum down.
  const auto two = analyze_resolution(curve_of("fear", {0.3, 0.3}));
  EXPECT_EQ(two[0].consistency, 1.0);
  // The quarters are 0.3, 0.3, 0 and 0, so the momentum is (0 - 0.3) / 3.
  EXPECT_EQ(two[0].momentum, -0.1);
  // No score above 0: no peak.
  const auto negative = analyze_resolution(curve_of("fear", {-0.1, std::nan(""), 0.5}));
  EXPECT_EQ(negative[0].peak_chapter, 2);
  EXPECT_EQ(analyze_resolution({{{"fear", 0.3}}, {{"fear", -0.1}}})[0].peak_chapter, 0);
  // A NaN mean is not below 0.05, so the theme is kept and the result can be indexed.
  EXPECT_EQ(analyze_resolution(curve_of("fear", {std::nan("")}))[0].peak_chapter, -1);
}

TEST(AnalyzeResolution, KeepsThemesWithAMeanOfAtLeastOneTwentieth) {
  std::vector<double> once(20, 0.0);
  once[7] = 0.9;  // mean 0.045
  EXPECT_TRUE(analyze_resolution(curve_of("grief", once)).empty());
  EXPECT_TRUE(analyze_resolution(curve_of("grief", {0, 0, 0})).empty());
  // A theme missing from a chapter counts 0 there.
  const auto result = analyze_resolution({{{"grief", 0.4}}, {}, {{"grief", 0.2}, {"hope", 0.1}}});
  // Grief averages 0.6 / 3 = 0.2 and stays, while hope averages 0.1 / 3 and is dropped.
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0].chapter_curve, (std::vector<double>{0.4, 0, 0.2}));
}

TEST(AnalyzeResolution, MostPresentFirstWithNaNLastAndRoundedCurves) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto result = analyze_resolution({
      {{"love", 0.123456}, {"war", nan}, {"hope", 0.9}},
      {{"love", 0.2}, {"hope", 0.8}, {"death", 0.6}},
  });
  std::vector<std::string> order;
  for (const ThematicResolution& resolution : result) order.push_back(resolution.theme_name);
  // The order follows the sum of the three acts: 1.7 for hope, 0.6 for death, about 0.32 for love
  // and NaN for war.
  EXPECT_EQ(order, (std::vector<std::string>{"hope", "death", "love", "war"}));
  EXPECT_EQ(result[2].chapter_curve, (std::vector<double>{0.1235, 0.2}));
  EXPECT_DOUBLE_EQ(result[2].act1_presence, 0.123456);  // presences stay unrounded
  EXPECT_TRUE(std::isnan(result[3].consistency));
}

TEST(DetectThemesSmart, OneKeywordMapPerTokenList) {
  const auto result =
      detect_themes_smart({"one", "two", "three"}, {{"love", "and", "a", "kiss"}, {"nothing", "here"}});
  // Two maps for three texts show that the keyword path answered, since the embedding path gives
  // one map per text. The test therefore needs an environment where no theme description has an
  // embedding.
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0].size(), 1u);
  EXPECT_DOUBLE_EQ(result[0].at("love"), (2.0 / 11 + 1) / 2);
  EXPECT_TRUE(result[1].empty());
  EXPECT_TRUE(detect_themes_smart({"love"}, {}).empty());
}

}  // namespace
