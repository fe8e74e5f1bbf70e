#pragma once
// Where a span of a document lies: line and column from the input text, the
// excerpt from the masked copy.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::parse::location {

// The start of every line: 0, then the offset just after each line feed, in
// ascending order; never empty. Beside them, the number of characters before
// every checkpoint (every `checkpoint_bytes` bytes), so that a column far from
// its line's start costs a short count whatever the length of the line.
struct LineIndex {
  static constexpr std::size_t checkpoint_bytes = 1024;

  std::vector<std::size_t> line_starts;
  // characters_before[k]: the characters of text[0, k * checkpoint_bytes).
  std::vector<std::size_t> characters_before;
};

struct LineColumn {
  std::size_t line = 1;    // from 1
  std::size_t column = 1;  // from 1, in characters
};

// As handed to JS; every number saturates at 4294967295.
struct Location {
  std::uint32_t line = 1;
  std::uint32_t column = 1;
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
  // The span's masked text, White_Space collapsed to single spaces, shortened
  // to its first and last 38 characters around "..." when over 80 characters.
  std::string excerpt;
};

LineIndex build_line_index(std::string_view text);

// Line and column of `offset` (at most text.size(), on a character boundary).
LineColumn line_col(const LineIndex& index, std::string_view text, std::size_t offset);

// The location of [start, end): start <= end <= text size, both on character
// boundaries (a span that is not is a programming error and throws
// std::out_of_range).
Location location_of(const parse::Document& document, std::size_t start, std::size_t end);

}  // namespace quillmark::core::parse::location
