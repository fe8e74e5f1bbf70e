#pragma once
// The promises a manuscript makes, in ledger order: its genre's contracts, the
// host's setups, its characters, the objects it describes in unusual detail,
// the questions its narrator asks outright, its opening hook and the beats of
// its structure template. Each promise's id is its position.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plotglass/structure/promise_records.hpp"

namespace plotglass::structure::promise_payoff {

std::vector<NarrativePromise> extract_promises(std::span<const std::string> scene_texts, std::string_view genre,
                                               std::span<const Setup> setups,
                                               std::span<const IntroducedCharacter> characters,
                                               std::string_view template_name, std::size_t scene_count);

// The noun phrases of a scene text that promise later significance: those
// followed by a long descriptive clause, then those someone studies closely.
// Public for its unit tests only.
std::vector<std::string> detailed_objects(std::string_view scene_text);

// The questions a scene's narrator asks outside quoted speech, line by line.
// Public for its unit tests only.
std::vector<std::string> narrator_questions(std::string_view scene_text);

}  // namespace plotglass::structure::promise_payoff
