#pragma once
// Where the ledger's payoffs land and what the waiting costs the reader:
// scenes that pay off several promises at once, climaxes nothing set up, the
// reader's running investment, each promise's investment and how long each
// paid-off promise kept the reader waiting.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "plotglass/structure/promise_records.hpp"
#include "plotglass/structure/promise_tables.hpp"

namespace plotglass::structure::promise_payoff {

// Scenes below the scene count that pay off two or more promises, in scene order.
std::vector<CascadePayoff> find_cascades(std::span<const NarrativePromise> promises, std::size_t scene_count);

// Climactic sentence pieces of scenes into which no earlier promise pays off.
std::vector<UnearnedPayoff> find_unearned_payoffs(std::span<const NarrativePromise> promises,
                                                  std::span<const std::string> scene_texts);

// The reader's investment after each scene, carried from scene to scene.
std::vector<double> investment_curve(std::span<const NarrativePromise> promises, std::size_t scene_count);

// Sets each promise's investment from how long and how many words it waits.
void set_investments(std::span<NarrativePromise> promises, std::span<const std::size_t> word_counts,
                     std::size_t scene_count);

// One delay per promise with a payoff scene, in promise order.
std::vector<GratificationDelay> gratification_delays(std::span<const NarrativePromise> promises,
                                                     std::span<const std::string> scene_texts,
                                                     std::span<const std::size_t> word_counts,
                                                     const tables::GenreNorm& norm, std::size_t scene_count);

}  // namespace plotglass::structure::promise_payoff
