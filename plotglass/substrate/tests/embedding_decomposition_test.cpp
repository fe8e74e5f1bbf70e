/*
 * Checks how a symmetric matrix is decomposed and turned into word vectors. Small vocabularies
 * take an exact decomposition, larger ones a randomized one that starts from fixed random signs.
 * The tests pin those signs, the size at which the method changes, the agreement of both methods,
 * and the choice and scaling of the final columns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plotglass/substrate/embedding_decomposition.hpp"

namespace {

using namespace plotglass::substrate::embedding;

TEST(EmbeddingDecomposition, RandomSignsAreAFixedFunctionOfRowAndColumn) {
  const Eigen::MatrixXd signs = random_signs(4, 6);
  Eigen::MatrixXd expected(4, 6);
  expected << 1, 1, -1, 1, -1, 1,  //
      -1, 1, -1, 1, 1, -1,         //
      1, 1, 1, 1, -1, -1,          //
      -1, -1, -1, -1, -1, 1;
  EXPECT_EQ(signs, expected);
  // The corner of a large matrix equals the small matrix, so a sign depends on its row and column
  // and not on the matrix size.
  const Eigen::MatrixXd large = random_signs(2500, 110);
  EXPECT_EQ(large(2499, 109), -1);
  EXPECT_EQ(large(1234, 57), 1);
  EXPECT_EQ(large(200, 3), -1);
  EXPECT_EQ(large.topLeftCorner(4, 6), expected);
}

TEST(EmbeddingDecomposition, RandomizedRangeServesLargeVocabulariesOnly) {
  struct Case {
    std::size_t vocabulary;
    std::size_t rank;
    bool randomized;
  };
  // The cases fit two conditions: more than 200 words, and rank plus 10 below the vocabulary. For
  // 201 words, rank 190 gives 200 and passes, while 191 gives 201 and does not.
  const Case cases[] = {{200, 100, false}, {201, 100, true}, {2500, 100, true},
                        {201, 190, true},  {201, 191, false}, {2500, 2500, false}};
  for (const Case& c : cases)
    EXPECT_EQ(uses_randomized_range(c.vocabulary, c.rank), c.randomized) << c.vocabulary << " " << c.rank;

  const auto columns_for = [](Eigen::Index size) {
    const Eigen::MatrixXd symmetric = Eigen::MatrixXd::Identity(size, size);
    return decompose(symmetric, 100).left.cols();
  };
  // The column count reveals the method used: the exact one returns all 200 columns, the
  // randomized one 100 + 10.
  EXPECT_EQ(columns_for(200), 200);
  EXPECT_EQ(columns_for(201), 110);
}

// A symmetric matrix of rank 5 with distinct singular values.
Eigen::MatrixXd low_rank_matrix(Eigen::Index size) {
  Eigen::MatrixXd matrix = Eigen::MatrixXd::Zero(size, size);
  for (int term = 0; term < 5; ++term) {
    Eigen::VectorXd direction(size);
    for (Eigen::Index i = 0; i < size; ++i) direction[i] = std::sin(0.37 * (term + 1) * (i + 1) + term);
    matrix += (5.0 - term) * direction * direction.transpose();
  }
  return matrix;
}

TEST(EmbeddingDecomposition, RandomizedRangeFindsTheExactWordGeometry) {
  const Eigen::MatrixXd matrix = low_rank_matrix(260);
  const Eigen::MatrixXd exact = svd_vectors(exact_decomposition(matrix), 5);
  const Eigen::MatrixXd randomized = svd_vectors(randomized_decomposition(matrix, 5), 5);
  ASSERT_EQ(randomized.rows(), 260);
  ASSERT_EQ(randomized.cols(), 5);
  // Columns may differ in sign; the cosines between words may not.
  const Eigen::MatrixXd difference = exact * exact.transpose() - randomized * randomized.transpose();
  EXPECT_LT(difference.cwiseAbs().maxCoeff(), 1e-8);
}

TEST(EmbeddingDecomposition, VectorsTakeTheLargestValuesInStableOrderAsUnitRows) {
  Decomposition decomposition{Eigen::MatrixXd::Identity(4, 4), Eigen::Vector4d(1, 3, 3, 2)};
  // Row 3 is now (2, 0, 0, 1). Value 1 is the smallest, so column 0 is dropped, and the row is
  // scaled after that: what remains has length 1. Scaling before the drop would leave it shorter.
  decomposition.left(3, 0) = 2;  // row 3 mixes a dropped column with a kept one
  const Eigen::MatrixXd vectors = svd_vectors(decomposition, 3);
  Eigen::MatrixXd expected(4, 3);
  expected << 0, 0, 0,  // only the dropped column: stays all zeros
      1, 0, 0,          // the first of the two equal values comes first
      0, 1, 0,          //
      0, 0, 1;
  EXPECT_LT((vectors - expected).norm(), 1e-12) << vectors;
  // Asking for more columns than exist gives the four there are.
  EXPECT_EQ(svd_vectors(decomposition, 10).cols(), 4);
}

}  // namespace
