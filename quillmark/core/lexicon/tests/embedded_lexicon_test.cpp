/*
 * Builds the embedded lexicon and checks it against known sizes and entries, so a list that is cut
 * short, misread or filed under the wrong member shows up. The sizes count entries after
 * normalisation and removal of duplicates, not lines of the list texts. Each test builds its own
 * lexicon with embedded_lexicon(), and the two helpers read phrase lists through their first-word
 * index.
 */
#include <gtest/gtest.h>

#include "quillmark/core/lexicon/lexicon.hpp"

namespace {

using namespace quillmark::core::lexicon;

// Adds up the group sizes, because by_first_word.size() would count distinct first words instead
// of phrases.
std::size_t phrase_count(const PhraseList& list) {
  std::size_t count = 0;
  list.by_first_word.for_each([&](std::string_view, const PhraseGroup& phrases) { count += phrases.size(); });
  return count;
}

// The phrase tried first at a token of `first_word`.
Phrase first_phrase(const PhraseList& list, std::string_view first_word) {
  // SIZE_MAX lifts the length limit and the predicate accepts whatever comes first, which is the
  // longest phrase. `first_word` must begin some phrase of the list, since the group pointer is
  // dereferenced unchecked.
  const Phrase* first = list.phrases_for(first_word)->find_first(SIZE_MAX, [](const Phrase&) { return true; });
  return first == nullptr ? Phrase{} : *first;
}

// Adding or removing a distinct entry in a list means changing its number here. The two
// nominalization counts agree only while no phrase appears in two spacings, which would make one
// phrase but two verb keys.
TEST(EmbeddedLexicon, HoldsEveryListWhole) {
  const Lexicon lexicon = embedded_lexicon();
  EXPECT_EQ(lexicon.stop_words.words.size(), 191u);
  EXPECT_EQ(lexicon.non_adverbs.words.size(), 89u);
  EXPECT_EQ(phrase_count(lexicon.filter_words), 82u);
  EXPECT_EQ(phrase_count(lexicon.hedges), 44u);
  EXPECT_EQ(phrase_count(lexicon.cliches), 64u);
  EXPECT_EQ(lexicon.participles.words.size(), 152u);
  EXPECT_EQ(lexicon.plain_tags.words.size(), 21u);
  EXPECT_EQ(lexicon.showy_tags.words.size(), 33u);
  EXPECT_EQ(phrase_count(lexicon.nominalizations.phrases), 20u);
  EXPECT_EQ(lexicon.nominalizations.verbs.size(), 20u);
  EXPECT_EQ(lexicon.baseline.per_million.size(), 15000u);
}

TEST(EmbeddedLexicon, SampleEntries) {
  const Lexicon lexicon = embedded_lexicon();
  EXPECT_TRUE(lexicon.stop_words.contains("shouldn't"));
  EXPECT_TRUE(lexicon.stop_words.contains("got"));
  EXPECT_TRUE(lexicon.non_adverbs.contains("dally"));
  EXPECT_TRUE(lexicon.participles.contains("written"));
  EXPECT_TRUE(lexicon.plain_tags.contains("murmured"));
  EXPECT_TRUE(lexicon.showy_tags.contains("admonished"));
  EXPECT_FALSE(lexicon.stop_words.contains("# One entry per line. Matching is case-insensitive."));
  ASSERT_NE(lexicon.filter_words.phrases_for("seemed"), nullptr);
  EXPECT_EQ(lexicon.filter_words.phrases_for("seemed")->size(), 2u);
  // Of the two phrases under "seemed", the longer must be tried first.
  EXPECT_EQ(first_phrase(lexicon.filter_words, "seemed"), (Phrase{"seemed", "to"}));
  EXPECT_EQ(first_phrase(lexicon.cliches, "low-hanging"), (Phrase{"low-hanging", "fruit"}));
  ASSERT_NE(lexicon.nominalizations.verb_for("make reference to"), nullptr);
  EXPECT_EQ(*lexicon.nominalizations.verb_for("make reference to"), "refer to");
}

TEST(EmbeddedLexicon, BaselineReadsTheDataFile) {
  const Lexicon lexicon = embedded_lexicon();
  // Exact comparison works because the parsed text and the literal round to the same double. A
  // missing word yields nullopt, which compares unequal and fails the check.
  EXPECT_EQ(lexicon.baseline.lookup("the"), 52480.7460);
  EXPECT_EQ(lexicon.baseline.lookup("to"), 26302.6799);
  EXPECT_EQ(lexicon.baseline.lookup("mapped"), 3.0903);
  EXPECT_TRUE(lexicon.baseline.lookup("o'clock").has_value());
  EXPECT_FALSE(lexicon.baseline.lookup("# word").has_value());  // the comment line naming the columns
  EXPECT_FALSE(lexicon.baseline.lookup("The").has_value());
}

}  // namespace
