#include "plotglass/bindings/continuity.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "common/napi/values.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/entity_corrections.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/continuity/coreference.hpp"
#include "plotglass/continuity/entity.hpp"

namespace plotglass::bindings::continuity {

namespace {

namespace entity = plotglass::continuity::entity;
namespace coreference = plotglass::continuity::coreference;
using common::napi::call_frame;

// [surface, embedding] pairs.
std::vector<entity::Mention> read_entity_mentions(napi_env env, napi_value value) {
  std::vector<entity::Mention> mentions;
  for (auto& [surface, embedding] : array_of(tuple_of(read_string, array_of(read_f64)))(env, value))
    mentions.push_back({std::move(surface), std::move(embedding)});
  return mentions;
}

entity::EntityType read_entity_kind(const std::string& text) {
  const std::optional<entity::EntityType> kind = entity::parse_entity_type(text);
  if (!kind) throw common::napi::Failure{napi_generic_failure, entity::unknown_kind_message(text)};
  return *kind;
}

// Entities and mentions come by the thousand from a whole manuscript: they
// are built straight into JS objects of one shape each, with the keys in byte
// order as every result has them, rather than through the JSON-like value.

// Texts that recur (names, pronouns, kinds), each made a JS string once.
class StringCache {
 public:
  explicit StringCache(napi_env env) : env_(env) {}
  napi_value operator()(std::string_view text) {
    const auto [found, fresh] = strings_.try_emplace(text);
    if (fresh) found->second = common::napi::make_string(env_, text);
    return found->second;
  }

 private:
  napi_env env_;
  std::unordered_map<std::string_view, napi_value> strings_;
};

napi_value entities_to_js(napi_env env, const std::vector<entity::Entity>& entities) {
  namespace js = common::napi;
  StringCache string_of(env);
  const js::ObjectShape<7> shape(env,
                                 {"aliases", "canonical", "confidence", "id", "kind", "mentionCount", "provenance"});
  return js::make_array_of(env, entities, [&](napi_env env, const entity::Entity& entity) {
    return shape.build(
        env, {js::make_array_of(env, entity.aliases,
                                [](napi_env env, const std::string& alias) { return js::make_string(env, alias); }),
              js::make_string(env, entity.canonical), js::make_double(env, entity.confidence),
              js::make_string(env, entity.id), string_of(entity::to_string(entity.kind)),
              js::make_int64(env, static_cast<std::int64_t>(entity.mention_count)),
              string_of(plotglass::substrate::common_types::to_string(entity.provenance))});
  });
}

napi_value coref_result_to_js(napi_env env, const coreference::CorefResult& result) {
  namespace js = common::napi;
  StringCache string_of(env);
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

napi_value resolve_entities(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<entity::Mention> mentions = read_entity_mentions(env, args[0]);
    const std::string kind = read_string(env, args[1]);
    return entities_to_js(env, entity::resolve(mentions, read_entity_kind(kind)));
  });
}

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

napi_value resolve_entities_with_corrections(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::vector<entity::Mention> mentions = read_entity_mentions(env, args[0]);
    const std::string kind_text = read_string(env, args[1]);
    const std::vector<Json> records = array_of(read_json)(env, args[2]);
    const entity::EntityType kind = read_entity_kind(kind_text);
    std::vector<entity::EntityCorrection> corrections;
    corrections.reserve(records.size());
    for (const Json& record : records) corrections.push_back(correction_from_json(record));
    return entities_to_js(env, entity::resolve_with_corrections(mentions, kind, corrections));
  });
}

}  // namespace plotglass::bindings::continuity
