// Syntactic tension of scenes and its summary.
#include "plotglass/bindings/craft.hpp"

#include <string>
#include <vector>

#include "common/napi/readers.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/craft/syntax_tension.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::craft::syntax_tension {

// Written for one analysed text. The score and the measures beside it go out in a flat object, so
// JS can show the parts without another call.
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

// A separate, smaller form for get_tension_metrics, which has no per-scene entries; a caller that
// needs those must keep the scores it passed in.
void to_json(bindings::Json& json, const TensionSummary& summary) {
  json = bindings::Json{{"maxSuspenseScore", summary.max_suspense_score},
                        {"averageSuspenseScore", summary.average_suspense_score},
                        {"pacingStyle", summary.pacing_style}};
}

}  // namespace plotglass::craft::syntax_tension

namespace plotglass::bindings::craft {

namespace {

namespace syntax_tension = plotglass::craft::syntax_tension;
using common::napi::call_frame;

}  // namespace

// Takes an array of numbers and reads no text, so the scores must have been computed before this
// call.
napi_value get_tension_metrics(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    // array_of turns the reader for one number into a reader for a whole array, and an empty array
    // reaches the summary as an empty vector.
    const std::vector<double> scores = array_of(read_f64)(env, args[0]);
    return json_result(env, syntax_tension::get_tension_metrics(scores));
  });
}

// Handles a single text per call. For several scenes JS calls it once for each and gets
// independent results, since nothing is carried over here.
napi_value analyze_syntax_tension(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    return json_result(env, syntax_tension::analyze_scene_text(text));
  });
}
}  // namespace plotglass::bindings::craft
