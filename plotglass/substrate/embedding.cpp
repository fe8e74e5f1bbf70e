/*
 * Trains word vectors on a corpus and answers text and word queries from them. Training indexes
 * the tokens, turns their co-occurrence counts into PPMI values, decomposes that matrix and stores
 * one row and one weight per word. Text queries use the same tokeniser as train, so their words
 * can match the stored keys. The queries are const and leave the model unchanged.
 */
#include "plotglass/substrate/embedding.hpp"

#include <algorithm>
#include <cmath>

#include "common/unicode/unicode.hpp"
#include "plotglass/substrate/embedding_decomposition.hpp"
#include "plotglass/substrate/embedding_training.hpp"
#include "plotglass/substrate/similarity.hpp"
#include "plotglass/substrate/sort_by_score.hpp"
#include "plotglass/substrate/text.hpp"

namespace plotglass::substrate::embedding {

CorpusEmbedding CorpusEmbedding::train(std::span<const std::string_view> texts, const EmbeddingConfig& config) {
  std::vector<std::vector<std::string>> token_lists;
  token_lists.reserve(texts.size());
  for (const std::string_view text : texts) token_lists.push_back(text::content_tokens(text));
  return train_on_tokens(token_lists, config);
}

CorpusEmbedding CorpusEmbedding::train_on_tokens(const std::vector<std::vector<std::string>>& token_lists,
                                                 const EmbeddingConfig& config) {
  IndexedCorpus corpus = index_corpus(token_lists, config.min_count, config.max_vocab);
  CorpusEmbedding model;
  // With no vocabulary the model keeps 0 dimensions, so embed_text returns an empty vector and
  // nearest_words finds nothing.
  if (corpus.words.empty()) return model;

  // The rank cannot exceed the vocabulary: 40 words with 100 requested dimensions give 40, and a
  // request for 0 counts as 1.
  const std::size_t rank = std::min(corpus.words.size(), std::max<std::size_t>(config.dims, 1));
  // One V×V matrix at a time: the PPMI values take over the co-occurrence weights.
  const Eigen::MatrixXd word_vectors =
      svd_vectors(decompose(ppmi_matrix(cooccurrence_matrix(corpus, config.window)), rank), rank);

  model.dims = rank;
  model.vectors.reserve(corpus.words.size());
  model.weights.reserve(corpus.words.size());
  for (std::size_t index = 0; index < corpus.words.size(); ++index) {
    const auto row = word_vectors.row(static_cast<Eigen::Index>(index));
    model.vectors.emplace(corpus.words[index], std::vector<double>(row.begin(), row.end()));
    // The word is moved only here, after the vectors map has copied it as its own key; moving it
    // earlier would leave this entry with the wrong key.
    model.weights.emplace(std::move(corpus.words[index]),
                          subsampling_weight(corpus.counts[index], corpus.total_tokens));
  }
  return model;
}

std::vector<double> CorpusEmbedding::embed_text(std::string_view text) const {
  std::vector<double> mean(dims, 0.0);
  double total_weight = 0;
  for (const std::string& token : text::content_tokens(text)) {
    const auto vector = vectors.find(token);
    // Unknown words add neither to the sum nor to the total weight, so they do not dilute the
    // mean.
    if (vector == vectors.end()) continue;
    const auto weight = weights.find(token);
    const double w = weight == weights.end() ? 1.0 : weight->second;
    const std::size_t used = std::min(vector->second.size(), dims);
    for (std::size_t i = 0; i < used; ++i) mean[i] += w * vector->second[i];
    total_weight += w;
  }
  if (total_weight > 0 && dims != 0) {
    double squares = 0;
    for (double& entry : mean) {
      entry /= total_weight;
      squares += entry * entry;
    }
    // Known vectors can cancel out, and the test then avoids a division by zero and leaves the
    // zeros. Otherwise the result has length 1: equally weighted (1, 0) and (0, 1) average to
    // (0.5, 0.5) and become about (0.71, 0.71).
    if (squares > 0) {
      const double norm = std::sqrt(squares);
      for (double& entry : mean) entry /= norm;
    }
  }
  return mean;
}

double CorpusEmbedding::similarity(std::string_view text_a, std::string_view text_b) const {
  return similarity::cosine_similarity(embed_text(text_a), embed_text(text_b));
}

std::vector<std::pair<std::string, double>> CorpusEmbedding::nearest_words(std::string_view word,
                                                                           std::size_t k) const {
  std::vector<std::pair<std::string, double>> scored;
  const auto query = vectors.find(common::unicode::to_lower(word));
  if (query == vectors.end()) return scored;
  // The query word was found, so the map holds at least one entry and the subtraction cannot wrap.
  scored.reserve(vectors.size() - 1);
  for (const auto& [other, vector] : vectors)
    if (other != query->first) scored.emplace_back(other, similarity::cosine_similarity(query->second, vector));
  sort_by_score::sort_by_score_desc(scored);
  // The cut comes after sorting the whole vocabulary, so the best k remain.
  if (scored.size() > k) scored.resize(k);
  return scored;
}

}  // namespace plotglass::substrate::embedding
