#include "quillmark/node/statistics.hpp"

#include "common/napi/values.hpp"

namespace quillmark::node {
namespace {

using common::napi::make_count;
using common::napi::make_double;
using common::napi::make_string;
using common::napi::ObjectBuilder;

}  // namespace

napi_value counted_words_to_js(napi_env env, std::span<const core::stats::CountedWord> words) {
  const common::napi::ObjectShape<2> shape(env, {"word", "count"});
  return common::napi::make_array_of(env, words, [&](napi_env env, const core::stats::CountedWord& word) {
    return shape.build(env, {make_string(env, word.word), make_count(env, word.count)});
  });
}

napi_value overused_words_to_js(napi_env env, std::span<const core::analysis::OverusedWord> words) {
  const common::napi::ObjectShape<5> shape(env, {"word", "count", "documentPerMillion", "baselinePerMillion", "ratio"});
  return common::napi::make_array_of(env, words, [&](napi_env env, const core::analysis::OverusedWord& word) {
    return shape.build(env, {make_string(env, word.word), make_count(env, word.count),
                             make_double(env, word.document_per_million), make_double(env, word.baseline_per_million),
                             make_double(env, word.ratio)});
  });
}

napi_value length_stats_to_js(napi_env env, const core::stats::LengthStats& stats) {
  return ObjectBuilder(env)
      .add("count", make_count(env, stats.count))
      .add("mean", make_double(env, stats.mean))
      .add("median", make_double(env, stats.median))
      .add("stdev", make_double(env, stats.stdev))
      .add("min", make_count(env, stats.min))
      .add("max", make_count(env, stats.max))
      .build();
}

napi_value readability_to_js(napi_env env, const core::stats::Readability& readability) {
  return ObjectBuilder(env)
      .add("fleschReadingEase", make_double(env, readability.flesch_reading_ease))
      .add("fleschKincaidGrade", make_double(env, readability.flesch_kincaid_grade))
      .add("gunningFog", make_double(env, readability.gunning_fog))
      .add("colemanLiau", make_double(env, readability.coleman_liau))
      .add("automatedReadability", make_double(env, readability.automated_readability))
      .add("words", make_count(env, readability.words))
      .add("sentences", make_count(env, readability.sentences))
      .build();
}

napi_value dialogue_ratio_to_js(napi_env env, const core::stats::DialogueRatio& ratio) {
  return ObjectBuilder(env)
      .add("dialogueWords", make_count(env, ratio.dialogue_words))
      .add("narrationWords", make_count(env, ratio.narration_words))
      .add("ratio", make_double(env, ratio.ratio))
      .build();
}

}  // namespace quillmark::node
