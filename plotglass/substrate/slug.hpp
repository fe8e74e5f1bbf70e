#pragma once
// A text turned into an identifier for records: lowercase ASCII words joined
// by dashes.
#include <string>
#include <string_view>

namespace plotglass::substrate::slug {

// Lowercase ASCII letters and digits, every run of other characters one '-',
// no '-' at either end; "untitled" when nothing is left.
std::string slug(std::string_view text);

}  // namespace plotglass::substrate::slug
