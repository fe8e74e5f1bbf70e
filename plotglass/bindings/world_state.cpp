// World state: the facts of the story world and the violations of continuity.
#include "plotglass/bindings/continuity.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "common/napi/readers.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/continuity/world_state.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::continuity::world_state {

// A fact becomes an object with a single key that names its kind and holds its fields. CharacterAt
// with Ann and Cellar gives {"characterAt": {"character": "Ann", "location": "Cellar"}}.
void to_json(bindings::Json& json, const WorldFact& fact) {
  // Indexed by the variant's index, so the names must stand in the order of WorldFact's
  // alternatives. The size follows the variant, but a missing name still compiles and leaves an
  // empty key, so a new alternative needs its name added at the matching place.
  static constexpr std::array<std::string_view, std::variant_size_v<WorldFact>> kinds = {
      "characterAt", "characterPossesses", "characterKnows", "characterWitnessed", "coLocated",
      "communicationVector", "objectAt", "physicalConstraint", "temporalOrdering"};
  using bindings::Json;
  // The explicit Json return type is needed because the branches return braced lists, from which
  // no type could be deduced. A variant left without a value makes std::visit throw here, before
  // its index is used on the table of kinds.
  const Json fields = std::visit(
      [](const auto& f) -> Json {
        using Fact = std::decay_t<decltype(f)>;
        // Only the branch of the matching type is compiled for each alternative, so the others may
        // name members it does not have. The chain has no final else: a new alternative needs a
        // branch of its own, or the lambda would end without returning.
        if constexpr (std::is_same_v<Fact, CharacterAt>) return {{"character", f.character}, {"location", f.location}};
        if constexpr (std::is_same_v<Fact, CharacterPossesses>)
          return {{"character", f.character}, {"object", f.object}};
        if constexpr (std::is_same_v<Fact, CharacterKnows>)
          return {{"character", f.character}, {"information", f.information}};
        if constexpr (std::is_same_v<Fact, CharacterWitnessed>) return {{"character", f.character}, {"event", f.event}};
        // These two keys are in snake case, unlike the camel-case keys of the records below; JS
        // code that reads them depends on this spelling.
        if constexpr (std::is_same_v<Fact, CoLocated>)
          return {{"character_a", f.character_a}, {"character_b", f.character_b}};
        if constexpr (std::is_same_v<Fact, CommunicationVector>)
          return {{"from", f.from}, {"to", f.to}, {"content", f.content}};
        if constexpr (std::is_same_v<Fact, ObjectAt>) return {{"object", f.object}, {"location", f.location}};
        if constexpr (std::is_same_v<Fact, PhysicalConstraint>)
          return {{"character", f.character}, {"constraint", f.constraint}};
        if constexpr (std::is_same_v<Fact, TemporalOrdering>) return {{"before", f.before}, {"after", f.after}};
      },
      fact);
  json = Json{{std::string(kinds[fact.index()]), fields}};
}

void to_json(bindings::Json& json, ViolationType type) {
  // The enumerator's number picks the name, so the list must keep the enumeration's order, and
  // values must lie between 0 and 5 because the index is not checked. A value of 2 gives
  // "ObjectContinuity".
  static constexpr std::array<std::string_view, 6> names = {"ImpossibleKnowledge",       "ImpossibleLocation",
                                                            "ObjectContinuity",          "TemporalParadox",
                                                            "UnestablishedRelationship", "PhysicalImpossibility"};
  json = names[static_cast<std::size_t>(type)];
}

// The violation type is written as its name, through the overload above, rather than as a number.
void to_json(bindings::Json& json, const ContinuityViolation& violation) {
  json = bindings::Json{{"scene", violation.scene},
                        {"violationType", violation.violation_type},
                        {"description", violation.description},
                        {"proof", violation.proof},
                        {"severity", violation.severity},
                        {"fixSuggestion", violation.fix_suggestion}};
}

// WorldFact is a std::variant, so argument-dependent lookup reaches its to_json through the
// namespaces of the variant's alternatives, not through std alone.
void to_json(bindings::Json& json, const WorldStateSnapshot& snapshot) {
  json = bindings::Json{{"afterScene", snapshot.after_scene},
                        {"facts", snapshot.facts},
                        {"newFacts", snapshot.new_facts},
                        {"invalidatedFacts", snapshot.invalidated_facts}};
}

// An unknown current location is written as null and its key stays. Both arms are spelled as Json
// because the conditional needs a common type.
void to_json(bindings::Json& json, const CharacterKnowledgeState& state) {
  json = bindings::Json{{"character", state.character},
                        {"knows", state.knows},
                        {"witnessed", state.witnessed},
                        {"toldBy", state.told_by},
                        {"locationsVisited", state.locations_visited},
                        {"currentLocation", state.current_location ? bindings::Json(*state.current_location)
                                                                   : bindings::Json()}};
}

// Snapshots, violations and knowledge states are converted by the overloads above, so this
// function settles only the outermost keys.
void to_json(bindings::Json& json, const WorldStateResult& result) {
  json = bindings::Json{{"snapshots", result.snapshots},
                        {"violations", result.violations},
                        {"characterKnowledge", result.character_knowledge},
                        {"locationTimeline", result.location_timeline},
                        {"informationFlow", result.information_flow},
                        {"continuityScore", result.continuity_score},
                        {"worldComplexity", result.world_complexity}};
}

}  // namespace plotglass::continuity::world_state

namespace plotglass::bindings::continuity {

namespace js = common::napi;

napi_value track_world_state(napi_env env, napi_callback_info info) {
  return js::call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scenes = read_string_array(env, args[0]);
    const std::vector<std::string> characters = read_string_array(env, args[1]);
    // value_or_throw unwraps the result first, so a failure leaves as an exception and json_result
    // sees only a finished world state. The full qualification keeps the call from naming this
    // binding.
    return json_result(env, value_or_throw(plotglass::continuity::world_state::track_world_state(scenes, characters)));
  });
}

}  // namespace plotglass::bindings::continuity
