// Epistemic tracking: who knows what, and what the reader knows, scene by scene.
#include "plotglass/bindings/continuity.hpp"

#include <map>
#include <string>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/tape.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/continuity/epistemic_engine.hpp"

namespace plotglass::bindings::continuity {
namespace {

namespace js = common::napi;
namespace epistemic = plotglass::continuity::epistemic_engine;

using common::napi::Shape;
using common::napi::Tape;

// Keys in ascending byte order, as the JSON-like conversion gives them.
const Shape state_shape{"believesFalse", "character", "knows", "uncertainAbout"};
// A shape holds the keys alone. The values written after tape.object() carry no names and take the
// keys by position, so a shape and its write calls must change together.
const Shape asymmetry_shape{"characterAdvantage", "dramaticIronyIntensity", "readerAdvantage", "scene",
                            "totalHiddenBits"};
const Shape fact_shape{"content", "establishedScene", "id", "importance"};
const Shape revelation_shape{"bitsRevealed", "dramaticEffect", "factId", "revealedTo", "scene"};
const Shape point_shape{"scene", "source", "suspenseLevel"};
const Shape result_shape{"asymmetries", "characterStates", "epistemicInsights", "facts", "informationDensity",
                         "manipulationScore", "peakSuspenseScene", "revelations", "suspenseCurve"};

// Keyed by character name: any name, "__proto__" included, is an own property.
void write_character_states(Tape& tape, const std::map<std::string, epistemic::EpistemicState>& states) {
  // The entry count is announced first, then each entry gives its key and one value. std::map
  // iterates in ascending key order, so names come out sorted.
  tape.map(states.size());
  for (const auto& [name, state] : states) {
    tape.key(name);
    // Four values must follow, in state_shape's order. The lines for knows and uncertain_about use
    // the same call, so swapping them would still compile and put each list under the other's key.
    tape.object(state_shape);
    tape.unsigned_integers(state.believes_false);
    tape.string(state.character);
    tape.unsigned_integers(state.knows);
    tape.unsigned_integers(state.uncertain_about);
  }
}

// Fills the nine keys of result_shape in order. A nested array or map counts as one value, however
// many entries it holds, so an empty list still takes its place.
void write_epistemic_result(Tape& tape, const epistemic::EpistemicResult& result) {
  tape.object(result_shape);
  tape.array_of(result.asymmetries, [](Tape& tape, const epistemic::EpistemicAsymmetry& a) {
    tape.object(asymmetry_shape);
    tape.number(a.character_advantage);
    tape.number(a.dramatic_irony_intensity);
    tape.number(a.reader_advantage);
    tape.unsigned_integer(a.scene);
    tape.number(a.total_hidden_bits);
  });
  // Second value, for characterStates: the map is written whole before epistemicInsights takes the
  // third key.
  write_character_states(tape, result.character_states);
  tape.strings(result.epistemic_insights);
  tape.array_of(result.facts, [](Tape& tape, const epistemic::StoryFact& f) {
    tape.object(fact_shape);
    tape.string(f.content);
    tape.unsigned_integer(f.established_scene);
    tape.unsigned_integer(f.id);
    tape.number(f.importance);
  });
  tape.number(result.information_density);
  tape.number(result.manipulation_score);
  tape.unsigned_integer(result.peak_suspense_scene);
  // The shape inside the callback is opened anew for each revelation, so every element is a record
  // with its own five values.
  tape.array_of(result.revelations, [](Tape& tape, const epistemic::RevelationEvent& r) {
    tape.object(revelation_shape);
    tape.number(r.bits_revealed);
    tape.string(r.dramatic_effect);
    tape.unsigned_integer(r.fact_id);
    tape.string(r.revealed_to);
    tape.unsigned_integer(r.scene);
  });
  tape.array_of(result.suspense_curve, [](Tape& tape, const epistemic::SuspensePoint& p) {
    tape.object(point_shape);
    tape.unsigned_integer(p.scene);
    tape.string(p.source);
    tape.number(p.suspense_level);
  });
}

}  // namespace

// Reads three string arrays in argument order, runs the analysis on them, then writes the result
// to JS.
napi_value track_epistemics(napi_env env, napi_callback_info info) {
  return js::call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scenes = read_string_array(env, args[0]);
    const std::vector<std::string> characters = read_string_array(env, args[1]);
    const std::vector<std::string> pov_characters = read_string_array(env, args[2]);
    // The three vectors are named locals that live until the lambda returns, so what borrowed()
    // makes of them can refer to their strings during the call.
    const epistemic::EpistemicResult result =
        epistemic::track_epistemics(borrowed(scenes), borrowed(characters), borrowed(pov_characters));
    return common::napi::write_js(env, [&](Tape& tape) { write_epistemic_result(tape, result); });
  });
}

}  // namespace plotglass::bindings::continuity
