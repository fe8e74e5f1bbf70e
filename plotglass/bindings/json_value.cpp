/*
 * Converts JS values to JSON-like values and back. Inbound, a recursive walk checks the type of
 * each value, sorts numbers into unsigned, signed and float, and counts its depth so that a cycle
 * ends in an error. Outbound, values are first written to a tape, which then builds the JS result
 * in one go. Records and maps keyed by data take different paths on the tape: a record announces
 * all its keys before its values, a map gives each key just ahead of its value.
 */
#include "plotglass/bindings/json_value.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/napi/describe.hpp"
#include "common/napi/readers.hpp"
#include "common/napi/tape.hpp"
#include "common/napi/values.hpp"

namespace plotglass::bindings {
namespace {

using common::napi::Failure;

// Deeper values cannot come from a JSON text a host would send, only from a
// cyclic object: stop before the native stack runs out.
constexpr int max_depth = 1000;

// Returns the failure instead of throwing it, so the throw stays visible at each place of use.
Failure not_representable(std::string_view what) {
  return Failure{napi_invalid_arg,
                 "JavaScript value " + std::string(what) + " cannot be represented as a JSON-like value"};
}

Json number_from_js(double number) {
  if (!std::isfinite(number))
    throw Failure{napi_invalid_arg, "JavaScript number " + std::string(std::isnan(number) ? "NaN" : "Infinity") +
                                        " cannot be converted into a JSON-like number"};
  // 5 becomes unsigned, -3 signed, and 2.5 stays a float. So does 4294967296, which is whole but
  // out of range. Negative zero passes the >= 0 test and becomes plain 0.
  if (number == std::trunc(number)) {
    if (number >= 0 && number <= 4294967295.0) return static_cast<std::uint64_t>(number);
    if (number >= -2147483648.0 && number < 0) return static_cast<std::int64_t>(number);
  }
  return number;
}

Json from_js(napi_env env, napi_value value, int depth) {
  // The outermost value has depth 0, so 1000 nested levels pass and the next one fails.
  if (depth > max_depth) throw not_representable("nested deeper than 1000 levels");
  const napi_valuetype type = common::napi::read_type(env, value);
  switch (type) {
    case napi_null: return nullptr;
    case napi_boolean: return common::napi::read_bool(env, value);
    case napi_number: return number_from_js(common::napi::read_f64(env, value));
    case napi_string: return common::napi::read_string(env, value);
    case napi_object: break;
    default: throw not_representable("of type " + std::string(common::napi::type_name(type)));
  }
  bool is_array = false;
  // Arrays also report the type napi_object, so they must be singled out before properties are
  // read.
  common::napi::check(napi_is_array(env, value, &is_array), "Failed to check whether a value is an array");
  if (is_array) {
    Json array = Json::array();
    const std::uint32_t length = common::napi::array_length(env, value);
    for (std::uint32_t index = 0; index < length; ++index)
      array.push_back(from_js(env, common::napi::array_element(env, value, index), depth + 1));
    return array;
  }
  // Starting from an explicit object keeps an empty one as {}, since a default Json would be null.
  Json object = Json::object();
  for (const std::string& key : common::napi::property_names(env, value, "JSON-like value")) {
    const std::optional<napi_value> property = common::napi::read_keyed_property(env, value, key);
    if (property) object[key] = from_js(env, *property, depth + 1);
  }
  return object;
}

}  // namespace

Json json_from_js(napi_env env, napi_value value) { return from_js(env, value, 0); }

namespace {

void write(common::napi::Tape& tape, const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return tape.null();
    case Json::value_t::boolean: return tape.boolean(value.get<bool>());
    case Json::value_t::number_unsigned: return tape.unsigned_integer(value.get<std::uint64_t>());
    case Json::value_t::number_integer: {
      const auto number = value.get<std::int64_t>();
      // A signed value that is not negative is written as unsigned, so 7 gives the same output
      // however it was stored.
      return number < 0 ? tape.integer(number) : tape.unsigned_integer(static_cast<std::uint64_t>(number));
    }
    case Json::value_t::number_float: return tape.number(value.get<double>());
    case Json::value_t::string: return tape.string(value.get_ref<const std::string&>());
    case Json::value_t::array:
      tape.array(value.size());
      for (const Json& element : value) write(tape, element);
      return;
    case Json::value_t::object: {
      const auto& members = value.get_ref<const Json::object_t&>();
      // The views point into the map's own keys, which stay put while the value is const. Both
      // loops walk the same unchanged map, so values line up with keys.
      std::vector<std::string_view> keys;
      keys.reserve(members.size());
      for (const auto& [key, member] : members) keys.push_back(key);
      tape.object(keys);
      for (const auto& [key, member] : members) write(tape, member);
      return;
    }
    case Json::value_t::binary: throw Failure{napi_generic_failure, "binary data has no JS form"};
    default: return tape.null();
  }
}

}  // namespace

void write_json(common::napi::Tape& tape, const Json& value) { write(tape, value); }

void write_json_map(common::napi::Tape& tape, const Json& map) {
  // Throws a type error from the JSON library if the value is not an object.
  const auto& members = map.get_ref<const Json::object_t&>();
  tape.map(members.size());
  for (const auto& [key, member] : members) {
    tape.key(key);
    write(tape, member);
  }
}

napi_value json_to_js(napi_env env, const Json& value) {
  // A lone text is what the tape would make of it, without the tape.
  if (value.is_string()) return common::napi::make_string(env, value.get_ref<const std::string&>());
  common::napi::Tape tape;
  write(tape, value);
  return tape.to_js(env);
}

}  // namespace plotglass::bindings
