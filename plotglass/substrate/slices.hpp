#pragma once
// Slices of a text that start and end at character boundaries.
#include <cstddef>
#include <string_view>

namespace plotglass::substrate::slices {

// The text between two byte positions, each clamped to the text and moved down
// to a character boundary; empty when the start is not before the end.
std::string_view safe_substr(std::string_view text, std::size_t start, std::size_t end);

// The longest prefix of at most `max` bytes that ends at a character boundary.
std::string_view truncate_str(std::string_view text, std::size_t max);

}  // namespace plotglass::substrate::slices
