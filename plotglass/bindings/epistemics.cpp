// Epistemic tracking: who knows what, and what the reader knows, scene by scene.
#include "plotglass/bindings/continuity.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/values.hpp"
#include "plotglass/bindings/direct_values.hpp"
#include "plotglass/continuity/epistemic_engine.hpp"

namespace plotglass::bindings::continuity {
namespace {

namespace js = common::napi;
namespace epistemic = plotglass::continuity::epistemic_engine;
using common::napi::read_string_array;

napi_value character_states(napi_env env, const std::map<std::string, epistemic::EpistemicState>& states) {
  const js::ObjectShape<4> shape(env, {"believesFalse", "character", "knows", "uncertainAbout"});
  // Defined rather than assigned, so that any name, "__proto__" included,
  // becomes an own property.
  std::vector<napi_value> names;
  std::vector<napi_value> values;
  for (const auto& [name, state] : states) {
    names.push_back(js::make_string(env, name));
    values.push_back(shape.build(env, {ids(env, state.believes_false), js::make_string(env, state.character),
                                       ids(env, state.knows), ids(env, state.uncertain_about)}));
  }
  return js::make_object_with(env, names, values);
}

napi_value epistemic_result(napi_env env, const epistemic::EpistemicResult& result) {
  const js::ObjectShape<5> asymmetry(
      env, {"characterAdvantage", "dramaticIronyIntensity", "readerAdvantage", "scene", "totalHiddenBits"});
  const js::ObjectShape<4> fact(env, {"content", "establishedScene", "id", "importance"});
  const js::ObjectShape<5> revelation(env, {"bitsRevealed", "dramaticEffect", "factId", "revealedTo", "scene"});
  const js::ObjectShape<3> point(env, {"scene", "source", "suspenseLevel"});
  RecurringTexts recurring(env);
  return js::ObjectBuilder(env)
      .add("asymmetries", js::make_array_of(env, result.asymmetries,
                                            [&](napi_env env, const epistemic::EpistemicAsymmetry& a) {
                                              return asymmetry.build(
                                                  env, {number(env, a.character_advantage),
                                                        number(env, a.dramatic_irony_intensity),
                                                        number(env, a.reader_advantage), count(env, a.scene),
                                                        number(env, a.total_hidden_bits)});
                                            }))
      .add("characterStates", character_states(env, result.character_states))
      .add("epistemicInsights", texts(env, result.epistemic_insights))
      .add("facts", js::make_array_of(env, result.facts,
                                      [&](napi_env env, const epistemic::StoryFact& f) {
                                        return fact.build(env, {js::make_string(env, f.content),
                                                                count(env, f.established_scene), count(env, f.id),
                                                                number(env, f.importance)});
                                      }))
      .add("informationDensity", number(env, result.information_density))
      .add("manipulationScore", number(env, result.manipulation_score))
      .add("peakSuspenseScene", count(env, result.peak_suspense_scene))
      .add("revelations", js::make_array_of(env, result.revelations,
                                            [&](napi_env env, const epistemic::RevelationEvent& r) {
                                              return revelation.build(
                                                  env, {number(env, r.bits_revealed),
                                                        recurring(r.dramatic_effect), count(env, r.fact_id),
                                                        recurring(r.revealed_to),
                                                        count(env, r.scene)});
                                            }))
      .add("suspenseCurve", js::make_array_of(env, result.suspense_curve,
                                              [&](napi_env env, const epistemic::SuspensePoint& p) {
                                                return point.build(env, {count(env, p.scene), recurring(p.source),
                                                                         number(env, p.suspense_level)});
                                              }))
      .build();
}

}  // namespace

napi_value track_epistemics(napi_env env, napi_callback_info info) {
  return js::call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scenes = read_string_array(env, args[0]);
    const std::vector<std::string> characters = read_string_array(env, args[1]);
    const std::vector<std::string> pov_characters = read_string_array(env, args[2]);
    return epistemic_result(
        env, epistemic::track_epistemics(borrowed(scenes), borrowed(characters), borrowed(pov_characters)));
  });
}

}  // namespace plotglass::bindings::continuity
