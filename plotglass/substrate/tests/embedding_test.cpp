/*
 * Trains word vectors on small corpora and checks what can be asked of the model: text vectors,
 * similarity and nearest words. Training from texts splits, folds and filters words, while
 * training on tokens takes word lists as they are given. Both drop words below the minimum count,
 * and a model left without words answers with zeros and empty results. The last tests cover both
 * decomposition methods and repeatable training.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "plotglass/substrate/embedding.hpp"

namespace {

using namespace plotglass::substrate::embedding;

// With min_count 2, a word has to occur twice in the whole corpus to get a vector; the tests below
// rely on this.
constexpr EmbeddingConfig js_config{.dims = 100, .window = 5, .max_vocab = 2500, .min_count = 2};

CorpusEmbedding train(const std::vector<std::string_view>& texts) { return CorpusEmbedding::train(texts, js_config); }

const std::vector<std::string_view> harbour_corpus{
    "The harbour lights flickered over the water while fishermen mended their nets.",
    "Fishermen hauled nets from the water as harbour bells rang across the bay.",
    "In the orchard the apples ripened and bees hummed between the branches.",
    "Bees drifted through the orchard branches, heavy Apples bending every bough.",
    "The harbour water lay still; fishermen and nets waited for the tide.",
};

TEST(CorpusEmbedding, WithoutVocabularyEverythingIsNeutral) {
  // The second corpus has words, but each occurs once, so its vocabulary is as empty as that of
  // the first.
  const std::vector<std::vector<std::string_view>> corpora{{}, {"alpha beta gamma", "delta epsilon"}};
  for (const auto& texts : corpora) {
    const CorpusEmbedding model = train(texts);
    EXPECT_EQ(model.dims, 0u);
    EXPECT_TRUE(model.vectors.empty());
    EXPECT_TRUE(model.embed_text("alpha beta").empty());
    EXPECT_EQ(model.similarity("alpha", "alpha"), 0.0);
    EXPECT_TRUE(model.nearest_words("alpha", 5).empty());
  }
}

TEST(CorpusEmbedding, ATextIsFullySimilarToItselfWhenItHoldsAKnownWord) {
  const CorpusEmbedding model = train(harbour_corpus);
  // The rank cannot exceed the vocabulary, so dims falls from the requested 100 to the number of
  // words.
  EXPECT_EQ(model.dims, model.vectors.size());  // fewer than 100 words
  EXPECT_NEAR(model.similarity("harbour fishermen", "Harbour, fishermen!"), 1.0, 1e-12);
  // Identical texts still score 0 here, because neither word has a vector and there is nothing to
  // compare.
  EXPECT_EQ(model.similarity("lights flickered", "lights flickered"), 0.0);  // each word occurs once
  const std::vector<double> vector = model.embed_text("the bees and the apples");
  ASSERT_EQ(vector.size(), model.dims);
  double squares = 0;
  for (double entry : vector) squares += entry * entry;
  EXPECT_NEAR(squares, 1.0, 1e-12);
  // Stop words and two-letter tokens never enter; capitals fold into one word.
  EXPECT_FALSE(model.vectors.contains("the"));
  // "apples" and "Apples" occur once each, so the word reaches the minimum count of 2 only when
  // both are counted together.
  EXPECT_TRUE(model.vectors.contains("apples"));
}

TEST(CorpusEmbedding, NearestWordsRankTheOtherVocabularyWords) {
  const CorpusEmbedding model = train(harbour_corpus);
  const std::size_t others = model.vectors.size() - 1;
  // The limit of 1000 exceeds the vocabulary, so the result is the full ranking without the
  // queried word itself.
  const auto all = model.nearest_words("HARBOUR", 1000);
  ASSERT_EQ(all.size(), others);
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_NE(all[i].first, "harbour");
    if (i > 0) {
      EXPECT_GE(all[i - 1].second, all[i].second);
    }
  }
  EXPECT_EQ(model.nearest_words("harbour", 3).size(), 3u);
  EXPECT_TRUE(model.nearest_words("harbour", 0).empty());
  // The query is looked up as one word with only its case folded. Punctuation or a space makes it
  // unknown here, though similarity accepts "Harbour, fishermen!".
  EXPECT_TRUE(model.nearest_words("harbour.", 5).empty());
  EXPECT_TRUE(model.nearest_words(" harbour", 5).empty());
  EXPECT_TRUE(model.nearest_words("lights", 5).empty());
}

// One text in which each of `size` words occurs twice, a window apart.
std::vector<std::vector<std::string>> two_passes_over(std::size_t size) {
  // The second pass brings each word to the minimum count of 2, so the vocabulary size equals
  // `size`.
  std::vector<std::string> tokens;
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < size; ++i) tokens.push_back("word" + std::to_string(i));
  return {tokens};
}

TEST(CorpusEmbedding, BothDecompositionsGiveUnitVectorsOfTheRequestedRank) {
  // At rank 100, 200 words is the largest vocabulary decomposed exactly; 201 and 300 take the
  // randomized method.
  for (const std::size_t size : {200u, 201u, 300u}) {
    const CorpusEmbedding model = CorpusEmbedding::train_on_tokens(two_passes_over(size), js_config);
    ASSERT_EQ(model.vectors.size(), size);
    EXPECT_EQ(model.dims, 100u);
    for (const auto& [word, vector] : model.vectors) {
      ASSERT_EQ(vector.size(), 100u) << word;
      double squares = 0;
      for (double entry : vector) squares += entry * entry;
      EXPECT_NEAR(squares, 1.0, 1e-9) << size << " " << word;
    }
  }
}

TEST(CorpusEmbedding, TrainingIsDeterministic) {
  // 260 words select the randomized method, the one where changing random numbers could make two
  // runs differ.
  const auto tokens = two_passes_over(260);
  const CorpusEmbedding first = CorpusEmbedding::train_on_tokens(tokens, js_config);
  const CorpusEmbedding second = CorpusEmbedding::train_on_tokens(tokens, js_config);
  // Compared without tolerance: both runs must agree to the last bit.
  EXPECT_EQ(first.vectors, second.vectors);
  EXPECT_EQ(first.weights, second.weights);
}

}  // namespace
