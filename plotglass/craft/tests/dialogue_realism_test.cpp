/*
 * Checks the realism analysis on short invented exchanges: line issues, voice fingerprints,
 * formality, voice pairs, power dynamics and the overall score, each compared with worked numbers.
 * Most tests go through one helper that unwraps the successful result, while the fingerprint and
 * formality functions are also called directly. The expected figures hang together, since the
 * number of issues and the distinctiveness of the voices both enter the overall score. The last
 * test covers the refusal of too many voice pairs.
 */
#include "plotglass/craft/dialogue_realism.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace plotglass::craft::dialogue_realism;
using Names = std::vector<std::string_view>;

// The analysis of inputs within the pair limit.
DialogueRealismResult realism(const std::vector<DialogueTurn>& lines, const Names& characters) {
  // A refused analysis makes std::get throw, so the test fails instead of going on with an empty
  // result.
  return std::get<DialogueRealismResult>(analyze_dialogue_realism(lines, characters));
}

// Gives exactly count words with single spaces between them and none at the ends, so turn lengths
// can be set right at a limit.
std::string words(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += i ? " word" : "word";
  return text;
}

TEST(DialogueRealism, NoLinesGiveTheNeutralScores) {
  const DialogueRealismResult result = realism({}, {"Anna"});
  EXPECT_TRUE(result.character_voices.empty());
  EXPECT_TRUE(result.issues.empty());
  EXPECT_DOUBLE_EQ(result.voice_distinctiveness, 0.5);
  // Half the distinctiveness plus 0.5, with no issue to take anything off: 0.5 * 0.5 + 0.5.
  EXPECT_DOUBLE_EQ(result.overall_realism, 0.75);
}

// The turn of 150 words raises nothing and the one of 151 does, so the limit itself is still
// allowed. The long turn also counts as an info dump, which makes two.
TEST(DialogueRealism, LineIssuesNameTheSpeakerAsWritten) {
  const std::string long_turn = words(151);
  const std::string limit_turn = words(150);
  const DialogueRealismResult result = realism(
      {{2, "ANNA", "As you know, Bob, the reactor is failing. In other words, run."},
       {3, "Zed", long_turn},
       {4, "Zed", limit_turn}},
      {"Anna"});
  ASSERT_EQ(result.issues.size(), 2u);
  EXPECT_EQ(result.issues[0].scene, 2u);
  EXPECT_EQ(result.issues[0].issue_type, "info_dump");
  EXPECT_EQ(result.issues[0].description, "ANNA uses expository dialogue pattern: \"as you know\"");
  EXPECT_DOUBLE_EQ(result.issues[0].severity, 0.6);
  EXPECT_EQ(result.issues[0].characters, std::vector<std::string>{"ANNA"});
  EXPECT_EQ(result.issues[1].description,
            "Zed has a 151-word dialogue turn (unrealistically long for conversation)");
  EXPECT_DOUBLE_EQ(result.issues[1].severity, 0.7);
  EXPECT_EQ(result.info_dump_count, 2u);
  // The voice takes the listed spelling; Zed is not listed and has none.
  ASSERT_EQ(result.character_voices.size(), 1u);
  EXPECT_EQ(result.character_voices[0].character, "Anna");
}

TEST(DialogueRealism, FingerprintAndFormality) {
  const VoiceFingerprint fingerprint = build_fingerprint({"Don't you dare?" "?!", "I won't."});
  EXPECT_EQ(fingerprint.total_words, 5u);
  EXPECT_EQ(fingerprint.contractions, 2u);
  EXPECT_EQ(fingerprint.questions, 2u);
  EXPECT_EQ(fingerprint.exclamations, 1u);
  EXPECT_DOUBLE_EQ(fingerprint.word_frequencies.at("dare"), 0.2);
  EXPECT_DOUBLE_EQ(formality_score(10, 0, {"Plain words."}), 0.4);
  // Formal words bring up to 0.6 and a lack of contractions up to 0.4. Here the one turn is
  // formal, which gives the full 0.6, and one contraction in 20 words leaves nothing of the 0.4.
  // The line before shows the reverse: no contraction and no formal word.
  EXPECT_DOUBLE_EQ(formality_score(20, 1, {"Moreover, MOREOVER."}), 0.6);
}

TEST(DialogueRealism, FormalityIssueNeedsMoreThanTwoTurnsAndTakesTheFirstScene) {
  const std::vector<DialogueTurn> lines{{5, "Lord", "Yes."},
                                        {6, "Lord", "Furthermore, we proceed."},
                                        {7, "Lord", "Moreover, it is decided."},
                                        {8, "Lord", "Henceforth, silence."},
                                        {8, "Lady", "Nevertheless, I object."},
                                        {9, "Lady", "Consequently, I leave."}};
  const DialogueRealismResult result = realism(lines, {"Lord", "Lady"});
  std::vector<const DialogueIssue*> formality;
  // Picks out the formality issues, so the test does not depend on other kinds found in the same
  // lines.
  for (const DialogueIssue& issue : result.issues)
    if (issue.issue_type == "unrealistic_formality") formality.push_back(&issue);
  // Lady scores 1.0 over only two turns; Lord 3 / 4 * 0.6 + 0.4.
  ASSERT_EQ(formality.size(), 1u);
  EXPECT_EQ(formality[0]->description, "Lord speaks with consistently high formality (85%), which may feel unnatural");
  // Scene 5 is where Lord first speaks, although that turn, "Yes.", holds no formal word.
  EXPECT_EQ(formality[0]->scene, 5u);
  EXPECT_DOUBLE_EQ(formality[0]->severity, 0.5);
}

// The names fold by case, so "ANNA" adds no voice and the first listed spelling is kept. Counted
// as a third voice it would give three pairs instead of one.
TEST(DialogueRealism, ANameListedTwiceIsOneVoice) {
  const DialogueRealismResult result =
      realism({{0, "anna", "Hello there."}, {0, "Ben", "Hello there."}}, {"Anna", "ANNA", "Ben"});
  ASSERT_EQ(result.character_voices.size(), 2u);
  ASSERT_EQ(result.voice_pairs.size(), 1u);
  EXPECT_EQ(result.voice_pairs[0].character_a, "Anna");
  EXPECT_EQ(result.voice_pairs[0].character_b, "Ben");
  ASSERT_EQ(result.issues.size(), 1u);
  EXPECT_EQ(result.issues[0].description, "Anna and Ben have very similar voice patterns (similarity: 100%)");
  EXPECT_EQ(result.issues[0].scene, 0u);
  // Distinctiveness falls to 0 when the only pair is fully similar; the tolerance allows for
  // floating-point rounding in the similarity.
  EXPECT_NEAR(result.voice_distinctiveness, 0.0, 1e-12);
}

TEST(DialogueRealism, PowerDynamics) {
  // Three more turns (+0.3) but more questions (-0.2): 0.0999..., balanced.
  std::vector<DialogueTurn> lines(5, {0, "Anna", "Why?"});
  lines.insert(lines.end(), 2, {0, "Ben", "Yes."});
  DialogueRealismResult result = realism(lines, {"Anna", "Ben"});
  ASSERT_EQ(result.power_dynamics.size(), 1u);
  EXPECT_EQ(result.power_dynamics[0].dominant, "balanced");
  EXPECT_EQ(result.power_dynamics[0].indicators,
            (std::vector<std::string>{"Anna speaks more often (5 vs 2)", "Anna asks more questions (deferential)"}));

  // Ben now has 6 turns to Anna's 5, and a lead of one gives no "speaks more often" entry. His
  // turns average 26 / 6 words, about 4.3, against her 1, which brings the longer-turns entry and
  // tips the balance to him.
  lines.insert(lines.end(), 4, {0, "Ben", "No, I will not go there."});
  result = realism(lines, {"Anna", "Ben"});
  ASSERT_EQ(result.power_dynamics.size(), 1u);
  EXPECT_EQ(result.power_dynamics[0].dominant, "Ben");
  EXPECT_EQ(result.power_dynamics[0].indicators,
            (std::vector<std::string>{"Anna asks more questions (deferential)", "Ben uses longer turns"}));

  // One short turn each and no question: without any indicator the pair is left out altogether,
  // not reported as balanced.
  const std::vector<DialogueTurn> even{{0, "Anna", "Hi."}, {0, "Ben", "Yo."}};
  EXPECT_TRUE(realism(even, {"Anna", "Ben"}).power_dynamics.empty());
}

TEST(DialogueRealism, EightIssuesTakeTheFullPenalty) {
  const DialogueRealismResult result =
      realism(std::vector<DialogueTurn>(9, {0, "Zed", "As you know, it is late."}), {});
  EXPECT_EQ(result.issues.size(), 9u);
  // Zed is not listed, so there are no voices and distinctiveness stays at its neutral 0.5. Nine
  // issues take off the full 0.4, which leaves 0.35.
  EXPECT_DOUBLE_EQ(result.overall_realism, 0.5 * 0.5 + 0.5 - 0.4);
}

TEST(DialogueRealism, OnlyListedCharactersWithTurnsCountTowardTheLimitOfPairs) {
  std::vector<std::string> names;
  for (int i = 0; i < 1415; ++i) names.push_back("Name" + std::to_string(i));
  // These are views into the strings of names, so names must not grow or be destroyed while listed
  // is in use.
  const Names listed(names.begin(), names.end());
  std::vector<DialogueTurn> lines;
  for (const std::string& name : names) lines.push_back({0, name, "Hello there."});
  const auto refused = analyze_dialogue_realism(lines, listed);
  ASSERT_TRUE(std::holds_alternative<plotglass::substrate::error::Error>(refused));
  EXPECT_EQ(std::get<plotglass::substrate::error::Error>(refused).text,
            "1415 characters give 1000405 voice pairs, above the limit of 1000000");

  lines.resize(3);
  // Three speakers remain and give 3 * 2 / 2 = 3 pairs, though all 1415 names are still listed.
  EXPECT_EQ(realism(lines, listed).voice_pairs.size(), 3u);
}

}  // namespace
