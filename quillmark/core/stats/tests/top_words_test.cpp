#include <gtest/gtest.h>

#include <variant>

#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/stats/top_words.hpp"

namespace {

using namespace quillmark::core::stats;
using quillmark::core::parse::Document;

Document plain_document(std::string text) {
  return std::get<Document>(quillmark::core::parse::build_document(std::move(text), "plain"));
}

std::vector<std::pair<std::string, std::size_t>> pairs_of(const std::vector<CountedWord>& words) {
  std::vector<std::pair<std::string, std::size_t>> pairs;
  for (const CountedWord& word : words) pairs.emplace_back(word.word, word.count);
  return pairs;
}

using Pairs = std::vector<std::pair<std::string, std::size_t>>;

const quillmark::core::lexicon::Lexicon& lexicon() {
  static const quillmark::core::lexicon::Lexicon built = quillmark::core::lexicon::embedded_lexicon();
  return built;
}

TEST(TopWords, SkipsShortAndStopWordsAndSortsTiesByBytes) {
  const Document documents[] = {plain_document("It is a caf\u00e9. Zebra apple, the CAF\u00c9 and ox zebra.")};
  EXPECT_EQ(pairs_of(top_words(documents, lexicon(), false, 3)),
            (Pairs{{"caf\u00e9", 2}, {"zebra", 2}, {"apple", 1}}));
  EXPECT_EQ(pairs_of(top_words(documents, lexicon(), true, 3)),
            (Pairs{{"caf\u00e9", 2}, {"zebra", 2}, {"and", 1}, {"apple", 1}, {"the", 1}}));
  EXPECT_EQ(pairs_of(top_words(documents, lexicon(), false, 5)), (Pairs{{"zebra", 2}, {"apple", 1}}));
}

TEST(TopWords, PoolsDocuments) {
  const Document documents[] = {plain_document("River stones."), plain_document("Stones and rivers.")};
  EXPECT_EQ(pairs_of(top_words(documents, lexicon(), false, 0)),
            (Pairs{{"stones", 2}, {"river", 1}, {"rivers", 1}}));
  EXPECT_TRUE(top_words(std::span<const Document>{}, lexicon(), false, 3).empty());
}

}  // namespace
