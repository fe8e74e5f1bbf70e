#include "quillmark/core/text/sentence.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmark::core::text {
namespace {

std::vector<std::string> sentence_texts(std::string_view text, std::size_t start, std::size_t end) {
  std::vector<std::string> out;
  for (const Sentence& sentence : paragraph_sentences(text, start, end))
    out.emplace_back(text.substr(sentence.start, sentence.end - sentence.start));
  return out;
}

std::vector<std::string> sentence_texts(std::string_view text) { return sentence_texts(text, 0, text.size()); }

struct SplitCase {
  const char* text;
  std::vector<std::string> sentences;
};

TEST(ParagraphSentences, CutsWhereExpected) {
  const SplitCase cases[] = {
      // Abbreviations, initialisms and single capitals keep the sentence going.
      SplitCase{"Mr. Smith arrived.", {"Mr. Smith arrived."}},
      SplitCase{"The U.S. Army left.", {"The U.S. Army left."}},
      SplitCase{"Ask J. Smith.", {"Ask J. Smith."}},
      SplitCase{"He met (Dr. Who today.", {"He met (Dr. Who today."}},
      SplitCase{"See p. 5 now.", {"See p.", "5 now."}},
      // The list holds ordinary words too: "no" is an abbreviation.
      SplitCase{"She said no. He left.", {"She said no. He left."}},
      // The opener decides.
      SplitCase{"He left. she stayed.", {"He left. she stayed."}},
      SplitCase{"He left. She stayed.", {"He left.", "She stayed."}},
      SplitCase{"He left. 2 more came.", {"He left.", "2 more came."}},
      SplitCase{"It cost 3.50 today.", {"It cost 3.50 today."}},
      SplitCase{"Wait... What?", {"Wait...", "What?"}},
      SplitCase{"Really?! Yes.", {"Really?!", "Yes."}},
      SplitCase{"It ended\u2026 Then came more\u203D No.", {"It ended\u2026", "Then came more\u203D", "No."}},
      // Closing marks stay with their sentence and skip the abbreviation test.
      SplitCase{"(See above.) Next", {"(See above.)", "Next"}},
      SplitCase{"He said, \u201CGo.\u201D Then he left.", {"He said, \u201CGo.\u201D", "Then he left."}},
      SplitCase{"\u201CGo,\u201D she said.", {"\u201CGo,\u201D she said."}},
      SplitCase{"Stop. \u201CWhy?\u201D she asked.", {"Stop.", "\u201CWhy?\u201D she asked."}},
      SplitCase{"Run! \u00BFQu\u00E9? \u00C9t\u00E9 vint.", {"Run!", "\u00BFQu\u00E9?", "\u00C9t\u00E9 vint."}},
      // Nothing after the last terminator makes no further sentence.
      SplitCase{"Done. ", {"Done."}},
      SplitCase{"Done.\u201D )", {"Done.\u201D )"}},
      SplitCase{"Done!!", {"Done!!"}},
      // Sentences without a word vanish, and with them punctuation-only text.
      SplitCase{"Hi. \"...\" Yes.", {"Hi.", "Yes."}},
      SplitCase{"Hi. ... Yes.", {"Hi. ...", "Yes."}},
      SplitCase{"---", {}},
      SplitCase{"", {}},
      // Line breaks and other White_Space separate like spaces.
      SplitCase{"One.\nTwo.\u00A0Three.", {"One.", "Two.", "Three."}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(sentence_texts(c.text), c.sentences) << c.text;
}

TEST(ParagraphSentences, GivesRangesAndTokensInsideTheParagraph) {
  // The paragraph is [4, 23) of a longer text; its edges are trimmed.
  const std::string text = "xx. \n He ran.  We hid. \n yy";
  const std::vector<Sentence> sentences = paragraph_sentences(text, 4, 23);
  ASSERT_EQ(sentences.size(), 2u);
  EXPECT_EQ(sentences[0].start, 6u);
  EXPECT_EQ(sentences[0].end, 13u);
  EXPECT_EQ(sentences[1].start, 15u);
  EXPECT_EQ(sentences[1].end, 22u);
  ASSERT_EQ(sentences[1].tokens.size(), 2u);
  EXPECT_EQ(sentences[1].tokens[0].word, "we");
  EXPECT_EQ(sentences[1].tokens[0].start, 15u);
  EXPECT_EQ(sentences[1].tokens[1].word, "hid");
  EXPECT_EQ(sentences[1].tokens[1].end, 21u);
}

TEST(ParagraphSentences, LooksNoFurtherThanTheRange) {
  // Cut right after the full stop: the opener beyond the range does not count.
  const std::string text = "One. Two. Three";
  EXPECT_EQ(sentence_texts(text, 0, 9), (std::vector<std::string>{"One.", "Two."}));
  EXPECT_EQ(sentence_texts(text, 5, 15), (std::vector<std::string>{"Two.", "Three"}));
}

TEST(IsAbbreviation, FollowsItsRules) {
  struct Case {
    const char* word;
    bool expected;
  };
  const Case cases[] = {
      {"Mr", true},    {"MRS", true},  {"(Dr", true},   {"\u201CSt", true}, {"etc", true},
      {"e.g", true},   {"U.S", true},  {"J", true},     {"\u00C9", true},   {"p", false},
      {"\u00E9", false}, {"Smith", false}, {"", false}, {"((", false},     {"Dr)", false},
      {"no", true},    {"42", false},  {"(5", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_abbreviation(c.word), c.expected) << c.word;
}

}  // namespace
}  // namespace quillmark::core::text
