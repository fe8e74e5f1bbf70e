/*
 * Maps a provenance to a string literal, so the returned view never dangles.
 */
#include "plotglass/substrate/provenance.hpp"

namespace plotglass::substrate::provenance {

std::string_view to_string(Provenance provenance) {
  return provenance == Provenance::AiDerived ? "ai_derived" : "user_edited";
}

}  // namespace plotglass::substrate::provenance
