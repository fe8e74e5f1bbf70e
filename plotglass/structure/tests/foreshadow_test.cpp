/*
 * Checks analyze_foreshadowing on small invented stories in which each scene is a list of word
 * tokens. The tests start from filler scenes that yield no setup terms, plant a few words in
 * chosen scenes and compare the reported items with expected counts, scores, statuses and
 * suggestion texts. Most stories have nine scenes, so the zones listed above
 * PayoffStrengthFollowsTheZones apply to them too. The expected scores are sums of small bonuses,
 * so comparing neighbouring rows shows what one cue is worth.
 */
#include "plotglass/structure/foreshadow.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace plotglass::structure::foreshadow;
using Story = std::vector<std::vector<std::string>>;

// n scenes of common words only, which never make a setup term.
Story story(std::size_t n) { return Story(n, std::vector<std::string>{"and", "the", "was", "there"}); }

// Appends after whatever the scene already holds, so repeated calls for one scene build up.
// `scene` must be below the story's size, since operator[] doesn't check it.
void add(Story& scenes, std::size_t scene, std::initializer_list<std::string> tokens) {
  scenes[scene].insert(scenes[scene].end(), tokens);
}

// The item of `term`, or nullptr: a pointer into `items`, which must outlive it.
const ForeshadowingItem* find(const std::vector<ForeshadowingItem>& items, const std::string& term) {
  for (const ForeshadowingItem& item : items)
    if (item.setup_term == term) return &item;
  return nullptr;
}
// A temporary vector binds to this deleted overload, so passing the result of
// analyze_foreshadowing directly fails to compile instead of returning a pointer into a destroyed
// vector.
const ForeshadowingItem* find(const std::vector<ForeshadowingItem>&& items, const std::string& term) = delete;

TEST(AnalyzeForeshadowing, NeedsThreeScenesCountedAndGiven) {
  Story scenes = story(9);
  add(scenes, 0, {"she", "noticed", "the", "lantern"});
  add(scenes, 8, {"lantern"});
  // Shows that this story does yield an item, so the empty results below come from the counts and
  // not from the words.
  ASSERT_EQ(analyze_foreshadowing(scenes, 9).size(), 1u);
  for (const std::size_t count : {0u, 1u, 2u}) EXPECT_TRUE(analyze_foreshadowing(scenes, count).empty()) << count;
  // A count of 9 doesn't make up for having only two scene lists.
  EXPECT_TRUE(analyze_foreshadowing(Story(scenes.begin(), scenes.begin() + 2), 9).empty());
  // A count below the number of lists leaves the later lists unread: with
  // three scenes, scene 8 is not the payoff.
  const auto three = analyze_foreshadowing(scenes, 3);
  ASSERT_EQ(three.size(), 1u);
  EXPECT_EQ(three[0].status, "unresolved");
}

TEST(AnalyzeForeshadowing, AttentionMarksOnlyFromOtherTokensWithinFive) {
  struct Case {
    std::vector<std::string> setup;
    bool reported;
  };
  const std::vector<Case> cases = {
      {{"he", "noticed", "a", "brass", "lantern"}, true},
      {{"lantern", "one", "two", "three", "four", "noticed"}, true},
      {{"lantern", "one", "two", "three", "four", "five", "noticed"}, false},
      {{"he", "Noticed", "a", "lantern"}, false},  // attention words compare unchanged
      {{"he", "saw", "a", "lantern"}, false},
      {{"a", "Lantern", "noticed"}, false},  // the window is centred only on the exact term
      {{"door", "noticed"}, false},          // common words are never reported
  };
  for (const Case& c : cases) {
    Story scenes = story(9);
    // Replaces the filler, so distances are exactly those in the table: "noticed" at index 5 is
    // five tokens from "lantern" and marks it, at index 6 it no longer does.
    scenes[1] = c.setup;
    const auto items = analyze_foreshadowing(scenes, 9);
    const ForeshadowingItem* lantern = find(items, "lantern");
    EXPECT_EQ(lantern != nullptr, c.reported) << testing::PrintToString(c.setup);
    // The remaining checks describe an item without a payoff; rows that expect no item end here.
    if (lantern == nullptr) continue;
    EXPECT_EQ(lantern->setup_scene, 1u);
    EXPECT_EQ(lantern->payoff_scene, std::nullopt);
    EXPECT_EQ(lantern->payoff_count, 0u);
    EXPECT_EQ(lantern->payoff_quality, 0.0);
    EXPECT_EQ(lantern->status, "unresolved");
    // The scene number in the message counts from 0, as setup_scene does.
    EXPECT_EQ(lantern->suggestion,
              "'lantern' is introduced in scene 1 but never pays off. Either remove the setup or add a payoff in "
              "Act 3.");
  }
  const auto plain = analyze_foreshadowing(story(9), 9);
  EXPECT_EQ(find(plain, "door"), nullptr);
}

TEST(AnalyzeForeshadowing, AnAttentionWordAloneDoesNotMarkItself) {
  Story scenes = story(9);
  add(scenes, 0, {"she", "noticed", "nothing"});
  EXPECT_TRUE(analyze_foreshadowing(scenes, 9).empty());
  // Two rare attention words mark each other.
  add(scenes, 1, {"a", "glint", "glimmer"});
  const auto items = analyze_foreshadowing(scenes, 9);
  // "noticed" in scene 0 is still left out; otherwise there would be three items.
  EXPECT_EQ(items.size(), 2u);
  EXPECT_NE(find(items, "glint"), nullptr);
  EXPECT_NE(find(items, "glimmer"), nullptr);
}

TEST(AnalyzeForeshadowing, UnmarkedTermsMustSkipTheMiddleAndReturn) {
  Story scenes = story(9);
  add(scenes, 0, {"lantern", "dagger", "amulet"});
  add(scenes, 4, {"lantern"});
  add(scenes, 6, {"Lantern", "dagger"});
  const auto items = analyze_foreshadowing(scenes, 9);
  // "lantern" drops out because it appears in scene 4, in the middle zone, and "amulet" because it
  // never returns. "dagger" appears only in scenes 0 and 6.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].setup_term, "dagger");
  // Mystery-marked, the term is reported despite the middle zone.
  add(scenes, 2, {"The", "old", "Lantern"});
  const auto marked = analyze_foreshadowing(scenes, 9);
  const ForeshadowingItem* lantern = find(marked, "lantern");
  ASSERT_NE(lantern, nullptr);
  // Both spellings count as one term: "lantern" in scene 0 and "Lantern" in scene 2 are the two
  // setups. The mention in scene 4 is counted as neither setup nor payoff.
  EXPECT_EQ(lantern->setup_count, 2u);
  EXPECT_EQ(lantern->payoff_count, 1u);
  EXPECT_EQ(lantern->payoff_scene, 6u);
  EXPECT_DOUBLE_EQ(lantern->payoff_quality, 0.4);  // 0.3 + 0.1 for the mystery mark
}

// n = 9: setup 0-2, middle 3-5, payoff 6-8, climax 8, last quarter 7-8.
TEST(AnalyzeForeshadowing, PayoffStrengthFollowsTheZones) {
  struct Case {
    std::vector<std::pair<std::size_t, std::vector<std::string>>> payoffs;
    double quality;
    std::string status;
  };
  // The scores break down as 0.3 for a payoff, 0.25 for the climax scene, 0.08 for one intensity
  // word or 0.15 for two, and 0.15 for a use verb in the last quarter. So "dagger" with "blood" in
  // scene 8 is 0.3 + 0.25 + 0.08 = 0.63. Scene 7 with both kinds of cue would reach 0.6 and is
  // held at 0.5.
  const std::vector<Case> cases = {
      {{{6, {"dagger"}}}, 0.3, "resolved_weak"},
      {{{6, {"dagger", "opened"}}}, 0.3, "resolved_weak"},        // scene 6 is before the last quarter
      {{{7, {"Dagger", "opened"}}}, 0.45, "resolved_weak"},       // use verb, compared lowercased
      {{{7, {"dagger", "blood", "fear"}}}, 0.45, "resolved_weak"},  // intensity 0.15
      {{{7, {"dagger", "blood", "fear", "opened"}}}, 0.5, "resolved_weak"},  // capped: one scene off the climax
      {{{8, {"dagger"}}}, 0.55, "resolved_weak"},
      {{{8, {"dagger", "blood"}}}, 0.63, "resolved_weak"},
      {{{8, {"dagger", "Blood", "Fear"}}}, 0.55, "resolved_weak"},  // intensity words compare unchanged
      {{{6, {"dagger"}}, {8, {"dagger", "blood", "fear"}}}, 0.9, "resolved_strong"},
      {{{6, {"dagger"}}, {7, {"dagger", "drew"}}, {8, {"dagger", "blood", "fear"}}}, 1.0, "resolved_strong"},
  };
  for (const Case& c : cases) {
    Story scenes = story(9);
    add(scenes, 1, {"a", "dagger"});
    for (const auto& [scene, tokens] : c.payoffs) scenes[scene].insert(scenes[scene].end(), tokens.begin(), tokens.end());
    const auto items = analyze_foreshadowing(scenes, 9);
    ASSERT_EQ(items.size(), 1u) << testing::PrintToString(c.payoffs);
    // Sums of decimal fractions aren't exact in binary, hence the tolerance.
    EXPECT_NEAR(items[0].payoff_quality, c.quality, 1e-12) << testing::PrintToString(c.payoffs);
    EXPECT_EQ(items[0].status, c.status) << testing::PrintToString(c.payoffs);
    // payoff_scene is the latest return, so each row must list its payoffs in scene order.
    EXPECT_EQ(items[0].payoff_scene, c.payoffs.back().first);
  }
  Story scenes = story(9);
  add(scenes, 1, {"a", "dagger"});
  add(scenes, 6, {"dagger"});
  add(scenes, 8, {"dagger", "blood", "fear"});
  // The message names the setup and the last payoff; the return in scene 6 isn't mentioned.
  EXPECT_EQ(analyze_foreshadowing(scenes, 9)[0].suggestion,
            "'dagger' has a strong setup-payoff arc from scene 1 to scene 8.");
}

// "shattered" is both an intensity word and a use verb, "gasped" an intensity
// word: placed alike, they score as an invented word does, and the cue words
// beside them still count.
TEST(AnalyzeForeshadowing, ACueWordDoesNotMarkItself) {
  struct Case {
    std::string term;
    std::vector<std::string> climax;
    double quality;
    std::string status;
  };
  // The invented word sets the baseline: 0.3 and 0.25 as above plus 0.2 for a second payoff make
  // 0.75. Higher rows gain from the tokens beside the term, 0.08 for "blood" and 0.15 for
  // "seized". The status turns strong somewhere above 0.75 and no later than 0.83.
  const std::vector<Case> cases = {
      {"zorblat", {"zorblat"}, 0.75, "resolved_weak"},
      {"shattered", {"shattered"}, 0.75, "resolved_weak"},
      {"gasped", {"gasped"}, 0.75, "resolved_weak"},
      {"shattered", {"shattered", "blood"}, 0.83, "resolved_strong"},
      {"shattered", {"shattered", "shattered"}, 1.0, "resolved_strong"},  // each marks the other
      {"shattered", {"Shattered", "seized"}, 0.9, "resolved_strong"},     // use verb beside it
  };
  for (const Case& c : cases) {
    Story scenes = story(9);
    add(scenes, 0, {c.term});
    add(scenes, 6, {c.term});
    scenes[8].insert(scenes[8].end(), c.climax.begin(), c.climax.end());
    const auto items = analyze_foreshadowing(scenes, 9);
    const ForeshadowingItem* item = find(items, c.term);
    ASSERT_NE(item, nullptr) << testing::PrintToString(c.climax);
    EXPECT_NEAR(item->payoff_quality, c.quality, 1e-12) << testing::PrintToString(c.climax);
    EXPECT_EQ(item->status, c.status) << testing::PrintToString(c.climax);
  }
}

TEST(AnalyzeForeshadowing, ThreeScenesHaveNoLastQuarter) {
  Story scenes = story(3);
  add(scenes, 0, {"a", "dagger"});
  // "opened" earns 0.15 beside the term in scene 7 of nine, so a use bonus here would show as
  // 0.70.
  add(scenes, 2, {"dagger", "opened"});
  const auto items = analyze_foreshadowing(scenes, 3);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_DOUBLE_EQ(items[0].payoff_quality, 0.55);  // single payoff in the climax, no use bonus
  EXPECT_EQ(items[0].suggestion,
            "'dagger' reappears but only briefly. Strengthen the callback by connecting it to the climax.");
}

TEST(AnalyzeForeshadowing, ProlepsisAddsStrengthButSelectsNothing) {
  Story scenes = story(9);
  add(scenes, 0, {"Little", "did", "she", "know", "of", "the", "locket"});
  // Unlike "noticed" in the tests above, the phrase doesn't get an unresolved term reported.
  EXPECT_TRUE(analyze_foreshadowing(scenes, 9).empty());
  // A return that skips the middle zone gets "locket" reported even unmarked. Its score is 0.3 +
  // 0.25 for the climax, plus 0.1 for the phrase.
  add(scenes, 8, {"locket"});
  const auto items = analyze_foreshadowing(scenes, 9);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_DOUBLE_EQ(items[0].payoff_quality, 0.65);
}

TEST(AnalyzeForeshadowing, SixPlantingsAreOvercrowdedWhateverThePayoff) {
  Story scenes = story(9);
  // Mentions are counted, not scenes: three tokens in each of two scenes make six. The payoffs
  // repeat the 0.9 case that is resolved_strong with a single planting, so the status here comes
  // from the setup count.
  add(scenes, 0, {"dagger", "dagger", "dagger"});
  add(scenes, 2, {"dagger", "dagger", "dagger"});
  add(scenes, 6, {"dagger"});
  add(scenes, 8, {"dagger", "blood", "fear"});
  const auto items = analyze_foreshadowing(scenes, 9);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].status, "overcrowded");
  EXPECT_EQ(items[0].setup_count, 6u);
  EXPECT_EQ(items[0].setup_scene, 0u);
  EXPECT_EQ(items[0].payoff_count, 2u);
  EXPECT_NEAR(items[0].payoff_quality, 0.9, 1e-12);
  EXPECT_EQ(items[0].suggestion,
            "'dagger' is mentioned 6 times in the setup. This may telegraph too heavily. Consider reducing to 2-3 "
            "mentions.");
}

TEST(AnalyzeForeshadowing, StrongestPayoffFirstThenEarliestSetup) {
  Story scenes = story(9);
  // "dagger" leads because it has a payoff, while the other two have none and tie. Alphabetical
  // order would put "amulet" before "locket", so the expected result shows that the earlier setup
  // scene decides.
  add(scenes, 2, {"noticed", "amulet"});
  add(scenes, 1, {"noticed", "locket"});
  add(scenes, 0, {"dagger"});
  add(scenes, 8, {"dagger"});
  std::vector<std::string> order;
  // The temporary result lives until the loop ends, and each term is copied out of it.
  for (const ForeshadowingItem& item : analyze_foreshadowing(scenes, 9)) order.push_back(item.setup_term);
  EXPECT_EQ(order, (std::vector<std::string>{"dagger", "locket", "amulet"}));
}

}  // namespace
