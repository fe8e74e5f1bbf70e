#include "plotglass/craft/lexical.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "plotglass/substrate/sort_by_score.hpp"

namespace plotglass::craft::lexical {

FusedRanking reciprocal_rank_fusion(const std::vector<std::vector<std::string>>& rankings, double k,
                                    std::uint32_t limit) {
  FusedRanking fused;
  std::unordered_map<std::string_view, std::size_t> position_of;  // item to its index in `fused`
  // Rankings usually list the same items: the longest one is a fair guess of
  // how many there are.
  std::size_t longest = 0;
  for (const std::vector<std::string>& ranking : rankings) longest = std::max(longest, ranking.size());
  position_of.reserve(longest);
  fused.reserve(longest);
  for (const std::vector<std::string>& ranking : rankings) {
    for (std::size_t rank = 0; rank < ranking.size(); ++rank) {
      const double contribution = 1.0 / (k + static_cast<double>(rank + 1));
      const auto [entry, inserted] = position_of.try_emplace(ranking[rank], fused.size());
      if (inserted) fused.emplace_back(ranking[rank], 0.0);
      fused[entry->second].second += contribution;
    }
  }
  substrate::sort_by_score::sort_by_score_desc(fused);
  if (fused.size() > limit) fused.resize(limit);
  return fused;
}

}  // namespace plotglass::craft::lexical
