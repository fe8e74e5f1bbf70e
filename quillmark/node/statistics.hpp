#pragma once
// The JS forms of the statistics records shared by several functions. Counts
// saturate at 4294967295; floating-point figures pass unchanged.
#include <node_api.h>

#include <span>

#include "quillmark/core/analysis/overuse.hpp"
#include "quillmark/core/stats/counts.hpp"
#include "quillmark/core/stats/dialogue.hpp"
#include "quillmark/core/stats/readability.hpp"
#include "quillmark/core/stats/top_words.hpp"

namespace quillmark::node {

// [{word, count}, ...]
napi_value counted_words_to_js(napi_env env, std::span<const core::stats::CountedWord> words);
// [{word, count, documentPerMillion, baselinePerMillion, ratio}, ...]
napi_value overused_words_to_js(napi_env env, std::span<const core::analysis::OverusedWord> words);
// {count, mean, median, stdev, min, max}
napi_value length_stats_to_js(napi_env env, const core::stats::LengthStats& stats);
// {fleschReadingEase, fleschKincaidGrade, gunningFog, colemanLiau, automatedReadability, words, sentences}
napi_value readability_to_js(napi_env env, const core::stats::Readability& readability);
// {dialogueWords, narrationWords, ratio}
napi_value dialogue_ratio_to_js(napi_env env, const core::stats::DialogueRatio& ratio);

}  // namespace quillmark::node
