#pragma once
// The note and boneyard blanking of the screenplay scanner, open to its tests.
#include <string>
#include <string_view>

namespace quillmark::core::parse {

// Blanks every region from an `open` marker to the end of the next `close`
// marker, or to the end of the text when none follows; used for notes
// ("[[" "]]") and boneyard ("/*" "*/"). The search for `close` starts at the
// opening marker itself, and markers are looked for in `text`, so regions
// found by an earlier call never hide a marker.
void mask_delimited(std::string_view text, std::string& masked, std::string_view open, std::string_view close);

}  // namespace quillmark::core::parse
