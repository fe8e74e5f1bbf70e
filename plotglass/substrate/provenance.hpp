#pragma once
// Where a record came from: derived by the analysis or edited by the user.
#include <string_view>

namespace plotglass::substrate::provenance {

enum class Provenance { AiDerived, UserEdited };

// "ai_derived" or "user_edited", as records write it.
std::string_view to_string(Provenance provenance);

}  // namespace plotglass::substrate::provenance
