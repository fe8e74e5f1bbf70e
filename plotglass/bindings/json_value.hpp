#pragma once
// The JSON-like value in which most results are built, and its conversion to
// and from JS values. Object keys keep ascending byte order.
#include <node_api.h>

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "common/napi/failure.hpp"
#include "common/napi/tape.hpp"

namespace plotglass::bindings {

using Json = nlohmann::json;

// null, boolean, number (a whole number 0..4294967295 as unsigned, -2147483648..-1
// as negative, anything else finite as a float), string, array, object.
// Undefined object values are skipped; any other value fails with "InvalidArg".
Json json_from_js(napi_env env, napi_value value);

// Through the tape (common/napi/tape.hpp), whose rule the JSON-like value
// shares: non-finite floats become null, unsigned integers of 2^63 or more
// strings of their decimal digits, and object keys keep their byte order.
napi_value json_to_js(napi_env env, const Json& value);
// Writes the value onto a tape, as part of a larger result. Its objects are
// taken for records, built from compiled literals of their keys.
void write_json(common::napi::Tape& tape, const Json& value);
// Writes an object keyed by data (character names, words, labels: a map
// whose keys come from what the caller passed) as such, built key by key;
// its values are written as by write_json.
void write_json_map(common::napi::Tape& tape, const Json& map);

// An absent value is null.
template <typename Value>
Json or_null(const std::optional<Value>& value) {
  return value ? Json(*value) : Json();
}

// An enumeration value with data: an object whose one key is the value's name.
inline Json tagged(const char* name, Json data) { return Json{{name, std::move(data)}}; }

// Maps a record to the JSON-like value (through its to_json) and converts it;
// a mapping failure becomes a "GenericFailure" with the mapper's message.
template <typename Record>
napi_value json_result(napi_env env, const Record& record) {
  Json value;
  try {
    value = record;
  } catch (const nlohmann::json::exception& error) {
    throw common::napi::Failure{napi_generic_failure, error.what()};
  }
  return json_to_js(env, value);
}

}  // namespace plotglass::bindings
