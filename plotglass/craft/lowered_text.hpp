#pragma once
// A lower-cased copy of a text that remembers where each of its bytes came
// from, so that a position found in the copy can be taken back to the text:
// lower-casing changes the byte length of a few characters ("İ" becomes "i"
// and a combining dot, the Kelvin sign a plain "k"), which shifts every later
// offset.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plotglass::craft::lowered_text {

class LoweredText {
 public:
  // Each character lower-cased on its own (full mapping). Only the final-sigma
  // rule depends on context, and it changes no byte length.
  explicit LoweredText(std::string_view original);

  const std::string& text() const { return lowered_; }

  // The offset in the original text of the character whose lower-case form
  // holds byte `offset` of the copy; the original's length at the copy's end.
  std::size_t original_start(std::size_t offset) const;
  // The original offset just after the character whose lower-case form holds
  // byte `offset - 1` of the copy; 0 at the copy's start.
  std::size_t original_end(std::size_t offset) const;

 private:
  // A character whose lower-case form has another byte length than itself.
  struct Resized {
    std::size_t lowered_start;
    std::size_t lowered_end;
    std::size_t original_start;
    std::size_t original_end;
  };
  // The last resized character that starts at or before `offset`, or null.
  const Resized* resized_at_or_before(std::size_t offset) const;

  std::string lowered_;
  std::vector<Resized> resized_;  // in text order
};

}  // namespace plotglass::craft::lowered_text
