/*
 * Runs the ledger's stages over a single vector of promises: extraction fills it, the payoff
 * measures work on it, and health, acts and notes are drawn from it once breaches are marked. The
 * order matters, since the measures depend on the status and payoff scene each promise holds when
 * they run.
 */
#include "plotglass/structure/promise_payoff.hpp"

#include "common/unicode/unicode.hpp"
#include "plotglass/structure/contract_ledger.hpp"
#include "plotglass/structure/payoff_measures.hpp"
#include "plotglass/structure/promise_extraction.hpp"
#include "plotglass/structure/promise_tables.hpp"

namespace plotglass::structure::promise_payoff {

std::variant<PromisePayoffResult, substrate::error::Error> build_promise_payoff_ledger(
    std::span<const std::string> scene_texts, std::span<const std::size_t> word_counts, std::string_view genre,
    std::span<const Setup> setups, std::span<const IntroducedCharacter> characters, std::string_view template_name,
    std::size_t scene_count) {
  if (scene_count > max_scene_count)
    return substrate::error::Error::invalid_input("scene count " + std::to_string(scene_count) + " is above the limit of " +
                                       std::to_string(max_scene_count));

  PromisePayoffResult result;
  result.promises = extract_promises(scene_texts, genre, setups, characters, template_name, scene_count);
  std::vector<NarrativePromise>& promises = result.promises;

  // Everything up to the breaches sees the promises as the manuscript left them.
  result.cascade_payoffs = find_cascades(promises, scene_count);
  result.unearned_payoffs = find_unearned_payoffs(promises, scene_texts);
  result.unearned_count = result.unearned_payoffs.size();
  // Must precede the breach marking, because the curve grows with promises still Outstanding.
  // Alone, a weight of 0.8 made in scene 0 and paid in scene 3 climbs to 0.24, then drops by 0.4
  // and is held at 0.
  result.investment_curve = investment_curve(promises, scene_count);
  // A promise without a payoff scene waits until the last scene; its words count as 0 if
  // `scene_count` exceeds the number of word counts.
  set_investments(promises, word_counts, scene_count);
  const tables::GenreNorm& norm = tables::genre_norm(common::unicode::to_lower(genre));
  result.gratification_delays = gratification_delays(promises, scene_texts, word_counts, norm, scene_count);

  mark_breaches(promises, scene_count);
  const ContractHealth health = contract_health(promises);
  result.fulfillment_ratio = health.fulfillment_ratio;
  result.broken_count = health.broken_count;
  result.weighted_health = health.weighted_health;
  result.act_breakdown = act_breakdown(promises, scene_count);
  result.contract_notes = contract_notes(promises, result.cascade_payoffs, genre, norm.patience, scene_count);
  result.reader_trust_assessment = reader_trust_assessment(health);
  return result;
}

}  // namespace plotglass::structure::promise_payoff
