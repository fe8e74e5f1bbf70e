// Coreference: pronouns and names resolved to characters, and their genders.
#include "plotglass/bindings/continuity.hpp"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/values.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/direct_values.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/continuity/coreference.hpp"

namespace plotglass::bindings::continuity {

namespace {

namespace coreference = plotglass::continuity::coreference;
using common::napi::call_frame;

// Mentions come by the thousand from a whole manuscript: they are built
// straight into JS objects of one shape, with the keys in byte order as every
// result has them, rather than through the JSON-like value.
napi_value coref_result_to_js(napi_env env, const coreference::CorefResult& result) {
  namespace js = common::napi;
  RecurringTexts string_of(env);
  // The confidences are a handful of fixed values, made JS numbers once each.
  std::unordered_map<double, napi_value> confidences;
  const auto confidence_of = [&](double confidence) {
    const auto [found, fresh] = confidences.try_emplace(confidence);
    if (fresh) found->second = js::make_double(env, confidence);
    return found->second;
  };
  const std::array<napi_value, 2> flags{js::make_bool(env, false), js::make_bool(env, true)};
  napi_value null = js::make_null(env);
  const js::ObjectShape<5> mention_shape(env, {"confidence", "isPronoun", "resolvedTo", "start", "text"});
  napi_value mentions = js::make_array_of(env, result.mentions, [&](napi_env env, const coreference::Mention& mention) {
    return mention_shape.build(
        env, {confidence_of(mention.confidence), flags[mention.is_pronoun ? 1 : 0],
              mention.resolved_to ? string_of(*mention.resolved_to) : null,
              js::make_int64(env, static_cast<std::int64_t>(mention.start)), string_of(mention.text)});
  });
  return js::ObjectBuilder(env)
      .add("characterMentions", json_to_js(env, Json(result.character_mentions)))
      .add("mentions", mentions)
      .add("pronounResolutionRate", js::make_double(env, result.pronoun_resolution_rate))
      .build();
}

}  // namespace

napi_value resolve_coreferences(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::vector<std::string> names = array_of(read_string)(env, args[1]);
    const std::optional<coreference::GenderMap> genders = optional_of(map_of(read_string))(env, args[2]);
    return coref_result_to_js(env, coreference::CoreferenceResolver::resolve(text, names, genders));
  });
}

napi_value build_character_gender_map(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> texts = array_of(read_string)(env, args[0]);
    const std::vector<std::string> names = array_of(read_string)(env, args[1]);
    return json_result(env, coreference::CoreferenceResolver::build_character_gender_map(texts, names));
  });
}

}  // namespace plotglass::bindings::continuity
