#include "quillmark/node/findings.hpp"

#include <utility>

#include "quillmark/core/sorted_search.hpp"

namespace quillmark::node {
namespace {

using common::napi::make_bool;
using common::napi::make_string;
using common::napi::make_u32;

// The dialogue spans are ascending and disjoint, so the first one that does
// not end before the issue ends is the only one that can hold it.
bool inside_dialogue(std::span<const core::span::Span> spans, std::size_t start, std::size_t end) {
  const core::span::Span* candidate =
      core::sorted_search::partition_point(spans, [&](const core::span::Span& span) { return span.end < end; });
  return candidate != spans.data() + spans.size() && candidate->start <= start;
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

LocationWriter::LocationWriter(napi_env env) : shape_(env, {"line", "column", "offset", "length", "excerpt"}) {}

napi_value LocationWriter::operator()(napi_env env, const core::location::Location& location) const {
  return shape_.build(env, {make_u32(env, location.line), make_u32(env, location.column), make_u32(env, location.offset),
                            make_u32(env, location.length), make_string(env, location.excerpt)});
}

napi_value findings_to_js(napi_env env, std::span<const Finding> findings) {
  const common::napi::ObjectShape<4> shape(env, {"rule", "message", "location", "inDialogue"});
  const LocationWriter location(env);
  // There are only a few rules: each name becomes a JS string once per result.
  std::vector<std::pair<std::string_view, napi_value>> rule_names;
  const auto rule_name = [&](std::string_view rule) {
    for (const auto& [name, value] : rule_names)
      if (name == rule) return value;
    return rule_names.emplace_back(rule, make_string(env, rule)).second;
  };
  return common::napi::make_array_of(env, findings, [&](napi_env env, const Finding& finding) {
    return shape.build(env, {rule_name(finding.rule), make_string(env, finding.message),
                             location(env, finding.location), make_bool(env, finding.in_dialogue)});
  });
}

}  // namespace quillmark::node
