#include "quillmark/node/findings.hpp"

#include <algorithm>

#include "common/napi/values.hpp"

namespace quillmark::node {
namespace {

using common::napi::ObjectBuilder;

// The dialogue spans are ascending and disjoint, so the first one that does
// not end before the issue ends is the only one that can hold it.
bool inside_dialogue(std::span<const core::span::Span> spans, std::size_t start, std::size_t end) {
  const auto candidate =
      std::partition_point(spans.begin(), spans.end(), [&](const core::span::Span& span) { return span.end < end; });
  return candidate != spans.end() && candidate->start <= start;
}

napi_value finding_to_js(napi_env env, const Finding& finding) {
  return ObjectBuilder(env)
      .add("rule", common::napi::make_string(env, finding.rule))
      .add("message", common::napi::make_string(env, finding.message))
      .add("location", location_to_js(env, finding.location))
      .add("inDialogue", common::napi::make_bool(env, finding.in_dialogue))
      .build();
}

}  // namespace

Finding finding_from_issue(const core::parse::Document& document, const core::analysis::StyleIssue& issue) {
  return Finding{issue.rule, issue.message, core::location::location_of(document, issue.start, issue.end),
                 inside_dialogue(document.dialogue_spans, issue.start, issue.end)};
}

std::vector<Finding> findings_from_issues(const core::parse::Document& document,
                                          std::span<const core::analysis::StyleIssue> issues) {
  std::vector<Finding> findings;
  findings.reserve(issues.size());
  for (const core::analysis::StyleIssue& issue : issues) findings.push_back(finding_from_issue(document, issue));
  return findings;
}

napi_value location_to_js(napi_env env, const core::location::Location& location) {
  return ObjectBuilder(env)
      .add("line", common::napi::make_u32(env, location.line))
      .add("column", common::napi::make_u32(env, location.column))
      .add("offset", common::napi::make_u32(env, location.offset))
      .add("length", common::napi::make_u32(env, location.length))
      .add("excerpt", common::napi::make_string(env, location.excerpt))
      .build();
}

napi_value findings_to_js(napi_env env, std::span<const Finding> findings) {
  return common::napi::make_array_of(env, findings, finding_to_js);
}

}  // namespace quillmark::node
