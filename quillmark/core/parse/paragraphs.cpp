/*
 * Joins the non-blank lines of a masked text into paragraphs trimmed at both ends; a blank line,
 * which blanked markup also makes, or a break offset ends the open one.
 */
#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/parse/masking.hpp"
#include "quillmark/core/parse/white_space.hpp"

namespace quillmark::core::parse {

std::vector<Paragraph> split_paragraphs(std::string_view masked, const std::vector<std::size_t>& breaks) {
  std::vector<Paragraph> paragraphs;
  std::optional<Paragraph> open;
  const auto close = [&] {
    if (open) paragraphs.push_back(std::move(*open));
    open.reset();
  };
  // Breaks come in text order, so one cursor serves every line.
  std::size_t next_break = 0;
  LineCursor lines(masked);
  Line line;
  while (lines.next(line)) {
    const std::size_t content_start = skip_white_space(masked, line.start, line.end);
    if (content_start == line.end) {
      close();
      continue;
    }
    const std::size_t content_end = trim_white_space_end(masked, content_start, line.end);
    while (next_break < breaks.size() && breaks[next_break] < line.start) ++next_break;
    // A break counts when it lies between the line's start and its first visible byte, both
    // included; one further into the line parts nothing and is passed over later.
    const bool breaks_here = next_break < breaks.size() && breaks[next_break] <= content_start;
    if (breaks_here) close();
    if (!open) {
      open.emplace();
      open->start = content_start;
    }
    open->end = content_end;
  }
  close();
  return paragraphs;
}

}  // namespace quillmark::core::parse
