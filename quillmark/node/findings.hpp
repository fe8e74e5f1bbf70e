#pragma once
// The JS form of where a span lies (`Location`) and of a style finding
// (`Finding`): rule, message, location and whether it lies in dialogue.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/napi/tape.hpp"
#include "quillmark/core/analysis/style_issue.hpp"
#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/parse/location.hpp"
#include "quillmark/core/span.hpp"

namespace quillmark::node {

struct Finding {
  std::string_view rule;  // one of the static rule names
  std::string message;
  core::parse::location::Location location;
  bool in_dialogue = false;  // the span lies wholly inside one dialogue span
};

// The location of a span of the document.
inline core::parse::location::Location locate(const core::parse::Document& document, core::span::Span span) {
  return core::parse::location::location_of(document, span.start, span.end);
}

// Built while the document is alive: the location and the dialogue flag both
// read it.
Finding finding_from_issue(const core::parse::Document& document, const core::analysis::StyleIssue& issue);

// {line, column, offset, length, excerpt}
void write_location(common::napi::Tape& tape, const core::parse::location::Location& location);

// [{rule, message, location, inDialogue}, ...] in the given order.
void write_findings(common::napi::Tape& tape, std::span<const Finding> findings);

// The findings of issues in their given order.
std::vector<Finding> findings_from_issues(const core::parse::Document& document,
                                          std::span<const core::analysis::StyleIssue> issues);

}  // namespace quillmark::node
