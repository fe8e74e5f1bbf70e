/*
 * Spells the belief and event enumerators as text and hands out a fixed neutral result.
 */
#include "plotglass/continuity/mental_model.hpp"

namespace plotglass::continuity::mental_model {

const char* belief_category_name(BeliefCategory category) {
  switch (category) {
    case BeliefCategory::Identity: return "Identity";
    case BeliefCategory::Motivation: return "Motivation";
    case BeliefCategory::Allegiance: return "Allegiance";
    case BeliefCategory::EventCause: return "EventCause";
    case BeliefCategory::Prediction: return "Prediction";
    case BeliefCategory::WorldRule: return "WorldRule";
    case BeliefCategory::EmotionalState: return "EmotionalState";
    case BeliefCategory::Capability: return "Capability";
  }
  // Reached only by a value that is none of the enumerators, such as a cast integer; a new
  // enumerator without its own case would also end up here as "Identity".
  return "Identity";
}

const char* event_type_name(EventType type) {
  switch (type) {
    case EventType::Revelation: return "Revelation";
    case EventType::Twist: return "Twist";
    case EventType::Confirmation: return "Confirmation";
    case EventType::Complication: return "Complication";
    case EventType::DramaticIronyEstablished: return "DramaticIronyEstablished";
    case EventType::DramaticIronyResolved: return "DramaticIronyResolved";
  }
  // The same fallback as for categories: a value without a case reads as "Revelation".
  return "Revelation";
}

MentalModelResult build_mental_model(TextList, TextList, TextList, TextList) {
  // Members not assigned below keep their defaults, so the lists and the diagnosis stay empty.
  MentalModelResult result;
  result.management_score = 0.5;
  // The score has to be set, as its default of 0 would mean the opposite.
  result.narrator_reliability = {.overall_score = 1.0, .unreliability_evidence = {}, .intentional = false};
  return result;
}

}  // namespace plotglass::continuity::mental_model
