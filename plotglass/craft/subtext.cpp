/*
 * Spells out a subtext type's enumerator and builds one default summary per scene text, tagged
 * with the scene's position. The other three inputs are unnamed, so nothing in them can change the
 * result.
 */
#include "plotglass/craft/subtext.hpp"

namespace plotglass::craft::subtext {

std::string_view subtext_type_name(SubtextType type) {
  switch (type) {
    case SubtextType::EmotionalDenial: return "EmotionalDenial";
    case SubtextType::PowerPlay: return "PowerPlay";
    case SubtextType::SelfDeception: return "SelfDeception";
    case SubtextType::CodedCommunication: return "CodedCommunication";
    case SubtextType::DramaticIronySubtext: return "DramaticIronySubtext";
    case SubtextType::Deflection: return "Deflection";
    case SubtextType::VerbalIrony: return "VerbalIrony";
    case SubtextType::ActionContradiction: return "ActionContradiction";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer, and gives
  // an empty view. As the switch has no default, a compiler can warn when a new enumerator lacks a
  // case.
  return {};
}

SubtextResult analyze_subtext(std::span<const std::string_view> scene_texts, std::span<const IndexedTextTuple>,
                              std::span<const TextIndexTuple>, std::string_view) {
  SubtextResult result;
  result.scene_summaries.reserve(scene_texts.size());
  for (std::size_t scene = 0; scene < scene_texts.size(); ++scene) {
    SceneSubtext summary;
    summary.scene = scene;
    result.scene_summaries.push_back(summary);
  }
  return result;
}

}  // namespace plotglass::craft::subtext
