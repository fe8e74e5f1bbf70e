/*
 * Feeds small literal texts to the list builders and checks what they keep, skip, normalise and
 * replace. Word sets and phrases are compared in normal form, while verbs and baseline words stay
 * as written. Phrase lists are read back through their first-word groups, so the expected vectors
 * also fix the order in which the matcher tries phrases.
 */
#include <gtest/gtest.h>

#include "quillmark/core/lexicon/lexicon.hpp"

namespace {

using namespace quillmark::core::lexicon;

// Returns the phrases in matching order, each joined by single spaces; a word that begins no
// phrase gives an empty vector.
std::vector<std::string> joined_phrases(const PhraseList& list, std::string_view first_word) {
  std::vector<std::string> texts;
  const PhraseGroup* group = list.phrases_for(first_word);
  if (group == nullptr) return texts;
  group->for_each([&](const Phrase& phrase) {
    std::string text;
    for (const std::string& word : phrase) text += (text.empty() ? "" : " ") + word;
    texts.push_back(text);
  });
  return texts;
}

TEST(WordSetFromText, SkipsCommentsAndBlanksAndNormalisesEntries) {
  // The carriage return is trimmed with the spaces, so the second entry and "DON'T" both become
  // "don't". With "well-known" and the unterminated "last", that leaves three entries.
  const WordSet set = word_set_from_text("# heading\n\n  Don\u2019t \r\nDON'T\nWell\u2010Known\n \t \n#not-an-entry\nlast");
  EXPECT_EQ(set.words.size(), 3u);
  EXPECT_TRUE(set.contains("don't"));
  EXPECT_TRUE(set.contains("well-known"));
  EXPECT_TRUE(set.contains("last"));
  EXPECT_FALSE(set.contains("#not-an-entry"));
  // contains() doesn't normalise its argument, so a capitalised form is not found.
  EXPECT_FALSE(set.contains("Don't"));
}

TEST(PhraseListFromText, LongestFirstAndEqualLengthsInListOrder) {
  // The double space in "Seemed  as if" still gives three words, which puts that phrase first.
  // "seemed to" and "seemed like" have two words each and keep their list order.
  const PhraseList list = phrase_list_from_text("seemed\nseemed to\nSeemed  as if\nseemed like\n   \nother\n");
  EXPECT_EQ(joined_phrases(list, "seemed"),
            (std::vector<std::string>{"seemed as if", "seemed to", "seemed like", "seemed"}));
  EXPECT_EQ(joined_phrases(list, "other"), (std::vector<std::string>{"other"}));
  // Phrases are indexed by first word alone, so the "to" of "seemed to" has no group.
  EXPECT_EQ(list.phrases_for("to"), nullptr);
  EXPECT_TRUE(phrase_list_from_text("# only a comment\n\n").empty());
}

TEST(AddPhraseText, SplitsAtEveryWhiteSpaceAndSkipsEmptyText) {
  PhraseList list;
  add_phrase_text(list, "You\u00a0know");  // no-break space is White_Space
  // White space alone splits into no words, so no phrase is added.
  add_phrase_text(list, " \u3000\t");
  add_phrase_text(list, "");
  list.add({});
  add_phrase_text(list, "you know what");
  add_phrase_text(list, "you know");  // a second copy is held once
  add_phrase_text(list, "you");
  // The additions that count all begin with "you", so they share one group; their order there
  // depends on length, not on when they were added.
  EXPECT_EQ(list.by_first_word.size(), 1u);
  EXPECT_EQ(joined_phrases(list, "you"), (std::vector<std::string>{"you know what", "you know", "you"}));
}

TEST(NominalizationsFromText, VerbsKeyedByTheLineAsWritten) {
  const Nominalization nominalization = nominalizations_from_text(
      "Make a Decision\t Decide \n"
      "no tab here\n"
      "make  a choice\tchoose\n"
      "take action\tact\n"
      "take action\tdo\n");
  // Phrases are rebuilt from their words, so "make  a choice" shows a single space here although
  // its verb key keeps two.
  EXPECT_EQ(joined_phrases(nominalization.phrases, "make"),
            (std::vector<std::string>{"make a decision", "make a choice"}));
  ASSERT_NE(nominalization.verb_for("make a decision"), nullptr);
  EXPECT_EQ(*nominalization.verb_for("make a decision"), "Decide");  // trimmed, not normalised
  EXPECT_EQ(*nominalization.verb_for("take action"), "do");          // a later line wins
  EXPECT_EQ(nominalization.verb_for("make a choice"), nullptr);      // its key keeps both spaces
  EXPECT_NE(nominalization.verb_for("make  a choice"), nullptr);
  EXPECT_EQ(nominalization.verb_for("no tab here"), nullptr);
  EXPECT_EQ(nominalization.phrases.phrases_for("no"), nullptr);
}

TEST(FrequencyBaselineFromText, SkipsLinesThatDoNotReadAndLetsLaterLinesWin) {
  const FrequencyBaseline baseline = frequency_baseline_from_text(
      "# word\tper_million\n"
      "the\t52480.7460\n"
      "The\t1.5\n"
      "notab 3.0\n"
      "bad\tx1\n"
      "half\t2.5 extra\n"
      "o'clock\t12.25\n"
      "the\t10\n");
  // The three are "the", "The" and "o'clock". The rest fail in different ways: a comment, no tab,
  // no leading number, and text left over after 2.5.
  EXPECT_EQ(baseline.per_million.size(), 3u);
  // The last line for "the" replaces 52480.7460.
  EXPECT_EQ(baseline.lookup("the"), 10.0);
  EXPECT_EQ(baseline.lookup("The"), 1.5);  // words are taken as written
  EXPECT_EQ(baseline.lookup("o'clock"), 12.25);
  EXPECT_FALSE(baseline.lookup("bad").has_value());
  EXPECT_FALSE(baseline.lookup("half").has_value());
  EXPECT_FALSE(baseline.lookup("notab 3.0").has_value());
}

}  // namespace
