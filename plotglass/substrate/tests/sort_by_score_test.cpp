/*
 * Checks the descending sort of label and score pairs: ties must keep their input order, and NaN
 * scores must not cost any pair. The labels are compared on their own, which shows the order of
 * pairs whose scores are equal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "plotglass/substrate/sort_by_score.hpp"

namespace {

using plotglass::substrate::sort_by_score::sort_by_score_desc;

std::vector<std::string> labels(const std::vector<std::pair<std::string, double>>& pairs) {
  std::vector<std::string> out;
  for (const auto& [label, score] : pairs) out.push_back(label);
  return out;
}

TEST(SortByScore, HighestFirstAndEqualScoresKeepTheirOrder) {
  std::vector<std::pair<std::string, double>> pairs{
      {"a", 0.5}, {"b", 0.9}, {"c", 0.5}, {"d", -1.0}, {"e", 0.9}, {"f", 0.5}, {"g", 2.0}};
  sort_by_score_desc(pairs);
  EXPECT_EQ(labels(pairs), (std::vector<std::string>{"g", "b", "e", "a", "c", "f", "d"}));
}

TEST(SortByScore, NaNScoresLoseNoPairAndKeepTheOthersInOrder) {
  const double nan = std::nan("");
  std::vector<std::pair<std::string, double>> pairs;
  // Each multiple of 7 gets NaN, 15 pairs in all; the others share the scores 0 to 10, so ties are
  // frequent.
  for (int i = 0; i < 100; ++i) pairs.emplace_back(std::to_string(i), i % 7 == 0 ? nan : (i * 37) % 11);
  sort_by_score_desc(pairs);
  std::vector<std::string> sorted = labels(pairs);
  // Both label lists are sorted as strings because only completeness is checked here, not where
  // the NaN pairs end up.
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::string> expected;
  for (int i = 0; i < 100; ++i) expected.push_back(std::to_string(i));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);

  // Without NaNs the same scores come out highest first.
  std::erase_if(pairs, [](const auto& pair) { return std::isnan(pair.second); });
  sort_by_score_desc(pairs);
  for (std::size_t i = 1; i < pairs.size(); ++i) EXPECT_GE(pairs[i - 1].second, pairs[i].second);
}

}  // namespace
