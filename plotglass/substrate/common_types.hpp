#pragma once
// Values that many records of the add-on share: slices at character
// boundaries and where a record came from.
#include <cstddef>
#include <string_view>

namespace plotglass::substrate::common_types {

// The text between two byte positions, each clamped to the text and moved down
// to a character boundary; empty when the start is not before the end.
std::string_view safe_substr(std::string_view text, std::size_t start, std::size_t end);

// Whether a record was derived by the analysis or edited by the user.
enum class Provenance { AiDerived, UserEdited };

// "ai_derived" or "user_edited", as records write it.
std::string_view to_string(Provenance provenance);

}  // namespace plotglass::substrate::common_types
