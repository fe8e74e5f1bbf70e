// The user's corrections applied to resolved entities: every surface is put
// into a bin keyed by a canonical name (its entity's, or the one an assign
// correction names), and each bin becomes one entity again.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "plotglass/continuity/entity.hpp"

namespace plotglass::continuity::entity {
namespace {

struct Bin {
  std::vector<WeightedSurface> surfaces;  // in placement order, repeats allowed
  std::optional<std::string> assigned;    // the canonical fixed by an assign correction
};

// Byte-equal surfaces added up, each kept once where it first occurs.
std::vector<WeightedSurface> merge_surfaces(std::vector<WeightedSurface> surfaces) {
  std::vector<WeightedSurface> merged;
  merged.reserve(surfaces.size());  // the keys view the stored texts, which must not move
  std::unordered_map<std::string_view, std::size_t> position;
  for (WeightedSurface& surface : surfaces) {
    if (const auto found = position.find(surface.surface); found != position.end()) {
      merged[found->second].count += surface.count;
      continue;
    }
    merged.push_back(std::move(surface));
    position.emplace(merged.back().surface, merged.size() - 1);
  }
  return merged;
}

// An entity that an assign correction touched keeps the assigned canonical,
// lists its other surfaces in arrival order and counts at least one mention.
Entity finish_forced(const std::vector<WeightedSurface>& surfaces, const std::string& canonical, EntityType kind) {
  std::size_t total = 0;
  std::vector<std::string> aliases;
  for (const WeightedSurface& surface : surfaces) {
    total += surface.count;
    if (surface.surface != canonical) aliases.push_back(surface.surface);
  }
  return make_entity(canonical, std::move(aliases), std::max<std::size_t>(total, 1), kind, Provenance::UserEdited);
}

class Bins {
 public:
  void place(const std::string& key, const std::string& surface, std::size_t weight) {
    bin_for(key).surfaces.push_back({surface, weight});
    placed_.insert(surface);
  }

  void place_assigned(const std::string& canonical, const std::string& surface, std::size_t weight) {
    Bin& bin = bin_for(canonical);
    bin.assigned = canonical;
    bin.surfaces.push_back({surface, weight});
    placed_.insert(surface);
  }

  bool holds(const std::string& surface) const { return placed_.contains(surface); }

  std::vector<Entity> finish(EntityType kind) && {
    std::vector<Entity> entities;
    entities.reserve(bins_.size());
    for (Bin& bin : bins_) {
      std::vector<WeightedSurface> merged = merge_surfaces(std::move(bin.surfaces));
      entities.push_back(bin.assigned ? finish_forced(merged, *bin.assigned, kind)
                                      : finish_cluster(std::move(merged), kind));
    }
    return entities;
  }

 private:
  Bin& bin_for(const std::string& key) {
    const auto [found, inserted] = index_.try_emplace(key, bins_.size());
    if (inserted) bins_.emplace_back();
    return bins_[found->second];
  }

  std::vector<Bin> bins_;
  std::unordered_map<std::string, std::size_t> index_;
  std::unordered_set<std::string> placed_;
};

}  // namespace

std::vector<Entity> resolve_with_corrections(const std::vector<Mention>& mentions, EntityType kind,
                                             const std::vector<EntityCorrection>& corrections) {
  std::vector<Entity> entities = resolve(mentions, kind);
  if (corrections.empty()) return entities;

  // The position of each surface's last correction: the one that counts.
  std::unordered_map<std::string_view, std::size_t> last_correction;
  for (std::size_t i = 0; i < corrections.size(); ++i) last_correction.insert_or_assign(corrections[i].surface, i);
  const auto correction_for = [&](const std::string& surface) -> const CorrectionAction* {
    const auto found = last_correction.find(surface);
    return found == last_correction.end() ? nullptr : &corrections[found->second].action;
  };

  Bins bins;
  for (const Entity& entity : entities) {
    // The canonical carries the mentions that the aliases, one each, leave.
    const std::size_t aliases = entity.aliases.size();
    const std::size_t canonical_weight =
        std::max<std::size_t>(1, entity.mention_count > aliases ? entity.mention_count - aliases : 0);
    const auto place = [&](const std::string& surface, std::size_t weight) {
      const CorrectionAction* action = correction_for(surface);
      if (action == nullptr) {
        bins.place(entity.canonical, surface, weight);
      } else if (const auto* assign = std::get_if<Assign>(action)) {
        bins.place_assigned(assign->canonical, surface, weight);
      }
    };
    place(entity.canonical, canonical_weight);
    for (const std::string& alias : entity.aliases) place(alias, 1);
  }

  // An assigned surface that no mention carried joins its entity with one
  // mention of its own.
  for (std::size_t i = 0; i < corrections.size(); ++i) {
    const EntityCorrection& correction = corrections[i];
    if (last_correction.at(correction.surface) != i) continue;
    const auto* assign = std::get_if<Assign>(&correction.action);
    if (assign != nullptr && !bins.holds(correction.surface))
      bins.place_assigned(assign->canonical, correction.surface, 1);
  }
  return std::move(bins).finish(kind);
}

}  // namespace plotglass::continuity::entity
