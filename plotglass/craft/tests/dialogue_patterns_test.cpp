/*
 * Checks the dialogue analysis by building short lists of lines, running them with a list of
 * character names and comparing counts, voice profiles, similar pairs and conversation flow with
 * values worked out by hand. One helper fills in the line fields a test does not care about,
 * another unwraps the successful result, and a third finds a character's entry. Only the last test
 * looks at the error alternative, which stands for too many voice pairs.
 */
#include "plotglass/craft/dialogue_patterns.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace plotglass::craft::dialogue;
using Names = std::vector<std::string>;

// The analysis of inputs within the pair limit.
DialogueAnalysis patterns(const std::vector<DialogueLine>& lines, const Names& characters) {
  // If the analysis is refused, std::get throws std::bad_variant_access and the calling test
  // fails.
  return std::get<DialogueAnalysis>(analyze_dialogue_patterns(lines, characters));
}

// Takes the speaker before the quote, although the record stores the quote first, so that a test
// can leave the quote out.
DialogueLine line(std::size_t scene, std::string speaker, std::string quote = "Hello there.",
                  std::string method = "proximity", std::optional<std::string> tag_verb = std::nullopt) {
  return {scene, std::move(quote), std::move(speaker), 0.5, std::move(method), std::move(tag_verb)};
}

// Searches the pairs one by one and returns a pointer into the given map, or null when the name is
// absent. The analysis must outlive the pointer, and tests that dereference it directly rely on
// the name being there.
template <typename Value>
const Value* entry(const ByCharacter<Value>& map, const std::string& name) {
  const auto found = std::ranges::find(map, name, &std::pair<std::string, Value>::first);
  return found == map.end() ? nullptr : &found->second;
}

TEST(DialoguePatterns, EmptyInputGivesTheEmptyAnalysis) {
  const DialogueAnalysis analysis = patterns({}, {"Anna"});
  EXPECT_EQ(analysis.total_lines, 0u);
  EXPECT_DOUBLE_EQ(analysis.attribution_rate, 0.0);
  EXPECT_TRUE(analysis.per_character.empty());
  EXPECT_EQ(analysis.most_talkative, "");
  EXPECT_TRUE(analysis.conversation_flow.edges.empty());
}

// Three of the four lines are attributed, Zed's included, because "Unknown" never counts as
// attributed even when listed. Anna's share is taken of three lines, not of four. With the
// "Unknown" line left out, the flow reads Anna, Zed, Anna, which gives one edge each way.
TEST(DialoguePatterns, CountsCoverEveryLineStatisticsOnlyListedSpeakers) {
  const std::vector<DialogueLine> lines{line(0, "Anna", "Why not?"), line(0, "Unknown"), line(0, "Zed"),
                                        line(0, "Anna", "No! Never.")};
  const DialogueAnalysis analysis = patterns(lines, {"Anna", "Ben", "Unknown"});
  EXPECT_EQ(analysis.total_lines, 4u);
  EXPECT_EQ(analysis.attributed_lines, 3u);
  EXPECT_DOUBLE_EQ(analysis.attribution_rate, 0.75);
  ASSERT_EQ(analysis.per_character.size(), 2u);  // Anna and the listed "Unknown"; Ben has no lines
  const DialogueCharacterStats& anna = *entry(analysis.per_character, "Anna");
  EXPECT_EQ(anna.line_count, 2u);
  EXPECT_EQ(anna.word_count, 4u);
  EXPECT_DOUBLE_EQ(anna.question_rate, 0.5);
  EXPECT_DOUBLE_EQ(anna.exclamation_rate, 0.5);
  EXPECT_DOUBLE_EQ(*entry(analysis.dialogue_distribution, "Anna"), 2.0 / 3.0);
  EXPECT_EQ(analysis.most_talkative, "Anna");
  // Zed is no listed character but still takes part in the flow.
  EXPECT_EQ(analysis.conversation_flow.edges.size(), 2u);

  // Without listed characters the voice statistics are empty, yet the count of attributed lines
  // stays the same.
  const DialogueAnalysis unlisted = patterns(lines, {});
  EXPECT_TRUE(unlisted.voice_profiles.empty());
  EXPECT_EQ(unlisted.most_verbose, "");
  EXPECT_EQ(unlisted.attributed_lines, 3u);
}

TEST(DialoguePatterns, WordsAreCleanedOfEdgePunctuation) {
  const std::vector<DialogueLine> lines{line(0, "Anna", "..."), line(0, "Anna", "Don't, don\u2019t \"go\"")};
  const DialogueAnalysis analysis = patterns(lines, {"Anna"});
  const DialogueCharacterStats& stats = *entry(analysis.per_character, "Anna");
  // "..." is one raw word and the empty cleaned word; "don't" and "don’t" differ.
  EXPECT_EQ(stats.word_count, 4u);
  EXPECT_DOUBLE_EQ(stats.vocabulary_richness, 1.0);
  const VoiceProfile& profile = *entry(analysis.voice_profiles, "Anna");
  EXPECT_DOUBLE_EQ(profile.vocabulary_richness, 1.0);
  // The mean covers the three cleaned words that are not empty; "..." adds nothing to either side
  // of the division.
  EXPECT_DOUBLE_EQ(profile.avg_word_length, (5.0 + 7.0 + 2.0) / 3.0);  // "don’t" is 7 bytes
  EXPECT_DOUBLE_EQ(profile.formality_score, 1.0 - 1.0 / 3.0);  // only the straight apostrophe
  // This counts raw words: "..." is one and the second line has three, so 4 words over 2 lines.
  EXPECT_DOUBLE_EQ(profile.avg_line_length, 2.0);
}

TEST(DialoguePatterns, TagVarietyCountsRecognisedVerbsPerTaggedLine) {
  const std::vector<DialogueLine> lines{
      line(0, "Anna", "A.", "explicit_tag", "Said"), line(0, "Anna", "B.", "explicit_tag", "said"),
      line(0, "Anna", "C.", "explicit_tag", "asked"), line(0, "Anna", "D.", "proximity"),
      line(0, "Ben", "E.", "explicit_tag", "chortled"), line(0, "Ben", "F.", "explicit_tag")};
  const DialogueAnalysis analysis = patterns(lines, {"Anna", "Ben"});
  const VoiceProfile& anna = *entry(analysis.voice_profiles, "Anna");
  // "Said" and "said" fold into one verb, and the names come in alphabetical order, not in order
  // of use.
  EXPECT_EQ(anna.speech_verbs_used, (Names{"asked", "said"}));
  // Two different verbs over three tagged lines; the line attributed by proximity is left out of
  // the division.
  EXPECT_DOUBLE_EQ(anna.tag_variety_score, 2.0 / 3.0);
  const VoiceProfile& ben = *entry(analysis.voice_profiles, "Ben");
  EXPECT_TRUE(ben.speech_verbs_used.empty());
  // Ben has two tagged lines, one with an unrecognised verb and one with none, and scores 0.5
  // rather than 0 of 2.
  EXPECT_DOUBLE_EQ(ben.tag_variety_score, 0.5);
}

TEST(DialoguePatterns, IdenticalProfilesSoundAlike) {
  const std::vector<DialogueLine> lines{line(0, "Anna", "Hello there."), line(1, "Ben", "Hello there."),
                                        line(2, "Cara", "Why, whatever could you possibly mean by that?")};
  const DialogueAnalysis analysis = patterns(lines, {"Anna", "Ben", "Cara"});
  // An assertion that ends the test, since front() below needs a pair to be there.
  ASSERT_FALSE(analysis.same_sounding_pairs.empty());
  const SameSoundingPair& first = analysis.same_sounding_pairs.front();
  EXPECT_DOUBLE_EQ(first.similarity, 1.0);
  EXPECT_EQ((Names{first.character_a, first.character_b}), (Names{"Anna", "Ben"}));
  for (const SameSoundingPair& pair : analysis.same_sounding_pairs) EXPECT_GT(pair.similarity, 0.85);
}

TEST(DialoguePatterns, ConversationFlow) {
  // A, B, A in one scene, then a scene of one line.
  const ConversationFlow flow =
      patterns({line(3, "A"), line(3, "B"), line(3, "A"), line(4, "C")}, {}).conversation_flow;
  // The edges are A to B and B to A. No edge leads from A to C, because the scene changes between
  // them.
  ASSERT_EQ(flow.edges.size(), 2u);
  for (const ConversationEdge& edge : flow.edges) {
    EXPECT_EQ(edge.count, 1u);
    EXPECT_NE(edge.from, edge.to);
  }
  // A opens scene 3 and C opens scene 4, which leaves only B.
  EXPECT_EQ(flow.never_initiators, Names{"B"});
  // A has 2 of the 3 lines in scene 3. C speaks all of scene 4, but a scene of a single line makes
  // no dominator.
  EXPECT_EQ(flow.dominators, Names{"A"});

  // Half a scene's lines is not enough to dominate it.
  EXPECT_EQ(patterns({line(0, "A"), line(0, "B"), line(0, "A"), line(0, "B")}, {})
                .conversation_flow.dominators,
            Names{});

  std::vector<DialogueLine> run(5, line(2, "A"));
  run.insert(run.begin() + 2, line(2, "Unknown"));  // not part of the flow: no break
  run.push_back(line(2, "B"));
  run.insert(run.end(), 4, line(2, "A"));
  // Joined across the scenes, the last 4 and 3 lines would make a run of 7. Kept apart, neither is
  // reported, so the five lines before B remain the only monologue.
  run.insert(run.end(), 3, line(5, "A"));  // a scene change ends the run
  const ConversationFlow runs = patterns(run, {}).conversation_flow;
  ASSERT_EQ(runs.monologues.size(), 1u);
  EXPECT_EQ(runs.monologues[0].speaker, "A");
  EXPECT_EQ(runs.monologues[0].line_count, 5u);
  EXPECT_EQ(runs.monologues[0].scene_id, 2u);
}

// The pairs are n * (n - 1) / 2: 1415 speakers give 1000405, while 1414 would give 998991 and
// pass, so this is the smallest number refused.
TEST(DialoguePatterns, OnlyListedCharactersThatSpeakCountTowardTheLimitOfPairs) {
  Names names;
  for (int i = 0; i < 1415; ++i) names.push_back("Name" + std::to_string(i));
  std::vector<DialogueLine> lines;
  for (const std::string& name : names) lines.push_back(line(0, name));
  const auto refused = analyze_dialogue_patterns(lines, names);
  ASSERT_TRUE(std::holds_alternative<plotglass::substrate::error::Error>(refused));
  EXPECT_EQ(std::get<plotglass::substrate::error::Error>(refused).text,
            "1415 characters give 1000405 voice pairs, above the limit of 1000000");

  // Three speakers, each listed twice among the silent.
  lines.resize(3);
  names.insert(names.end(), names.begin(), names.end());
  // Neither the silent names nor the second listing of a speaker adds a profile.
  EXPECT_EQ(patterns(lines, names).voice_profiles.size(), 3u);
}

}  // namespace
