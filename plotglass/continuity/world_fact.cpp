/*
 * Hashes a fact for FactSet, starting from the index of its kind and mixing in each string of
 * fields() in order, so that kind and field order both influence the result.
 */
#include "plotglass/continuity/world_fact.hpp"

#include <functional>
#include <string_view>

namespace plotglass::continuity::world_state {

std::size_t WorldFactHash::operator()(const WorldFact& fact) const noexcept {
  std::size_t seed = fact.index();
  const auto mix = [&seed](const std::string& field) {
    seed ^= std::hash<std::string_view>{}(field) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  };
  std::visit(
      [&](const auto& variant) { std::apply([&](const auto&... field) { (mix(field), ...); }, variant.fields()); },
      fact);
  return seed;
}

}  // namespace plotglass::continuity::world_state
