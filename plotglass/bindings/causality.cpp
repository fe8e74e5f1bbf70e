// The causal engine: events, the links between them, and plot holes.
#include "plotglass/bindings/continuity.hpp"

#include <string>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/tape.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/continuity/causal_engine.hpp"

namespace plotglass::bindings::continuity {
namespace {

namespace js = common::napi;
namespace causal = plotglass::continuity::causal_engine;

using common::napi::Shape;
using common::napi::Tape;

// Keys in ascending byte order, as the JSON-like conversion gives them.
const Shape counterfactual_shape{"consequences", "plotNecessity", "question", "removedEvent"};
// The writer below matches values to these keys by position alone, so a key added or moved here
// needs its write moved to the same place.
const Shape event_shape{"agent", "description", "eventType", "id", "scene"};
const Shape link_shape{"cause", "effect", "linkType", "strength"};
const Shape hole_shape{"causalGap", "description", "problem", "scene", "suggestion"};
// Nested arrays take a slot like plain values: counterfactuals must be written between
// causalDensity and events, plotHoles between plotCoherence and structuralInsights.
const Shape result_shape{"causalDensity", "counterfactuals", "events", "links", "longestChain",
                         "plotCoherence", "plotHoles", "structuralInsights"};

// Emits the result as one flat sequence: tape.object announces a shape, and the writes after it
// fill that shape's keys from first to last. Two numbers written in swapped order would still
// compile but end up under each other's names.
void write_causal_result(Tape& tape, const causal::CausalAnalysisResult& result) {
  tape.object(result_shape);
  tape.number(result.causal_density);
  tape.array_of(result.counterfactuals, [](Tape& tape, const causal::Counterfactual& c) {
    tape.object(counterfactual_shape);
    tape.strings(c.consequences);
    tape.number(c.plot_necessity);
    tape.string(c.question);
    tape.unsigned_integer(c.removed_event);
  });
  tape.array_of(result.events, [](Tape& tape, const causal::CausalEvent& e) {
    tape.object(event_shape);
    // An absent agent still has to use up its slot, or the description would land under "agent".
    tape.optional_string(e.agent);
    tape.string(e.description);
    tape.string(causal::name_of(e.event_type));
    tape.unsigned_integer(e.id);
    tape.unsigned_integer(e.scene);
  });
  tape.array_of(result.links, [](Tape& tape, const causal::CausalLink& l) {
    tape.object(link_shape);
    tape.unsigned_integer(l.cause);
    tape.unsigned_integer(l.effect);
    tape.string(causal::name_of(l.link_type));
    tape.number(l.strength);
  });
  tape.unsigned_integer(result.longest_chain);
  tape.number(result.plot_coherence);
  tape.array_of(result.plot_holes, [](Tape& tape, const causal::PlotHole& h) {
    tape.object(hole_shape);
    tape.string(h.causal_gap);
    tape.string(h.description);
    tape.string(h.problem);
    tape.unsigned_integer(h.scene);
    tape.string(h.suggestion);
  });
  tape.strings(result.structural_insights);
}

}  // namespace

napi_value analyze_causality(napi_env env, napi_callback_info info) {
  return js::call_frame<2>(env, info, [](napi_env env, auto args) {
    // These two vectors own the characters that the borrowed views point into, so they must
    // outlive the analysis call.
    const std::vector<std::string> scenes = read_string_array(env, args[0]);
    const std::vector<std::string> characters = read_string_array(env, args[1]);
    const causal::CausalAnalysisResult result = causal::analyze_causality(borrowed(scenes), borrowed(characters));
    // The analysis has finished by now, so its failure cannot leave a half-written tape.
    return common::napi::write_js(env, [&](Tape& tape) { write_causal_result(tape, result); });
  });
}

}  // namespace plotglass::bindings::continuity
