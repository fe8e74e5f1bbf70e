// analyzeRhythm(text, options?): sentence lengths, their spread, and findings
// for monotonous runs and overlong sentences.
#include <string>
#include <vector>

#include "common/napi/values.hpp"
#include "quillmark/core/analysis/rhythm.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/findings.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"
#include "quillmark/node/statistics.hpp"

namespace quillmark::node {
namespace {

struct Rhythm {
  std::vector<std::size_t> lengths;
  core::stats::LengthStats summary;
  double variation = 0;
  std::vector<Finding> findings;
};

Rhythm rhythm(std::string text, const RhythmOptions& options) {
  const core::parse::Document document = document_from(std::move(text), options.format);
  core::analysis::RhythmAnalysis analysis =
      core::analysis::sentence_rhythm(document, options.run, options.tolerance, options.long_limit);
  return Rhythm{std::move(analysis.lengths), analysis.summary, analysis.variation,
                findings_from_issues(document, analysis.findings)};
}

napi_value rhythm_to_js(napi_env env, const Rhythm& rhythm) {
  return common::napi::ObjectBuilder(env)
      .add("lengths", common::napi::make_array_of(env, rhythm.lengths,
                                                  [](napi_env env, std::size_t length) {
                                                    return common::napi::make_count(env, length);
                                                  }))
      .add("summary", length_stats_to_js(env, rhythm.summary))
      .add("variation", common::napi::make_double(env, rhythm.variation))
      .add("findings", findings_to_js(env, rhythm.findings))
      .build();
}

}  // namespace

napi_value analyze_rhythm(napi_env env, napi_callback_info info) {
  return style_call(env, info, rhythm_options_from_js, [](napi_env env, std::string text, const RhythmOptions& options) {
    return rhythm_to_js(env, rhythm(std::move(text), options));
  });
}

}  // namespace quillmark::node
