/*
 * Blanking overwrites bytes in place, so offsets into the text also hold in the masked copy, and
 * line feeds survive so that both split into the same lines.
 */
#include "quillmark/core/parse/masking.hpp"

#include <cstring>
#include <stdexcept>

#include "common/unicode/utf8.hpp"

namespace quillmark::core::parse {

void blank(std::string& masked, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i)
    if (masked[i] != '\n') masked[i] = ' ';
}

bool LineCursor::next(Line& line) {
  if (pos_ >= text_.size()) return false;
  line.start = pos_;
  const void* feed = std::memchr(text_.data() + pos_, '\n', text_.size() - pos_);
  const std::size_t feed_pos =
      feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - text_.data()) : text_.size();
  // Several carriage returns may stand before the feed: "a\r\r\n" gives content_end 1 and end 4.
  std::size_t content_end = feed_pos;
  while (content_end > line.start && text_[content_end - 1] == '\r') --content_end;
  line.content_end = content_end;
  line.end = feed ? feed_pos + 1 : feed_pos;
  pos_ = line.end;
  return true;
}

void check_masked_utf8(std::string_view masked) {
  if (!common::utf8::is_valid(masked)) throw std::logic_error("masking preserves UTF-8");
}

}  // namespace quillmark::core::parse
