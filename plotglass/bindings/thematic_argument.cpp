// The thematic argument: theses, evidence and the characters who carry them.
#include "plotglass/bindings/structure.hpp"

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "common/napi/readers.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/structure/thematic_argument.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::structure::thematic_argument {

// The switch has no default, so an enumerator without a case would leave json as it was passed in.
// A new valence needs its name added here.
void to_json(bindings::Json& json, EvidenceValence valence) {
  switch (valence) {
    case EvidenceValence::Supporting: json = "Supporting"; break;
    case EvidenceValence::Contradicting: json = "Contradicting"; break;
    case EvidenceValence::Complicating: json = "Complicating"; break;
    case EvidenceValence::Transcending: json = "Transcending"; break;
  }
}

// The same rule applies as for the valences: each enumerator needs its own case, and the strings
// are what JS compares against.
void to_json(bindings::Json& json, ThemeInteractionType type) {
  switch (type) {
    case ThemeInteractionType::Reinforcing: json = "Reinforcing"; break;
    case ThemeInteractionType::Tensioning: json = "Tensioning"; break;
    case ThemeInteractionType::Independent: json = "Independent"; break;
    case ThemeInteractionType::Subsumes: json = "Subsumes"; break;
  }
}

// Found through the alternatives' namespace.
namespace delivery {

// Picks the JS form by the alternative that the variant holds. The lambda's return type is fixed
// as Json because the branches return different types, among them a plain string, and std::visit
// needs one type for all alternatives.
void to_json(bindings::Json& json, const EvidenceDelivery& value) {
  using bindings::Json;
  using bindings::tagged;
  json = std::visit(
      [](const auto& way) -> Json {
        using Way = std::decay_t<decltype(way)>;
        // if constexpr drops the branches for other alternatives at compile time, which is what
        // allows each branch to name fields that only its own type has. A new alternative needs a
        // branch of its own, since the lambda must return a value for every type it is called
        // with.
        if constexpr (std::is_same_v<Way, CharacterAction>)
          return tagged("CharacterAction", Json{{"character", way.character}, {"decision", way.decision}});
        if constexpr (std::is_same_v<Way, PlotConsequence>)
          return tagged("PlotConsequence", Json{{"cause", way.cause}});
        if constexpr (std::is_same_v<Way, Dialogue>) return tagged("Dialogue", Json{{"speaker", way.speaker}});
        // Narration is written as a bare string with no payload, so JS must accept both this and
        // the tagged forms in the same field.
        if constexpr (std::is_same_v<Way, Narration>) return "Narration";
        if constexpr (std::is_same_v<Way, Symbolism>) return tagged("Symbolism", Json{{"symbol", way.symbol}});
        // This key is spelled parallel_scene, with an underscore, unlike the camelCase keys of the
        // records below.
        if constexpr (std::is_same_v<Way, StructuralParallel>)
          return tagged("StructuralParallel", Json{{"parallel_scene", way.parallel_scene}});
      },
      value);
}

}  // namespace delivery

// A thesis without an antithesis or a synthesis still has both keys, set to null.
void to_json(bindings::Json& json, const ThematicThesis& thesis) {
  json = bindings::Json{{"id", thesis.id},
                        {"statement", thesis.statement},
                        {"confidence", thesis.confidence},
                        {"isPrimary", thesis.is_primary},
                        {"antithesis", bindings::or_null(thesis.antithesis)},
                        {"synthesis", bindings::or_null(thesis.synthesis)}};
}

// valence and delivery go through the overloads above, so an entry can hold valence "Supporting"
// next to delivery "Narration".
void to_json(bindings::Json& json, const ThematicEvidence& evidence) {
  json = bindings::Json{{"scene", evidence.scene},
                        {"thesisId", evidence.thesis_id},
                        {"valence", evidence.valence},
                        {"delivery", evidence.delivery},
                        {"content", evidence.content},
                        {"weight", evidence.weight},
                        {"character", bindings::or_null(evidence.character)}};
}

// Only thematicArc can be null in this form; the other fields are written as they stand.
void to_json(bindings::Json& json, const CharacterThematicRole& role) {
  json = bindings::Json{{"character", role.character},
                        {"thesisId", role.thesis_id},
                        {"position", role.position},
                        {"articulacy", role.articulacy},
                        {"fairHearing", role.fair_hearing},
                        {"thematicArc", bindings::or_null(role.thematic_arc)}};
}

void to_json(bindings::Json& json, const ThemeInteraction& interaction) {
  json = bindings::Json{{"themeA", interaction.theme_a},
                        {"themeB", interaction.theme_b},
                        {"interactionType", interaction.interaction_type},
                        {"keyScenes", interaction.key_scenes}};
}

void to_json(bindings::Json& json, const ThematicNote& note) {
  json = bindings::Json{{"noteType", note.note_type},
                        {"description", note.description},
                        {"suggestion", bindings::or_null(note.suggestion)}};
}

// Gathers the nested records, each converted by its own overload, and the overall scores into one
// object, so JS gets the whole analysis from a single call.
void to_json(bindings::Json& json, const ThematicArgumentResult& result) {
  json = bindings::Json{{"theses", result.theses},
                        {"evidence", result.evidence},
                        {"characterRoles", result.character_roles},
                        {"themeInteractions", result.theme_interactions},
                        {"dialecticalScore", result.dialectical_score},
                        {"deliveryDistribution", bindings::Json(result.delivery_distribution)},
                        {"embodiedRatio", result.embodied_ratio},
                        {"conclusionEarned", result.conclusion_earned},
                        {"evidenceBalance", result.evidence_balance},
                        {"argumentStrength", result.argument_strength},
                        {"actEvolution", result.act_evolution},
                        {"propagandaRisk", result.propaganda_risk},
                        {"thematicNotes", result.thematic_notes}};
}

}  // namespace plotglass::structure::thematic_argument

namespace plotglass::bindings::structure {

using common::napi::call_frame;

// Reads five arguments: texts, pairs of name and weight, names, triples of text, number and text,
// and a label. Unlike analyze_subtext, it takes its pairs and triples as nested arrays, not as
// parallel columns.
napi_value track_thematic_argument(napi_env env, napi_callback_info info) {
  return call_frame<5>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> texts = read_string_array(env, args[0]);
    std::vector<std::pair<std::string, double>> weighted_names;
    // An element such as ["loyalty", 0.7] is read as a tuple and stored as a pair, the type the
    // analysis is given. The reference is not const, because std::move on a const string would
    // copy it.
    for (auto& [name, weight] : array_of(tuple_of(read_string, read_f64))(env, args[1]))
      weighted_names.emplace_back(std::move(name), weight);
    const std::vector<std::string> names = read_string_array(env, args[2]);
    std::vector<std::tuple<std::string, std::size_t, std::string>> triples;
    // The middle number is read as a 32-bit unsigned value and widened to std::size_t, so ["a", 3,
    // "b"] becomes the triple ("a", 3, "b"). The two strings are moved, and the array just read is
    // dropped after the loop.
    for (auto& [first, number, last] : array_of(tuple_of(read_string, read_u32, read_string))(env, args[3]))
      triples.emplace_back(std::move(first), number, std::move(last));
    const std::string label = read_string(env, args[4]);
    // The full path is needed because a bare structure here would name
    // plotglass::bindings::structure, which holds a function of the same name as the one called.
    return json_result(env, plotglass::structure::thematic_argument::track_thematic_argument(
                                texts, weighted_names, names, triples, label));
  });
}

}  // namespace plotglass::bindings::structure
