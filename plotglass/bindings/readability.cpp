// Readability. The result is converted field by field, in the order its record
// lists them, not through the JSON-like value.
#include "plotglass/bindings/craft.hpp"

#include <string>

#include "common/napi/readers.hpp"
#include "common/napi/tape.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/craft/readability.hpp"

namespace plotglass::bindings::craft {

namespace {

namespace js = common::napi;
namespace readability = plotglass::craft::readability;
using common::napi::call_frame;

// In the order the records list their fields.
const js::Shape grade_levels_shape{"fkgl", "gunningFog", "ari", "colemanLiau", "fleschEase", "daleChall"};
// Fourteen keys, matched by position with the values in write_readability. gradeLevels is the
// thirteenth, and its value is an object with a shape of its own.
const js::Shape readability_shape{"fkgl", "gunningFog", "smog", "ari", "colemanLiau", "fleschEase",
                                  "daleChall", "sentenceCount", "wordCount", "syllableCount", "charCount",
                                  "polysyllableCount", "gradeLevels", "readabilityVariance"};

// Writes twelve plain values, then the nested object, then the variance. A field added to the
// shape needs its call at the same place, or the values after it would land under the wrong keys.
void write_readability(js::Tape& tape, const readability::ReadabilityResult& result) {
  tape.object(readability_shape);
  tape.number(result.fkgl);
  tape.number(result.gunning_fog);
  tape.number(result.smog);
  tape.number(result.ari);
  tape.number(result.coleman_liau);
  tape.number(result.flesch_ease);
  tape.number(result.dale_chall);
  tape.count32(result.sentence_count);
  tape.count32(result.word_count);
  tape.count32(result.syllable_count);
  tape.count32(result.char_count);
  tape.count32(result.polysyllable_count);
  const readability::GradeLevels& levels = result.grade_levels;
  // Opens the value of gradeLevels. The next six strings belong to this inner object. Its keys
  // repeat names from the outer one, where they hold numbers, and it has no smog.
  tape.object(grade_levels_shape);
  tape.string(levels.fkgl);
  tape.string(levels.gunning_fog);
  tape.string(levels.ari);
  tape.string(levels.coleman_liau);
  tape.string(levels.flesch_ease);
  tape.string(levels.dale_chall);
  // The inner object is complete after its six values, so this one goes to the outer object as
  // readabilityVariance.
  tape.number(result.readability_variance);
}

}  // namespace

// The result is computed in full before writing starts, so the lambda does no more than put
// finished values on the tape.
napi_value compute_readability(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const readability::ReadabilityResult result = readability::compute_readability(text);
    return js::write_js(env, [&](js::Tape& tape) { write_readability(tape, result); });
  });
}

}  // namespace plotglass::bindings::craft
