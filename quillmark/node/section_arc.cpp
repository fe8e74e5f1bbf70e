// sectionArc(text, options?): figures for each run of paragraphs under one
// heading, in text order.
#include <string>
#include <vector>

#include "common/napi/tape.hpp"
#include "quillmark/core/analysis/arc.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"

namespace quillmark::node {
namespace {

// Keys in the order of the writes in write_arc_row: each count of adverbs or passives is followed
// by its rate.
const common::napi::Shape arc_row_shape{"section", "words", "dialogueRatio", "sentenceWordsMean",
                                        "adverbs", "adverbsPer1K", "passive", "passivePer1K"};

// Counts and rates are written as the analysis gave them; nothing is worked out here.
void write_arc_row(common::napi::Tape& tape, const core::analysis::ArcRow& row) {
  tape.object(arc_row_shape);
  tape.string(row.section);
  tape.count32(row.words);
  tape.number(row.dialogue_ratio);
  tape.number(row.sentence_words_mean);
  tape.count32(row.adverbs);
  tape.number(row.adverbs_per_1k);
  tape.count32(row.passive);
  tape.number(row.passive_per_1k);
}

}  // namespace

napi_value section_arc(napi_env env, napi_callback_info info) {
  return style_call(env, info, format_options_from_js, [](napi_env env, std::string text, const FormatOptions& options) {
    // The lambda is called on the spot to bound the life of the document: it is freed once the
    // rows exist and before the tape is filled. `text` is captured by reference and moved from, so
    // it must not be read afterwards.
    const auto rows = [&] {
      const core::parse::Document document = document_from(std::move(text), options.format);
      return core::analysis::section_arc_rows(document, core::lexicon::shared_embedded_lexicon());
    }();
    common::napi::Tape tape;
    tape.array_of(rows, write_arc_row);
    return tape.to_js(env);
  });
}

}  // namespace quillmark::node
