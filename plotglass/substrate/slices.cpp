/*
 * Cuts views out of UTF-8 text, moving byte positions down so that no character is split.
 */
#include "plotglass/substrate/slices.hpp"

#include "common/unicode/utf8.hpp"

namespace plotglass::substrate::slices {

std::string_view safe_substr(std::string_view text, std::size_t start, std::size_t end) {
  const std::size_t from = common::utf8::floor_boundary(text, start);
  const std::size_t to = common::utf8::floor_boundary(text, end);
  // Compared after both moves: positions 0 and 1 in a two-byte character both become 0, giving an
  // empty view.
  if (from >= to) return {};
  return text.substr(from, to - from);
}

std::string_view truncate_str(std::string_view text, std::size_t max) {
  if (max >= text.size()) return text;
  return text.substr(0, common::utf8::floor_boundary(text, max));
}

}  // namespace plotglass::substrate::slices
