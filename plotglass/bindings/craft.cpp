#include "plotglass/bindings/craft.hpp"

#include <optional>
#include <string>
#include <vector>

#include "common/napi/values.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/craft/grammar.hpp"
#include "plotglass/craft/pacing.hpp"
#include "plotglass/craft/readability.hpp"
#include "plotglass/craft/syntax_tension.hpp"

// ---- Grammar check and readability ----
// Both results are converted field by field, in the order their records list
// them, not through the JSON-like value.

namespace plotglass::bindings::craft {

namespace {

namespace js = common::napi;
using common::napi::call_frame;
namespace grammar = plotglass::craft::grammar;
namespace readability = plotglass::craft::readability;

napi_value grade_levels_to_js(napi_env env, const readability::GradeLevels& levels) {
  return js::ObjectBuilder(env)
      .add("fkgl", js::make_string(env, levels.fkgl))
      .add("gunningFog", js::make_string(env, levels.gunning_fog))
      .add("ari", js::make_string(env, levels.ari))
      .add("colemanLiau", js::make_string(env, levels.coleman_liau))
      .add("fleschEase", js::make_string(env, levels.flesch_ease))
      .add("daleChall", js::make_string(env, levels.dale_chall))
      .build();
}

napi_value readability_to_js(napi_env env, const readability::ReadabilityResult& result) {
  return js::ObjectBuilder(env)
      .add("fkgl", js::make_double(env, result.fkgl))
      .add("gunningFog", js::make_double(env, result.gunning_fog))
      .add("smog", js::make_double(env, result.smog))
      .add("ari", js::make_double(env, result.ari))
      .add("colemanLiau", js::make_double(env, result.coleman_liau))
      .add("fleschEase", js::make_double(env, result.flesch_ease))
      .add("daleChall", js::make_double(env, result.dale_chall))
      .add("sentenceCount", js::make_count(env, result.sentence_count))
      .add("wordCount", js::make_count(env, result.word_count))
      .add("syllableCount", js::make_count(env, result.syllable_count))
      .add("charCount", js::make_count(env, result.char_count))
      .add("polysyllableCount", js::make_count(env, result.polysyllable_count))
      .add("gradeLevels", grade_levels_to_js(env, result.grade_levels))
      .add("readabilityVariance", js::make_double(env, result.readability_variance))
      .build();
}

}  // namespace

napi_value check_grammar(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::vector<grammar::GrammarFinding> findings = grammar::check(text);
    const js::ObjectShape<5> shape(env, {"kind", "utf16Start", "utf16End", "message", "replacements"});
    return js::make_array_of(env, findings, [&](napi_env env, const grammar::GrammarFinding& finding) {
      return shape.build(env, {js::make_string(env, grammar::kind_name(finding.kind)),
                               js::make_u32(env, finding.start), js::make_u32(env, finding.end),
                               js::make_string(env, finding.message),
                               js::make_array_of(env, finding.replacements, js::make_string)});
    });
  });
}

napi_value compute_readability(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    return readability_to_js(env, readability::compute_readability(text));
  });
}

}  // namespace plotglass::bindings::craft

// ---- Pacing, information density and syntactic tension ----

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::craft::pacing {

void to_json(bindings::Json& json, const PacingMetrics& metrics) {
  json = bindings::Json{{"sceneId", metrics.scene_id},
                        {"dialogueRatio", metrics.dialogue_ratio},
                        {"isTalkingHead", metrics.is_talking_head},
                        {"velocity", metrics.velocity},
                        {"wordCount", metrics.word_count},
                        {"entityDensity", metrics.entity_density},
                        {"nounDensity", metrics.noun_density},
                        {"informationNovelty", metrics.information_novelty},
                        {"actionDensity", metrics.action_density}};
}

void to_json(bindings::Json& json, const AggregatedPacing& pacing) {
  json = bindings::Json{{"averageDialogueRatio", pacing.average_dialogue_ratio},
                        {"averageVelocity", pacing.average_velocity},
                        {"perSceneVelocity", pacing.per_scene_velocity},
                        {"perSceneDialogueRatio", pacing.per_scene_dialogue_ratio},
                        {"perSceneLabel", pacing.per_scene_label},
                        {"perSceneAssessment", pacing.per_scene_assessment},
                        {"talkingHeadScenes", pacing.talking_head_scenes},
                        {"thsCount", pacing.ths_count},
                        {"pacingTrend", pacing.pacing_trend},
                        {"velocityVariance", pacing.velocity_variance},
                        {"slowScenes", pacing.slow_scenes},
                        {"fastScenes", pacing.fast_scenes},
                        {"perSceneEntityDensity", pacing.per_scene_entity_density},
                        {"perSceneActionDensity", pacing.per_scene_action_density},
                        {"perSceneNovelty", pacing.per_scene_novelty},
                        {"avgEntityDensity", pacing.avg_entity_density},
                        {"avgActionDensity", pacing.avg_action_density}};
}

}  // namespace plotglass::craft::pacing

namespace plotglass::craft::syntax_tension {

void to_json(bindings::Json& json, const SceneTensionResult& result) {
  json = bindings::Json{{"score", result.score},
                        {"lengthVariation", result.length_variation},
                        {"burstCount", result.burst_count},
                        {"sentenceCount", result.sentence_count},
                        {"avgSentenceLength", result.avg_sentence_length},
                        {"questionDensity", result.question_density},
                        {"dialogueShiftScore", result.dialogue_shift_score},
                        {"paragraphBurstScore", result.paragraph_burst_score},
                        {"exclamationDensity", result.exclamation_density},
                        {"suspenseKeywordScore", result.suspense_keyword_score}};
}

void to_json(bindings::Json& json, const TensionSummary& summary) {
  json = bindings::Json{{"maxSuspenseScore", summary.max_suspense_score},
                        {"averageSuspenseScore", summary.average_suspense_score},
                        {"pacingStyle", summary.pacing_style}};
}

}  // namespace plotglass::craft::syntax_tension

namespace plotglass::bindings::craft {

namespace {

namespace pacing = plotglass::craft::pacing;
namespace syntax_tension = plotglass::craft::syntax_tension;
using common::napi::read_required_field;

// A scene's density beside the updated set of nouns seen, in byte order, which
// the host passes on with the next scene. Built directly rather than through
// the JSON-like value (same keys in the same byte order, same numbers): the
// noun list grows with the manuscript and crosses the boundary on every call.
napi_value scene_info_density_with_seen_nouns(napi_env env, const pacing::SceneInfoDensity& density,
                                              const pacing::SeenNouns& seen_nouns) {
  return js::ObjectBuilder(env)
      .add("actionDensity", js::make_double(env, density.action_density))
      .add("entityDensity", js::make_double(env, density.entity_density))
      .add("newNounCount", js::make_count(env, density.new_noun_count))
      .add("nounDensity", js::make_double(env, density.noun_density))
      .add("seenNouns", js::make_array_of(env, seen_nouns, js::make_string))
      .add("totalNounCount", js::make_count(env, density.total_noun_count))
      .build();
}

// A scene's pacing record as the host hands it back, every field required and
// copied as given.
pacing::PacingMetrics read_pacing_metrics_input(napi_env env, napi_value value) {
  constexpr const char* record = "PacingMetricsInput";
  pacing::PacingMetrics metrics;
  metrics.scene_id = read_required_field(env, value, record, "sceneId", read_u32);
  metrics.dialogue_ratio = read_required_field(env, value, record, "dialogueRatio", read_f64);
  metrics.is_talking_head = read_required_field(env, value, record, "isTalkingHead", read_bool);
  metrics.velocity = read_required_field(env, value, record, "velocity", read_f64);
  metrics.word_count = read_required_field(env, value, record, "wordCount", read_u32);
  metrics.entity_density = read_required_field(env, value, record, "entityDensity", read_f64);
  metrics.noun_density = read_required_field(env, value, record, "nounDensity", read_f64);
  metrics.information_novelty = read_required_field(env, value, record, "informationNovelty", read_f64);
  metrics.action_density = read_required_field(env, value, record, "actionDensity", read_f64);
  return metrics;
}

}  // namespace

napi_value analyze_pacing(napi_env env, napi_callback_info info) {
  return call_frame<4>(env, info, [](napi_env env, auto args) {
    const std::uint32_t scene_id = read_u32(env, args[0]);
    const std::uint32_t dialogue_words = read_u32(env, args[1]);
    const std::uint32_t word_count = read_u32(env, args[2]);
    const std::uint32_t sentence_count = read_u32(env, args[3]);
    return json_result(env, pacing::analyze_pacing(scene_id, dialogue_words, word_count, sentence_count));
  });
}

napi_value aggregate_pacing(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::vector<pacing::PacingMetrics> scenes = array_of(read_pacing_metrics_input)(env, args[0]);
    const std::optional<pacing::AggregatedPacing> aggregated = pacing::aggregate_pacing(scenes);
    return json_result(env, aggregated ? Json(*aggregated) : Json());
  });
}

napi_value get_tension_metrics(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::vector<double> scores = array_of(read_f64)(env, args[0]);
    return json_result(env, syntax_tension::get_tension_metrics(scores));
  });
}

napi_value analyze_syntax_tension(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    return json_result(env, syntax_tension::analyze_scene_text(text));
  });
}

napi_value analyze_scene_info_density(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    pacing::SeenNouns seen = pacing::seen_nouns_of(array_of(read_string)(env, args[1]));
    const pacing::SceneInfoDensity density = pacing::analyze_scene_info_density(text, seen);
    return scene_info_density_with_seen_nouns(env, density, seen);
  });
}

}  // namespace plotglass::bindings::craft
