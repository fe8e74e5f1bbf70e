#include "quillmark/core/parse/location.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "common/unicode/ascii.hpp"
#include "common/unicode/utf8.hpp"
#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/sorted_search.hpp"
#include "common/unicode/white_space.hpp"

namespace quillmark::core::parse::location {
namespace {

constexpr std::size_t excerpt_limit = 80;  // characters kept whole
constexpr std::size_t excerpt_side = 38;   // characters kept on each side of "..."

std::uint32_t saturated(std::size_t value) {
  return static_cast<std::uint32_t>(std::min<std::size_t>(value, std::numeric_limits<std::uint32_t>::max()));
}

// Characters that start in text[from, to): bytes that are not continuation
// bytes, so the ends need not lie on character boundaries.
std::size_t characters_between(std::string_view text, std::size_t from, std::size_t to) {
  std::size_t count = 0;
  for (std::size_t i = from; i < to; ++i)
    if (!common::utf8::is_continuation(static_cast<unsigned char>(text[i]))) ++count;
  return count;
}

// The characters of text[0, offset), from the checkpoint at or before it.
std::size_t characters_before(const LineIndex& index, std::string_view text, std::size_t offset) {
  const std::size_t checkpoint = offset / LineIndex::checkpoint_bytes;
  return index.characters_before[checkpoint] +
         characters_between(text, checkpoint * LineIndex::checkpoint_bytes, offset);
}

// Byte offset after the first `count` characters of `text`.
std::size_t after_characters(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (; count > 0 && pos < text.size(); --count) pos += common::utf8::decode(text, pos).length;
  return pos;
}

// Whether collapsing White_Space leaves `text` as it is: its only White_Space
// characters are single spaces, each between two other characters.
bool is_collapsed(std::string_view text) {
  bool after_space = true;  // so that a leading space fails
  for (std::size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    bool space;
    if (byte < 0x80) {
      space = common::ascii::is_white_space(byte);
      if (space && (byte != ' ' || after_space)) return false;
      ++pos;
    } else {
      const common::utf8::Decoded c = common::utf8::decode(text, pos);
      space = common::unicode::is_white_space(c.code_point);
      if (space) return false;
      pos += c.length;
    }
    after_space = space;
  }
  return !after_space || text.empty();
}

std::string excerpt_of(std::string_view masked) {
  // Most spans are a few words on one line: one of at most 80 bytes (so at
  // most 80 characters) that collapsing leaves as it is is its own excerpt.
  if (masked.size() <= excerpt_limit && is_collapsed(masked)) return std::string(masked);
  std::string joined = common::unicode::collapse_white_space(masked);
  const std::size_t characters = common::utf8::char_count(joined);
  if (characters <= excerpt_limit) return joined;
  const std::size_t head_end = after_characters(joined, excerpt_side);
  const std::size_t tail_start = after_characters(joined, characters - excerpt_side);
  std::string excerpt;
  excerpt.reserve(head_end + 3 + joined.size() - tail_start);
  excerpt.append(joined, 0, head_end);
  excerpt += "...";
  excerpt.append(joined, tail_start);
  return excerpt;
}

}  // namespace

LineIndex build_line_index(std::string_view text) {
  LineIndex index;
  index.line_starts.push_back(0);
  for (std::size_t pos = text.find('\n'); pos != std::string_view::npos; pos = text.find('\n', pos + 1))
    index.line_starts.push_back(pos + 1);
  index.characters_before.reserve(text.size() / LineIndex::checkpoint_bytes + 1);
  std::size_t characters = 0;
  for (std::size_t start = 0; start <= text.size(); start += LineIndex::checkpoint_bytes) {
    index.characters_before.push_back(characters);
    characters += characters_between(text, start, std::min(start + LineIndex::checkpoint_bytes, text.size()));
  }
  return index;
}

LineColumn line_col(const LineIndex& index, std::string_view text, std::size_t offset) {
  // The first line start is 0, so at least one start is at or before `offset`.
  const std::span<const std::size_t> starts = index.line_starts;
  const std::size_t* after = sorted_search::partition_point(starts, [&](std::size_t start) { return start <= offset; });
  const auto line = static_cast<std::size_t>(after - starts.data());
  const std::size_t line_start = after[-1];
  // Most lines are short: counting their bytes beats two checkpoint lookups.
  if (offset - line_start <= 2 * LineIndex::checkpoint_bytes)
    return {line, 1 + characters_between(text, line_start, offset)};
  return {line, 1 + characters_before(index, text, offset) - characters_before(index, text, line_start)};
}

Location location_of(const parse::Document& document, std::size_t start, std::size_t end) {
  const std::string_view text = document.text;
  if (start > end || end > text.size() || !common::utf8::is_char_boundary(text, start) ||
      !common::utf8::is_char_boundary(text, end))
    throw std::out_of_range("location of a span outside the text or inside a character");
  const LineColumn position = line_col(document.line_index, text, start);
  return Location{saturated(position.line), saturated(position.column), saturated(start), saturated(end - start),
                  excerpt_of(std::string_view(document.masked).substr(start, end - start))};
}

}  // namespace quillmark::core::parse::location
