// Entity resolution, with and without the host's corrections.
#include "plotglass/bindings/continuity.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/tape.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/entity_corrections.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/continuity/entity.hpp"

namespace plotglass::bindings::continuity {

namespace {

namespace entity = plotglass::continuity::entity;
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

// Keys in ascending byte order, as the JSON-like conversion gives them.
const common::napi::Shape entity_shape{"aliases", "canonical", "confidence", "id", "kind", "mentionCount",
                                       "provenance"};

napi_value entities_to_js(napi_env env, const std::vector<entity::Entity>& entities) {
  return common::napi::write_js(env, [&](common::napi::Tape& tape) {
    tape.array_of(entities, [](common::napi::Tape& tape, const entity::Entity& entity) {
      tape.object(entity_shape);
      tape.strings(entity.aliases);
      tape.string(entity.canonical);
      tape.number(entity.confidence);
      tape.string(entity.id);
      tape.string(entity::to_string(entity.kind));
      tape.unsigned_integer(entity.mention_count);
      tape.string(plotglass::substrate::provenance::to_string(entity.provenance));
    });
  });
}

}  // namespace

napi_value resolve_entities(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<entity::Mention> mentions = read_entity_mentions(env, args[0]);
    const std::string kind = read_string(env, args[1]);
    return entities_to_js(env, entity::resolve(mentions, read_entity_kind(kind)));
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
