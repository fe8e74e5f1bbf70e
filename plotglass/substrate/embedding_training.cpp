/*
 * Turns token lists into a matrix of word association weights. index_corpus fixes the vocabulary
 * order and rewrites each text as indices, cooccurrence_matrix sums distance weights over those
 * indices, and ppmi_matrix reweights the sums. The order set in the first step is the row and
 * column order of both matrices, so words and matrix must come from the same corpus.
 * subsampling_weight needs just a count and the token total.
 */
#include "plotglass/substrate/embedding_training.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace plotglass::substrate::embedding {

IndexedCorpus index_corpus(const std::vector<std::vector<std::string>>& token_lists, std::size_t min_count,
                           std::size_t max_vocab) {
  IndexedCorpus corpus;
  // The keys are views into token_lists, which outlives this call; the kept words are copied into
  // corpus before it returns.
  std::unordered_map<std::string_view, std::uint64_t> counts;
  for (const auto& tokens : token_lists) {
    for (const std::string& token : tokens) ++counts[token];
    corpus.total_tokens += tokens.size();
  }

  std::vector<std::pair<std::string_view, std::uint64_t>> kept;
  for (const auto& [word, count] : counts)
    if (count >= min_count) kept.emplace_back(word, count);
  // The hash map yields words in no fixed order, so the tie-break on the word makes the indices
  // repeatable. Counts b 5, a 5, c 7 give c, a, b.
  std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  // A max_vocab of 0 acts as 1, and a list shorter than the limit keeps its length.
  kept.resize(std::min(kept.size(), std::max<std::size_t>(max_vocab, 1)));

  std::unordered_map<std::string_view, std::size_t> index;
  index.reserve(kept.size());
  corpus.words.reserve(kept.size());
  corpus.counts.reserve(kept.size());
  for (const auto& [word, count] : kept) {
    index.emplace(word, corpus.words.size());
    corpus.words.emplace_back(word);
    corpus.counts.push_back(count);
  }

  corpus.texts.reserve(token_lists.size());
  for (const auto& tokens : token_lists) {
    std::vector<std::size_t>& positions = corpus.texts.emplace_back();
    positions.reserve(tokens.size());
    for (const std::string& token : tokens) {
      const auto found = index.find(token);
      positions.push_back(found == index.end() ? out_of_vocabulary : found->second);
    }
  }
  return corpus;
}

double subsampling_weight(std::uint64_t count, std::uint64_t total_tokens) {
  const double total = static_cast<double>(std::max<std::uint64_t>(total_tokens, 1));
  // A word seen 3 times in 1000 tokens gets 0.001 / (0.003 + 0.001) = 0.25.
  return 0.001 / (static_cast<double>(count) / total + 0.001);
}

Eigen::MatrixXd cooccurrence_matrix(const IndexedCorpus& corpus, std::size_t window) {
  const auto size = static_cast<Eigen::Index>(corpus.words.size());
  Eigen::MatrixXd weights = Eigen::MatrixXd::Zero(size, size);
  for (const std::vector<std::size_t>& text : corpus.texts) {
    const std::size_t length = text.size();
    for (std::size_t i = 0; i < length; ++i) {
      const std::size_t row = text[i];
      if (row == out_of_vocabulary) continue;
      // Both window ends are clipped before the unsigned arithmetic, which would otherwise wrap.
      // For i = 1, window 5 and length 4, first is 0 and end is 1 + 2 + 1 = 4.
      const std::size_t first = i - std::min(window, i);
      const std::size_t end = i + std::min(window, length - 1 - i) + 1;
      for (std::size_t j = first; j < end; ++j) {
        const std::size_t column = text[j];
        if (j == i || column == out_of_vocabulary) continue;
        const std::size_t distance = j > i ? j - i : i - j;
        // Each pair is met once from either end, which fills both directions. A repeated word adds
        // to the diagonal twice: "a b a" with window 2 gives 1/2 + 1/2 = 1 for a.
        weights(static_cast<Eigen::Index>(row), static_cast<Eigen::Index>(column)) +=
            1.0 / static_cast<double>(distance);
      }
    }
  }
  return weights;
}

Eigen::MatrixXd ppmi_matrix(Eigen::MatrixXd weights) {
  const double total = weights.sum();
  // The negated test also catches a NaN total. An empty vocabulary sums to 0 and leaves here too.
  if (!(total > 0)) {
    weights.setZero();
    return weights;
  }
  // All sums are taken before the loop, because it overwrites the weights they come from.
  const Eigen::VectorXd row_sums = weights.rowwise().sum();
  // The power lifts rare contexts: column sums 16 and 1 become 8 and 1, so the smaller share grows
  // from 1/17 to 1/9.
  const Eigen::RowVectorXd context = weights.colwise().sum().array().pow(0.75);
  const double context_total = context.sum();
  if (!(context_total > 0)) {
    weights.setZero();
    return weights;
  }

  // Column by column, as the matrix is stored.
  for (Eigen::Index column = 0; column < weights.cols(); ++column) {
    const double context_share = context[column] / context_total;
    for (Eigen::Index row = 0; row < weights.rows(); ++row) {
      double& entry = weights(row, column);
      const double row_share = row_sums[row] / total;
      if (row_share > 0 && entry > 0) {
        // Zero entries are kept out because their logarithm would be minus infinity. A pair no
        // more frequent than its shares predict has a ratio of at most 1 and ends as 0.
        const double pmi = std::log((entry / total) / (row_share * context_share));
        entry = pmi > 0 ? pmi : 0.0;
      } else {
        entry = 0.0;
      }
    }
  }
  return weights;
}

}  // namespace plotglass::substrate::embedding
