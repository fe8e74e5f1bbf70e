/*
 * Turns each item of four input lists into one gap record through a small builder per kind, then
 * merges the records into a single list ordered by scene. The builders are pure functions of their
 * item and, where needed, the climax scene or scene count, so the sort afterwards alone decides
 * the final order. Locations keep the 0-based scene numbers, while the description and suggestion
 * texts go through `shown`, so the two differ by one for the same scene.
 */
#include "plotglass/continuity/gap_analysis.hpp"

#include <algorithm>

#include "plotglass/substrate/advice_text.hpp"

namespace plotglass::continuity::gap_analysis {

namespace {

using substrate::advice_text::fill;

// Scene numbers as the writer counts them. Computed in 64 bits, so the last
// 32-bit scene is followed by 4294967296 rather than by scene 0.
std::uint64_t shown(std::uint32_t scene) { return std::uint64_t{scene} + 1; }

// The climax bounds the gap only when it lies after the promise. A promise in scene 3 with the
// climax in scene 8 gives the range 3 to 8; one in scene 8 or later gets no upper bound, since the
// climax could not close the range.
NarrativeGap broken_promise(const SceneItem& promise, std::uint32_t climax_scene) {
  const auto& [label, scene] = promise;
  return NarrativeGap{
      .gap_type = GapType::MissingScene,
      .description = fill("Broken promise: '{}' set up in scene {} has no payoff", {label, shown(scene)}),
      .location = {.after_scene = scene,
                   .before_scene = scene < climax_scene ? std::optional<std::uint64_t>(climax_scene) : std::nullopt,
                   .affected_characters = {}},
      .suggestion = fill(
          "Add a payoff scene that resolves the promise '{}'. Place it before the climax for maximum impact.", {label}),
  };
}

// The consequences are expected within two scenes, cut off at the end of the story. Of 10 scenes,
// a decision in scene 3 gives min(9, 5) = 5, and one in scene 8 gives min(9, 10) = 9. The item's
// text is a character name here, so it also fills `affected_characters`.
NarrativeGap unanswered_decision(const SceneItem& decision, std::uint32_t scene_count) {
  const auto& [name, scene] = decision;
  // An empty story is handled apart because 0 - 1 would wrap to the largest 64-bit value and the
  // cap would no longer limit anything.
  const std::uint64_t last_scene = scene_count == 0 ? 0 : std::uint64_t{scene_count} - 1;
  return NarrativeGap{
      .gap_type = GapType::MissingScene,
      .description = fill("Decision by '{}' in scene {} has no visible consequences", {name, shown(scene)}),
      .location = {.after_scene = scene,
                   .before_scene = std::min(last_scene, std::uint64_t{scene} + 2),
                   .affected_characters = {name}},
      .suggestion = fill("Add a scene showing the consequences of {}'s decision. Consequences should "
                         "complicate their situation, not merely confirm the choice was right.",
                         {name}),
  };
}

NarrativeGap stall(const StallZone& zone) {
  const auto [from, to] = zone;
  // The subtraction is unsigned, so a zone whose end precedes its start counts as 0 scenes instead
  // of wrapping to a huge number.
  const std::uint32_t length = to < from ? 0 : to - from;
  return NarrativeGap{
      .gap_type = GapType::MissingBeat,
      .description = fill("Narrative stall zone spanning scenes {}-{} ({} scenes with no significant change)",
                          {shown(from), shown(to), length}),
      .location = {.after_scene = from, .before_scene = to, .affected_characters = {}},
      .suggestion = fill("Insert a turning point or complication within scenes {}-{}. A reversal, revelation, "
                         "or escalation will restore momentum.",
                         {shown(from), shown(to)}),
  };
}

NarrativeGap unresolved_irony(const SceneItem& irony, std::uint32_t climax_scene) {
  const auto& [label, scene] = irony;
  return NarrativeGap{
      .gap_type = GapType::MissingInformationReveal,
      .description =
          fill("Dramatic irony '{}' established in scene {} is never resolved; the character never learns the truth",
               {label, shown(scene)}),
      .location = {.after_scene = scene, .before_scene = climax_scene, .affected_characters = {}},
      .suggestion = fill("Add a revelation scene where the character discovers the truth about '{}'. The later "
                         "the reveal (closer to climax), the more devastating the impact.",
                         {label}),
  };
}

}  // namespace

const char* gap_type_name(GapType type) {
  switch (type) {
    case GapType::MissingScene: return "MissingScene";
    case GapType::MissingBeat: return "MissingBeat";
    case GapType::MissingEmotionalTransition: return "MissingEmotionalTransition";
    case GapType::MissingInformationReveal: return "MissingInformationReveal";
    case GapType::UnderdevelopedRelationship: return "UnderdevelopedRelationship";
    case GapType::UnresolvedSubplot: return "UnresolvedSubplot";
    case GapType::UnmotivatedAction: return "UnmotivatedAction";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer.
  return "MissingScene";
}

GapAnalysisResult analyze_gaps(std::span<const SceneItem> promises, std::span<const SceneItem> decisions,
                               std::span<const StallZone> stall_zones, std::span<const SceneItem> ironies,
                               std::uint32_t scene_count, std::uint32_t climax_scene) {
  GapAnalysisResult result;
  auto& gaps = result.gaps;
  // Every item yields exactly one gap, so this is the final size and the loops never reallocate.
  gaps.reserve(promises.size() + decisions.size() + stall_zones.size() + ironies.size());
  for (const SceneItem& promise : promises) gaps.push_back(broken_promise(promise, climax_scene));
  for (const SceneItem& decision : decisions) gaps.push_back(unanswered_decision(decision, scene_count));
  for (const StallZone& zone : stall_zones) gaps.push_back(stall(zone));
  for (const SceneItem& irony : ironies) gaps.push_back(unresolved_irony(irony, climax_scene));
  // The sort must be stable: the loops above append kind by kind, and that order has to survive
  // among equal scenes. A promise in scene 4, a decision in scene 2 and an irony in scene 4 come
  // out as decision, promise, irony.
  std::ranges::stable_sort(gaps, {}, [](const NarrativeGap& gap) { return gap.location.after_scene; });
  result.total_gap_count = gaps.size();
  return result;
}

}  // namespace plotglass::continuity::gap_analysis
