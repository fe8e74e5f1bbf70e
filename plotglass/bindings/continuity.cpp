#include "plotglass/bindings/continuity.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/continuity/causal_engine.hpp"
#include "plotglass/continuity/epistemic_engine.hpp"

namespace plotglass::bindings::continuity {
namespace {

using common::napi::read_string_array;

std::vector<std::string_view> borrowed(const std::vector<std::string>& texts) { return {texts.begin(), texts.end()}; }

}  // namespace
}  // namespace plotglass::bindings::continuity

// ---- Epistemic tracking -------------------------------------------------

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::continuity::epistemic_engine {

void to_json(bindings::Json& json, const StoryFact& fact) {
  json = bindings::Json{{"id", fact.id},
                        {"content", fact.content},
                        {"establishedScene", fact.established_scene},
                        {"importance", fact.importance}};
}

void to_json(bindings::Json& json, const EpistemicState& state) {
  json = bindings::Json{{"character", state.character},
                        {"knows", state.knows},
                        {"believesFalse", state.believes_false},
                        {"uncertainAbout", state.uncertain_about}};
}

void to_json(bindings::Json& json, const EpistemicAsymmetry& asymmetry) {
  json = bindings::Json{{"scene", asymmetry.scene},
                        {"readerAdvantage", asymmetry.reader_advantage},
                        {"characterAdvantage", asymmetry.character_advantage},
                        {"totalHiddenBits", asymmetry.total_hidden_bits},
                        {"dramaticIronyIntensity", asymmetry.dramatic_irony_intensity}};
}

void to_json(bindings::Json& json, const RevelationEvent& revelation) {
  json = bindings::Json{{"scene", revelation.scene},
                        {"factId", revelation.fact_id},
                        {"revealedTo", revelation.revealed_to},
                        {"bitsRevealed", revelation.bits_revealed},
                        {"dramaticEffect", revelation.dramatic_effect}};
}

void to_json(bindings::Json& json, const SuspensePoint& point) {
  json = bindings::Json{{"scene", point.scene}, {"suspenseLevel", point.suspense_level}, {"source", point.source}};
}

void to_json(bindings::Json& json, const EpistemicResult& result) {
  json = bindings::Json{{"facts", result.facts},
                        {"characterStates", result.character_states},
                        {"asymmetries", result.asymmetries},
                        {"revelations", result.revelations},
                        {"suspenseCurve", result.suspense_curve},
                        {"peakSuspenseScene", result.peak_suspense_scene},
                        {"informationDensity", result.information_density},
                        {"manipulationScore", result.manipulation_score},
                        {"epistemicInsights", result.epistemic_insights}};
}

}  // namespace plotglass::continuity::epistemic_engine

namespace plotglass::bindings::continuity {

napi_value track_epistemics(napi_env env, napi_callback_info info) {
  return common::napi::call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scenes = read_string_array(env, args[0]);
    const std::vector<std::string> characters = read_string_array(env, args[1]);
    const std::vector<std::string> pov_characters = read_string_array(env, args[2]);
    return json_result(env, plotglass::continuity::epistemic_engine::track_epistemics(
                                borrowed(scenes), borrowed(characters), borrowed(pov_characters)));
  });
}

}  // namespace plotglass::bindings::continuity

// ---- Causal engine --------------------------------------------------------

namespace plotglass::continuity::causal_engine {

void to_json(bindings::Json& json, const CausalEvent& event) {
  json = bindings::Json{{"id", event.id},
                        {"scene", event.scene},
                        {"description", event.description},
                        {"agent", event.agent ? bindings::Json(*event.agent) : bindings::Json()},
                        {"eventType", name_of(event.event_type)}};
}

void to_json(bindings::Json& json, const CausalLink& link) {
  json = bindings::Json{
      {"cause", link.cause}, {"effect", link.effect}, {"strength", link.strength}, {"linkType", name_of(link.link_type)}};
}

void to_json(bindings::Json& json, const Counterfactual& counterfactual) {
  json = bindings::Json{{"removedEvent", counterfactual.removed_event},
                        {"question", counterfactual.question},
                        {"consequences", counterfactual.consequences},
                        {"plotNecessity", counterfactual.plot_necessity}};
}

void to_json(bindings::Json& json, const PlotHole& hole) {
  json = bindings::Json{{"scene", hole.scene},
                        {"description", hole.description},
                        {"problem", hole.problem},
                        {"causalGap", hole.causal_gap},
                        {"suggestion", hole.suggestion}};
}

void to_json(bindings::Json& json, const CausalAnalysisResult& result) {
  json = bindings::Json{{"events", result.events},
                        {"links", result.links},
                        {"counterfactuals", result.counterfactuals},
                        {"plotHoles", result.plot_holes},
                        {"causalDensity", result.causal_density},
                        {"longestChain", result.longest_chain},
                        {"plotCoherence", result.plot_coherence},
                        {"structuralInsights", result.structural_insights}};
}

}  // namespace plotglass::continuity::causal_engine

namespace plotglass::bindings::continuity {

napi_value analyze_causality(napi_env env, napi_callback_info info) {
  return common::napi::call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scenes = read_string_array(env, args[0]);
    const std::vector<std::string> characters = read_string_array(env, args[1]);
    return json_result(env,
                       plotglass::continuity::causal_engine::analyze_causality(borrowed(scenes), borrowed(characters)));
  });
}

}  // namespace plotglass::bindings::continuity
