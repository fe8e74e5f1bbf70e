#include "plotglass/craft/word_shares.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace plotglass::craft::word_shares;
using plotglass::substrate::similarity::map_cosine_similarity;
using plotglass::substrate::similarity::WordWeights;

TEST(Vocabulary, NumbersEachWordOnceInOrderOfFirstSight) {
  Vocabulary vocabulary;
  // Enough words to grow the table several times.
  for (int i = 0; i < 5000; ++i) EXPECT_EQ(vocabulary.intern("w" + std::to_string(i)), static_cast<std::uint32_t>(i));
  EXPECT_EQ(vocabulary.intern(std::string("w4321")), 4321u);
  EXPECT_EQ(vocabulary.size(), 5000u);
  EXPECT_EQ(vocabulary.word(17), "w17");
}

TEST(Vocabulary, TellsApartWordsOfEveryLengthThatDifferInOneByte) {
  // Words of up to eight bytes are their own keys, read in overlapping
  // pieces; longer ones are hashed and compared.
  Vocabulary vocabulary;
  std::vector<std::string> words;
  for (std::size_t length = 1; length <= 20; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      std::string word(length, 'a');
      word[at] = 'b';
      words.push_back(word);
    }
    words.emplace_back(length, 'a');
  }
  for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(vocabulary.intern(words[i]), i) << words[i];
  for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(vocabulary.intern(words[i]), i) << words[i];
  EXPECT_EQ(vocabulary.size(), words.size());
}

// Word shares as a speaker's words give them, in order of first use: `count`
// words, the i-th used 1 + (i * step) % 7 times, of `total` words in all.
std::vector<std::pair<std::string, double>> shares(int first, int count, int step) {
  std::vector<std::pair<std::string, double>> words;
  double total = 0.0;
  for (int i = 0; i < count; ++i) total += 1 + (i * step) % 7;
  for (int i = 0; i < count; ++i) words.emplace_back("w" + std::to_string(first + i), (1 + (i * step) % 7) / total);
  return words;
}

TEST(CosineSimilarity, EqualsTheSimilarityOfMapsFilledInTheSameOrderToTheLastBit) {
  // Enough words to grow the maps several times, in an order of entry that
  // their iteration order does not follow.
  const std::vector<std::vector<std::pair<std::string, double>>> speakers_words{
      {}, shares(0, 1, 1), shares(0, 40, 3), shares(20, 40, 5), shares(10, 300, 2), shares(0, 2000, 3),
      shares(1990, 25, 1), shares(5000, 30, 4),
  };
  Vocabulary vocabulary;
  std::vector<WordWeights> maps;
  std::vector<SpeakerShares> speakers;
  for (const auto& words : speakers_words) {
    WordWeights& map = maps.emplace_back();
    std::vector<WordShare> in_entry_order;
    for (const auto& [word, share] : words) {
      map.emplace(word, share);
      in_entry_order.push_back({vocabulary.intern(word), share});
    }
    speakers.emplace_back(vocabulary, in_entry_order);
  }
  std::vector<double> scratch;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    for (std::size_t j = 0; j < maps.size(); ++j) {
      const double expected = map_cosine_similarity(maps[i], maps[j]);
      EXPECT_EQ(cosine_similarity(speakers[i], speakers[j], scratch), expected) << i << ", " << j;
    }
  }
  for (const double value : scratch) EXPECT_EQ(value, 0.0);
}

}  // namespace
