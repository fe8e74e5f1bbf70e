// sectionArc(text, options?): figures for each run of paragraphs under one
// heading, in text order.
#include <string>
#include <vector>

#include "common/napi/values.hpp"
#include "quillmark/core/analysis/arc.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"

namespace quillmark::node {
namespace {

using common::napi::make_count;
using common::napi::make_double;

napi_value arc_rows_to_js(napi_env env, const std::vector<core::analysis::ArcRow>& rows) {
  const common::napi::ObjectShape<8> shape(env, {"section", "words", "dialogueRatio", "sentenceWordsMean", "adverbs",
                                                 "adverbsPer1K", "passive", "passivePer1K"});
  return common::napi::make_array_of(env, rows, [&](napi_env env, const core::analysis::ArcRow& row) {
    return shape.build(env, {common::napi::make_string(env, row.section), make_count(env, row.words),
                             make_double(env, row.dialogue_ratio), make_double(env, row.sentence_words_mean),
                             make_count(env, row.adverbs), make_double(env, row.adverbs_per_1k),
                             make_count(env, row.passive), make_double(env, row.passive_per_1k)});
  });
}

}  // namespace

napi_value section_arc(napi_env env, napi_callback_info info) {
  return style_call(env, info, format_options_from_js, [](napi_env env, std::string text, const FormatOptions& options) {
    const auto rows = [&] {
      const core::parse::Document document = document_from(std::move(text), options.format);
      return core::analysis::section_arc_rows(document, core::lexicon::embedded_lexicon());
    }();
    return arc_rows_to_js(env, rows);
  });
}

}  // namespace quillmark::node
