#include "common/napi/values.hpp"

#include <limits>
#include <string>

namespace common::napi {
namespace {
// The message of a value that could not be created from a native one.
constexpr const char* string_failure = "Failed to create a JavaScript value from a native string";
constexpr const char* u32_failure = "Failed to create a JavaScript value from a native unsigned 32-bit integer";
constexpr const char* int64_failure = "Failed to create a JavaScript value from a native signed 64-bit integer";
constexpr const char* double_failure = "Failed to create a JavaScript value from a native 64-bit float";
constexpr const char* bool_failure = "Failed to create a JavaScript value from a native boolean";
constexpr const char* null_failure = "Failed to create a JavaScript null";
}  // namespace

napi_value make_string(napi_env env, std::string_view text) {
  napi_value value;
  check(napi_create_string_utf8(env, text.data(), text.size(), &value), string_failure);
  return value;
}

napi_value make_u32(napi_env env, std::uint32_t number) {
  napi_value value;
  check(napi_create_uint32(env, number, &value), u32_failure);
  return value;
}

napi_value make_count(napi_env env, std::uint64_t count) {
  constexpr std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
  return make_u32(env, static_cast<std::uint32_t>(count > largest ? largest : count));
}

napi_value make_int64(napi_env env, std::int64_t number) {
  napi_value value;
  check(napi_create_int64(env, number, &value), int64_failure);
  return value;
}

napi_value make_double(napi_env env, double number) {
  napi_value value;
  check(napi_create_double(env, number, &value), double_failure);
  return value;
}

napi_value make_bool(napi_env env, bool flag) {
  napi_value value;
  check(napi_get_boolean(env, flag, &value), bool_failure);
  return value;
}

napi_value make_null(napi_env env) {
  napi_value value;
  check(napi_get_null(env, &value), null_failure);
  return value;
}

napi_value make_object(napi_env env) {
  napi_value value;
  check(napi_create_object(env, &value), "Failed to create object");
  return value;
}

napi_value make_array(napi_env env, std::size_t length) {
  napi_value value;
  check(napi_create_array_with_length(env, length, &value), "Failed to create napi Array");
  return value;
}

void set_element(napi_env env, napi_value array, std::uint32_t index, napi_value value) {
  const napi_status status = napi_set_element(env, array, index, value);
  if (status != napi_ok) throw Failure{status, "Failed to set element with index `" + std::to_string(index) + "`"};
}

void set_property(napi_env env, napi_value object, std::string_view key, napi_value value) {
  check(napi_set_property(env, object, make_string(env, key), value), "Failed to set property");
}

namespace {

// Result properties behave like those of an object literal.
constexpr auto plain_data_property =
    static_cast<napi_property_attributes>(napi_writable | napi_enumerable | napi_configurable);

napi_value object_with_properties(napi_env env, std::size_t count, const napi_property_descriptor* properties) {
  napi_value object = make_object(env);
  check(napi_define_properties(env, object, count, properties), "Failed to define properties");
  return object;
}

}  // namespace

HandleScope::HandleScope(napi_env env) : env_(env) {
  check(napi_open_handle_scope(env, &scope_), "Failed to open a handle scope");
}

// A scope that cannot be closed leaves its handles to the enclosing one: there
// is nothing to report from a destructor.
HandleScope::~HandleScope() { napi_close_handle_scope(env_, scope_); }

napi_value make_object_with(napi_env env, std::span<const napi_value> names, std::span<const napi_value> values) {
  constexpr std::size_t most_inline = 16;
  std::array<napi_property_descriptor, most_inline> inline_properties;
  std::vector<napi_property_descriptor> more_properties;
  napi_property_descriptor* properties = inline_properties.data();
  if (names.size() > most_inline) {
    more_properties.resize(names.size());
    properties = more_properties.data();
  }
  for (std::size_t index = 0; index < names.size(); ++index) {
    properties[index] = napi_property_descriptor{
        nullptr, names[index], nullptr, nullptr, nullptr, values[index],
        plain_data_property, nullptr};
  }
  return object_with_properties(env, names.size(), properties);
}

ObjectBuilder& ObjectBuilder::add(const char* key, napi_value value) {
  properties_.push_back(napi_property_descriptor{
      key, nullptr, nullptr, nullptr, nullptr, value,
      plain_data_property, nullptr});
  return *this;
}

napi_value ObjectBuilder::build() const {
  return object_with_properties(env_, properties_.size(), properties_.data());
}

}  // namespace common::napi
