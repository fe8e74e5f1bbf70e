#pragma once
// The truncated singular value decomposition behind the word vectors: exact
// for small vocabularies, a randomized range finder for larger ones.
#include <Eigen/Dense>

#include <cstddef>

namespace plotglass::substrate::embedding {

struct Decomposition {
  Eigen::MatrixXd left;  // left singular vectors, one per column
  Eigen::VectorXd singular_values;
};

// Columns of the randomized test matrix beyond the rank asked for.
inline constexpr std::size_t oversampling = 10;

// The randomized range finder serves vocabularies above 200 words whose
// rank plus oversampling stays below the vocabulary size.
// Public for its unit tests only.
bool uses_randomized_range(std::size_t vocabulary_size, std::size_t rank);

// ±1 entries from a fixed hash of (row, column): no seed, so training stays
// deterministic.
// Public for its unit tests only.
Eigen::MatrixXd random_signs(Eigen::Index rows, Eigen::Index cols);

// Public for its unit tests only.
Decomposition exact_decomposition(const Eigen::MatrixXd& matrix);
// Five products with the matrix, untransposed and without re-orthonormalising
// in between, then a thin Householder QR and a small decomposition.
// Public for its unit tests only.
Decomposition randomized_decomposition(const Eigen::MatrixXd& matrix, std::size_t rank);
// The one of the two that the vocabulary size and rank call for.
Decomposition decompose(const Eigen::MatrixXd& matrix, std::size_t rank);

// One row per word: the `rank` columns of the largest singular values (a
// stable order, index order among equal values), each scaled by the square
// root of its singular value, the row then made unit length unless all zero.
Eigen::MatrixXd svd_vectors(const Decomposition& decomposition, std::size_t rank);

}  // namespace plotglass::substrate::embedding
