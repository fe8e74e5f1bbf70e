// sentenceStarters(text, options?): the words that open sentences and
// paragraphs, and findings for runs of sentences opening with one word.
#include <string>
#include <vector>

#include "common/napi/values.hpp"
#include "quillmark/core/analysis/starters.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/findings.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"
#include "quillmark/node/statistics.hpp"

namespace quillmark::node {
namespace {

struct Starters {
  std::vector<core::stats::CountedWord> sentence;
  std::vector<core::stats::CountedWord> paragraph;
  std::vector<Finding> findings;
};

Starters starters(std::string text, const StarterOptions& options) {
  const core::parse::Document document = document_from(std::move(text), options.format);
  core::analysis::StarterAnalysis analysis = core::analysis::starter_analysis(document, options.run);
  return Starters{std::move(analysis.sentence), std::move(analysis.paragraph),
                  findings_from_issues(document, analysis.findings)};
}

napi_value starters_to_js(napi_env env, const Starters& starters) {
  return common::napi::ObjectBuilder(env)
      .add("sentence", counted_words_to_js(env, starters.sentence))
      .add("paragraph", counted_words_to_js(env, starters.paragraph))
      .add("findings", findings_to_js(env, starters.findings))
      .build();
}

}  // namespace

napi_value sentence_starters(napi_env env, napi_callback_info info) {
  return style_call(env, info, starter_options_from_js, [](napi_env env, std::string text, const StarterOptions& options) {
    return starters_to_js(env, starters(std::move(text), options));
  });
}

}  // namespace quillmark::node
