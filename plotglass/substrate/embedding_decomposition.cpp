/*
 * Turns a square matrix into one vector per row, scaled to unit length unless it is zero.
 * decompose picks an exact or a randomized factorisation from the row count and the rank, and
 * either one hands back left singular vectors with their singular values. svd_vectors then cuts
 * that result to the rank, so the factorisation may carry more columns than were asked for.
 */
#include "plotglass/substrate/embedding_decomposition.hpp"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <algorithm>
#include <utility>
#include <vector>

#include "plotglass/substrate/sort_by_score.hpp"

namespace plotglass::substrate::embedding {

bool uses_randomized_range(std::size_t vocabulary_size, std::size_t rank) {
  // With 201 rows the rank may go up to 190: 190 + 10 is below 201, while 191 + 10 is not and
  // takes the exact path. The second test keeps the sketch narrower than the matrix, so the
  // projected problem is smaller than the full one.
  return vocabulary_size >= 201 && rank + oversampling < vocabulary_size;
}

Eigen::MatrixXd random_signs(Eigen::Index rows, Eigen::Index cols) {
  Eigen::MatrixXd signs(rows, cols);
  for (Eigen::Index column = 0; column < cols; ++column) {
    for (Eigen::Index row = 0; row < rows; ++row) {
      // A SplitMix64 finaliser over a mix of the two coordinates.
      std::uint64_t z = (static_cast<std::uint64_t>(row) * 0x9E3779B97F4A7C15ULL) ^
                        (static_cast<std::uint64_t>(column) * 0xC2B2AE3D27D4EB4FULL);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
      z = z ^ (z >> 31);
      // The lowest bit of the hash picks the sign. Cell (0, 0) stays 0 through all the mixing
      // steps and so is +1.
      signs(row, column) = (z & 1) ? -1.0 : 1.0;
    }
  }
  return signs;
}

Decomposition exact_decomposition(const Eigen::MatrixXd& matrix) {
  Eigen::BDCSVD<Eigen::MatrixXd> svd(matrix, Eigen::ComputeThinU);
  return Decomposition{svd.matrixU(), svd.singularValues()};
}

Decomposition randomized_decomposition(const Eigen::MatrixXd& matrix, std::size_t rank) {
  const auto columns = static_cast<Eigen::Index>(rank + oversampling);
  Eigen::MatrixXd range = matrix * random_signs(matrix.rows(), columns);
  // The brackets keep each product matrix times thin sketch; the matrix is not multiplied by
  // itself. These products need a square matrix.
  for (int round = 0; round < 2; ++round) range = matrix * (matrix * range);

  const Eigen::HouseholderQR<Eigen::MatrixXd> qr(range);
  Eigen::MatrixXd basis = Eigen::MatrixXd::Identity(range.rows(), columns);
  // Applying the Householder factors to the leading identity columns yields just the thin
  // orthonormal basis, without forming the full square Q.
  basis.applyOnTheLeft(qr.householderQ());
  const Eigen::MatrixXd projected = basis.transpose() * matrix;
  Eigen::BDCSVD<Eigen::MatrixXd> svd(projected, Eigen::ComputeThinU);
  // The small problem's vectors are in basis coordinates, so the product with basis brings them
  // back to one entry per matrix row.
  return Decomposition{basis * svd.matrixU(), svd.singularValues()};
}

Decomposition decompose(const Eigen::MatrixXd& matrix, std::size_t rank) {
  if (uses_randomized_range(static_cast<std::size_t>(matrix.rows()), rank))
    return randomized_decomposition(matrix, rank);
  return exact_decomposition(matrix);
}

Eigen::MatrixXd svd_vectors(const Decomposition& decomposition, std::size_t rank) {
  const Eigen::VectorXd& values = decomposition.singular_values;
  std::vector<std::pair<Eigen::Index, double>> order;
  order.reserve(static_cast<std::size_t>(values.size()));
  for (Eigen::Index index = 0; index < values.size(); ++index) order.emplace_back(index, values[index]);
  sort_by_score::sort_by_score_desc(order);
  // Rank 100 over 40 singular values yields 40 columns, so callers must read the width from the
  // result.
  const auto kept = static_cast<Eigen::Index>(std::min<std::size_t>(rank, order.size()));

  const Eigen::MatrixXd& left = decomposition.left;
  Eigen::MatrixXd vectors(left.rows(), kept);
  for (Eigen::Index column = 0; column < kept; ++column) {
    const auto [index, value] = order[static_cast<std::size_t>(column)];
    vectors.col(column) = left.col(index) * std::sqrt(value);
  }
  for (Eigen::Index row = 0; row < vectors.rows(); ++row) {
    const double squares = vectors.row(row).squaredNorm();
    // A zero row is left alone, as dividing it by its length would fill it with NaN.
    if (squares > 0) vectors.row(row) /= std::sqrt(squares);
  }
  return vectors;
}

}  // namespace plotglass::substrate::embedding
