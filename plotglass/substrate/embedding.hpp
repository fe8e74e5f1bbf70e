#pragma once
// Word vectors trained afresh on the texts of one call: windowed co-occurrence
// of content words, positive pointwise mutual information with smoothed
// context counts, a truncated singular value decomposition, unit rows. Texts
// are embedded as the weighted mean of their words' vectors.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plotglass::substrate::embedding {

struct EmbeddingConfig {
  std::size_t dims;       // requested number of dimensions
  std::size_t window;     // context radius in token positions on each side
  std::size_t max_vocab;  // most words kept in the vocabulary
  std::size_t min_count;  // least occurrences for a word to enter the vocabulary
};

struct CorpusEmbedding {
  std::unordered_map<std::string, std::vector<double>> vectors;
  // Subsampling weights that damp very frequent words.
  std::unordered_map<std::string, double> weights;
  // min(vocabulary size, max(requested dims, 1)); 0 for an empty vocabulary.
  std::size_t dims = 0;

  // Deterministic: the same texts and settings always give the same model.
  static CorpusEmbedding train(std::span<const std::string_view> texts, const EmbeddingConfig& config);
  // As train, on texts already cut into their content tokens.
  static CorpusEmbedding train_on_tokens(const std::vector<std::vector<std::string>>& token_lists,
                                         const EmbeddingConfig& config);

  // Exactly `dims` entries; all zeros when no word of the text is known.
  std::vector<double> embed_text(std::string_view text) const;
  // Cosine of the two texts' vectors; 0 when either has none.
  double similarity(std::string_view text_a, std::string_view text_b) const;
  // At most k other vocabulary words with their cosine to `word` (lower-cased,
  // not tokenised), best first; equal scores in no fixed order.
  std::vector<std::pair<std::string, double>> nearest_words(std::string_view word, std::size_t k) const;
};

}  // namespace plotglass::substrate::embedding
