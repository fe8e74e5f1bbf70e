// Coreference: pronouns and names resolved to characters, and their genders.
#include "plotglass/bindings/continuity.hpp"

#include <optional>
#include <string>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/tape.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/continuity/coreference.hpp"

namespace plotglass::bindings::continuity {

namespace {

namespace coreference = plotglass::continuity::coreference;
using common::napi::call_frame;

// Keys in ascending byte order, as the JSON-like conversion gives them.
const common::napi::Shape mention_shape{"confidence", "isPronoun", "resolvedTo", "start", "text"};
const common::napi::Shape result_shape{"characterMentions", "mentions", "pronounResolutionRate"};

// Writes the result through a tape: object() names a shape and the writes after it supply the
// values in that shape's key order. The lambda borrows result, which has to live until write_js
// returns.
napi_value coref_result_to_js(napi_env env, const coreference::CorefResult& result) {
  return common::napi::write_js(env, [&](common::napi::Tape& tape) {
    // The next three writes fill characterMentions, mentions and pronounResolutionRate by
    // position. A key added to the shape needs its write at the same place, or later values land
    // under the wrong names.
    tape.object(result_shape);
    write_json_map(tape, Json(result.character_mentions));
    tape.array_of(result.mentions, [](common::napi::Tape& tape, const coreference::Mention& mention) {
      tape.object(mention_shape);
      tape.number(mention.confidence);
      tape.boolean(mention.is_pronoun);
      // The write stays even for a mention without a resolution, since isPronoun before it and
      // start after it hold fixed places.
      tape.optional_string(mention.resolved_to);
      tape.unsigned_integer(mention.start);
      tape.string(mention.text);
    });
    tape.number(result.pronoun_resolution_rate);
  });
}

}  // namespace

napi_value resolve_coreferences(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::vector<std::string> names = read_string_array(env, args[1]);
    // The reader is composed from smaller ones. When it yields no map, resolve gets an empty
    // optional, which differs from a map without entries.
    const std::optional<coreference::GenderMap> genders = optional_of(map_of(read_string))(env, args[2]);
    return coref_result_to_js(env, value_or_throw(coreference::resolve(text, names, genders)));
  });
}

napi_value build_character_gender_map(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> texts = read_string_array(env, args[0]);
    const std::vector<std::string> names = read_string_array(env, args[1]);
    // The same GenderMap type is what resolve_coreferences takes as its third argument.
    const coreference::GenderMap genders = value_or_throw(coreference::build_character_gender_map(texts, names));
    return common::napi::write_js(env, [&](common::napi::Tape& tape) { write_json_map(tape, Json(genders)); });
  });
}

}  // namespace plotglass::bindings::continuity
