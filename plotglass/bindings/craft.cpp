/*
 * Reads JS arguments into C++ values, runs one craft analysis on them and turns the result back
 * into JS. The entry points share a path: call_frame with an argument count, a reader for each
 * argument, the analysis, then a converter. Results leave either through the to_json overloads and
 * json_result, or straight through ObjectBuilder and ObjectShape with the keys written out by
 * hand. The functions keep no state between calls, so what must carry over, such as the nouns
 * already seen, goes out to the host and comes back as an argument.
 */
#include "plotglass/bindings/craft.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/values.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/craft_inputs.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/bindings/voice_pairs_to_js.hpp"
#include "plotglass/craft/dialogue.hpp"
#include "plotglass/craft/dialogue_patterns.hpp"
#include "plotglass/craft/dialogue_realism.hpp"
#include "plotglass/craft/grammar.hpp"
#include "plotglass/craft/lexical.hpp"
#include "plotglass/craft/pacing.hpp"
#include "plotglass/craft/prose_quality.hpp"
#include "plotglass/craft/readability.hpp"
#include "plotglass/craft/subtext.hpp"
#include "plotglass/craft/syntax_tension.hpp"
#include "plotglass/craft/voice_comparison.hpp"
#include "plotglass/craft/voice_drift.hpp"
#include "plotglass/craft/voice_profile.hpp"

// Character voices, rank fusion and subtext.

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::craft::voice {

// The order of the pairs here does not set the order JS sees, because the JSON-like conversion
// gives keys in byte order: avgSentenceLength comes out before character. The key strings are what
// the host depends on, so renaming a C++ field must leave them alone.
void to_json(bindings::Json& json, const CharacterVoiceProfile& profile) {
  json = bindings::Json{{"character", profile.character},
                        {"avgSentenceLength", profile.avg_sentence_length},
                        {"vocabularyRichness", profile.vocabulary_richness},
                        {"questionRate", profile.question_rate},
                        {"exclamationRate", profile.exclamation_rate},
                        {"contractionRate", profile.contraction_rate},
                        {"formalityScore", profile.formality_score},
                        {"avgWordLength", profile.avg_word_length},
                        {"uniquePhrases", profile.unique_phrases},
                        {"topWords", profile.top_words}};
}

// Declared ahead of the VoiceDrift overload, so that the conversion of a single feature is known
// by the time a whole drift record is converted. The other groups keep the same order, with parts
// before the records that hold them.
void to_json(bindings::Json& json, const FeatureDrift& drift) {
  json = bindings::Json{
      {"feature", drift.feature}, {"delta", drift.delta}, {"baseline", drift.baseline}, {"current", drift.current}};
}

void to_json(bindings::Json& json, const VoiceDrift& drift) {
  json = bindings::Json{{"overall", drift.overall},
                        {"perFeature", drift.per_feature},
                        {"notes", drift.notes},
                        {"drifted", drift.drifted}};
}

}  // namespace plotglass::craft::voice

namespace plotglass::craft::subtext {

using bindings::or_null;

// A subtext type goes out as its name, not as an enumerator number, so reordering the enumerators
// does not change what the host reads, while changing a name does. The explicit std::string gives
// the JSON value text of its own.
void to_json(bindings::Json& json, const SubtextType& type) { json = std::string(subtext_type_name(type)); }

// The key resolutionScene is written for each instance, with or_null standing in when there is no
// scene. The host therefore tests for null, not for a missing key, unlike tagVerb in the dialogue
// lines, which is left out.
void to_json(bindings::Json& json, const SubtextInstance& instance) {
  json = bindings::Json{{"scene", instance.scene},
                        {"paragraph", instance.paragraph},
                        {"surface", instance.surface},
                        {"implied", instance.implied},
                        {"subtextType", instance.subtext_type},
                        {"density", instance.density},
                        {"evidence", instance.evidence},
                        {"characters", instance.characters},
                        {"resolved", instance.resolved},
                        {"resolutionScene", or_null(instance.resolution_scene)}};
}

void to_json(bindings::Json& json, const SubtextAdvice& advice) {
  json = bindings::Json{{"scene", advice.scene},
                        {"issueType", advice.issue_type},
                        {"quotedText", advice.quoted_text},
                        {"explanation", advice.explanation},
                        {"suggestion", or_null(advice.suggestion)}};
}

// A scene can lack a dominant type, and dominantType is then null, while the key itself stays in
// place. When there is one, it goes out by name, as in the instances.
void to_json(bindings::Json& json, const SceneSubtext& summary) {
  json = bindings::Json{{"scene", summary.scene},
                        {"averageDensity", summary.average_density},
                        {"instanceCount", summary.instance_count},
                        {"dominantType", or_null(summary.dominant_type)},
                        {"appropriateness", summary.appropriateness}};
}

// The nested lists are converted element by element through the overloads above, so a change to
// SubtextInstance, SceneSubtext or SubtextAdvice also changes this result. That is why this
// overload comes last in the namespace.
void to_json(bindings::Json& json, const SubtextResult& result) {
  json = bindings::Json{{"instances", result.instances},
                        {"sceneSummaries", result.scene_summaries},
                        {"globalDensity", result.global_density},
                        {"genreCalibratedScore", result.genre_calibrated_score},
                        {"onTheNose", result.on_the_nose},
                        {"unresolvedSubtext", result.unresolved_subtext},
                        {"typeDistribution", result.type_distribution},
                        {"characterPatterns", result.character_patterns},
                        {"advice", result.advice},
                        {"craftNotes", result.craft_notes}};
}

}  // namespace plotglass::craft::subtext

namespace plotglass::bindings::craft {

namespace {

namespace voice = plotglass::craft::voice;
namespace subtext = plotglass::craft::subtext;
namespace lexical = plotglass::craft::lexical;
using common::napi::call_frame;

// A reader held as a value: called with env and a JS value it gives a vector of strings, and
// passed to array_of it gives a reader for lists of lists. The voice functions and
// reciprocal_rank_fusion use it both ways.
const auto read_texts = array_of(read_string);

// Joins both conversion routes in one object: the names and profiles go through the JSON-like
// value, the similarities through the converter that compare_voices also uses, so both functions
// return similarities in the same form. The keys are added in byte order by hand.
napi_value voice_analysis_to_js(napi_env env, const voice::VoiceAnalysisResult& result) {
  return common::napi::ObjectBuilder(env)
      .add("distinctVoices", json_result(env, result.distinct_voices))
      .add("profiles", json_result(env, result.profiles))
      .add("similarities", voice_similarities_to_js(env, result.similarities))
      .build();
}

}  // namespace

napi_value compare_voices(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::vector<voice::CharacterVoiceProfile> profiles = array_of(read_voice_profile)(env, args[0]);
    // compare_voices returns a result that may hold a failure. value_or_throw unwraps it first, so
    // the converter only ever sees a finished list.
    return voice_similarities_to_js(env, value_or_throw(voice::compare_voices(profiles)));
  });
}

// Takes its records as columns, one JS array per field. Argument 0 holds the scene texts, 1 to 4
// the columns of the first record list, 5 to 7 those of the second, and 8 a single label. The
// readers cannot tell one text column from another, so the argument positions are the whole
// contract with the host.
napi_value analyze_subtext(napi_env env, napi_callback_info info) {
  return call_frame<9>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scene_texts = read_texts(env, args[0]);
    std::vector<std::size_t> first_numbers = array_of(read_size)(env, args[1]);
    std::vector<std::string> first_texts_a = read_texts(env, args[2]);
    std::vector<std::string> first_texts_b = read_texts(env, args[3]);
    std::vector<std::string> first_texts_c = read_texts(env, args[4]);
    std::vector<std::string> second_texts_a = read_texts(env, args[5]);
    std::vector<std::size_t> second_numbers = array_of(read_size)(env, args[6]);
    std::vector<std::string> second_texts_b = read_texts(env, args[7]);
    const std::string label = read_string(env, args[8]);

    // Row i is built from element i of each column, and the list ends with the shortest column.
    // With three numbers but only two entries in first_texts_b, two records are made and the third
    // number is not used.
    const auto first = zip_shortest(
        [](std::size_t number, const std::string& a, const std::string& b, const std::string& c) {
          return subtext::IndexedTextTuple{number, a, b, c};
        },
        first_numbers, first_texts_a, first_texts_b, first_texts_c);
    // Here the number sits between the two texts, whereas in the first list it leads. The lambda's
    // parameters must follow the order of the columns passed after it: text, number, text.
    const auto second = zip_shortest(
        [](const std::string& a, std::size_t number, const std::string& b) {
          return subtext::TextIndexTuple{a, number, b};
        },
        second_texts_a, second_numbers, second_texts_b);
    // The views borrow the characters of scene_texts and copy nothing. That vector has to stay
    // alive and unchanged until the analysis has returned, which is why it is a const local of
    // this lambda.
    const std::vector<std::string_view> scenes(scene_texts.begin(), scene_texts.end());
    return json_result(env, subtext::analyze_subtext(scenes, first, second, label));
  });
}

napi_value build_voice_profile(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::string character = read_string(env, args[0]);
    // The lines are passed on as they came, and an empty list is not turned away here, so what a
    // character without lines looks like is decided in build_voice_profile alone.
    const std::vector<std::string> lines = read_texts(env, args[1]);
    return json_result(env, voice::build_voice_profile(character, lines));
  });
}

napi_value measure_voice_drift(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    // Both profiles pass through the same reader, so only their position tells them apart. Swapped
    // arguments would still be read without complaint and would exchange the baseline and current
    // values of each feature in the result.
    const voice::CharacterVoiceProfile baseline = read_voice_profile(env, args[0]);
    const voice::CharacterVoiceProfile current = read_voice_profile(env, args[1]);
    return json_result(env, voice::measure_voice_drift(baseline, current));
  });
}

napi_value reciprocal_rank_fusion(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    // Each ranking is a plain list of strings without scores, so the place of an item in its list
    // is all that the host can say about its weight. The outer array holds one list per ranking.
    const std::vector<std::vector<std::string>> rankings = array_of(read_texts)(env, args[0]);
    // k is read as a double and may be fractional, whereas limit, which follows it, is an unsigned
    // 32-bit integer.
    const double k = read_f64(env, args[1]);
    const std::uint32_t limit = read_u32(env, args[2]);
    return json_result(env, lexical::reciprocal_rank_fusion(rankings, k, limit));
  });
}

napi_value analyze_character_voices(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    std::vector<std::string> names = read_texts(env, args[0]);
    std::vector<std::vector<std::string>> lines = array_of(read_texts)(env, args[1]);
    // Name i is paired with line list i, up to the shorter of the two arrays: three names with two
    // line lists give two characters, and the third name does not reach the analysis. std::pair
    // deduces value types here, so the pairs hold copies and do not refer to names or lines.
    const auto characters = zip_shortest(
        [](const std::string& name, const std::vector<std::string>& spoken) { return std::pair{name, spoken}; }, names,
        lines);
    return voice_analysis_to_js(env, value_or_throw(voice::analyze_character_voices(characters)));
  });
}

// The counterpart of measure_voice_drift for a host that has lines but no profiles. One character
// name serves both sides, and the baseline lines come before the current ones, so the two
// functions agree on the order of their last two arguments.
napi_value measure_voice_drift_from_text(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::string character = read_string(env, args[0]);
    const std::vector<std::string> baseline_lines = read_texts(env, args[1]);
    const std::vector<std::string> current_lines = read_texts(env, args[2]);
    return json_result(env, voice::measure_voice_drift_from_text(character, baseline_lines, current_lines));
  });
}

}  // namespace plotglass::bindings::craft

// ---- Grammar check and readability ----
// Both results are converted field by field, in the order their records list
// them, not through the JSON-like value.

namespace plotglass::bindings::craft {

namespace {

namespace js = common::napi;
namespace grammar = plotglass::craft::grammar;
namespace readability = plotglass::craft::readability;

// These values are strings, while readability_to_js writes numbers under the same key names one
// level up: fkgl is a number, gradeLevels.fkgl a text. There is no entry for smog here, though the
// outer object has its score.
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

// Scores go out as doubles and tallies through make_count, so a new field needs the maker that
// fits its type. ObjectBuilder takes the keys in the order of the add calls, and they are not
// sorted here.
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
    // The five property names are made once per call and reused for each finding. The shape is set
    // up before the loop, so it also exists when there are no findings and the result is an empty
    // array.
    const js::ObjectShape<5> shape(env, {"kind", "utf16Start", "utf16End", "message", "replacements"});
    return js::make_array_of(env, findings, [&](napi_env env, const grammar::GrammarFinding& finding) {
      // Values match the shape's names by position. The offsets are written as they come, so
      // grammar::check has to count in UTF-16 units, as JS string indexes do, and not in bytes.
      // The two differ outside ASCII: in "é x" the x is at UTF-8 byte 3 but at UTF-16 index 2.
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

// The same C++ record crosses the boundary in both directions: it is written here and read by
// read_pacing_metrics_input when the host calls aggregate_pacing. When a key changes, look at that
// reader as well.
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

// The keys follow the record's field names, which use both average and avg: averageVelocity stands
// beside avgEntityDensity. One key cannot be inferred from another, so look up the exact spelling
// before using it on the JS side.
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

// A scene's density beside the updated set of nouns seen, in byte order, which
// the host passes on with the next scene. Built directly rather than through
// the JSON-like value (same keys in the same byte order, same numbers): the
// noun list grows with the manuscript and crosses the boundary on every call.
napi_value scene_info_density_with_seen_nouns(napi_env env, const pacing::SceneInfoDensity& density,
                                              const pacing::SeenNouns& seen_nouns) {
  // The byte order rests on the order of these calls alone, since nothing sorts the keys
  // afterwards. A new key belongs at its sorted place, as newNounCount precedes nounDensity
  // because e sorts before o.
  return js::ObjectBuilder(env)
      .add("actionDensity", js::make_double(env, density.action_density))
      .add("entityDensity", js::make_double(env, density.entity_density))
      .add("newNounCount", js::make_count(env, density.new_noun_count))
      .add("nounDensity", js::make_double(env, density.noun_density))
      .add("seenNouns", js::make_array_of(env, seen_nouns, js::make_string))
      .add("totalNounCount", js::make_count(env, density.total_noun_count))
      .build();
}


}  // namespace

napi_value analyze_pacing(napi_env env, napi_callback_info info) {
  return call_frame<4>(env, info, [](napi_env env, auto args) {
    // The four arguments are all unsigned 32-bit numbers, so a host that mixes up the three counts
    // gets no type error. They must arrive as scene id, dialogue words, all words, then sentences.
    // Zero counts are passed on unchanged.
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
    // aggregate_pacing may have nothing to give. The host then receives the empty JSON value,
    // null, and not an object filled with zeros, so it must check before reading fields. Naming
    // Json in both branches gives the conditional a single type.
    return json_result(env, aggregated ? Json(*aggregated) : Json());
  });
}

napi_value get_tension_metrics(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    // Takes bare numbers, one per scene score, not the records that analyze_syntax_tension
    // returns. A host that holds those records has to pick out the scores first.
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
    // Not const, because the analysis both reads this set and adds to it. It starts from the
    // host's list, so an empty list begins a new manuscript. If the host sends "door" and the
    // scene adds "lamp", both go back as seenNouns and form the second argument of the next call.
    pacing::SeenNouns seen = pacing::seen_nouns_of(array_of(read_string)(env, args[1]));
    const pacing::SceneInfoDensity density = pacing::analyze_scene_info_density(text, seen);
    // The set is written only after the analysis has run, since the host needs the updated nouns.
    // Scenes must therefore be sent one after another, each with the list returned for the one
    // before.
    return scene_info_density_with_seen_nouns(env, density, seen);
  });
}

}  // namespace plotglass::bindings::craft

// Prose examples.
namespace plotglass::craft::prose_quality {

void to_json(bindings::Json& json, const ProseExample& example) {
  json = bindings::Json{{"sceneId", example.scene_id},
                        {"issueType", example.issue_type},
                        {"snippet", example.snippet},
                        {"suggestion", example.suggestion}};
}

}  // namespace plotglass::craft::prose_quality

namespace plotglass::bindings::craft {

napi_value collect_prose_examples(napi_env env, napi_callback_info info) {
  return common::napi::call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scenes = common::napi::read_string_array(env, args[0]);
    // Borrowed views again: scenes owns the text and must outlive the call below.
    const std::vector<std::string_view> borrowed(scenes.begin(), scenes.end());
    // The analysis gets the texts only, without ids from the host, so the sceneId in an example is
    // its own numbering and the host has to relate it to its scenes.
    return json_result(env, plotglass::craft::prose_quality::collect_prose_examples(borrowed));
  });
}

}  // namespace plotglass::bindings::craft

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::craft::dialogue {

// An object keyed by character name (called by name: a map of plain numbers
// would otherwise become an array of pairs).
template <typename Value>
bindings::Json by_character(const ByCharacter<Value>& entries) {
  // Starting from an explicit object makes a result without characters an empty object. A plain
  // Json that is never assigned to would stay null.
  bindings::Json json = bindings::Json::object();
  // Each value is converted by its own rule, a number directly and a record through its to_json.
  // With the counts 3 for Mara and 1 for Tom the result is {"Mara": 3, "Tom": 1}. If a name
  // occurred twice, the later value would replace the earlier one.
  for (const auto& [name, value] : entries) json[name] = value;
  return json;
}

// The record does not carry the character's name, because by_character already uses it as the key
// in perCharacter.
void to_json(bindings::Json& json, const DialogueCharacterStats& stats) {
  json = bindings::Json{{"lineCount", stats.line_count},
                        {"wordCount", stats.word_count},
                        {"avgLineLength", stats.avg_line_length},
                        {"vocabularyRichness", stats.vocabulary_richness},
                        {"questionRate", stats.question_rate},
                        {"exclamationRate", stats.exclamation_rate}};
}

// One of three similar voice records in this code, and their keys are not interchangeable. This
// one has questionFrequency and formalityScore, CharacterVoiceProfile has questionRate and
// formalityScore, and CharacterVoice has questionRate and formalityLevel.
void to_json(bindings::Json& json, const VoiceProfile& profile) {
  json = bindings::Json{{"avgWordLength", profile.avg_word_length},
                        {"vocabularyRichness", profile.vocabulary_richness},
                        {"questionFrequency", profile.question_frequency},
                        {"avgLineLength", profile.avg_line_length},
                        {"formalityScore", profile.formality_score},
                        {"tagVarietyScore", profile.tag_variety_score},
                        {"speechVerbsUsed", profile.speech_verbs_used}};
}

void to_json(bindings::Json& json, const ConversationEdge& edge) {
  json = bindings::Json{{"from", edge.from}, {"to", edge.to}, {"count", edge.count}};
}

void to_json(bindings::Json& json, const Monologue& monologue) {
  json = bindings::Json{
      {"speaker", monologue.speaker}, {"lineCount", monologue.line_count}, {"sceneId", monologue.scene_id}};
}

// Edges and monologues are converted by the two overloads above. Lists without entries still go
// out under their keys, so the host can loop over them without testing for presence.
void to_json(bindings::Json& json, const ConversationFlow& flow) {
  json = bindings::Json{{"edges", flow.edges},
                        {"dominators", flow.dominators},
                        {"neverInitiators", flow.never_initiators},
                        {"monologues", flow.monologues}};
}

}  // namespace plotglass::craft::dialogue

namespace plotglass::craft::dialogue_realism {

void to_json(bindings::Json& json, const CharacterVoice& voice) {
  json = bindings::Json{{"character", voice.character},
                        {"avgTurnLength", voice.avg_turn_length},
                        {"vocabularyRichness", voice.vocabulary_richness},
                        {"formalityLevel", voice.formality_level},
                        {"contractionRate", voice.contraction_rate},
                        {"questionRate", voice.question_rate},
                        {"exclamationRate", voice.exclamation_rate},
                        {"frequentWords", voice.frequent_words}};
}

}  // namespace plotglass::craft::dialogue_realism

namespace plotglass::bindings::craft {

namespace {

namespace dialogue = plotglass::craft::dialogue;
namespace dialogue_realism = plotglass::craft::dialogue_realism;
using common::napi::call_frame;

// The lines straight to JS objects, with the keys in byte order as every
// result has them: a scene gives many lines of two shapes, whose property
// names are made once per call.
napi_value dialogue_lines_to_js(napi_env env, const std::vector<dialogue::DialogueLine>& lines) {
  using namespace common::napi;
  // Two shapes are needed because a line without a tag verb has no tagVerb key at all, not a null
  // one. As tagVerb sorts last, the untagged keys are simply the first five of the tagged ones.
  const ObjectShape<6> tagged(env, {"confidence", "method", "quote", "sceneId", "speaker", "tagVerb"});
  const ObjectShape<5> untagged(env, {"confidence", "method", "quote", "sceneId", "speaker"});
  return make_array_of(env, lines, [&](napi_env env, const dialogue::DialogueLine& line) {
    // The five shared values are made before the branch, in the order of the keys, so that both
    // shapes take the same list and cannot drift apart.
    const napi_value confidence = make_double(env, line.confidence);
    const napi_value method = make_string(env, line.method);
    const napi_value quote = make_string(env, line.quote);
    // JS numbers hold integers exactly up to 2 to the power of 53, so an id that came in as an
    // unsigned 32-bit argument of extract_dialogue goes back without loss.
    const napi_value scene_id = make_int64(env, static_cast<std::int64_t>(line.scene_id));
    const napi_value speaker = make_string(env, line.speaker);
    // The early return also guards the dereference of tag_verb on the next line, which is valid
    // only when a verb is present.
    if (!line.tag_verb) return untagged.build(env, {confidence, method, quote, scene_id, speaker});
    return tagged.build(env, {confidence, method, quote, scene_id, speaker, make_string(env, *line.tag_verb)});
  });
}

// The records whose lists hold every pair of characters: their keys in byte
// order, the pair lists built straight as JS arrays.
napi_value dialogue_analysis_to_js(napi_env env, const dialogue::DialogueAnalysis& analysis) {
  // The maps keyed by character must go through by_character, which gives the host objects to look
  // names up in. Only sameSoundingPairs takes the direct route. The keys stay sorted by hand, so
  // mostTalkative comes before mostVerbose.
  return common::napi::ObjectBuilder(env)
      .add("attributedLines", json_result(env, analysis.attributed_lines))
      .add("attributionRate", json_result(env, analysis.attribution_rate))
      .add("conversationFlow", json_result(env, analysis.conversation_flow))
      .add("dialogueDistribution", json_result(env, dialogue::by_character(analysis.dialogue_distribution)))
      .add("mostTalkative", json_result(env, analysis.most_talkative))
      .add("mostVerbose", json_result(env, analysis.most_verbose))
      .add("perCharacter", json_result(env, dialogue::by_character(analysis.per_character)))
      .add("sameSoundingPairs", same_sounding_pairs_to_js(env, analysis.same_sounding_pairs))
      .add("totalLines", json_result(env, analysis.total_lines))
      .add("voiceProfiles", json_result(env, dialogue::by_character(analysis.voice_profiles)))
      .build();
}

napi_value dialogue_realism_to_js(napi_env env, const dialogue_realism::DialogueRealismResult& result) {
  // Issues, power dynamics and voice pairs have converters of their own, and the remaining fields
  // use json_result. A field moved from one route to the other must keep its keys and their order,
  // or the host sees a different object.
  return common::napi::ObjectBuilder(env)
      .add("characterVoices", json_result(env, result.character_voices))
      .add("infoDumpCount", json_result(env, result.info_dump_count))
      .add("issues", dialogue_issues_to_js(env, result.issues))
      .add("overallRealism", json_result(env, result.overall_realism))
      .add("powerDynamics", power_dynamics_to_js(env, result.power_dynamics))
      .add("voiceDistinctiveness", json_result(env, result.voice_distinctiveness))
      .add("voicePairs", voice_pairs_to_js(env, result.voice_pairs))
      .build();
}

}  // namespace

// Dialogue: extraction with speaker attribution, patterns, realism.

napi_value extract_dialogue(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::uint32_t scene_id = read_u32(env, args[1]);
    // Known characters are given by the host on each call, as nothing is remembered from earlier
    // scenes. Names found in one scene have to be put in this list by the host before they can
    // help with the next.
    const std::vector<std::string> known_characters = array_of(read_string)(env, args[2]);
    return dialogue_lines_to_js(env, dialogue::extract_dialogue(text, scene_id, known_characters));
  });
}

napi_value analyze_dialogue_realism(napi_env env, napi_callback_info info) {
  return call_frame<4>(env, info, [](napi_env env, auto args) {
    const std::vector<std::uint32_t> scenes = array_of(read_u32)(env, args[0]);
    const std::vector<std::string> speakers = array_of(read_string)(env, args[1]);
    const std::vector<std::string> texts = array_of(read_string)(env, args[2]);
    const std::vector<std::string> characters = array_of(read_string)(env, args[3]);
    // Scenes, speakers and texts are columns of the same turns and are joined by index up to the
    // shortest: four scenes, four speakers and three texts give three turns. The characters are a
    // separate list, so their number does not limit the turns.
    const auto lines = zip_shortest(
        [](std::uint32_t scene, const std::string& speaker, const std::string& text) {
          return dialogue_realism::DialogueTurn{scene, speaker, text};
        },
        scenes, speakers, texts);
    // These views point into characters, which stays in scope until the result has been converted.
    const std::vector<std::string_view> character_views(characters.begin(), characters.end());
    return dialogue_realism_to_js(env,
                                  value_or_throw(dialogue_realism::analyze_dialogue_realism(lines, character_views)));
  });
}

napi_value analyze_dialogue_patterns(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    // The input is the same DialogueLine record that extract_dialogue produces. The host can
    // collect the lines of several scenes and pass them here together, which is how patterns
    // across scenes become visible.
    const std::vector<dialogue::DialogueLine> lines = array_of(read_dialogue_line_input)(env, args[0]);
    const std::vector<std::string> characters = array_of(read_string)(env, args[1]);
    // The result is unwrapped before the converter starts, so a failed analysis leaves no partly
    // filled JS object behind.
    return dialogue_analysis_to_js(env, value_or_throw(dialogue::analyze_dialogue_patterns(lines, characters)));
  });
}

}  // namespace plotglass::bindings::craft
