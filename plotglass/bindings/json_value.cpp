#include "plotglass/bindings/json_value.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "common/napi/describe.hpp"
#include "common/napi/readers.hpp"
#include "common/napi/values.hpp"

namespace plotglass::bindings {
namespace {

using common::napi::Failure;

// Deeper values cannot come from a JSON text a host would send, only from a
// cyclic object: stop before the native stack runs out.
constexpr int max_depth = 1000;

Failure not_representable(std::string_view what) {
  return Failure{napi_invalid_arg,
                 "JavaScript value " + std::string(what) + " cannot be represented as a JSON-like value"};
}

Json number_from_js(double number) {
  if (!std::isfinite(number))
    throw Failure{napi_invalid_arg, "JavaScript number " + std::string(std::isnan(number) ? "NaN" : "Infinity") +
                                        " cannot be converted into a JSON-like number"};
  if (number == std::trunc(number)) {
    if (number >= 0 && number <= 4294967295.0) return static_cast<std::uint64_t>(number);
    if (number >= -2147483648.0 && number < 0) return static_cast<std::int64_t>(number);
  }
  return number;
}

Json from_js(napi_env env, napi_value value, int depth) {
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
  common::napi::check(napi_is_array(env, value, &is_array), "Failed to check whether a value is an array");
  if (is_array) {
    Json array = Json::array();
    const std::uint32_t length = common::napi::array_length(env, value);
    for (std::uint32_t index = 0; index < length; ++index)
      array.push_back(from_js(env, common::napi::array_element(env, value, index), depth + 1));
    return array;
  }
  Json object = Json::object();
  for (const std::string& key : common::napi::property_names(env, value)) {
    const std::optional<napi_value> property = common::napi::read_keyed_property(env, value, key);
    if (property) object[key] = from_js(env, *property, depth + 1);
  }
  return object;
}

napi_value unsigned_to_js(napi_env env, std::uint64_t number) {
  constexpr std::uint64_t first_string = std::uint64_t{1} << 63;
  if (number >= first_string) return common::napi::make_string(env, std::to_string(number));
  return common::napi::make_int64(env, static_cast<std::int64_t>(number));
}

}  // namespace

Json json_from_js(napi_env env, napi_value value) { return from_js(env, value, 0); }

napi_value json_to_js(napi_env env, const Json& value) {
  namespace js = common::napi;
  switch (value.type()) {
    case Json::value_t::boolean: return js::make_bool(env, value.get<bool>());
    case Json::value_t::number_unsigned: return unsigned_to_js(env, value.get<std::uint64_t>());
    case Json::value_t::number_integer: {
      const auto number = value.get<std::int64_t>();
      return number < 0 ? js::make_int64(env, number) : unsigned_to_js(env, static_cast<std::uint64_t>(number));
    }
    case Json::value_t::number_float: {
      const double number = value.get<double>();
      return std::isfinite(number) ? js::make_double(env, number) : js::make_null(env);
    }
    case Json::value_t::string: return js::make_string(env, value.get_ref<const std::string&>());
    case Json::value_t::array: return js::make_array_of(env, value, json_to_js);
    case Json::value_t::object: {
      napi_value object = js::make_object(env);
      for (const auto& [key, member] : value.items()) js::set_property(env, object, key, json_to_js(env, member));
      return object;
    }
    case Json::value_t::binary: throw Failure{napi_generic_failure, "binary data has no JS form"};
    default: return js::make_null(env);
  }
}

}  // namespace plotglass::bindings
