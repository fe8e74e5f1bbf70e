// checkStyle(text, options?): every style finding of the document, sorted by
// span, with counts and rates per category.
#include <cstddef>
#include <string>
#include <vector>

#include "common/napi/tape.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/findings.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"
#include "quillmark/node/style_checks.hpp"

namespace quillmark::node {
namespace {

// The result of one call; per_thousand is derived from counts and words, so the three must come
// from the same document.
struct StyleCheck {
  std::size_t words = 0;
  CategoryCounts counts{};
  CategoryRates per_thousand{};
  std::vector<Finding> findings;
};

// Runs the checks once into lists, then derives the counts, the rates and the sorted findings from
// that one result, so they agree with each other.
StyleCheck style_check(std::string text, const StyleOptions& options) {
  const core::parse::Document document = document_from(std::move(text), options.format);
  const core::lexicon::Lexicon& lexicon = core::lexicon::shared_embedded_lexicon();
  // The tic phrases are built for each call from its options, unlike the lexicon, which is shared
  // between calls.
  const core::lexicon::PhraseList tics = tic_phrases(options.tics);
  const StyleIssueLists lists = run_style_checks(document, lexicon, tics);

  StyleCheck check;
  check.words = core::parse::total_words(document);
  check.counts = category_counts(lists);
  // Needs both words and counts, so it has to come after the two lines above.
  check.per_thousand = category_rates(check.counts, check.words);
  // Holds pointers rather than copies, so lists must stay alive and unchanged until the loop has
  // converted each issue.
  const auto issues = sorted_issues(lists);
  check.findings.reserve(issues.size());
  for (const auto* issue : issues) check.findings.push_back(finding_from_issue(document, *issue));
  return check;
}

// write_style_check writes its values in this order.
const common::napi::Shape style_check_shape{"words", "counts", "perThousand", "findings"};

void write_style_check(common::napi::Tape& tape, const StyleCheck& check) {
  tape.object(style_check_shape);
  tape.count32(check.words);
  write_category_counts(tape, check.counts);
  write_category_rates(tape, check.per_thousand);
  write_findings(tape, check.findings);
}

}  // namespace

napi_value check_style(napi_env env, napi_callback_info info) {
  return style_call(env, info, style_options_from_js, [](napi_env env, std::string text, const StyleOptions& options) {
    common::napi::Tape tape;
    write_style_check(tape, style_check(std::move(text), options));
    return tape.to_js(env);
  });
}

}  // namespace quillmark::node
