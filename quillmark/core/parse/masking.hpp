#pragma once
// What the Markdown and Fountain scanners share: lines with their content
// ranges, blanking, and the final check that blanking kept whole characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace quillmark::core::parse {

// Every byte of [from, to) except line feeds becomes a space.
void blank(std::string& masked, std::size_t from, std::size_t to);

// One line of the text. Its content is the line without the line feed and
// without the carriage returns before it.
struct Line {
  std::size_t start = 0;        // first byte
  std::size_t content_end = 0;  // end of the content
  std::size_t end = 0;          // just after the line feed, or the text's end
};

// Walks the lines of a text in order; a text ending in a line feed has no
// empty line after it.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}
  bool next(Line& line);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Stops with "masking preserves UTF-8" when the masked copy is not valid
// UTF-8 (only possible if a rule blanked part of a character).
void check_masked_utf8(std::string_view masked);

// Position of `needle` in [from, to) of `text`, or npos.
inline std::size_t find_in(std::string_view text, std::string_view needle, std::size_t from, std::size_t to) {
  if (from > to) return std::string_view::npos;
  return text.substr(0, to).find(needle, from);
}

// The byte at `pos` as 0 to 255, or -1 past the end of the text.
inline int byte_at(std::string_view text, std::size_t pos) {
  return pos < text.size() ? static_cast<unsigned char>(text[pos]) : -1;
}

}  // namespace quillmark::core::parse
