#pragma once
// Scans over the White_Space property (Unicode's, not the C locale's) in byte
// ranges of UTF-8 text. Characters are decoded whole, so a continuation byte
// such as the 0x85 of "Å" or the 0xA0 of "à" is never taken for U+0085 or
// U+00A0, and every offset returned lies on a character boundary.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"

namespace common {

// A half-open byte range of a text.
struct ByteRange {
  std::size_t start = 0;
  std::size_t end = 0;
};

namespace unicode {

// Offset of the first character of [pos, to) that is not White_Space, or `to`.
inline std::size_t skip_white_space(std::string_view text, std::size_t pos, std::size_t to) {
  while (pos < to) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      if (!ascii::is_white_space(byte)) return pos;
      ++pos;
      continue;
    }
    const auto decoded = utf8::decode(text, pos);
    if (!is_white_space(decoded.code_point)) return pos;
    pos += decoded.length;
  }
  return to;
}

// Offset just after the last character of [from, to) that is not White_Space,
// or `from` when there is none.
inline std::size_t trim_white_space_end(std::string_view text, std::size_t from, std::size_t to) {
  while (to > from) {
    const auto byte = static_cast<unsigned char>(text[to - 1]);
    if (byte < 0x80) {
      if (!ascii::is_white_space(byte)) return to;
      --to;
      continue;
    }
    const auto decoded = utf8::decode_before(text, to);
    if (!is_white_space(decoded.code_point)) return to;
    to -= decoded.length;
  }
  return from;
}

// Offset of the first White_Space character of [pos, to), or `to`.
inline std::size_t find_white_space(std::string_view text, std::size_t pos, std::size_t to) {
  while (pos < to) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      if (ascii::is_white_space(byte)) return pos;
      ++pos;
      continue;
    }
    const auto decoded = utf8::decode(text, pos);
    if (is_white_space(decoded.code_point)) return pos;
    pos += decoded.length;
  }
  return to;
}

// text[start, end) without the White_Space at both ends; an all-space range
// becomes empty at `end`.
inline ByteRange trim_white_space(std::string_view text, std::size_t start, std::size_t end) {
  start = skip_white_space(text, start, end);
  return {start, trim_white_space_end(text, start, end)};
}

inline std::string_view trim_white_space(std::string_view text) {
  const ByteRange range = trim_white_space(text, 0, text.size());
  return text.substr(range.start, range.end - range.start);
}

// The pieces of `text` between White_Space characters, empty ones dropped,
// joined by single spaces.
inline std::string collapse_white_space(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = skip_white_space(text, 0, text.size());
  while (pos < text.size()) {
    const std::size_t piece_end = find_white_space(text, pos, text.size());
    if (!out.empty()) out.push_back(' ');
    out.append(text.substr(pos, piece_end - pos));
    pos = skip_white_space(text, piece_end, text.size());
  }
  return out;
}

}  // namespace unicode
}  // namespace common
