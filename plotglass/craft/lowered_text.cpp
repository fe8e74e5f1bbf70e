/*
 * Lower-cases a text one character at a time and maps byte offsets in the result back to the
 * source. The constructor records just the characters whose byte length changes; both lookups find
 * the nearest such record by binary search and add the distance past it.
 */
#include "plotglass/craft/lowered_text.hpp"

#include <algorithm>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"

namespace plotglass::craft::lowered_text {

LoweredText::LoweredText(std::string_view original) {
  lowered_.reserve(original.size());
  std::size_t pos = 0;
  while (pos < original.size()) {
    const std::size_t ascii_end = common::utf8::ascii_run_end(original, pos, original.size());
    for (; pos < ascii_end; ++pos) common::unicode::append_lower(lowered_, static_cast<unsigned char>(original[pos]));
    if (pos == original.size()) break;
    const auto decoded = common::utf8::decode(original, pos);
    const std::size_t lowered_start = lowered_.size();
    common::unicode::append_lower(lowered_, decoded.code_point);
    // Between two records both texts advance by the same number of bytes, so one record places
    // everything up to the next. For "aİb" it is {1, 4, 1, 3}.
    if (lowered_.size() - lowered_start != decoded.length) {
      resized_.push_back({lowered_start, lowered_.size(), pos, pos + decoded.length});
    }
    pos += decoded.length;
  }
}

const LoweredText::Resized* LoweredText::resized_at_or_before(std::size_t offset) const {
  const auto after = std::upper_bound(resized_.begin(), resized_.end(), offset,
                                      [](std::size_t value, const Resized& r) { return value < r.lowered_start; });
  return after == resized_.begin() ? nullptr : &*(after - 1);
}

std::size_t LoweredText::original_start(std::size_t offset) const {
  const Resized* resized = resized_at_or_before(offset);
  if (resized == nullptr) return offset;
  if (offset < resized->lowered_end) return resized->original_start;
  // In "aİb" the "b" is at 4 in the copy: 3 + (4 - 4) gives 3.
  return resized->original_end + (offset - resized->lowered_end);
}

std::size_t LoweredText::original_end(std::size_t offset) const {
  // There is no byte before offset 0, and offset - 1 would wrap around.
  if (offset == 0) return 0;
  const Resized* resized = resized_at_or_before(offset - 1);
  if (resized == nullptr) return offset;
  if (offset - 1 < resized->lowered_end) return resized->original_end;
  return resized->original_end + (offset - resized->lowered_end);
}

}  // namespace plotglass::craft::lowered_text
