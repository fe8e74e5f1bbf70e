#pragma once
// One-sided White_Space scans over byte ranges for the line scanners (both
// ends at once: text/white_space.hpp), and White_Space collapsing. Characters
// are decoded whole, so a continuation byte such as the 0x85 of "Å" or the
// 0xA0 of "à" is never taken for U+0085 or U+00A0, and every offset returned
// lies on a character boundary.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"

namespace quillmark::core::parse {

inline bool is_ascii_white_space(unsigned char byte) { return byte == ' ' || (byte >= 0x09 && byte <= 0x0D); }

// Offset of the first character of [pos, to) that is not White_Space, or `to`.
inline std::size_t skip_white_space(std::string_view text, std::size_t pos, std::size_t to) {
  while (pos < to) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      if (!is_ascii_white_space(byte)) return pos;
      ++pos;
      continue;
    }
    const auto decoded = common::utf8::decode(text, pos);
    if (!common::unicode::is_white_space(decoded.code_point)) return pos;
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
      if (!is_ascii_white_space(byte)) return to;
      --to;
      continue;
    }
    const auto decoded = common::utf8::decode_before(text, to);
    if (!common::unicode::is_white_space(decoded.code_point)) return to;
    to -= decoded.length;
  }
  return from;
}

// Offset of the first White_Space character of [pos, to), or `to`.
inline std::size_t find_white_space(std::string_view text, std::size_t pos, std::size_t to) {
  while (pos < to) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      if (is_ascii_white_space(byte)) return pos;
      ++pos;
      continue;
    }
    const auto decoded = common::utf8::decode(text, pos);
    if (common::unicode::is_white_space(decoded.code_point)) return pos;
    pos += decoded.length;
  }
  return to;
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

}  // namespace quillmark::core::parse
