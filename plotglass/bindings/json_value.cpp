#include "plotglass/bindings/json_value.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

namespace {

// One conversion to JS. Each property name is created once per conversion, so
// the thousands of objects of a long result array share their names, and an
// object's properties are defined in one step.
class JsBuilder {
 public:
  explicit JsBuilder(napi_env env) : env_(env) {}

  napi_value convert(const Json& value) {
    namespace js = common::napi;
    switch (value.type()) {
      case Json::value_t::boolean: return js::make_bool(env_, value.get<bool>());
      case Json::value_t::number_unsigned: return unsigned_to_js(env_, value.get<std::uint64_t>());
      case Json::value_t::number_integer: {
        const auto number = value.get<std::int64_t>();
        return number < 0 ? js::make_int64(env_, number) : unsigned_to_js(env_, static_cast<std::uint64_t>(number));
      }
      case Json::value_t::number_float: {
        const double number = value.get<double>();
        return std::isfinite(number) ? js::make_double(env_, number) : js::make_null(env_);
      }
      case Json::value_t::string: return js::make_string(env_, value.get_ref<const std::string&>());
      case Json::value_t::array:
        return js::make_array_of(env_, value, [this](napi_env, const Json& element) { return convert(element); });
      case Json::value_t::object: return convert_object(value.get_ref<const Json::object_t&>());
      case Json::value_t::binary: throw Failure{napi_generic_failure, "binary data has no JS form"};
      default: return js::make_null(env_);
    }
  }

 private:
  napi_value convert_object(const Json::object_t& members) {
    std::vector<napi_value> names;
    std::vector<napi_value> values;
    names.reserve(members.size());
    values.reserve(members.size());
    for (const auto& [key, member] : members) {
      names.push_back(name(key));
      values.push_back(convert(member));
    }
    return common::napi::make_object_with(env_, names, values);
  }

  // The keys live in the converted value, which outlives the conversion.
  napi_value name(const std::string& key) {
    const auto [entry, added] = names_.try_emplace(key, nullptr);
    if (added) entry->second = common::napi::make_string(env_, key);
    return entry->second;
  }

  napi_env env_;
  std::unordered_map<std::string_view, napi_value> names_;
};

}  // namespace

napi_value json_to_js(napi_env env, const Json& value) { return JsBuilder(env).convert(value); }

}  // namespace plotglass::bindings
