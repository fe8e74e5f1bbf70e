// The causal engine: events, the links between them, and plot holes.
#include "plotglass/bindings/continuity.hpp"

#include <string>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/values.hpp"
#include "plotglass/bindings/direct_values.hpp"
#include "plotglass/continuity/causal_engine.hpp"

namespace plotglass::bindings::continuity {
namespace {

namespace js = common::napi;
namespace causal = plotglass::continuity::causal_engine;
using common::napi::read_string_array;

napi_value causal_result(napi_env env, const causal::CausalAnalysisResult& result) {
  const js::ObjectShape<4> counterfactual(env, {"consequences", "plotNecessity", "question", "removedEvent"});
  const js::ObjectShape<5> event(env, {"agent", "description", "eventType", "id", "scene"});
  const js::ObjectShape<4> link(env, {"cause", "effect", "linkType", "strength"});
  const js::ObjectShape<5> hole(env, {"causalGap", "description", "problem", "scene", "suggestion"});
  RecurringTexts recurring(env);
  return js::ObjectBuilder(env)
      .add("causalDensity", number(env, result.causal_density))
      .add("counterfactuals", js::make_array_of(env, result.counterfactuals,
                                                [&](napi_env env, const causal::Counterfactual& c) {
                                                  return counterfactual.build(
                                                      env, {texts(env, c.consequences), number(env, c.plot_necessity),
                                                            js::make_string(env, c.question),
                                                            count(env, c.removed_event)});
                                                }))
      .add("events", js::make_array_of(env, result.events,
                                       [&](napi_env env, const causal::CausalEvent& e) {
                                         return event.build(
                                             env, {e.agent ? recurring(*e.agent) : js::make_null(env),
                                                   js::make_string(env, e.description),
                                                   recurring(causal::name_of(e.event_type)),
                                                   count(env, e.id), count(env, e.scene)});
                                       }))
      .add("links", js::make_array_of(env, result.links,
                                      [&](napi_env env, const causal::CausalLink& l) {
                                        return link.build(env, {count(env, l.cause), count(env, l.effect),
                                                                recurring(causal::name_of(l.link_type)),
                                                                number(env, l.strength)});
                                      }))
      .add("longestChain", count(env, result.longest_chain))
      .add("plotCoherence", number(env, result.plot_coherence))
      .add("plotHoles", js::make_array_of(env, result.plot_holes,
                                          [&](napi_env env, const causal::PlotHole& h) {
                                            return hole.build(env, {js::make_string(env, h.causal_gap),
                                                                    js::make_string(env, h.description),
                                                                    js::make_string(env, h.problem),
                                                                    count(env, h.scene),
                                                                    js::make_string(env, h.suggestion)});
                                          }))
      .add("structuralInsights", texts(env, result.structural_insights))
      .build();
}

}  // namespace

napi_value analyze_causality(napi_env env, napi_callback_info info) {
  return js::call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scenes = read_string_array(env, args[0]);
    const std::vector<std::string> characters = read_string_array(env, args[1]);
    return causal_result(env, causal::analyze_causality(borrowed(scenes), borrowed(characters)));
  });
}

}  // namespace plotglass::bindings::continuity
