// sentenceStarters(text, options?): the words that open sentences and
// paragraphs, and findings for runs of sentences opening with one word.
#include <string>
#include <vector>

#include "common/napi/tape.hpp"
#include "quillmark/core/analysis/starters.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/findings.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"
#include "quillmark/node/statistics.hpp"

namespace quillmark::node {
namespace {

// The two word lists come straight from the analysis; only the findings are converted, from issues
// to located records.
struct Starters {
  std::vector<core::stats::CountedWord> sentence;
  std::vector<core::stats::CountedWord> paragraph;
  std::vector<Finding> findings;
};

Starters starters(std::string text, const StarterOptions& options) {
  const core::parse::Document document = document_from(std::move(text), options.format);
  core::analysis::StarterAnalysis analysis = core::analysis::starter_analysis(document, options.run);
  // The moves take the two word lists and leave `analysis.findings` intact for the conversion.
  // That conversion reads the document, which lives until the function returns.
  return Starters{std::move(analysis.sentence), std::move(analysis.paragraph),
                  findings_from_issues(document, analysis.findings)};
}

// The key order follows write_starters: two word lists, then the findings.
const common::napi::Shape starters_shape{"sentence", "paragraph", "findings"};

void write_starters(Tape& tape, const Starters& starters) {
  tape.object(starters_shape);
  write_counted_words(tape, starters.sentence);
  write_counted_words(tape, starters.paragraph);
  write_findings(tape, starters.findings);
}

}  // namespace

// The caller's `run` reaches the analysis through the options record; the tape is filled from the
// finished result and only then turned into a JS value.
napi_value sentence_starters(napi_env env, napi_callback_info info) {
  return style_call(env, info, starter_options_from_js, [](napi_env env, std::string text, const StarterOptions& options) {
    Tape tape;
    write_starters(tape, starters(std::move(text), options));
    return tape.to_js(env);
  });
}

}  // namespace quillmark::node
