#pragma once
// Reciprocal rank fusion: several rankings merged into one.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace plotglass::craft::lexical {

// (item, fused score) pairs, highest score first.
using FusedRanking = std::vector<std::pair<std::string, double>>;

// Each ranking lists its items best first; an item at position r (from 0)
// gains 1 / (k + (r + 1)) from it, repeats and other rankings adding up.
// Returns at most `limit` pairs; equal scores keep the order in which the
// items were first met.
FusedRanking reciprocal_rank_fusion(const std::vector<std::vector<std::string>>& rankings, double k,
                                    std::uint32_t limit);

}  // namespace plotglass::craft::lexical
