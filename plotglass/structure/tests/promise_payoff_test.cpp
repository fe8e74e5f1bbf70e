/*
 * Tests the steps behind a ledger of narrative promises: finding candidates in the text, looking
 * up genre tables, and measuring what happens to a promise until its payoff. Promises are built by
 * hand with promise or paid_off, and scenes are zero-based indices. set_investments and
 * mark_breaches change the list in place, while the other measures return new results. Scene and
 * word counts are passed separately, and several cases go past their end on purpose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plotglass/structure/contract_ledger.hpp"
#include "plotglass/structure/payoff_measures.hpp"
#include "plotglass/structure/promise_extraction.hpp"
#include "plotglass/structure/promise_tables.hpp"

namespace {

using namespace plotglass::structure::promise_payoff;
using Strings = std::vector<std::string>;

struct TextCase {
  const char* text;
  Strings expected;
};

TEST(DetailedObjects, LongDescriptionsThenCloseAttention) {
  // In the key and door cases the phrase runs to three words past the article, so "on" is left out
  // and "of" is taken in. "thematic" shows that "the" has to be a word of its own.
  const std::vector<TextCase> cases = {
      {"He studied the old brass key on the table.", {"the old brass key"}},
      // The whole description runs to 14 words, then to 15.
      {"The lamp, which had been polished every single day for many years by hand.", {}},
      {"The old lamp, which had been polished every single day for many years by hand.", {"The old lamp"}},
      {"She kept the sword — an heirloom carried by her family through three very long wars — close.",
       {"the sword"}},
      // Described objects come first, then studied ones, duplicates kept.
      {"She noticed the map. She noticed the map. The old lamp, which had been polished every single day for "
       "many years by hand.",
       {"The old lamp", "the map", "the map"}},
      {"He couldn't stop staring at THE RED DOOR of the house.", {"THE RED DOOR of"}},
      {"He noticed thematic things.", {}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(detailed_objects(c.text), c.expected) << c.text;
}

TEST(NarratorQuestions, LineByLineOutsideQuotes) {
  // Very short questions such as "Who could do it?" are dropped. Each line is searched alone, so a
  // question broken over two lines is lost, and surrounding spaces and line ends are cut off the
  // result.
  const std::vector<TextCase> cases = {
      {"\u201CWhere were you all night long?\u201D she asked.", {}},
      {"\"Where were you all night long?\"", {}},
      {"\u2018Where were you all night long?\u2019", {}},
      {"Who could do it?", {}},
      {"  Who could have done this?  ", {"Who could have done this?"}},
      // A closing quote opens no quotation; the question runs to the next quote.
      {"\u201D and who could have done this?", {"and who could have done this?"}},
      {"She said \u201Chello\u201D but why was she here at all?", {"but why was she here at all?"}},
      // Two questions without a quote between them are one match.
      {"What was it? And who had brought it here?", {"What was it? And who had brought it here?"}},
      {"First line of text.\r\nWhat did the letter say to her?\r\n\n", {"What did the letter say to her?"}},
      {"Is anybody there at all\nin the house?", {}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(narrator_questions(c.text), c.expected) << c.text;
}

TEST(Tables, GenreKeysAreWholeLoweredLabels) {
  EXPECT_EQ(tables::genre_contracts("sci-fi").size(), 4u);
  EXPECT_EQ(tables::genre_contracts("science fiction").front().contract, "Resolution of speculative premise");
  EXPECT_EQ(tables::genre_contracts("sci fi").front().contract, "Resolution of central conflict");
  EXPECT_EQ(tables::genre_contracts("mystery")[3].weight, 0.95);
  EXPECT_EQ(tables::structural_beats("heros_journey").front(), "Call to Adventure");
  EXPECT_EQ(tables::structural_beats("Save_the_cat").front(), "Inciting Incident");
  EXPECT_EQ(tables::climax_markers().size(), 15u);
  EXPECT_EQ(tables::genre_norm("literary fiction").patience, 30u);
  // The maximum is a share of the scene count: the delays test further down compares 4 / 10 = 0.4
  // with the thriller's 0.3.
  EXPECT_EQ(tables::genre_norm("fantasy").maximum, 0.7);
}

NarrativePromise promise(std::size_t id, std::size_t scene, double weight) {
  NarrativePromise made;
  made.id = id;
  made.scene = scene;
  made.weight = weight;
  made.description = "promise " + std::to_string(id);
  return made;
}

NarrativePromise paid_off(std::size_t id, std::size_t scene, std::size_t payoff, double weight,
                          std::string description = "") {
  NarrativePromise made = promise(id, scene, weight);
  made.status = {PayoffStatus::Kind::Fulfilled, 1.0, std::nullopt};
  made.payoff_scene = payoff;
  made.payoff_quality = 1.0;
  if (!description.empty()) made.description = std::move(description);
  return made;
}

TEST(UnearnedPayoffs, PiecesWithTwoMarkersInScenesNothingEarned) {
  const std::string long_piece(120, 'x');
  const Strings scenes = {
      // Case ignored; one marker twice is still one; a short piece is no moment.
      "  FINALLY, at last he slept. Finally, finally. At last ok. Then it was over and the answer came ",
      "It was over; " + long_piece + " in that moment.",
      "Finally, at last the truth.",
  };
  // Scene 2 has two markers as well, but a promise is paid off there, so it counts as earned and
  // gives no entry.
  const std::vector<NarrativePromise> promises = {paid_off(0, 0, 2, 0.8)};
  const std::vector<UnearnedPayoff> unearned = find_unearned_payoffs(promises, scenes);
  ASSERT_EQ(unearned.size(), 3u);
  EXPECT_EQ(unearned[0].description, "FINALLY, at last he slept");
  EXPECT_EQ(unearned[1].description, "Then it was over and the answer came");
  // The semicolon does not end a piece. The excerpt holds the 13 characters of "It was over; " and
  // 67 of the x's.
  EXPECT_EQ(unearned[2].description, ("It was over; " + long_piece).substr(0, 80));
  EXPECT_EQ(unearned[2].scene, 1u);
  EXPECT_EQ(unearned[2].magnitude, 0.7);
  EXPECT_EQ(unearned[2].reason, "Climactic moment without prior narrative setup");
}

TEST(UnearnedPayoffs, ExcerptCountsCharacters) {
  // 16 characters and then 100 two-byte letters. The excerpt keeps 80 characters, 16 + 64, which
  // is 144 bytes; a cut at byte 80 would keep just 32 of the letters.
  std::string piece = "finally at last ";
  for (int i = 0; i < 100; ++i) piece += "\u00E9";
  const std::vector<UnearnedPayoff> unearned = find_unearned_payoffs({}, Strings{piece});
  ASSERT_EQ(unearned.size(), 1u);
  std::string expected = "finally at last ";
  for (int i = 0; i < 64; ++i) expected += "\u00E9";
  EXPECT_EQ(unearned[0].description, expected);
}

TEST(InvestmentCurve, RisesWhileWaitingAndFallsAtPayoffs) {
  const std::vector<NarrativePromise> promises = {promise(0, 0, 1.0), promise(1, 0, 1.0), paid_off(2, 1, 3, 8.0)};
  // From the scene it is made in, each waiting promise adds a tenth of its weight per scene. A
  // payoff takes off half the weight, here 4.0 of 8.0. The floor discards what goes below 0, so
  // the last scene starts again from 0 and reaches 0.2.
  const std::vector<double> curve = investment_curve(promises, 5);
  // 0.2; 0.2 + 0.2 + 0.8; + 1.0; + 0.2 - 4.0 floored at 0; + 0.2.
  const std::vector<double> expected = {0.2, 1.2, 2.2, 0.0, 0.2};
  ASSERT_EQ(curve.size(), expected.size());
  for (std::size_t scene = 0; scene < curve.size(); ++scene) EXPECT_NEAR(curve[scene], expected[scene], 1e-12);
}

TEST(Investments, SpanTimesWeightAndWords) {
  std::vector<NarrativePromise> promises = {promise(0, 1, 0.5), paid_off(1, 0, 2, 1.0), promise(2, 9, 1.0)};
  const std::vector<std::size_t> words = {1000, 2000, 3000, 4000};
  set_investments(promises, words, 4);
  // The scene span is 3 - 1 = 2 and the words are 2000 + 3000 + 4000 = 9000, which gives 0.5 x 2 x
  // 1.9 = 1.9.
  EXPECT_DOUBLE_EQ(promises[0].investment, 0.5 * 2 * (1 + 9000.0 / 10000));  // scenes 1..3, to n
  EXPECT_DOUBLE_EQ(promises[1].investment, 1.0 * 2 * (1 + 3000.0 / 10000));  // up to its payoff
  EXPECT_EQ(promises[2].investment, 0.0);                                    // made after the end
  // Six scenes stretch the span to 5 - 1 = 4, but there are just four word counts, so the word
  // factor stays at 1. The call overwrites the earlier investments.
  set_investments(promises, words, 6);  // the word span ends beyond the counts
  EXPECT_DOUBLE_EQ(promises[0].investment, 0.5 * 4);
}

TEST(GratificationDelays, WaitingScenesThatEchoThePromise) {
  const std::vector<NarrativePromise> promises = {
      paid_off(0, 0, 4, 0.8, "The CAFÉ owner hides a ledger"), paid_off(1, 2, 3, 0.8, "Ledger"),
      paid_off(2, 3, 1, 0.8, "ledger")};
  const Strings scenes = {"", "At the café.", "The ledgers lay open.", "Nothing here.", "The café owner."};
  const std::vector<std::size_t> words = {10, 20, 30, 40};
  const std::vector<GratificationDelay> delays =
      gratification_delays(promises, scenes, words, tables::genre_norm("thriller"), 10);
  ASSERT_EQ(delays.size(), 3u);
  // Scenes 1 and 2 of 1..3 echo "café" and "ledger" (a word start is enough).
  EXPECT_EQ(delays[0].delay_scenes, 4u);
  // Words are summed from the promise's scene up to, not including, the payoff scene: 10 + 20 + 30
  // + 40.
  EXPECT_EQ(delays[0].delay_words, 100u);
  EXPECT_FALSE(delays[0].within_genre_norm);  // 0.4 above the thriller's 0.3
  EXPECT_DOUBLE_EQ(delays[0].tension_maintained, 2.0 / 3.0);
  // Paid off in the next scene: nothing waits; "Ledger" has only six bytes.
  EXPECT_EQ(delays[1].delay_words, 30u);
  EXPECT_TRUE(delays[1].within_genre_norm);
  EXPECT_EQ(delays[1].tension_maintained, 0.0);
  // A payoff before the promise: no delay, no words.
  EXPECT_EQ(delays[2].delay_scenes, 0u);
  // Scene indices are unsigned, so 1 - 3 has to be caught before it wraps to a huge delay.
  EXPECT_EQ(delays[2].delay_words, 0u);
  EXPECT_EQ(delays[2].tension_maintained, 0.0);
}

TEST(Breaches, ImportantPromisesOutstandingBeforeNineTenths) {
  for (const auto& [scene_count, broken_scenes] :
       std::vector<std::pair<std::size_t, std::vector<std::size_t>>>{{10, {8}}, {11, {8, 9}}, {0, {}}}) {
    // Rebuilt on each round because mark_breaches changes the statuses. The limit for 10 scenes is
    // 9, so scene 9 escapes; for 11 it is 9.9 and scene 9 is broken too. A weight of 0.65 is too
    // light to break, even from scene 0.
    std::vector<NarrativePromise> promises = {promise(0, 8, 0.75), promise(1, 9, 0.75), promise(2, 0, 0.65),
                                              paid_off(3, 0, 9, 0.8)};
    mark_breaches(promises, scene_count);
    std::vector<std::size_t> broken;
    for (const NarrativePromise& made : promises)
      if (made.status.is(PayoffStatus::Kind::Broken)) broken.push_back(made.scene);
    EXPECT_EQ(broken, broken_scenes) << scene_count;
  }
}

TEST(Acts, QuartersOfTheSceneCount) {
  // Ten scenes put the borders at 2.5 and 7.5: scene 2 is in the first act, 3 and 7 in the second,
  // 8 in the third. Scene 40 lies past the end and is counted in the last act.
  std::vector<NarrativePromise> promises = {promise(0, 2, 1.0), promise(1, 3, 0.5), paid_off(2, 7, 8, 0.8),
                                            promise(3, 8, 0.25), promise(4, 40, 0.25)};
  promises[1].status = {PayoffStatus::Kind::Broken, 0.0, std::nullopt};
  const std::vector<ActLedger> acts = act_breakdown(promises, 10);
  ASSERT_EQ(acts.size(), 3u);
  EXPECT_EQ(acts[0].promises_made, 1u);
  EXPECT_EQ(acts[1].promises_made, 2u);
  EXPECT_EQ(acts[2].promises_made, 2u);
  // A fulfilment belongs to the act of its payoff: the promise from scene 7 was paid in scene 8.
  EXPECT_EQ(acts[2].promises_fulfilled, 1u);
  EXPECT_EQ(acts[1].net_balance, 2);
  EXPECT_EQ(acts[2].net_balance, 1);
  EXPECT_EQ(acts[1].outstanding_weight, 0.0);  // broken and fulfilled promises weigh nothing
  EXPECT_EQ(acts[2].outstanding_weight, 0.5);
  EXPECT_TRUE(act_breakdown(promises, 0).empty());
}

TEST(Trust, LevelsByWeightedHealth) {
  // The last number, the weighted health, picks the level. Both limits are exclusive: 0.71 is high
  // and 0.7 moderate, and 0.4 is already low.
  EXPECT_EQ(reader_trust_assessment({3, 1, 0.75, 0.71}),
            "The reader's contract trust is high. 3 promises fulfilled, 1 broken. The reader will feel the story "
            "delivers on its promises.");
  EXPECT_EQ(reader_trust_assessment({1, 0, 0.5, 0.7}),
            "The reader's contract trust is moderate. 1 promises fulfilled, 0 broken. The reader may feel some "
            "threads were left dangling.");
  EXPECT_EQ(reader_trust_assessment({0, 2, 0.0, 0.4}),
            "The reader's contract trust is low. 0 promises fulfilled, 2 broken. The reader will feel cheated by "
            "unresolved setups.");
}

}  // namespace
