/*
 * Checks that `reciprocal_rank_fusion` gives each id the sum of 1 / (k + rank) over its places,
 * with ranks from 1, and returns the best first, cut to the limit. Scores are compared exactly, so
 * expected values are written as the same divisions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "plotglass/craft/lexical.hpp"

namespace {

using plotglass::craft::lexical::reciprocal_rank_fusion;
using Rankings = std::vector<std::vector<std::string>>;
using Fused = std::vector<std::pair<std::string, double>>;

TEST(ReciprocalRankFusion, SumsReciprocalRanksAndKeepsTheBest) {
  const Rankings rankings{{"a", "b"}, {"b", "c"}};
  EXPECT_EQ(reciprocal_rank_fusion(rankings, 60, 10),
            (Fused{{"b", 1.0 / 62 + 1.0 / 61}, {"a", 1.0 / 61}, {"c", 1.0 / 62}}));
  EXPECT_EQ(reciprocal_rank_fusion(rankings, 60, 2), (Fused{{"b", 1.0 / 62 + 1.0 / 61}, {"a", 1.0 / 61}}));
  // An id repeated within one list scores at both places: ranks 1 and 3 for "x".
  EXPECT_EQ(reciprocal_rank_fusion(Rankings{{"x", "y", "x"}}, 60, 10),
            (Fused{{"x", 1.0 / 61 + 1.0 / 63}, {"y", 1.0 / 62}}));
}

TEST(ReciprocalRankFusion, EmptyInputsAndLimits) {
  EXPECT_TRUE(reciprocal_rank_fusion(Rankings{{"a"}}, 60, 0).empty());
  EXPECT_TRUE(reciprocal_rank_fusion(Rankings{}, 60, 10).empty());
  EXPECT_TRUE(reciprocal_rank_fusion(Rankings{{}, {}}, 60, 10).empty());
}

TEST(ReciprocalRankFusion, UnusualK) {
  EXPECT_EQ(reciprocal_rank_fusion(Rankings{{"a", "b"}}, 0, 10), (Fused{{"a", 1.0}, {"b", 0.5}}));
  // With k = -1 the first rank divides by zero, giving infinity, and the second gives 1 / 1.
  const Fused infinite = reciprocal_rank_fusion(Rankings{{"a", "b"}}, -1, 10);
  EXPECT_EQ(infinite, (Fused{{"a", std::numeric_limits<double>::infinity()}, {"b", 1.0}}));
  // NaN equals nothing, itself included, so a comparison with a `Fused` would fail.
  const Fused undefined = reciprocal_rank_fusion(Rankings{{"a", "b"}}, std::nan(""), 10);
  ASSERT_EQ(undefined.size(), 2u);
  EXPECT_TRUE(std::isnan(undefined[0].second) && std::isnan(undefined[1].second));
}

}  // namespace
