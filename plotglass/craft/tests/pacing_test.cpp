/*
 * Covers the path from word counts to a pacing report: `analyze_pacing` measures one scene and
 * `aggregate_pacing` turns the measured scenes into trend, labels and averages. A separate group
 * checks `analyze_scene_info_density`, which counts names, actions and nouns in a text and carries
 * the nouns already met from call to call in a `SeenNouns` that the caller owns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "plotglass/craft/pacing.hpp"

namespace {

using namespace plotglass::craft::pacing;
using Ids = std::vector<std::size_t>;

// Sets only what the trend, label and scene-list tests depend on; the other metrics keep their
// defaults.
PacingMetrics scene(std::size_t id, double velocity, bool talking_head = false) {
  PacingMetrics metrics;
  metrics.scene_id = id;
  metrics.velocity = velocity;
  metrics.is_talking_head = talking_head;
  return metrics;
}

TEST(AnalyzePacing, RatioTalkingHeadAndVelocity) {
  // After the id come dialogue words, all words and sentences, so velocity is words per sentence:
  // 600 / 20 = 30.
  const PacingMetrics heavy = analyze_pacing(1, 520, 600, 20);
  EXPECT_DOUBLE_EQ(heavy.dialogue_ratio, 520.0 / 600.0);
  EXPECT_TRUE(heavy.is_talking_head);
  EXPECT_DOUBLE_EQ(heavy.velocity, 30);
  EXPECT_FALSE(analyze_pacing(1, 500, 500, 20).is_talking_head);  // 500 words is never a talking head
  // With no words the ratio is 0, not the NaN that 0 / 0 would give.
  const PacingMetrics empty = analyze_pacing(2, 0, 0, 0);
  EXPECT_EQ(empty.dialogue_ratio, 0);
  EXPECT_EQ(empty.velocity, 0);
  EXPECT_FALSE(empty.is_talking_head);
  EXPECT_DOUBLE_EQ(analyze_pacing(3, 0, 42, 1).velocity, 42);
  // Zero sentences count as one, so the velocity is the word count and not infinity.
  EXPECT_DOUBLE_EQ(analyze_pacing(3, 0, 42, 0).velocity, 42);
  EXPECT_DOUBLE_EQ(analyze_pacing(4, 900, 600, 20).dialogue_ratio, 1.5);  // not capped
}

TEST(AggregatePacing, NothingForNoScenesAndSteadyForOne) {
  EXPECT_FALSE(aggregate_pacing({}).has_value());
  const auto one = aggregate_pacing({scene(7, 18)});
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->pacing_trend, "steady");
  EXPECT_EQ(one->velocity_variance, 0);
}

TEST(AggregatePacing, TrendVarianceAndLists) {
  // A higher velocity means longer sentences and so a slower scene: going from 10 to 20 is
  // "decelerating".
  const auto slowing = aggregate_pacing({scene(0, 10), scene(1, 10, true), scene(2, 20), scene(3, 20)});
  ASSERT_TRUE(slowing.has_value());
  EXPECT_EQ(slowing->pacing_trend, "decelerating");
  // Each velocity lies 5 from the mean of 15. The field is a deviation in words per sentence; a
  // squared variance would be 25.
  EXPECT_EQ(slowing->velocity_variance, 5);
  EXPECT_EQ(slowing->average_velocity, 15);
  EXPECT_EQ(slowing->per_scene_label, (std::vector<std::string>{"fast", "fast", "good", "good"}));
  EXPECT_EQ(slowing->per_scene_assessment[0], "Fast pace, avg 10 words/sentence; punchy, urgent feel");
  EXPECT_EQ(slowing->per_scene_assessment[1],
            "Fast pace, avg 10 words/sentence; punchy, urgent feel; dialogue-heavy with minimal action");
  EXPECT_EQ(slowing->talking_head_scenes, Ids{1});
  EXPECT_EQ(slowing->ths_count, 1u);
  EXPECT_EQ(slowing->fast_scenes, (Ids{0, 1}));
  EXPECT_EQ(aggregate_pacing({scene(0, 20), scene(1, 10)})->pacing_trend, "accelerating");
  // The second half takes the extra scene: (20 + 20) / 2 against 10.
  EXPECT_EQ(aggregate_pacing({scene(0, 10), scene(1, 20), scene(2, 20)})->pacing_trend, "decelerating");
  EXPECT_EQ(aggregate_pacing({scene(0, 15), scene(1, 16)})->pacing_trend, "steady");
}

TEST(AggregatePacing, LabelBoundariesAndSceneLists) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Fast ends just below 12, 25 is still good, 30 is already slow and 35 is not yet very slow. NaN
  // fails every comparison, so it falls through to the last label.
  const auto pacing = aggregate_pacing(
      {scene(0, 11.9), scene(1, 12), scene(2, 25), scene(3, 30), scene(4, 30.5), scene(5, 35), scene(6, 35.5),
       scene(7, nan)});
  ASSERT_TRUE(pacing.has_value());
  EXPECT_EQ(pacing->per_scene_label,
            (std::vector<std::string>{"fast", "good", "good", "slow", "slow", "slow", "very_slow", "very_slow"}));
  EXPECT_EQ(pacing->fast_scenes, Ids{0});
  // The list takes velocities above 30, so scene 3 at exactly 30 is labelled slow but not listed,
  // and neither is the NaN scene.
  EXPECT_EQ(pacing->slow_scenes, (Ids{4, 5, 6}));
  EXPECT_EQ(pacing->per_scene_assessment[4],
            "Slow pace, avg 30 words/sentence; consider varying sentence length");  // 30.5 to the even 30
  // 35.5 also goes to its even neighbour, here upwards to 36.
  EXPECT_EQ(pacing->per_scene_assessment[6], "Very slow, avg 36 words/sentence; readers may lose focus");
}

TEST(AggregatePacing, RoundedMeansAndPerSceneArrays) {
  PacingMetrics first = scene(0, 12.345);
  first.dialogue_ratio = 0.123456;
  first.entity_density = 1.005;
  first.action_density = 2.5;
  first.information_novelty = 0.12345;
  PacingMetrics second = scene(1, 20);
  second.dialogue_ratio = 0.5;
  second.entity_density = 3;
  second.action_density = 0.25;
  second.information_novelty = 0.9;
  const auto pacing = aggregate_pacing({first, second});
  // Ratios keep four decimals, novelty three and the densities two.
  EXPECT_EQ(pacing->per_scene_dialogue_ratio, (std::vector<double>{0.1235, 0.5}));
  EXPECT_EQ(pacing->per_scene_novelty, (std::vector<double>{0.123, 0.9}));
  EXPECT_EQ(pacing->per_scene_action_density, (std::vector<double>{2.5, 0.25}));
  EXPECT_EQ(pacing->average_dialogue_ratio, 0.3117);
  // (2.5 + 0.25) / 2 is 1.375, rounded to two decimals.
  EXPECT_EQ(pacing->avg_action_density, 1.38);
  EXPECT_EQ(pacing->avg_entity_density, 2);
}

TEST(SceneInfoDensity, EntitiesActionsAndNouns) {
  SeenNouns seen;
  const SceneInfoDensity density =
      analyze_scene_info_density("The Captain ran. Then Mara grabbed the rope, and Jonas fled.", seen);
  // Densities are percentages of tokens: 3 / 11 gives 27.27. "The" and "Then" open sentences, so
  // their capitals do not make them names.
  EXPECT_EQ(density.entity_density, 27.27);  // Captain, Mara, Jonas of 11 tokens
  EXPECT_EQ(density.action_density, 27.27);  // ran, grabbed, fled
  // Nouns are picked by form, not grammar, so verbs count too; the three-letter "ran" is too short
  // and capitalised words are left out.
  EXPECT_EQ(density.noun_density, 27.27);    // grabbed, rope, fled
  EXPECT_EQ(density.total_noun_count, 3u);
  EXPECT_EQ(density.new_noun_count, 3u);
  EXPECT_EQ(seen, (SeenNouns{"fled", "grabbed", "rope"}));
}

TEST(SceneInfoDensity, SeenNounsCountOnlyTowardTheTotal) {
  SeenNouns seen{"Fled", "rope"};
  const SceneInfoDensity density = analyze_scene_info_density("rope rope fled? 1984 -- knot", seen);
  // Repeats count toward the total: rope twice, fled and knot.
  EXPECT_EQ(density.total_noun_count, 4u);
  EXPECT_EQ(density.new_noun_count, 2u);  // "fled" and "knot": a capitalised seen noun never matches
  EXPECT_EQ(density.noun_density, 66.67);  // tokens of digits or dashes still count in the six
  EXPECT_EQ(seen, (SeenNouns{"Fled", "fled", "knot", "rope"}));
}

TEST(SceneInfoDensity, SentenceStartsAndExcludedWords) {
  SeenNouns seen;
  // After "stop." a capital starts a sentence; after a closing quote or a
  // comma it is a name; a digits-only token leaves the flag as it was.
  EXPECT_EQ(analyze_scene_info_density("Anna said stop.\u201D Bell, Carl. 42 Dora", seen).entity_density, 28.57);
  EXPECT_EQ(analyze_scene_info_density("through thought another mountain", seen).total_noun_count, 1u);
  // Only "mountains" counts: the first word is capitalised and "cat" is too short.
  EXPECT_EQ(analyze_scene_info_density("Mountain mountains cat", seen).total_noun_count, 1u);
}

TEST(SeenNounsOf, SortsAndDropsRepeats) {
  // The order is by byte value, so capitals go before small letters.
  EXPECT_EQ(seen_nouns_of({"rope", "apple", "rope", "Zebra"}), (SeenNouns{"Zebra", "apple", "rope"}));
  EXPECT_EQ(seen_nouns_of({"a", "b", "b"}), (SeenNouns{"a", "b"}));
}

TEST(SceneInfoDensity, BlankTextIsAllZeros) {
  SeenNouns seen{"rope"};
  for (const char* text : {"", "  \n "}) {
    const SceneInfoDensity density = analyze_scene_info_density(text, seen);
    EXPECT_EQ(density.entity_density, 0);
    EXPECT_EQ(density.action_density, 0);
    EXPECT_EQ(density.noun_density, 0);
    EXPECT_EQ(density.new_noun_count + density.total_noun_count, 0u);
  }
  // A blank scene must leave the nouns carried over from earlier scenes untouched.
  EXPECT_EQ(seen, SeenNouns{"rope"});
}

}  // namespace
