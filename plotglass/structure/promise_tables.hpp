#pragma once
// The ledger's fixed tables: the contracts each genre makes, the beats each
// structure template promises, the markers of a climactic sentence and each
// genre's norm for how long a payoff may keep the reader waiting. Each line of
// a keyed table starts with its keys separated by '|' ("*" for the fallback
// row used when no key matches).
#include <cstddef>
#include <span>
#include <string_view>

namespace plotglass::structure::promise_payoff::tables {

struct GenreContract {
  std::string_view contract;
  double weight;
};

struct GenreNorm {
  double minimum;  // fractions of the scene count
  double maximum;
  std::size_t patience;  // scenes
};

// The contracts of an already lowercased genre label, in order.
std::span<const GenreContract> genre_contracts(std::string_view lowered_label);
// The beats of a structure template name, matched exactly.
std::span<const std::string_view> structural_beats(std::string_view template_name);
std::span<const std::string_view> climax_markers();
const GenreNorm& genre_norm(std::string_view lowered_label);

}  // namespace plotglass::structure::promise_payoff::tables
