#pragma once
// The counting steps of training a CorpusEmbedding: the vocabulary, the
// windowed co-occurrence weights and their PPMI transform.
#include <Eigen/Dense>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace plotglass::substrate::embedding {

inline constexpr std::size_t out_of_vocabulary = std::numeric_limits<std::size_t>::max();

struct IndexedCorpus {
  // The vocabulary, most frequent first, ties in byte order; a word's position
  // is its row and column in every matrix.
  std::vector<std::string> words;
  std::vector<std::uint64_t> counts;
  // Every content token counted, in the vocabulary or not.
  std::uint64_t total_tokens = 0;
  // Each text as the vocabulary indices of its tokens, out_of_vocabulary for
  // the others, which still take up their positions.
  std::vector<std::vector<std::size_t>> texts;
};

// Keeps the words occurring at least `min_count` times, at most max(max_vocab, 1).
IndexedCorpus index_corpus(const std::vector<std::vector<std::string>>& token_lists, std::size_t min_count,
                           std::size_t max_vocab);

// 0.001 / (count / max(total, 1) + 0.001): about 1 for rare words, 0.5 for a
// word making up a thousandth of the tokens.
double subsampling_weight(std::uint64_t count, std::uint64_t total_tokens);

// V×V, symmetric: each pair of vocabulary tokens at most `window` positions
// apart within one text adds 1 / distance, in both directions.
Eigen::MatrixXd cooccurrence_matrix(const IndexedCorpus& corpus, std::size_t window);

// Positive pointwise mutual information with context counts raised to 0.75,
// computed in place of the co-occurrence weights it takes over.
Eigen::MatrixXd ppmi_matrix(Eigen::MatrixXd weights);

}  // namespace plotglass::substrate::embedding
