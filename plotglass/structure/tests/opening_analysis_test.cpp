/*
 * Runs analyze_opening on short texts built to trigger particular measures, and checks scores,
 * issue texts and advice. Paragraphs, sentences and word lists feed separate measures, and a
 * read-on prediction stands behind the agent's verdict. Some of the matching works on substrings,
 * so a small change to a sample text can alter a hook or a score the test is not about. The
 * expected issue texts are shared constants and must match word for word.
 */
#include "plotglass/structure/opening_analysis.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace plotglass::structure::opening_analysis;
using Strings = std::vector<std::string>;

const std::string no_hook_issue =
    "No clear hook detected in the opening; the first page should create an immediate reason to read on";
const std::string no_setting_issue = "Setting not clearly established in opening pages";
const std::string no_dialogue_issue =
    "No dialogue in the opening; consider introducing a voice early to anchor the reader";

OpeningAnalysisResult analyze(std::string_view text, std::string_view genre = "", bool tension = false) {
  return analyze_opening(text, genre, tension ? std::optional(std::vector<double>{0.4}) : std::nullopt);
}

TEST(OpeningAnalysis, EmptyTextGivesTheNeutralOpening) {
  const OpeningAnalysisResult result = analyze("", "unknown");
  EXPECT_FALSE(result.hook_type);
  EXPECT_EQ(result.hook_score, 0.2);
  EXPECT_EQ(result.first_line_quality, 0.5);
  EXPECT_EQ(result.first_paragraph_quality, 0.5);
  EXPECT_EQ(result.backstory_ratio, 0.0);
  EXPECT_EQ(result.voice_establishment, 0.5);
  EXPECT_TRUE(result.engagement_trajectory.empty());
  EXPECT_TRUE(result.paragraph_word_counts.empty());
  EXPECT_TRUE(result.promises_made.empty());
  EXPECT_EQ(result.characters_introduced, 0u);
  EXPECT_FALSE(result.world_established);
  EXPECT_FALSE(result.dialogue_onset_paragraph);
  EXPECT_EQ(result.genre_alignment, 0.375);
  EXPECT_DOUBLE_EQ(result.read_on_prediction, 0.53125);
  // The missing-dialogue issue is absent, since an empty text has too few paragraphs to expect
  // any.
  EXPECT_EQ(result.issues, (Strings{no_hook_issue, no_setting_issue}));
  EXPECT_EQ(result.strengths, Strings{"Opening is present-focused with minimal backstory"});
  EXPECT_EQ(result.agent_perspective,
            "This opening would likely result in a form rejection. The primary issue: there's no hook \u2014 nothing "
            "makes the reader need to know what happens next. Agents read hundreds of openings weekly \u2014 yours "
            "needs to be undeniable within 3 paragraphs.");
  EXPECT_TRUE(result.first_line_feedback.starts_with("Your opening line is adequate but forgettable."));
  EXPECT_TRUE(result.revision_suggestion.starts_with("Consider: what would happen if you cut your first paragraph"));

  const OpeningAnalysisResult with_tension = analyze("", "unknown", true);
  // A tension curve lifts the voice score by 0.1 and the prediction by 0.015, which puts the
  // weight of voice in the prediction at 0.15.
  EXPECT_DOUBLE_EQ(with_tension.voice_establishment, 0.6);
  EXPECT_DOUBLE_EQ(with_tension.read_on_prediction, 0.54625);
  // An empty curve counts as no curve and earns no bonus.
  EXPECT_EQ(analyze_opening("", "", std::vector<double>{}).voice_establishment, 0.5);
}

TEST(OpeningAnalysis, HookCandidatesAndTheirScores) {
  struct Case {
    std::string text;
    std::optional<HookType> hook;
    double score;
  };
  // Several hooks can score on one text, and the highest is reported. An action hook gets 0.5 plus
  // 0.15 per word found, so one word gives 0.65. When no hook qualifies the score is 0.2.
  const std::vector<Case> cases{
      // Six action words: 0.5 + 6 x 0.15 is capped at 1.
      {"He ran, jumped, crashed, exploded, screamed and slammed the door.", HookType::Action, 1.0},
      // Substrings count: "ran" in "grand" (action), "who" in "whole", "hot" in "shot".
      {"The whole grand shot.", HookType::Action, 0.65},
      // '?' in the paragraph, "who" and the first-line bonus.
      {"Who was at the door?", HookType::Question, 0.8},
      // A blank first line: no action or first-line bonus, only the paragraph's words.
      {"\nShe ran. Why?", HookType::Question, 0.6},
      {"My sister and I sat there.", HookType::Voice, 0.6},  // "my " and "i "
      {"Then Anna met Bella and Clara.", HookType::Character, 0.54},
      {"Nothing happened.", std::nullopt, 0.2},
  };
  for (const Case& c : cases) {
    const OpeningAnalysisResult result = analyze(c.text);
    EXPECT_EQ(result.hook_type, c.hook) << c.text;
    EXPECT_NEAR(result.hook_score, c.score, 1e-12) << c.text;
  }
}

TEST(OpeningAnalysis, CharactersAreDistinctCapitalisedWordsNotOpeningASentence) {
  // The full stop after "Mr" makes "Darcy" look like the start of a sentence, so the name is not
  // counted.
  EXPECT_EQ(analyze("Then Mr. Darcy arrived.").characters_introduced, 0u);
  EXPECT_EQ(analyze("Then Anna, O'Hara and Anna met Émile. They left with Bob").characters_introduced, 2u);

  const OpeningAnalysisResult crowd =
      analyze("Then Anna met Bella Clara Diana Emma Fiona Grace Hannah Irene Julia Karen Laura today");
  // Twelve names are given, but the count stops at 10. The suggestion keeps two, hence 10 - 2 = 8
  // others.
  EXPECT_EQ(crowd.characters_introduced, 10u);
  EXPECT_NE(std::find(crowd.issues.begin(), crowd.issues.end(),
                      "Too many characters introduced (10) in the opening; this can overwhelm readers"),
            crowd.issues.end());
  EXPECT_EQ(crowd.revision_suggestion,
            "Reduce opening characters to 2-3. Introduce 8 others later, after the reader has someone to care about.");
}

TEST(OpeningAnalysis, ParagraphMeasures) {
  const OpeningAnalysisResult three = analyze("One here.\n\nTwo here.\n\nThree here.");
  EXPECT_EQ(three.paragraph_word_counts, (std::vector<std::size_t>{2, 2, 2}));
  // 0.6 is the level of these plain paragraphs; two different backstory phrases bring it down to
  // 0.4 in the last case of this test.
  EXPECT_EQ(three.engagement_trajectory, (std::vector<double>{0.6, 0.6, 0.6}));
  EXPECT_EQ(std::count(three.issues.begin(), three.issues.end(), no_dialogue_issue), 0);
  // The fourth paragraph is what makes missing dialogue an issue.
  const OpeningAnalysisResult four = analyze("One.\n\nTwo.\n\nThree.\n\nFour.");
  EXPECT_EQ(std::count(four.issues.begin(), four.issues.end(), no_dialogue_issue), 1);

  // A left single quote opens dialogue; a curly double quote raises engagement.
  const OpeningAnalysisResult quoted = analyze("One.\n\nTwo.\n\n\u2018Hi,\u2019 she said.\n\n\u201CWhy? Why?\u201D");
  EXPECT_EQ(quoted.dialogue_onset_paragraph, 2u);
  EXPECT_DOUBLE_EQ(quoted.engagement_trajectory[3], 1.0);
  // Each backstory phrase counts once per paragraph.
  EXPECT_DOUBLE_EQ(analyze("It had been, had been, years ago.").engagement_trajectory[0], 0.4);
}

TEST(OpeningAnalysis, BackstoryRatioCountsSentencesWithAPhrase) {
  EXPECT_DOUBLE_EQ(calculate_backstory_ratio("She HAD BEEN there. It rained! Years ago?"), 2.0 / 3.0);
  // No sentence is left between the marks, and the ratio is 0 instead of a division by zero.
  EXPECT_DOUBLE_EQ(calculate_backstory_ratio("... !? "), 0.0);
  EXPECT_DOUBLE_EQ(calculate_backstory_ratio("Originally"), 1.0);
}

TEST(OpeningAnalysis, GenreLabelIsMatchedWholeAfterLowerCasing) {
  const std::string action = "He ran.";
  // A matching label raises an action hook to 0.9. A leading space or a plural misses the list and
  // gets 0.75, so labels are not trimmed.
  EXPECT_DOUBLE_EQ(analyze(action, "Thriller").genre_alignment, 0.9);
  EXPECT_DOUBLE_EQ(analyze(action, " thriller").genre_alignment, 0.75);
  EXPECT_DOUBLE_EQ(analyze(action, "thrillers").genre_alignment, 0.75);
  EXPECT_DOUBLE_EQ(analyze(action, "romance").genre_alignment, 0.4);
  EXPECT_DOUBLE_EQ(analyze(action, "Literary Fiction").genre_alignment, 0.425);
}

TEST(OpeningAnalysis, StrongVerdictWithoutAHookNamesNone) {
  // The text is written to score well without any hook, which shows that the strong verdict
  // depends on the prediction and not on a hook.
  const OpeningAnalysisResult result = analyze(
      "Nobody spoke that morning, not one word,\nand so i kept absolutely completely quiet, \"naturally\" enough."
      "\n\n\"Fine?\" she asked.");
  EXPECT_FALSE(result.hook_type);
  EXPECT_GT(result.read_on_prediction, 0.75);
  // The hook's name is empty, which leaves two spaces between "The" and "hook".
  EXPECT_TRUE(result.agent_perspective.starts_with("Strong opening. The  hook creates immediate engagement"));
}

}  // namespace
