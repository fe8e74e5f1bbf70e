#pragma once
// Foreshadowing: rare words a story plants in its first third (drawn
// attention to, marked as mysterious, or simply reappearing near the end) and
// whether, where and how strongly they pay off in its last third.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace plotglass::structure::foreshadow {

// One planted term. Scenes count from 0 in input order.
struct ForeshadowingItem {
  std::string setup_term;                  // lowercase
  std::size_t setup_scene;                 // first setup-zone scene holding it
  std::optional<std::size_t> payoff_scene; // last payoff-zone scene holding it
  std::size_t setup_count;                 // occurrences in the setup zone
  std::size_t payoff_count;                // occurrences in the payoff zone
  double payoff_quality;                   // 0..1; 0 without a payoff
  std::string status;  // "resolved_strong", "resolved_weak", "unresolved" or "overcrowded"
  std::string suggestion;
};

// The setup terms of the first min(scene_count, scenes.size()) token lists,
// strongest payoff first, then earliest setup scene. Fewer than three scenes
// leave no setup zone and give no items.
std::vector<ForeshadowingItem> analyze_foreshadowing(const std::vector<std::vector<std::string>>& scenes,
                                                     std::size_t scene_count);

}  // namespace plotglass::structure::foreshadow
