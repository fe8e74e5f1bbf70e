#pragma once
// The pieces of the Markdown scanner that other code reuses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "quillmark/core/parse/parse.hpp"

namespace quillmark::core::parse {

// Blanks the inline markup of [from, to) of one line: images, footnote
// references, link targets, HTML tags, code spans, emphasis and strike-through
// marks, escaping backslashes and bare web addresses. Patterns are looked for
// in `text` and blanks written into `masked`, so earlier blanking never hides
// a pattern.
void mask_markdown_inline(std::string_view text, std::string& masked, std::size_t from, std::size_t to);

// The section of a heading whose raw text is `raw`: inline markup removed and
// White_Space collapsed to single spaces.
Section heading_title(std::string_view raw, std::uint8_t level, std::size_t start, std::size_t end);

}  // namespace quillmark::core::parse
