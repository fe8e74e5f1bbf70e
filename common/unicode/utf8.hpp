#pragma once
// UTF-8 iteration over byte offsets. Texts reaching the add-ons are valid UTF-8
// (Node-API produces it); a stray byte is still read as one U+FFFD character so
// that no loop can run past the text or stall.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/unicode/byte_scan.hpp"

namespace common::utf8 {

struct Decoded {
  char32_t code_point;
  std::size_t length;  // bytes taken, 1 to 4
};

inline constexpr char32_t replacement_character = 0xFFFD;

inline bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the character starting at `pos` (pos < text.size()).
inline Decoded decode(std::string_view text, std::size_t pos) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  const unsigned char lead = bytes[pos];
  if (lead < 0x80) return {lead, 1};
  std::size_t length;
  char32_t cp;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return {replacement_character, 1};
  }
  if (pos + length > size) return {replacement_character, 1};
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char byte = bytes[pos + i];
    if (!is_continuation(byte)) return {replacement_character, 1};
    cp = (cp << 6) | (byte & 0x3F);
  }
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  if (overlong || surrogate || cp > 0x10FFFF) return {replacement_character, 1};
  return {cp, length};
}

// Decodes the character that ends at `pos` (0 < pos <= text.size()).
inline Decoded decode_before(std::string_view text, std::size_t pos) {
  std::size_t start = pos - 1;
  const std::size_t limit = pos >= 4 ? pos - 4 : 0;
  while (start > limit && is_continuation(static_cast<unsigned char>(text[start]))) --start;
  const Decoded decoded = decode(text, start);
  if (start + decoded.length != pos) return {replacement_character, 1};
  return decoded;
}

inline bool is_char_boundary(std::string_view text, std::size_t pos) {
  if (pos == 0 || pos >= text.size()) return pos <= text.size();
  return !is_continuation(static_cast<unsigned char>(text[pos]));
}

// Nearest character boundary at or before / at or after `pos`.
inline std::size_t floor_boundary(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  while (pos > 0 && !is_char_boundary(text, pos)) --pos;
  return pos;
}
inline std::size_t ceil_boundary(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  while (pos < text.size() && !is_char_boundary(text, pos)) ++pos;
  return pos;
}

// What a message quotes of a caller's text, which may be megabytes long: the
// text itself up to `excerpt_bytes`, else its longest prefix of at most that
// many bytes ending at a character boundary, followed by "...".
inline constexpr std::size_t excerpt_bytes = 80;
inline std::string excerpt(std::string_view text) {
  if (text.size() <= excerpt_bytes) return std::string(text);
  std::string cut(text.substr(0, floor_boundary(text, excerpt_bytes)));
  cut += "...";
  return cut;
}

inline std::size_t encoded_length(char32_t cp) {
  return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

inline void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// UTF-16 code units as UTF-8, a lone surrogate as U+FFFD (as Node-API's own
// UTF-8 copy writes it).
inline void append_utf16(std::string& out, const char16_t* units, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    char32_t cp = units[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = replacement_character;
    }
    append(out, cp);
  }
}

// Number of characters (code points) in the text.
inline std::size_t char_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += decode(text, pos).length) ++count;
  return count;
}

// Offset of the first non-ASCII byte of [pos, end), or `end`; ASCII is passed
// over eight bytes at a time.
inline std::size_t ascii_run_end(std::string_view text, std::size_t pos, std::size_t end) {
  while (pos < end) {
    if (pos + 8 <= end && !byte_scan::holds_non_ascii(byte_scan::load8(text, pos))) {
      pos += 8;
      continue;
    }
    if (static_cast<unsigned char>(text[pos]) >= 0x80) return pos;
    ++pos;
  }
  return end;
}

// Whether the whole text is well-formed UTF-8.
inline bool is_valid(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    pos = ascii_run_end(text, pos, text.size());
    if (pos == text.size()) break;
    const Decoded decoded = decode(text, pos);
    if (decoded.code_point == replacement_character && decoded.length == 1) return false;
    pos += decoded.length;
  }
  return true;
}

// Iterates (byte offset, code point) pairs: for (auto [pos, cp] : utf8::chars(text)).
class Chars {
 public:
  struct Item {
    std::size_t offset;
    char32_t code_point;
    std::size_t length;
  };
  class Iterator {
   public:
    Iterator(std::string_view text, std::size_t pos) : text_(text), pos_(pos) { load(); }
    Item operator*() const { return {pos_, current_.code_point, current_.length}; }
    Iterator& operator++() {
      pos_ += current_.length;
      load();
      return *this;
    }
    bool operator!=(const Iterator& other) const { return pos_ != other.pos_; }
    bool operator==(const Iterator& other) const { return pos_ == other.pos_; }

   private:
    void load() {
      if (pos_ < text_.size()) current_ = decode(text_, pos_);
    }
    std::string_view text_;
    std::size_t pos_;
    Decoded current_{0, 0};
  };
  explicit Chars(std::string_view text) : text_(text) {}
  Iterator begin() const { return {text_, 0}; }
  Iterator end() const { return {text_, text_.size()}; }

 private:
  std::string_view text_;
};

inline Chars chars(std::string_view text) { return Chars(text); }

}  // namespace common::utf8
