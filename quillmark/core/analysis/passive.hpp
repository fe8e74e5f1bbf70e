#pragma once
// Passive constructions: a form of "be", at most one -ly word, a past
// participle and an optional "by".
#include <vector>

#include "quillmark/core/analysis/style_issue.hpp"
#include "quillmark/core/lexicon/lexicon.hpp"

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::analysis {

// One issue per construction, in text order; constructions never overlap and
// never cross a sentence end. The message is the construction's words joined
// by single spaces.
std::vector<StyleIssue> passive_issues(const parse::Document& document, const lexicon::Lexicon& lexicon);

}  // namespace quillmark::core::analysis
