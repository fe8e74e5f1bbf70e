// The timeline of documents from their hints of time.
#include "plotglass/bindings/continuity.hpp"

#include <string>
#include <utility>

#include "common/napi/readers.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/continuity/timeline.hpp"

// The record's JSON-like form, found by argument-dependent lookup.
namespace plotglass::continuity::timeline {

// Every entry gets the same seven keys. The optional fields pass through or_null, so an absent
// value does not remove its key from the object.
void to_json(bindings::Json& json, const TimelineEntry& entry) {
  using bindings::or_null;
  json =
      bindings::Json{{"documentId", entry.document_id},           {"order", entry.order},
                     {"timeHint", or_null(entry.time_hint)}, {"chronologyKey", or_null(entry.chronology_key)},
                     {"lane", or_null(entry.lane)},          {"label", or_null(entry.label)},
                     {"notes", or_null(entry.notes)}};
}

}  // namespace plotglass::continuity::timeline

namespace plotglass::bindings::continuity {

namespace {

namespace js = common::napi;

// A document as [id, text].
constexpr auto read_document = [](napi_env env, napi_value value) {
  // Both strings are moved out of a tuple local to this lambda, so its copy can be emptied. The
  // position decides the meaning: element 0 is the id and element 1 the text.
  auto [id, text] = tuple_of(read_string, read_string)(env, value);
  return std::pair<std::string, std::string>(std::move(id), std::move(text));
};

}  // namespace

// The call to the timeline code is fully qualified because a plain build_timeline would name this
// binding itself, and continuity:: would resolve to the bindings namespace.
napi_value build_timeline(napi_env env, napi_callback_info info) {
  return js::call_frame<1>(env, info, [](napi_env env, auto args) {
    const auto documents = array_of(read_document)(env, args[0]);
    return json_result(env, plotglass::continuity::timeline::build_timeline(documents));
  });
}

}  // namespace plotglass::bindings::continuity
