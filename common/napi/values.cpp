#include "common/napi/values.hpp"

#include <limits>

namespace common::napi {
namespace {
constexpr const char* creation_failure = "Failed to create a JavaScript value";
}

napi_value make_string(napi_env env, std::string_view text) {
  napi_value value;
  check(napi_create_string_utf8(env, text.data(), text.size(), &value), creation_failure);
  return value;
}

napi_value make_u32(napi_env env, std::uint32_t number) {
  napi_value value;
  check(napi_create_uint32(env, number, &value), creation_failure);
  return value;
}

napi_value make_count(napi_env env, std::uint64_t count) {
  constexpr std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
  return make_u32(env, static_cast<std::uint32_t>(count > largest ? largest : count));
}

napi_value make_int64(napi_env env, std::int64_t number) {
  napi_value value;
  check(napi_create_int64(env, number, &value), creation_failure);
  return value;
}

napi_value make_double(napi_env env, double number) {
  napi_value value;
  check(napi_create_double(env, number, &value), creation_failure);
  return value;
}

napi_value make_bool(napi_env env, bool flag) {
  napi_value value;
  check(napi_get_boolean(env, flag, &value), creation_failure);
  return value;
}

napi_value make_null(napi_env env) {
  napi_value value;
  check(napi_get_null(env, &value), creation_failure);
  return value;
}

napi_value make_object(napi_env env) {
  napi_value value;
  check(napi_create_object(env, &value), creation_failure);
  return value;
}

napi_value make_array(napi_env env, std::size_t length) {
  napi_value value;
  check(napi_create_array_with_length(env, length, &value), creation_failure);
  return value;
}

void set_element(napi_env env, napi_value array, std::uint32_t index, napi_value value) {
  check(napi_set_element(env, array, index, value), "Failed to set an array element");
}

void set_property(napi_env env, napi_value object, std::string_view key, napi_value value) {
  check(napi_set_property(env, object, make_string(env, key), value), "Failed to set a property");
}

ObjectBuilder& ObjectBuilder::add(const char* key, napi_value value) {
  properties_.push_back(napi_property_descriptor{
      key, nullptr, nullptr, nullptr, nullptr, value,
      static_cast<napi_property_attributes>(napi_writable | napi_enumerable | napi_configurable), nullptr});
  return *this;
}

napi_value ObjectBuilder::build() const {
  napi_value object = make_object(env_);
  check(napi_define_properties(env_, object, properties_.size(), properties_.data()),
        "Failed to define object properties");
  return object;
}

}  // namespace common::napi
