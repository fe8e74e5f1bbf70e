#pragma once
// Narrative gaps from the unresolved material the host has already found:
// promises without payoff, decisions without consequences, stalled stretches
// and ironies never resolved. Each item gives exactly one gap with a revision
// suggestion. Scenes are 0-based; the texts count them from 1.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace plotglass::continuity::gap_analysis {

enum class GapType {
  MissingScene,
  MissingBeat,
  MissingEmotionalTransition,
  MissingInformationReveal,
  UnderdevelopedRelationship,
  UnresolvedSubplot,
  UnmotivatedAction,
};

// The variant name ("MissingScene", ...).
const char* gap_type_name(GapType type);

struct GapLocation {
  std::uint64_t after_scene = 0;
  std::optional<std::uint64_t> before_scene;
  std::vector<std::string> affected_characters;
};

struct NarrativeGap {
  GapType gap_type;
  std::string description;
  GapLocation location;
  std::string suggestion;
};

struct GapAnalysisResult {
  std::vector<NarrativeGap> gaps;
  std::size_t total_gap_count = 0;
};

// (label or character name, scene).
using SceneItem = std::pair<std::string, std::uint32_t>;
// (first scene, last scene).
using StallZone = std::pair<std::uint32_t, std::uint32_t>;

// Gaps sorted by the scene they follow; equal scenes keep the order promises,
// decisions, stall zones, ironies, each in input order.
GapAnalysisResult analyze_gaps(std::span<const SceneItem> promises, std::span<const SceneItem> decisions,
                               std::span<const StallZone> stall_zones, std::span<const SceneItem> ironies,
                               std::uint32_t scene_count, std::uint32_t climax_scene);

}  // namespace plotglass::continuity::gap_analysis
