#pragma once
// The story as a graph of events joined by cause and effect: every sentence of
// four or more words is an event, typed by marker phrases and attributed to
// the character it names first; four fixed rules link events; from the graph
// come counterfactual questions, plot holes, three figures and advice.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plotglass/substrate/lexicon.hpp"

namespace plotglass::continuity::causal_engine {

enum class CausalEventType { Action, Reaction, Consequence, Discovery, Decision, External };
enum class CausalLinkType { Necessary, Enabling, Triggering, Coincidental };

std::string_view name_of(CausalEventType type);
std::string_view name_of(CausalLinkType type);

struct CausalEvent {
  std::size_t id;
  std::size_t scene;
  std::string description;
  std::optional<std::string> agent;
  CausalEventType event_type;
};

struct CausalLink {
  std::size_t cause;
  std::size_t effect;
  double strength;
  CausalLinkType link_type;
};

struct Counterfactual {
  std::size_t removed_event;
  std::string question;
  std::vector<std::string> consequences;
  double plot_necessity;
};

struct PlotHole {
  std::size_t scene;
  std::string description;
  std::string problem;
  std::string causal_gap;
  std::string suggestion;
};

struct CausalAnalysisResult {
  std::vector<CausalEvent> events;
  std::vector<CausalLink> links;
  std::vector<Counterfactual> counterfactuals;
  std::vector<PlotHole> plot_holes;
  double causal_density = 0;
  std::size_t longest_chain = 0;
  double plot_coherence = 0;
  std::vector<std::string> structural_insights;
};

CausalAnalysisResult analyze_causality(const std::vector<std::string_view>& scenes,
                                       const std::vector<std::string_view>& characters);

// The marker lists, each matched as whole words ignoring ASCII case.
enum class MarkerList {
  Decision,
  Connective,
  Discovery,
  Reaction,
  External,
  Necessary,
  Triggering,
  Coincidence,
  Enabling,
};

// Built on first use, then shared.
const substrate::lexicon::WordMatcher& marker_matcher(MarkerList list);

// Type and strength of a link between two lower-cased event sentences; only
// an enabling marker is looked for in the cause.
// Public for its unit tests only.
std::pair<CausalLinkType, double> classify_link(std::string_view lowered_cause, std::string_view lowered_effect);

}  // namespace plotglass::continuity::causal_engine
