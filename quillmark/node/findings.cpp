/*
 * Turns style issues, which are bare spans with a rule and a message, into findings with a
 * resolved location and a dialogue flag, and writes both forms to a tape. The document is read
 * only while findings are built; the writers work from the finished records. The order of the
 * issues is kept from input to output.
 */
#include "quillmark/node/findings.hpp"

#include <utility>

#include "quillmark/core/sorted_search.hpp"

namespace quillmark::node {
namespace {

using common::napi::Shape;
using common::napi::Tape;

// Both shapes list their keys in the order in which the writers below put the values.
const Shape location_shape{"line", "column", "offset", "length", "excerpt"};
const Shape finding_shape{"rule", "message", "location", "inDialogue"};

// The dialogue spans are ascending and disjoint, so the first one that does
// not end before the issue ends is the only one that can hold it.
bool inside_dialogue(std::span<const core::span::Span> spans, std::size_t start, std::size_t end) {
  // With spans 10-20 and 30-40, an issue at 32-38 picks 30-40 and is inside, since 30 <= 32; one
  // at 18-25 picks the same span and is not, since 30 > 18.
  const core::span::Span* candidate =
      core::sorted_search::partition_point(spans, [&](const core::span::Span& span) { return span.end < end; });
  // The end check must come first: when every span ends before the issue does, there is no
  // candidate to read.
  return candidate != spans.data() + spans.size() && candidate->start <= start;
}

}  // namespace

Finding finding_from_issue(const core::parse::Document& document, const core::analysis::StyleIssue& issue) {
  return Finding{issue.rule, issue.message, core::parse::location::location_of(document, issue.start, issue.end),
                 inside_dialogue(document.dialogue_spans, issue.start, issue.end)};
}

std::vector<Finding> findings_from_issues(const core::parse::Document& document,
                                          std::span<const core::analysis::StyleIssue> issues) {
  std::vector<Finding> findings;
  findings.reserve(issues.size());
  for (const core::analysis::StyleIssue& issue : issues) findings.push_back(finding_from_issue(document, issue));
  return findings;
}

void write_location(Tape& tape, const core::parse::location::Location& location) {
  tape.object(location_shape);
  tape.integer(location.line);
  tape.integer(location.column);
  tape.integer(location.offset);
  tape.integer(location.length);
  tape.string(location.excerpt);
}

void write_findings(Tape& tape, std::span<const Finding> findings) {
  tape.array_of(findings, [](Tape& tape, const Finding& finding) {
    tape.object(finding_shape);
    tape.string(finding.rule);
    tape.string(finding.message);
    write_location(tape, finding.location);
    tape.boolean(finding.in_dialogue);
  });
}

}  // namespace quillmark::node
