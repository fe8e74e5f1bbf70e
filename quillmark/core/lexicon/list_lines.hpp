#pragma once
// How an embedded list text reads: one entry per line.
#include <cstddef>
#include <string_view>

#include "quillmark/core/text/white_space.hpp"

namespace quillmark::core::lexicon {

// Calls `entry` with every line of `text` (lines end at line feeds), trimmed
// of White_Space, that is neither blank nor a "#" comment.
template <class Entry>
void for_each_list_line(std::string_view text, Entry&& entry) {
  while (!text.empty()) {
    const std::size_t line_feed = text.find('\n');
    const std::string_view line = text::trim_white_space(text.substr(0, line_feed));
    text.remove_prefix(line_feed == std::string_view::npos ? text.size() : line_feed + 1);
    if (!line.empty() && line.front() != '#') entry(line);
  }
}

}  // namespace quillmark::core::lexicon
