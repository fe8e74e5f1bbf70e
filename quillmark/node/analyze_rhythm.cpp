// analyzeRhythm(text, options?): sentence lengths, their spread, and findings
// for monotonous runs and overlong sentences.
#include <string>
#include <vector>

#include "common/napi/tape.hpp"
#include "quillmark/core/analysis/rhythm.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/findings.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"
#include "quillmark/node/statistics.hpp"

namespace quillmark::node {
namespace {

// Result of one call, owning its lengths and findings so that it outlives the document they were
// computed from.
struct Rhythm {
  std::vector<std::size_t> lengths;
  core::stats::LengthStats summary;
  double variation = 0;
  std::vector<Finding> findings;
};

// Runs the analysis with the run, tolerance and long_limit of the options, then converts its
// issues to findings while the document still exists.
Rhythm rhythm(std::string text, const RhythmOptions& options) {
  const core::parse::Document document = document_from(std::move(text), options.format);
  core::analysis::RhythmAnalysis analysis =
      core::analysis::sentence_rhythm(document, options.run, options.tolerance, options.long_limit);
  // Only the lengths are moved out; analysis.findings is a separate member and is still intact
  // when it is converted.
  return Rhythm{std::move(analysis.lengths), analysis.summary, analysis.variation,
                findings_from_issues(document, analysis.findings)};
}

// The names match the order of writes in write_rhythm.
const common::napi::Shape rhythm_shape{"lengths", "summary", "variation", "findings"};

void write_rhythm(Tape& tape, const Rhythm& rhythm) {
  tape.object(rhythm_shape);
  tape.array_of(rhythm.lengths, [](Tape& tape, std::size_t length) { tape.count32(length); });
  write_length_stats(tape, rhythm.summary);
  // variation is a fraction, so it goes out as a number where the lengths use count32.
  tape.number(rhythm.variation);
  write_findings(tape, rhythm.findings);
}

}  // namespace

napi_value analyze_rhythm(napi_env env, napi_callback_info info) {
  // A failure while reading options or parsing leaves before the tape is converted, so no partial
  // result reaches JS.
  return style_call(env, info, rhythm_options_from_js, [](napi_env env, std::string text, const RhythmOptions& options) {
    Tape tape;
    write_rhythm(tape, rhythm(std::move(text), options));
    return tape.to_js(env);
  });
}

}  // namespace quillmark::node
