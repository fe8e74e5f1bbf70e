/*
 * Checks cosine similarity between word-weight maps: 0 when either side has no length or no word
 * is shared, and 1 when one map is a multiple of the other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plotglass/substrate/similarity.hpp"

namespace {

namespace similarity = plotglass::substrate::similarity;

TEST(MapCosineSimilarity, ZeroWithoutLengthOneForMultiples) {
  const similarity::WordWeights empty;
  const similarity::WordWeights a{{"sea", 1.0}, {"ship", 2.0}};
  const similarity::WordWeights doubled{{"sea", 2.0}, {"ship", 4.0}};
  const similarity::WordWeights apart{{"moon", 3.0}};
  const similarity::WordWeights zeros{{"sea", 0.0}, {"ship", 0.0}};
  EXPECT_EQ(similarity::map_cosine_similarity(empty, empty), 0.0);
  EXPECT_EQ(similarity::map_cosine_similarity(a, empty), 0.0);
  EXPECT_EQ(similarity::map_cosine_similarity(a, apart), 0.0);
  EXPECT_EQ(similarity::map_cosine_similarity(zeros, zeros), 0.0);
  EXPECT_NEAR(similarity::map_cosine_similarity(a, doubled), 1.0, 1e-12);
  // The dot product is 1 and the lengths are sqrt(1 + 4) and 1, giving about 0.447.
  EXPECT_NEAR(similarity::map_cosine_similarity(a, {{"sea", 1.0}}), 1.0 / std::sqrt(5.0), 1e-12);
}

}  // namespace
