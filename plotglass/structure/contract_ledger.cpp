/*
 * Marks broken promises and then reports on the whole set. mark_breaches is the one function here
 * that writes to the promises, turning Outstanding ones into Broken. It has to run before
 * contract_health and contract_notes if their broken counts and broken_trust notes are to include
 * the breaches it finds. contract_health reduces the promises to counts and ratios, which
 * reader_trust_assessment puts into words, while act_breakdown and contract_notes read the
 * promises themselves.
 */
#include "plotglass/structure/contract_ledger.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace plotglass::structure::promise_payoff {

namespace {

// A promise waiting longer than this many scenes is near the reader's limit,
// whatever the genre's own patience.
constexpr std::size_t deadline_threshold = 15;
// Reached by equality, as the test is >=, whereas elegance has to exceed its own threshold
// strictly.
constexpr double breach_weight = 0.7;
constexpr double masterful_elegance = 0.7;

// The smallest whole number not below fraction × scene_count.
std::size_t scene_bound(double fraction, std::size_t scene_count) {
  // Rounding up keeps `scene < bound` equivalent to comparing with the fraction itself: a quarter
  // of 10 scenes is 2.5, the bound is 3, and scenes 0 to 2 lie below it.
  return static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(scene_count)));
}

std::string waiting_note(const NarrativePromise& promise, std::size_t waited, std::string_view genre,
                         std::size_t patience) {
  return "You promised '" + promise.description + "' in scene " + std::to_string(promise.scene) +
         " and it's been " + std::to_string(waited) + " scenes. The reader's patience has a limit; for " +
         std::string(genre) + ", typically " + std::to_string(patience) + " scenes.";
}

}  // namespace

void mark_breaches(std::span<NarrativePromise> promises, std::size_t scene_count) {
  // With 20 scenes the bound is 18, so a heavy promise made in scene 17 can break, while one made
  // in scene 18 is too recent to judge.
  const std::size_t bound = scene_bound(0.9, scene_count);
  for (NarrativePromise& promise : promises) {
    // Other kinds of status are left alone, and a promise broken here is no longer Outstanding, so
    // a second call with the same scene count changes nothing.
    if (promise.status.is(PayoffStatus::Kind::Outstanding) && promise.scene < bound &&
        promise.weight >= breach_weight)
      promise.status = {PayoffStatus::Kind::Broken, 0.0, std::nullopt};
  }
}

ContractHealth contract_health(std::span<const NarrativePromise> promises) {
  ContractHealth health;
  double kept_weight = 0.0;
  double total_weight = 0.0;
  for (const NarrativePromise& promise : promises) {
    // Promises neither kept nor broken count here too, so one still waiting pulls weighted_health
    // down.
    total_weight += promise.weight;
    if (promise.status.is_kept()) {
      ++health.kept_count;
      kept_weight += promise.weight;
    }
    if (promise.status.is(PayoffStatus::Kind::Broken)) ++health.broken_count;
  }
  // Without promises the ratio keeps its default of 1.0 instead of becoming 0/0. It counts heads
  // where weighted_health counts weight: one kept promise of weight 0.9 beside an unkept one of
  // 0.1 gives 0.5 here and 0.9 there.
  if (!promises.empty())
    health.fulfillment_ratio = static_cast<double>(health.kept_count) / static_cast<double>(promises.size());
  health.weighted_health = total_weight > 0.0 ? kept_weight / total_weight : 1.0;
  return health;
}

std::vector<ActLedger> act_breakdown(std::span<const NarrativePromise> promises, std::size_t scene_count) {
  if (scene_count == 0) return {};
  // For 10 scenes the bounds are 3 and 8: scenes 0 to 2 are act 1, 3 to 7 act 2, and the rest act
  // 3.
  const std::size_t first_quarter = scene_bound(0.25, scene_count);
  const std::size_t third_quarter = scene_bound(0.75, scene_count);
  const auto act_of = [&](std::size_t scene) -> std::size_t {
    // A scene number past the end still lands in the last act, so the result can index `acts`
    // unchecked.
    return scene < first_quarter ? 0 : scene < third_quarter ? 1 : 2;
  };
  std::vector<ActLedger> acts{{.act = 1}, {.act = 2}, {.act = 3}};
  for (const NarrativePromise& promise : promises) {
    ActLedger& made_in = acts[act_of(promise.scene)];
    ++made_in.promises_made;
    // A payoff is credited to the act in which it happens, but open weight stays with the act that
    // made the promise.
    if (promise.payoff_scene) ++acts[act_of(*promise.payoff_scene)].promises_fulfilled;
    if (promise.status.is_open()) made_in.outstanding_weight += promise.weight;
  }
  // An act that pays off more than it plants goes negative: 1 made and 3 fulfilled give -2, hence
  // the signed casts before the subtraction.
  for (ActLedger& act : acts)
    act.net_balance = static_cast<std::int32_t>(act.promises_made) - static_cast<std::int32_t>(act.promises_fulfilled);
  return acts;
}

std::vector<ContractNote> contract_notes(std::span<const NarrativePromise> promises,
                                         std::span<const CascadePayoff> cascades, std::string_view genre,
                                         std::size_t patience, std::size_t scene_count) {
  std::vector<ContractNote> notes;
  for (const NarrativePromise& promise : promises) {
    if (!promise.status.is_open()) continue;
    // The subtraction is unsigned and would wrap to a huge wait for a promise placed beyond the
    // last scene, so such a promise counts as having waited 0.
    const std::size_t waited = promise.scene > scene_count ? 0 : scene_count - promise.scene;
    if (waited <= deadline_threshold) continue;
    // Severity is the share of the genre's patience used up, capped at 1: 18 scenes waited against
    // a patience of 24 give 0.75.
    notes.push_back({promise.id, "approaching_deadline", waiting_note(promise, waited, genre, patience),
                     std::min(static_cast<double>(waited) / static_cast<double>(patience), 1.0),
                     "Either pay this off soon, or reinforce it (remind the reader it matters, raise the stakes "
                     "of the answer)."});
  }
  for (const NarrativePromise& promise : promises) {
    if (!promise.status.is(PayoffStatus::Kind::Broken)) continue;
    notes.push_back({promise.id, "broken_trust",
                     "The reader was promised '" + promise.description + "' and never received it. This breaks trust.",
                     0.9,
                     "Either: fulfill it (even late), explicitly subvert it (character acknowledges it won't "
                     "happen), or retroactively show it was never really promised (tricky, requires rewrite)."});
  }
  for (const CascadePayoff& cascade : cascades) {
    if (cascade.elegance <= masterful_elegance) continue;
    // The note is filed under the first promise resolved, so a cascade that gets this far must
    // hold at least one.
    notes.push_back({cascade.promises_resolved.front(), "well_managed",
                     "Scene " + std::to_string(cascade.scene) + " simultaneously pays off " +
                         std::to_string(cascade.promises_resolved.size()) +
                         " promises. This is MASTERFUL plotting; the reader feels everything click into place. "
                         "Protect this scene in revision.",
                     0.0, std::nullopt});
  }
  return notes;
}

std::string reader_trust_assessment(const ContractHealth& health) {
  const double score = health.weighted_health;
  // Both limits are strict: exactly 0.7 reads as moderate and exactly 0.4 as low. An empty
  // contract scores 1.0 and so reads as high.
  const auto [level, reader] =
      score > 0.7   ? std::pair{"high", "will feel the story delivers on its promises"}
      : score > 0.4 ? std::pair{"moderate", "may feel some threads were left dangling"}
                    : std::pair{"low", "will feel cheated by unresolved setups"};
  return std::string("The reader's contract trust is ") + level + ". " + std::to_string(health.kept_count) +
         " promises fulfilled, " + std::to_string(health.broken_count) + " broken. The reader " + reader + ".";
}

}  // namespace plotglass::structure::promise_payoff
