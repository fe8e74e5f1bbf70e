/*
 * Runs the word splitter, the familiar-word list and the readability scores on small texts whose
 * counts can be checked by hand. Each score is compared with a two-decimal literal using exact
 * equality, so a change in rounding or in the order of the arithmetic can fail a test even when
 * the formula stays the same. Paragraph grades come from the same computation as the whole-text
 * grade, and the variance tests rely on that by grading the parts separately first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plotglass/craft/readability.hpp"

namespace {

using namespace plotglass::craft::readability;
using Slices = std::vector<std::string_view>;

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(WordSlices, LettersAndStraightApostrophes) {
  // Straight apostrophes belong to a word at its start, inside it and at its end.
  EXPECT_EQ(word_slices("'Tis the dogs' don't"), (Slices{"'Tis", "the", "dogs'", "don't"}));
  // The typographic apostrophe, the hyphen and digits all split words, so "l33t" gives "l" and
  // "t", while "42" and a lone apostrophe give nothing. The accented letter stays in its word.
  EXPECT_EQ(word_slices("don\u2019t well-known l33t 42 ' caf\u00e9"), (Slices{"don", "t", "well", "known", "l", "t", "caf\u00e9"}));
  EXPECT_EQ(word_slices(""), Slices{});
}

TEST(DaleChallFamiliar, HoldsTheList) {
  EXPECT_EQ(dale_chall_familiar().size(), 920u);
  EXPECT_TRUE(dale_chall_familiar().contains("young"));
  EXPECT_FALSE(dale_chall_familiar().contains("zebra"));
}

TEST(Readability, EmptyText) {
  const ReadabilityResult result = compute_readability("");
  for (const double score : {result.fkgl, result.gunning_fog, result.smog, result.ari, result.coleman_liau,
                             result.flesch_ease, result.dale_chall, result.readability_variance})
    EXPECT_EQ(score, 0);
  // Counts are not negative, so one zero sum shows that all four are zero.
  EXPECT_EQ(result.word_count + result.sentence_count + result.syllable_count + result.char_count, 0u);
  EXPECT_EQ(result.grade_levels.fkgl, "Kindergarten");
  EXPECT_EQ(result.grade_levels.coleman_liau, "Kindergarten");
  // A low reading-ease score means hard text, so the zero of an empty text lands on the hardest
  // label while the grade-based scores land on the easiest.
  EXPECT_EQ(result.grade_levels.flesch_ease, "Graduate level (very difficult)");
  EXPECT_EQ(result.grade_levels.dale_chall, "4th grade or below (easy)");
}

TEST(Readability, OneShortSentence) {
  const ReadabilityResult result = compute_readability("The cat sat.");
  // 3 words, 1 sentence and 3 syllables give 0.39 * 3 + 11.8 * 1 - 15.59 = -2.62; negative grades
  // are kept, not raised to zero.
  EXPECT_EQ(result.fkgl, -2.62);
  EXPECT_EQ(result.gunning_fog, 1.2);
  EXPECT_EQ(result.smog, 0);
  EXPECT_EQ(result.ari, -5.8);
  EXPECT_EQ(result.coleman_liau, -8.03);
  EXPECT_EQ(result.flesch_ease, 119.19);
  EXPECT_EQ(result.dale_chall, 0.15);
  EXPECT_EQ(result.sentence_count, 1u);
  EXPECT_EQ(result.word_count, 3u);
  EXPECT_EQ(result.syllable_count, 3u);
  // Only the letters count: three words of three, without spaces or the full stop.
  EXPECT_EQ(result.char_count, 9u);
  EXPECT_EQ(result.polysyllable_count, 0u);
  EXPECT_EQ(result.grade_levels.fkgl, "Kindergarten");
  EXPECT_EQ(result.grade_levels.gunning_fog, "1st grade");
  EXPECT_EQ(result.grade_levels.ari, "Kindergarten");
  EXPECT_EQ(result.grade_levels.flesch_ease, "5th grade (very easy)");
  EXPECT_EQ(result.grade_levels.dale_chall, "4th grade or below (easy)");
  EXPECT_EQ(result.paragraph_grades, std::vector<double>{-2.62});
  EXPECT_EQ(result.readability_variance, 0);
}

// Each ratio is a value of its own before it is scaled; scaling the count
// first lands these exact half-cents on the other side.
TEST(Readability, RatiosBeforeTheirCoefficients) {
  const ReadabilityResult short_words = compute_readability("Go now. The baby ran.");
  EXPECT_EQ(short_words.fkgl, -0.46);  // 0.39 * (5 / 2) + 11.8 * (6 / 5) - 15.59
  EXPECT_EQ(short_words.paragraph_grades, std::vector<double>{-0.46});
  EXPECT_EQ(compute_readability("Go now. The baby ran.\n\nThe cat sat.").paragraph_grades,
            (std::vector<double>{-0.46, -2.62}));
  // 29 letters in 6 words give 4.71 * (29 / 6) + 0.5 * 6 - 21.43, which is 4.335 on paper and must
  // round down here.
  EXPECT_EQ(compute_readability("Yes, in conjunction with his friend.").ari, 4.33);
}

TEST(Readability, SmogFromThirtySentences) {
  EXPECT_EQ(compute_readability(repeat("Go. ", 29)).smog, 0);
  EXPECT_EQ(compute_readability(repeat("Go. ", 30)).smog, 3);
  EXPECT_EQ(compute_readability(repeat("Beautiful. ", 30)).smog, 8.48);  // sqrt(30) + 3
  // Digits form sentences but no words, so SMOG still reaches its constant 3 while the grade that
  // divides by the word count stays 0.
  const ReadabilityResult wordless = compute_readability(repeat("7. ", 30));
  EXPECT_EQ(wordless.word_count, 0u);
  EXPECT_EQ(wordless.smog, 3);
  EXPECT_EQ(wordless.fkgl, 0);
}

TEST(Readability, DaleChallBonusAboveFivePercent) {
  // One unfamiliar word in 20 gives 0.1579 * 5 + 0.0496 * 20 = 1.78. The 3.6365 bonus needs more
  // than 5 %, as with one word in 19 below.
  EXPECT_EQ(compute_readability(repeat("the ", 19) + "zebra.").dale_chall, 1.78);  // exactly 5 %
  EXPECT_EQ(compute_readability(repeat("the ", 18) + "zebra.").dale_chall, 5.41);  // 5.26 %
}

TEST(Readability, ApostrophesInWords) {
  const ReadabilityResult straight = compute_readability("It isn't.");
  EXPECT_EQ(straight.word_count, 2u);
  EXPECT_EQ(straight.dale_chall, 11.63);  // "isn't" is difficult: 0.1579 * 50 + 0.0496 * 2 + 3.6365
  EXPECT_EQ(compute_readability("It isn\u2019t.").word_count, 3u);
}

TEST(Readability, VarianceOverParagraphs) {
  const std::string first = "The cat sat.";
  const std::string second = "Extraordinary circumstances necessitate considerable deliberation.";
  const double a = compute_readability(first).fkgl;
  const double b = compute_readability(second).fkgl;
  const ReadabilityResult split = compute_readability(first + "\n\n" + second);
  EXPECT_EQ(split.paragraph_grades, (std::vector<double>{a, b}));
  // With two grades the mean lies halfway between them, so the population variance is the squared
  // difference over 4.
  EXPECT_EQ(split.readability_variance, std::round((a - b) * (a - b) / 4 * 100) / 100);
  EXPECT_GT(split.readability_variance, 0);
  // A single newline does not start a new paragraph, which leaves one grade and no spread.
  EXPECT_EQ(compute_readability(first + "\n" + second).readability_variance, 0);
}

}  // namespace
