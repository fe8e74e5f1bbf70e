#pragma once
// The blank-line paragraph splitter the readability and opening analyses share.
#include <string_view>
#include <vector>

namespace plotglass::substrate::paragraphs {

// The paragraphs of a text: it is cut at every "\n\n" (a carriage return
// between the two line feeds prevents the cut), each piece is trimmed of
// White_Space at both ends, and empty pieces are dropped.
std::vector<std::string_view> paragraph_slices(std::string_view text);

}  // namespace plotglass::substrate::paragraphs
