/*
 * Cuts text at double line feeds and returns trimmed, non-empty views into the caller's text,
 * which must outlive them.
 */
#include "plotglass/substrate/paragraphs.hpp"

#include "common/unicode/white_space.hpp"

namespace plotglass::substrate::paragraphs {

std::vector<std::string_view> paragraph_slices(std::string_view text) {
  std::vector<std::string_view> paragraphs;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t cut = text.find("\n\n", start);
    if (cut == std::string_view::npos) cut = text.size();
    const common::ByteRange trimmed = common::unicode::trim_white_space(text, start, cut);
    if (trimmed.end > trimmed.start) paragraphs.push_back(text.substr(trimmed.start, trimmed.end - trimmed.start));
    // When no cut is left this becomes size + 2, which ends the loop.
    start = cut + 2;
  }
  return paragraphs;
}

}  // namespace plotglass::substrate::paragraphs
