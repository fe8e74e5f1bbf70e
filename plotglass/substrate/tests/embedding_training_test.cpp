#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plotglass/substrate/embedding_training.hpp"

namespace {

using namespace plotglass::substrate::embedding;
using Tokens = std::vector<std::vector<std::string>>;

TEST(EmbeddingVocabulary, KeepsFrequentWordsByCountThenBytes) {
  const Tokens texts{{"beta", "alphabet", "alpha", "gamma", "delta", "beta"},
                     {"alpha", "gamma", "alphabet", "beta", "alpha", "alphabet"}};
  const IndexedCorpus corpus = index_corpus(texts, 2, 2500);
  // A word that is a prefix of another comes first among equal counts; delta
  // occurs once and stays out, yet still counts toward the total.
  EXPECT_EQ(corpus.words, (std::vector<std::string>{"alpha", "alphabet", "beta", "gamma"}));
  EXPECT_EQ(corpus.counts, (std::vector<std::uint64_t>{3, 3, 3, 2}));
  EXPECT_EQ(corpus.total_tokens, 12u);
  EXPECT_EQ(corpus.texts[0], (std::vector<std::size_t>{2, 1, 0, 3, out_of_vocabulary, 2}));

  EXPECT_EQ(index_corpus(texts, 2, 2).words, (std::vector<std::string>{"alpha", "alphabet"}));
  EXPECT_EQ(index_corpus(texts, 2, 0).words, (std::vector<std::string>{"alpha"}));
  EXPECT_TRUE(index_corpus(texts, 4, 2500).words.empty());
  EXPECT_TRUE(index_corpus({}, 2, 2500).words.empty());
}

TEST(EmbeddingVocabulary, SubsamplingDampsFrequentWords) {
  EXPECT_DOUBLE_EQ(subsampling_weight(1, 1000), 0.5);
  EXPECT_NEAR(subsampling_weight(1, 1'000'000), 1.0, 1e-3);
  EXPECT_DOUBLE_EQ(subsampling_weight(0, 0), 1.0);
}

TEST(EmbeddingCooccurrence, WeighsPairsByInverseDistanceInBothDirections) {
  const Eigen::MatrixXd weights = cooccurrence_matrix(index_corpus({{"alpha", "beta", "gamma"}}, 1, 10), 5);
  Eigen::MatrixXd expected(3, 3);
  expected << 0, 1, 0.5,  //
      1, 0, 1,            //
      0.5, 1, 0;
  EXPECT_EQ(weights, expected);
}

TEST(EmbeddingCooccurrence, OutOfVocabularyTokensKeepTheirPositionsAndTextsStaySeparate) {
  // "rare" occurs once: it pairs with nothing but still stands between alpha and beta.
  const IndexedCorpus corpus = index_corpus({{"alpha", "rare", "beta"}, {"beta", "alpha"}}, 2, 10);
  ASSERT_EQ(corpus.words, (std::vector<std::string>{"alpha", "beta"}));
  const Eigen::MatrixXd wide = cooccurrence_matrix(corpus, 2);
  EXPECT_DOUBLE_EQ(wide(0, 1), 1.5);
  EXPECT_DOUBLE_EQ(wide(1, 0), 1.5);
  // The first text ends with beta and the second starts with it: no pair across.
  EXPECT_DOUBLE_EQ(wide(1, 1), 0.0);
  EXPECT_DOUBLE_EQ(cooccurrence_matrix(corpus, 1)(0, 1), 1.0);
  EXPECT_DOUBLE_EQ(cooccurrence_matrix(corpus, 0)(0, 1), 0.0);
}

TEST(EmbeddingPpmi, KeepsPositiveAssociationsWithSmoothedContexts) {
  Eigen::MatrixXd pair(2, 2);
  pair << 0, 1, 1, 0;
  const Eigen::MatrixXd pair_ppmi = ppmi_matrix(pair);
  EXPECT_DOUBLE_EQ(pair_ppmi(0, 1), std::log(2.0));
  EXPECT_DOUBLE_EQ(pair_ppmi(0, 0), 0.0);

  Eigen::MatrixXd skewed(2, 2);
  skewed << 4, 1, 1, 0;
  const Eigen::MatrixXd ppmi = ppmi_matrix(skewed);
  EXPECT_NEAR(ppmi(0, 0), 0.03850488488953947, 1e-12);
  EXPECT_EQ(ppmi(0, 1), 0.0);  // negative association
  EXPECT_NEAR(ppmi(1, 0), 0.26164843620374945, 1e-12);
  EXPECT_EQ(ppmi(1, 1), 0.0);

  EXPECT_EQ(ppmi_matrix(Eigen::MatrixXd::Zero(3, 3)), Eigen::MatrixXd::Zero(3, 3));
}

}  // namespace
