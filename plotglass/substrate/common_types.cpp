/*
 * Cuts text without splitting a UTF-8 character and gives provenance values their written names.
 */
#include "plotglass/substrate/common_types.hpp"

#include "common/unicode/utf8.hpp"

namespace plotglass::substrate::common_types {

std::string_view safe_substr(std::string_view text, std::size_t start, std::size_t end) {
  const std::size_t from = common::utf8::floor_boundary(text, start);
  const std::size_t to = common::utf8::floor_boundary(text, end);
  // In "aéb" the range 1 to 2 ends inside é, so both bounds become 1 and the slice is empty.
  if (from >= to) return {};
  return text.substr(from, to - from);
}

std::string_view to_string(Provenance provenance) {
  return provenance == Provenance::AiDerived ? "ai_derived" : "user_edited";
}

}  // namespace plotglass::substrate::common_types
