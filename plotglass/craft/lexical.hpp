#pragma once
// Reciprocal rank fusion: several rankings merged into one.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace plotglass::craft::lexical {

// Each ranking lists its items best first; an item at position r (from 0)
// gains 1 / (k + (r + 1)) from it, repeats and other rankings adding up.
// Returns at most `limit` (item, score) pairs, highest score first; equal
// scores keep the order in which the items were first met.
std::vector<std::pair<std::string, double>> reciprocal_rank_fusion(const std::vector<std::vector<std::string>>& rankings,
                                                                   double k, std::uint32_t limit);

}  // namespace plotglass::craft::lexical
