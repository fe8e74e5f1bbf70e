// Readability. The result is converted field by field, in the order its record
// lists them, not through the JSON-like value.
#include "plotglass/bindings/craft.hpp"

#include <string>

#include "common/napi/readers.hpp"
#include "common/napi/values.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/craft/readability.hpp"

namespace plotglass::bindings::craft {

namespace {

namespace js = common::napi;
namespace readability = plotglass::craft::readability;
using common::napi::call_frame;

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

napi_value compute_readability(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    return readability_to_js(env, readability::compute_readability(text));
  });
}

}  // namespace plotglass::bindings::craft
