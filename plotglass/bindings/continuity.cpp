#include "plotglass/bindings/continuity.hpp"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/entity_corrections.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/continuity/coreference.hpp"
#include "plotglass/continuity/entity.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::continuity::entity {

void to_json(bindings::Json& json, const Entity& entity) {
  json = bindings::Json{{"id", entity.id},
                        {"canonical", entity.canonical},
                        {"kind", std::string(to_string(entity.kind))},
                        {"aliases", entity.aliases},
                        {"mentionCount", entity.mention_count},
                        {"confidence", entity.confidence},
                        {"provenance", std::string(substrate::common_types::to_string(entity.provenance))}};
}

}  // namespace plotglass::continuity::entity

namespace plotglass::continuity::coreference {

void to_json(bindings::Json& json, const Mention& mention) {
  json = bindings::Json{{"text", mention.text},
                        {"resolvedTo", mention.resolved_to ? bindings::Json(*mention.resolved_to) : bindings::Json()},
                        {"start", mention.start},
                        {"isPronoun", mention.is_pronoun},
                        {"confidence", mention.confidence}};
}

void to_json(bindings::Json& json, const CorefResult& result) {
  json = bindings::Json{{"mentions", result.mentions},
                        {"characterMentions", result.character_mentions},
                        {"pronounResolutionRate", result.pronoun_resolution_rate}};
}

}  // namespace plotglass::continuity::coreference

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

}  // namespace

napi_value resolve_entities(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<entity::Mention> mentions = read_entity_mentions(env, args[0]);
    const std::string kind = read_string(env, args[1]);
    return json_result(env, entity::resolve(mentions, read_entity_kind(kind)));
  });
}

napi_value resolve_coreferences(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::vector<std::string> names = array_of(read_string)(env, args[1]);
    const std::optional<coreference::GenderMap> genders = optional_of(map_of(read_string))(env, args[2]);
    return json_result(env, coreference::CoreferenceResolver::resolve(text, names, genders));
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
    return json_result(env, entity::resolve_with_corrections(mentions, kind, corrections));
  });
}

}  // namespace plotglass::bindings::continuity
