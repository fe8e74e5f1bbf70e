// sectionArc(text, options?): figures for each run of paragraphs under one
// heading, in text order.
#include <string>

#include "common/napi/values.hpp"
#include "quillmark/core/analysis/arc.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"

namespace quillmark::node {
namespace {

using common::napi::make_count;
using common::napi::make_double;

napi_value arc_row_to_js(napi_env env, const core::analysis::ArcRow& row) {
  return common::napi::ObjectBuilder(env)
      .add("section", common::napi::make_string(env, row.section))
      .add("words", make_count(env, row.words))
      .add("dialogueRatio", make_double(env, row.dialogue_ratio))
      .add("sentenceWordsMean", make_double(env, row.sentence_words_mean))
      .add("adverbs", make_count(env, row.adverbs))
      .add("adverbsPer1K", make_double(env, row.adverbs_per_1k))
      .add("passive", make_count(env, row.passive))
      .add("passivePer1K", make_double(env, row.passive_per_1k))
      .build();
}

}  // namespace

napi_value section_arc(napi_env env, napi_callback_info info) {
  return style_call(env, info, format_options_from_js, [](napi_env env, std::string text, const FormatOptions& options) {
    const auto rows = [&] {
      const core::parse::Document document = document_from(std::move(text), options.format);
      return core::analysis::section_arc_rows(document, core::lexicon::embedded_lexicon());
    }();
    return common::napi::make_array_of(env, rows, arc_row_to_js);
  });
}

}  // namespace quillmark::node
