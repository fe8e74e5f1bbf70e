#pragma once
// Default word boundaries of Unicode Standard Annex #29, over the Word_Break
// and Extended_Pictographic properties of the system's ICU, with no dictionary
// and no tailoring (so Han and kana split per the default rules and ":" stays
// a mid-word mark). Linear time on any input: every character is read at most
// twice.
#include <cstddef>
#include <string_view>

namespace quillmark::core::text {

// Walks the segments of text[start, end), with `start` and `end` taken as the
// start and end of the text:
//   WordBoundaries boundaries(text, start, end);
//   for (std::size_t from = start, to; boundaries.next(to); from = to) { ... }
class WordBoundaries {
 public:
  WordBoundaries(std::string_view text, std::size_t start, std::size_t end);

  // Sets `boundary` to the end of the next segment; false once none is left.
  bool next(std::size_t& boundary);

 private:
  struct Char {
    char32_t code_point;
    std::size_t length;
    int property;  // Word_Break value
  };
  Char read(std::size_t offset) const;
  int property_after_ignorables(std::size_t offset) const;
  bool breaks_before(const Char& next_char, std::size_t offset) const;
  void take(const Char& next_char);

  std::string_view text_;
  std::size_t end_;
  std::size_t pos_;
  int raw_prev_;          // property of the character just before pos_
  int prev_;              // what the rules see there once extenders are ignored
  int prev_prev_;         // the same for the character before that one
  bool odd_regional_;     // prev_ ends an odd run of regional indicators
};

}  // namespace quillmark::core::text
