/*
 * Cuts a document's paragraphs into maximal runs of one section in a single forward pass; the runs
 * only view the paragraphs, so the document must outlive them.
 */
#include "quillmark/core/stats/section_runs.hpp"

namespace quillmark::core::stats {

std::vector<SectionRun> section_runs(const parse::Document& document) {
  const std::span<const parse::Paragraph> paragraphs = document.paragraphs;
  std::vector<SectionRun> runs;
  std::size_t first = 0;
  while (first < paragraphs.size()) {
    const auto section = paragraphs[first].section;
    // Starting one past first gives each run at least one paragraph.
    std::size_t last = first + 1;
    while (last < paragraphs.size() && paragraphs[last].section == section) ++last;
    const std::string_view title = section ? std::string_view(document.sections[*section].title) : "(untitled)";
    runs.push_back({title, paragraphs.subspan(first, last - first)});
    first = last;
  }
  return runs;
}

}  // namespace quillmark::core::stats
