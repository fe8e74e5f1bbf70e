#pragma once
// The JS form of where a span lies (`Location`) and of a style finding
// (`Finding`): rule, message, location and whether it lies in dialogue.
#include <node_api.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/napi/values.hpp"
#include "quillmark/core/analysis/style_issue.hpp"
#include "quillmark/core/location.hpp"
#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/span.hpp"

namespace quillmark::node {

struct Finding {
  std::string_view rule;  // one of the static rule names
  std::string message;
  core::location::Location location;
  bool in_dialogue = false;  // the span lies wholly inside one dialogue span
};

// The location of a span of the document.
inline core::location::Location locate(const core::parse::Document& document, core::span::Span span) {
  return core::location::location_of(document, span.start, span.end);
}

// Built while the document is alive: the location and the dialogue flag both
// read it.
Finding finding_from_issue(const core::parse::Document& document, const core::analysis::StyleIssue& issue);

// Builds {line, column, offset, length, excerpt} objects; the property names
// are created once per writer, so one writer serves a whole result.
class LocationWriter {
 public:
  explicit LocationWriter(napi_env env);
  napi_value operator()(napi_env env, const core::location::Location& location) const;

 private:
  common::napi::ObjectShape<5> shape_;
};

// [{rule, message, location, inDialogue}, ...] in the given order.
napi_value findings_to_js(napi_env env, std::span<const Finding> findings);

// The findings of issues in their given order.
std::vector<Finding> findings_from_issues(const core::parse::Document& document,
                                          std::span<const core::analysis::StyleIssue> issues);

}  // namespace quillmark::node
