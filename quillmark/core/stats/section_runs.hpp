#pragma once
// Per-section rows: runs of consecutive paragraphs with the same section.
#include <span>
#include <string_view>
#include <vector>

#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::stats {

struct SectionRun {
  std::string_view title;  // the section's title, or "(untitled)" without one
  std::span<const parse::Paragraph> paragraphs;
};

// In document order; a section without paragraphs has no run, and two
// sections with equal titles give separate runs.
std::vector<SectionRun> section_runs(const parse::Document& document);

}  // namespace quillmark::core::stats
