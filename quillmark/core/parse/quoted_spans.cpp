#include <cstdint>

#include "common/unicode/byte_scan.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::parse {
namespace {

enum class Mark { None, Straight, Opening, Closing };

// The first byte of '"' and of the UTF-8 forms of « » “ ”.
bool may_start_a_mark(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value == '"' || value == 0xC2 || value == 0xE2;
}

// Whether the eight bytes at `pos` hold a '"' or a non-ASCII byte.
bool word_may_hold_a_mark(std::string_view text, std::size_t pos) {
  const std::uint64_t word = common::byte_scan::load8(text, pos);
  return common::byte_scan::holds_non_ascii(word) || common::byte_scan::holds(word, '"');
}

// The first byte of [pos, end) that may start a quotation mark, or `end`;
// plain prose is passed over eight bytes at a time.
std::size_t next_mark_candidate(std::string_view text, std::size_t pos, std::size_t end) {
  while (pos < end) {
    if (pos + 8 <= end && !word_may_hold_a_mark(text, pos)) {
      pos += 8;
      continue;
    }
    if (may_start_a_mark(text[pos])) return pos;
    ++pos;
  }
  return end;
}

// The quotation mark at `pos` and its byte length. The curly and angle marks
// are matched on their UTF-8 bytes, which can only start at a character.
Mark mark_at(std::string_view text, std::size_t pos, std::size_t end, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  switch (byte(pos)) {
    case '"':
      length = 1;
      return Mark::Straight;
    case 0xC2:  // « U+00AB, » U+00BB
      if (pos + 1 < end && (byte(pos + 1) == 0xAB || byte(pos + 1) == 0xBB)) {
        length = 2;
        return byte(pos + 1) == 0xAB ? Mark::Opening : Mark::Closing;
      }
      return Mark::None;
    case 0xE2:  // “ U+201C, ” U+201D
      if (pos + 2 < end && byte(pos + 1) == 0x80 && (byte(pos + 2) == 0x9C || byte(pos + 2) == 0x9D)) {
        length = 3;
        return byte(pos + 2) == 0x9C ? Mark::Opening : Mark::Closing;
      }
      return Mark::None;
    default:
      return Mark::None;
  }
}

}  // namespace

std::vector<span::Span> find_quoted_spans(std::string_view masked, const std::vector<Paragraph>& paragraphs) {
  std::vector<span::Span> spans;
  for (const Paragraph& paragraph : paragraphs) {
    bool open = false;
    std::size_t from = 0;
    const auto close_at = [&](std::size_t mark) {
      if (from < mark) spans.push_back({from, mark});
      open = false;
    };
    std::size_t pos = paragraph.start;
    while (true) {
      pos = next_mark_candidate(masked, pos, paragraph.end);
      if (pos >= paragraph.end) break;
      std::size_t length = 1;
      switch (mark_at(masked, pos, paragraph.end, length)) {
        case Mark::Straight:
          if (open) {
            close_at(pos);
          } else {
            open = true;
            from = pos + length;
          }
          break;
        case Mark::Opening:
          open = true;
          from = pos + length;
          break;
        case Mark::Closing:
          if (open) close_at(pos);
          break;
        case Mark::None:
          break;
      }
      pos += length;
    }
    if (open && from < paragraph.end) spans.push_back({from, paragraph.end});
  }
  return spans;
}

}  // namespace quillmark::core::parse
