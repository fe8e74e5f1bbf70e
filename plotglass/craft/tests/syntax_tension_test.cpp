/*
 * Checks the tension analysis of a scene text, from sentence lengths, bursts and punctuation to
 * dialogue shifts, paragraph bursts and suspense words, and then the summary of many scene scores.
 * The texts are built so that one measure at a time can be worked out by hand. Results are
 * compared exactly with rounded literals, so rounding is part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "plotglass/craft/syntax_tension.hpp"

namespace {

using namespace plotglass::craft::syntax_tension;

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(SceneTension, BlankTextIsAllZeros) {
  // The no-break space counts as blank too, so the second text has no sentence either.
  for (const char* text : {"", "  \n \u00a0"}) {
    const SceneTensionResult result = analyze_scene_text(text);
    EXPECT_EQ(result.score, 0);
    EXPECT_EQ(result.sentence_count, 0u);
    EXPECT_EQ(result.avg_sentence_length, 0);
    EXPECT_EQ(result.length_variation, 0);
  }
}

TEST(SceneTension, ShortSentencesMakeABurst) {
  const SceneTensionResult result = analyze_scene_text("Run. Hide. Wait. Listen. Breathe.");
  EXPECT_EQ(result.sentence_count, 5u);
  // Bursts are overlapping windows of three short sentences: five in a row hold 5 - 2 = 3 of them.
  EXPECT_EQ(result.burst_count, 3u);
  EXPECT_EQ(result.avg_sentence_length, 1);
  EXPECT_EQ(result.length_variation, 0);
  EXPECT_EQ(result.score, 2.54);
  // A sentence of nine words ends the run of short ones.
  EXPECT_EQ(analyze_scene_text("One. Two. Three. This sentence has exactly nine words in it now. Four. Five.")
                .burst_count,
            1u);
}

TEST(SceneTension, OneQuestion) {
  const SceneTensionResult result = analyze_scene_text("  Is it over?\n");
  EXPECT_EQ(result.question_density, 1);
  EXPECT_EQ(result.exclamation_density, 0);
  EXPECT_EQ(result.length_variation, 0);
  EXPECT_EQ(result.score, 1.06);  // (2 * 3/30 + 1.5) * 0.625
  // The last character of the sentence is the closing quote, not the exclamation mark, so it does
  // not count.
  EXPECT_EQ(analyze_scene_text("\u201CRun!\u201D").exclamation_density, 0);  // the quote ends it
}

TEST(SceneTension, BurstsScaleWithTheSentenceCount) {
  // Fifteen sentences: 1, 1, 1 and twelve of 10 words; one burst weighs 1 / 1.5.
  const SceneTensionResult result = analyze_scene_text("Go. Go. Go. " + repeat("a a a a a a a a a a. ", 12));
  EXPECT_EQ(result.burst_count, 1u);
  // (3 * 1 + 12 * 10) / 15 = 8.2 words.
  EXPECT_EQ(result.avg_sentence_length, 8.2);
  // The standard deviation over the mean: 3.6 / 8.2 = 0.439.
  EXPECT_EQ(result.length_variation, 0.439);
  EXPECT_EQ(result.score, 3.11);
}

TEST(SceneTension, DialogueShifts) {
  // Two lines score 0 even though speech turns into narration.
  EXPECT_EQ(analyze_scene_text("\"Go.\"\nShe went.").dialogue_shift_score, 0);
  // Blank lines, indentation and carriage returns do not hide the two changes, and a curly single
  // quote also opens speech.
  EXPECT_EQ(analyze_scene_text("\"Go.\"\r\n\n  She went.\r\n\u2018Now.\u2019").dialogue_shift_score, 1);
  // One change in four lines gives 0.5; the opening quote is enough, with no closing one.
  EXPECT_EQ(analyze_scene_text("\u201CGo.\nShe went.\nHe stayed.\nThey left.").dialogue_shift_score, 0.5);
}

TEST(SceneTension, ShortParagraphs) {
  // Single newlines keep all of this in one paragraph, so there is no run of short ones.
  EXPECT_EQ(analyze_scene_text("A.\nB.\nC.").paragraph_burst_score, 0);
  EXPECT_EQ(analyze_scene_text("A.\n\nB.\n\nC.").paragraph_burst_score, 1);
  // Seven paragraphs, three short then four long: 1.5 * (0.5 / 1.4 + 0.5 * 3/7).
  const std::string text = "A.\n\nB.\n\nC." + repeat("\n\nGo on. Stop there. Come back.", 4);
  EXPECT_EQ(analyze_scene_text(text).paragraph_burst_score, 0.857);
}

TEST(SceneTension, SuspenseWordsAfterStripping) {
  // The padding brings the text to 100 words, of which one is a suspense word once its dots are
  // stripped.
  EXPECT_EQ(analyze_scene_text("Silence... " + repeat("word ", 99)).suspense_keyword_score, 0.333);
  // One match in three words is far denser than one in 100, and the score stops at 1.
  EXPECT_EQ(analyze_scene_text("The \"dread,\" grew.").suspense_keyword_score, 1);
  EXPECT_EQ(analyze_scene_text("shadows " + repeat("word ", 99)).suspense_keyword_score, 0);
  // Upper case, curly quotes and non-ASCII letters around the word.
  EXPECT_EQ(analyze_scene_text("SILENCE! " + repeat("word ", 99)).suspense_keyword_score, 0.333);
  EXPECT_EQ(analyze_scene_text("\u201CDread,\u201D " + repeat("word ", 99)).suspense_keyword_score, 0.333);
  // The accented letter is not stripped as punctuation, so the word differs from "dread" and does
  // not match.
  EXPECT_EQ(analyze_scene_text("dread\u00e9 " + repeat("word ", 99)).suspense_keyword_score, 0);
}

TEST(TensionMetrics, MaximumAverageAndStyle) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::vector<double> scores;
    double maximum;
    double average;
    const char* style;
  };
  const Case cases[] = {
      {{}, 0, 0, "direct"},          {{2, 4}, 4, 3, "direct"},     {{6}, 6, 6, "periodic"},
      {{3, 3.5}, 3.5, 3.25, "balanced"}, {{5, 5}, 5, 5, "balanced"}, {{1.234, 2.346}, 2.35, 1.79, "direct"},
      {{-1, -2}, -1, -1.5, "direct"},
  };
  for (const Case& item : cases) {
    const TensionSummary summary = get_tension_metrics(item.scores);
    EXPECT_EQ(summary.max_suspense_score, item.maximum);
    EXPECT_EQ(summary.average_suspense_score, item.average);
    EXPECT_EQ(summary.pacing_style, item.style);
  }
  // The maximum skips NaN and falls back to 0 when nothing else is left, whereas the average
  // passes NaN on.
  EXPECT_EQ(get_tension_metrics({nan, 2}).max_suspense_score, 2);
  EXPECT_EQ(get_tension_metrics({nan}).max_suspense_score, 0);
  EXPECT_TRUE(std::isnan(get_tension_metrics({nan}).average_suspense_score));
}

}  // namespace
