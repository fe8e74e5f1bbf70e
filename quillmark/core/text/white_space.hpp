#pragma once
// Trimming byte ranges of White_Space characters (the Unicode property).
#include <cstddef>
#include <string_view>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"

namespace quillmark::core::text {

struct Range {
  std::size_t start = 0;
  std::size_t end = 0;
};

// text[start, end) without the White_Space at both ends; an all-space range
// becomes empty at `end`.
inline Range trim_white_space(std::string_view text, std::size_t start, std::size_t end) {
  while (start < end) {
    const common::utf8::Decoded c = common::utf8::decode(text, start);
    if (!common::unicode::is_white_space(c.code_point)) break;
    start += c.length;
  }
  while (end > start) {
    const common::utf8::Decoded c = common::utf8::decode_before(text, end);
    if (!common::unicode::is_white_space(c.code_point)) break;
    end -= c.length;
  }
  return {start, end};
}

inline std::string_view trim_white_space(std::string_view text) {
  const Range range = trim_white_space(text, 0, text.size());
  return text.substr(range.start, range.end - range.start);
}

}  // namespace quillmark::core::text
