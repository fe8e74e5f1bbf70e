/*
 * Runs short scenes through track_epistemics and checks who knows which fact, how far the reader
 * is ahead of the point-of-view character, and the advice text built from that. Sentences are
 * first weighed into facts, facts then spread to characters by scene, and the gaps between reader
 * and POV become asymmetries, a peak scene and insights. Scene indexes in the results count from
 * 0, while the insight texts count from 1.
 */
#include "plotglass/continuity/epistemic_engine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace plotglass::continuity::epistemic_engine;
using Texts = std::vector<std::string_view>;
using Ids = std::vector<std::size_t>;

TEST(EpistemicEngine, WeighsSentencesByNamesAndKeywordGroups) {
  struct Case {
    std::string_view sentence;
    double importance;  // 0 when no fact
  };
  // The weights are written as sums because the check below compares doubles exactly: 0.2 + 0.2 +
  // 0.2 is not the same double as 0.6.
  const Case cases[] = {
      {"They had planned the raid for weeks now.", 0.5 + 0.3},  // "ann" inside "planned"
      {"Her father died last winter.", 0.2 + 0.2 + 0.2},
      {"Ann kept the secret from her mother.", 1.0},
      {"Ann's secret: her mother died at sea.", 1.0},  // capped
      {"Ann kept a secret.", 0},                         // four words
      {"Did Ann keep the secret?", 0},                   // a question
      {"The rain fell on the roof.", 0},                 // weighs 0.2
  };
  for (const Case& c : cases) {
    const EpistemicResult result = track_epistemics({c.sentence}, {"Ann"}, {});
    if (c.importance == 0) {
      EXPECT_TRUE(result.facts.empty()) << c.sentence;
    } else {
      ASSERT_EQ(result.facts.size(), 1u) << c.sentence;
      EXPECT_EQ(result.facts[0].importance, c.importance) << c.sentence;
    }
  }
}

TEST(EpistemicEngine, SpokenFactsReachThoseInTheRoomAndPrivateOnesLeaveThemUncertain) {
  // Bob is in all three scenes, but each treats him differently. The quoted sentence makes him
  // know fact 0, the secret plan makes him uncertain about fact 1, and the plain statement in the
  // last scene changes nothing for him. His own sentences are too short to become facts.
  const Texts scenes = {
      "Ann said, \"The key lies under the old stone.\" Bob listened closely.",
      "Ann secretly planned to leave the town forever. Bob slept.",
      "Ann knew the bridge had collapsed last night. Bob was there.",
  };
  const EpistemicResult result = track_epistemics(scenes, {"Ann", "Bob"}, {"Ann", "Ann", "Ann"});
  ASSERT_EQ(result.facts.size(), 3u);
  EXPECT_EQ(result.character_states.at("Ann").knows, (Ids{0, 1, 2}));
  EXPECT_EQ(result.character_states.at("Bob").knows, (Ids{0}));
  EXPECT_EQ(result.character_states.at("Bob").uncertain_about, (Ids{1}));
  EXPECT_TRUE(result.character_states.at("Ann").uncertain_about.empty());
  // The POV learns everything, so the reader holds no advantage over her.
  for (const EpistemicAsymmetry& asymmetry : result.asymmetries) EXPECT_EQ(asymmetry.reader_advantage, 0.0);
  ASSERT_EQ(result.revelations.size(), 6u);
  EXPECT_EQ(result.revelations[1].revealed_to, "Ann");
  EXPECT_EQ(result.revelations[1].dramatic_effect, "surprise");
}

// Ann is POV of scene 0 and learns its fact; Bob, POV of scenes 1 and 2, never
// learns it; Ann is POV again of the rest, where nothing new is said.
EpistemicResult irony_in_scenes_two_and_three(std::size_t scene_count, Texts povs) {
  // The two-word filler is too short to yield a fact, so the sentence in scene 0 is the sole fact
  // of the story. At least one scene is needed, since index 0 is written unconditionally.
  std::vector<std::string_view> scenes(scene_count, "Quiet now.");
  scenes[0] = "Ann buried the letter under the oak.";
  return track_epistemics(scenes, {"Ann", "Bob"}, povs);
}

TEST(EpistemicEngine, SustainedIronyNamesThePovOfItsFirstScene) {
  // Bob is POV at indexes 1 and 2, which the texts below call scenes 2 and 3. Ann's return at
  // index 3 ends the run, so its length is 2.
  const EpistemicResult result = irony_in_scenes_two_and_three(5, {"Ann", "Bob", "Bob", "Ann", "Ann"});
  EXPECT_GT(result.asymmetries[1].dramatic_irony_intensity, 0.0);
  EXPECT_EQ(result.asymmetries[3].dramatic_irony_intensity, 0.0);
  EXPECT_EQ(result.peak_suspense_scene, 2u);  // the later of two equal peaks
  ASSERT_EQ(result.epistemic_insights.size(), 3u);  // the flow score sits between the two advice bands
  EXPECT_EQ(result.epistemic_insights[0],
            "The reader holds 0.5 bits of information advantage over Bob at scene 3. This creates dramatic irony; "
            "the reader knows something will go wrong.");
  EXPECT_EQ(result.epistemic_insights[2],
            "Bob operates with less information than the reader for 2 consecutive scenes (starting at scene 2). "
            "This sustained dramatic irony is the engine of tension.");
}

TEST(EpistemicEngine, PeakPositionRoundsHalfAwayFromZero) {
  const EpistemicResult result =
      irony_in_scenes_two_and_three(9, {"Ann", "Bob", "Ann", "Ann", "Ann", "Ann", "Ann", "Ann", "Ann"});
  // Index 1 of 0 to 8 lies at 1/8, or 12.5%. Rounding half to even would print 12%, so the 13%
  // below pins the rounding.
  EXPECT_EQ(result.peak_suspense_scene, 1u);
  EXPECT_EQ(result.epistemic_insights[1],
            "Peak suspense occurs at scene 2 (13% through), which is early for narrative tension. Consider "
            "withholding key revelations longer to sustain tension.");
}

TEST(EpistemicEngine, AnEmptyPovEntryIsNamedLikeAMissingOne) {
  // Index 1 has an empty entry and index 2 has none at all. The first insight is about index 2 and
  // the third starts at index 1, so each kind of missing name is checked once, and both must join
  // into one run of two scenes.
  const EpistemicResult result = irony_in_scenes_two_and_three(3, {"Ann", ""});
  EXPECT_EQ(result.epistemic_insights[0],
            "The reader holds 0.5 bits of information advantage over the POV character at scene 3. This creates "
            "dramatic irony; the reader knows something will go wrong.");
  EXPECT_EQ(result.epistemic_insights[2],
            "the POV character operates with less information than the reader for 2 consecutive scenes (starting "
            "at scene 2). This sustained dramatic irony is the engine of tension.");
}

TEST(EpistemicEngine, PresenceAndPrivacyAreSubstringTests) {
  // "Ann" counts as present because of "planned", and the empty name is a substring of any text.
  // Matches come back in list order and in the spelling of the list.
  EXPECT_EQ(characters_present("She planned it with BOB.", {"Ann", "Bob", "Cy", ""}), (Texts{"Ann", "Bob", ""}));
  EXPECT_TRUE(is_hidden_from_others("She SECRETLY agreed."));
  EXPECT_FALSE(is_hidden_from_others("She agreed in secret."));
}

}  // namespace
