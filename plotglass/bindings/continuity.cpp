#include "plotglass/bindings/continuity.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/continuity/anachronism.hpp"
#include "plotglass/continuity/gap_analysis.hpp"
#include "plotglass/continuity/mental_model.hpp"
#include "plotglass/continuity/timeline.hpp"
#include "plotglass/continuity/world_state.hpp"

// Gaps, anachronisms, timeline hints and the reader mental model: the
// records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::continuity::gap_analysis {

void to_json(bindings::Json& json, const GapLocation& location) {
  json["afterScene"] = location.after_scene;
  json["beforeScene"] = bindings::or_null(location.before_scene);
  json["affectedCharacters"] = location.affected_characters;
}

void to_json(bindings::Json& json, const NarrativeGap& gap) {
  json["gapType"] = gap_type_name(gap.gap_type);
  json["description"] = gap.description;
  json["location"] = gap.location;
  json["suggestion"] = gap.suggestion;
}

void to_json(bindings::Json& json, const GapAnalysisResult& result) {
  json["gaps"] = result.gaps;
  json["totalGapCount"] = result.total_gap_count;
}

}  // namespace plotglass::continuity::gap_analysis

namespace plotglass::continuity::anachronism {

void to_json(bindings::Json& json, const AnachronismItem& item) {
  json = bindings::Json{{"word", item.word},
                        {"introducedYear", item.introduced_year},
                        {"targetYear", item.target_year},
                        {"sceneId", item.scene_id}};
}

}  // namespace plotglass::continuity::anachronism

namespace plotglass::continuity::timeline {

void to_json(bindings::Json& json, const TimelineEntry& entry) {
  using bindings::or_null;
  json =
      bindings::Json{{"documentId", entry.document_id},           {"order", entry.order},
                     {"timeHint", or_null(entry.time_hint)}, {"chronologyKey", or_null(entry.chronology_key)},
                     {"lane", or_null(entry.lane)},          {"label", or_null(entry.label)},
                     {"notes", or_null(entry.notes)}};
}

}  // namespace plotglass::continuity::timeline

namespace plotglass::continuity::mental_model {

void to_json(bindings::Json& json, const ReaderBelief& belief) {
  json = bindings::Json{{"id", belief.id},
                        {"subject", belief.subject},
                        {"proposition", belief.proposition},
                        {"confidence", belief.confidence},
                        {"establishedAt", belief.established_at},
                        {"lastReinforced", belief.last_reinforced},
                        {"matchesTruth", bindings::or_null(belief.matches_truth)},
                        {"category", belief_category_name(belief.category)},
                        {"salience", belief.salience},
                        {"sourceReliability", belief.source_reliability},
                        {"inferenceChain", belief.inference_chain}};
}

void to_json(bindings::Json& json, const DramaticIrony& irony) {
  json = bindings::Json{{"knowledge", irony.knowledge},
                        {"ignorantCharacter", irony.ignorant_character},
                        {"establishedAt", irony.established_at},
                        {"resolvedAt", bindings::or_null(irony.resolved_at)},
                        {"tension", irony.tension}};
}

void to_json(bindings::Json& json, const BeliefState& state) {
  json = bindings::Json{{"afterScene", state.after_scene},       {"beliefs", state.beliefs},
                        {"invalidated", state.invalidated},      {"introduced", state.introduced},
                        {"beliefGap", state.belief_gap},         {"gapDelta", state.gap_delta},
                        {"activeIronies", state.active_ironies}, {"archetypeDivergence", state.archetype_divergence}};
}

void to_json(bindings::Json& json, const InferenceChain& chain) {
  json = bindings::Json{{"conclusionId", chain.conclusion_id},
                        {"premiseIds", chain.premise_ids},
                        {"strength", chain.strength},
                        {"description", chain.description}};
}

void to_json(bindings::Json& json, const NarratorReliability& reliability) {
  json = bindings::Json{{"overallScore", reliability.overall_score},
                        {"unreliabilityEvidence", reliability.unreliability_evidence},
                        {"intentional", reliability.intentional}};
}

void to_json(bindings::Json& json, const NarrativeEvent& event) {
  json = bindings::Json{{"scene", event.scene},
                        {"magnitude", event.magnitude},
                        {"affectedBeliefs", event.affected_beliefs},
                        {"eventType", event_type_name(event.event_type)},
                        {"preparationScore", event.preparation_score}};
}

void to_json(bindings::Json& json, const ReaderExperienceNote& note) {
  json = bindings::Json{{"scene", note.scene},
                        {"noteType", note.note_type},
                        {"description", note.description},
                        {"craftImplication", note.craft_implication}};
}

void to_json(bindings::Json& json, const MentalModelResult& result) {
  json = bindings::Json{{"trajectory", result.trajectory},
                        {"revelations", result.revelations},
                        {"twists", result.twists},
                        {"stasisZones", result.stasis_zones},
                        {"gapCurve", result.gap_curve},
                        {"managementScore", result.management_score},
                        {"dramaticIronies", result.dramatic_ironies},
                        {"archetypeDivergencePeaks", result.archetype_divergence_peaks},
                        {"narratorReliability", result.narrator_reliability},
                        {"inferenceChains", result.inference_chains},
                        {"readerExperience", result.reader_experience},
                        {"engagementDiagnosis", result.engagement_diagnosis}};
}

}  // namespace plotglass::continuity::mental_model

// World state: the records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::continuity::world_state {

void to_json(bindings::Json& json, const WorldFact& fact) {
  static constexpr std::array<std::string_view, std::variant_size_v<WorldFact>> kinds = {
      "characterAt", "characterPossesses", "characterKnows", "characterWitnessed", "coLocated",
      "communicationVector", "objectAt", "physicalConstraint", "temporalOrdering"};
  using bindings::Json;
  const Json fields = std::visit(
      [](const auto& f) -> Json {
        using Fact = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<Fact, CharacterAt>) return {{"character", f.character}, {"location", f.location}};
        if constexpr (std::is_same_v<Fact, CharacterPossesses>)
          return {{"character", f.character}, {"object", f.object}};
        if constexpr (std::is_same_v<Fact, CharacterKnows>)
          return {{"character", f.character}, {"information", f.information}};
        if constexpr (std::is_same_v<Fact, CharacterWitnessed>) return {{"character", f.character}, {"event", f.event}};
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
  static constexpr std::array<std::string_view, 6> names = {"ImpossibleKnowledge",       "ImpossibleLocation",
                                                            "ObjectContinuity",          "TemporalParadox",
                                                            "UnestablishedRelationship", "PhysicalImpossibility"};
  json = names[static_cast<std::size_t>(type)];
}

void to_json(bindings::Json& json, const ContinuityViolation& violation) {
  json = bindings::Json{{"scene", violation.scene},
                        {"violationType", violation.violation_type},
                        {"description", violation.description},
                        {"proof", violation.proof},
                        {"severity", violation.severity},
                        {"fixSuggestion", violation.fix_suggestion}};
}

void to_json(bindings::Json& json, const WorldStateSnapshot& snapshot) {
  json = bindings::Json{{"afterScene", snapshot.after_scene},
                        {"facts", snapshot.facts},
                        {"newFacts", snapshot.new_facts},
                        {"invalidatedFacts", snapshot.invalidated_facts}};
}

void to_json(bindings::Json& json, const CharacterKnowledgeState& state) {
  json = bindings::Json{{"character", state.character},
                        {"knows", state.knows},
                        {"witnessed", state.witnessed},
                        {"toldBy", state.told_by},
                        {"locationsVisited", state.locations_visited},
                        {"currentLocation", state.current_location ? bindings::Json(*state.current_location)
                                                                   : bindings::Json()}};
}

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

using common::napi::call_frame;

// Gaps, anachronisms, timeline hints and the reader mental model.
namespace {

// (text, scene) as [string, number]; stall zones as [number, number].
constexpr auto read_scene_item = [](napi_env env, napi_value value) {
  auto [text, scene] = tuple_of(read_string, read_u32)(env, value);
  return std::pair<std::string, std::uint32_t>(std::move(text), scene);
};
constexpr auto read_scene_range = [](napi_env env, napi_value value) {
  const auto [from, to] = tuple_of(read_u32, read_u32)(env, value);
  return std::pair<std::uint32_t, std::uint32_t>(from, to);
};
constexpr auto read_document = [](napi_env env, napi_value value) {
  auto [id, text] = tuple_of(read_string, read_string)(env, value);
  return std::pair<std::string, std::string>(std::move(id), std::move(text));
};

}  // namespace

napi_value analyze_gaps(napi_env env, napi_callback_info info) {
  return call_frame<6>(env, info, [](napi_env env, auto args) {
    const auto promises = array_of(read_scene_item)(env, args[0]);
    const auto decisions = array_of(read_scene_item)(env, args[1]);
    const auto stall_zones = array_of(read_scene_range)(env, args[2]);
    const auto ironies = array_of(read_scene_item)(env, args[3]);
    const std::uint32_t scene_count = read_u32(env, args[4]);
    const std::uint32_t climax_scene = read_u32(env, args[5]);
    return json_result(env, plotglass::continuity::gap_analysis::analyze_gaps(promises, decisions, stall_zones, ironies,
                                                                              scene_count, climax_scene));
  });
}

napi_value analyze_scene(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> words = array_of(read_string)(env, args[0]);
    const std::int32_t target_year = read_i32(env, args[1]);
    const std::uint32_t scene_id = read_u32(env, args[2]);
    return json_result(env, plotglass::continuity::anachronism::analyze_scene(words, target_year, scene_id));
  });
}

napi_value build_timeline(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const auto documents = array_of(read_document)(env, args[0]);
    return json_result(env, plotglass::continuity::timeline::build_timeline(documents));
  });
}

napi_value build_mental_model(napi_env env, napi_callback_info info) {
  return call_frame<4>(env, info, [](napi_env env, auto args) {
    std::vector<std::vector<std::string>> lists;
    for (napi_value arg : args) lists.push_back(array_of(read_string)(env, arg));
    const auto borrowed = [&](std::size_t index) {
      return std::vector<std::string_view>(lists[index].begin(), lists[index].end());
    };
    return json_result(env, plotglass::continuity::mental_model::build_mental_model(borrowed(0), borrowed(1),
                                                                                    borrowed(2), borrowed(3)));
  });
}

// World state.

napi_value track_world_state(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scenes = array_of(read_string)(env, args[0]);
    const std::vector<std::string> characters = array_of(read_string)(env, args[1]);
    auto outcome = plotglass::continuity::world_state::track_world_state(scenes, characters);
    if (const auto* failure = std::get_if<error::Error>(&outcome)) throw failure_of(*failure);
    return json_result(env, std::get<plotglass::continuity::world_state::WorldStateResult>(outcome));
  });
}

}  // namespace plotglass::bindings::continuity
