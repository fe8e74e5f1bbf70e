#pragma once
// Readers from JS values to native values. Each throws a Failure carrying the
// status Node-API reported and a message naming what was expected.
#include <node_api.h>

#include <array>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/napi/failure.hpp"

namespace common::napi {

// The first N arguments of a call; missing ones are undefined, extra ones ignored.
template <std::size_t N>
std::array<napi_value, N> call_arguments(napi_env env, napi_callback_info info) {
  std::array<napi_value, N> values{};
  std::size_t count = N;
  check(napi_get_cb_info(env, info, &count, N ? values.data() : nullptr, nullptr, nullptr),
        "Failed to initialize napi function call.");
  return values;
}

// The frame of a JS function with N parameters: reads the arguments, runs
// `body(env, arguments)` and throws any failure as a JS error.
template <std::size_t N, typename Body>
napi_value call_frame(napi_env env, napi_callback_info info, Body&& body) noexcept {
  return guarded(env, [&] { return body(env, call_arguments<N>(env, info)); });
}

napi_valuetype read_type(napi_env env, napi_value value);

// The whole UTF-8 text of a JS string (a U+0000 inside is kept).
std::string read_string(napi_env env, napi_value value);
// Node-API's 32-bit readers: fraction dropped, modulo 2^32, NaN and infinities 0.
std::uint32_t read_u32(napi_env env, napi_value value);
std::int32_t read_i32(napi_env env, napi_value value);
double read_f64(napi_env env, napi_value value);
// Only a boolean is accepted: no truthiness.
bool read_bool(napi_env env, napi_value value);

std::uint32_t array_length(napi_env env, napi_value value);
napi_value array_element(napi_env env, napi_value array, std::uint32_t index);

// Room made ahead for the elements of an array: a sparse array claims a
// length its elements need not fill, and its first hole fails as a wrong kind.
inline constexpr std::uint32_t most_reserved_elements = std::uint32_t{1} << 20;

// The elements of a JS array from index `from` up to `length`, in order, read
// by `read_element(env, value)` onto `elements`.
template <typename Element, typename ReadElement>
void read_elements(napi_env env, napi_value array, std::uint32_t from, std::uint32_t length,
                   std::vector<Element>& elements, ReadElement& read_element) {
  for (std::uint32_t index = from; index < length; ++index)
    elements.push_back(read_element(env, array_element(env, array, index)));
}

// Every element of a JS array, in order, read by `read_element(env, value)`.
template <typename ReadElement>
auto read_array(napi_env env, napi_value value, ReadElement&& read_element) {
  using Element = std::invoke_result_t<ReadElement&, napi_env, napi_value>;
  const std::uint32_t length = array_length(env, value);
  std::vector<Element> elements;
  elements.reserve(std::min(length, most_reserved_elements));
  read_elements(env, value, 0, length, elements, read_element);
  return elements;
}

// The same as read_array(env, value, read_string); a long plain array of
// strings is read in steps (bulk_readers.hpp).
std::vector<std::string> read_string_array(napi_env env, napi_value value);

// Null and undefined have no properties: the two readers below fail on them
// with "ObjectExpected" and "Failed to convert JavaScript value `Null` into a
// native <kind>", naming what the value was read as (`kind`, `record`). Any
// other value is read as JS reads it: a number has none of a record's fields.

// The enumerable property names of an object, as JS lists them.
std::vector<std::string> property_names(napi_env env, napi_value object, std::string_view kind);

// The value, nothing when it is undefined: a field's value as the field
// readers take it.
std::optional<napi_value> unless_undefined(napi_env env, napi_value value);

// The property `key` of `object`; nothing when it is undefined (or missing).
std::optional<napi_value> read_property(napi_env env, napi_value object, const char* record, const char* key);
// The same for a key of any content (a U+0000 inside is kept).
std::optional<napi_value> read_keyed_property(napi_env env, napi_value object, std::string_view key);

// A field of a record, its value already read (nothing when it is undefined):
// nothing when absent; a failure of `read` is decorated with the record and
// field names.
template <typename Read>
auto optional_field_of(napi_env env, std::optional<napi_value> value, const char* record, const char* key, Read&& read)
    -> std::optional<std::invoke_result_t<Read&, napi_env, napi_value>> {
  if (!value) return std::nullopt;
  try {
    return read(env, *value);
  } catch (Failure& failure) {
    throw decorate(std::move(failure), record, key);
  }
}

// As optional_field_of, but an absent field fails with "Missing field `key`".
template <typename Read>
auto required_field_of(napi_env env, std::optional<napi_value> value, const char* record, const char* key,
                       Read&& read) {
  auto field = optional_field_of(env, value, record, key, std::forward<Read>(read));
  if (!field) throw Failure{napi_invalid_arg, std::string("Missing field `") + key + "`"};
  return std::move(*field);
}

// A field of a record read from a JS object, as optional_field_of answers.
template <typename Read>
auto read_optional_field(napi_env env, napi_value object, const char* record, const char* key, Read&& read) {
  return optional_field_of(env, read_property(env, object, record, key), record, key, std::forward<Read>(read));
}

// As read_optional_field, but an absent field fails with "Missing field `key`".
template <typename Read>
auto read_required_field(napi_env env, napi_value object, const char* record, const char* key, Read&& read) {
  return required_field_of(env, read_property(env, object, record, key), record, key, std::forward<Read>(read));
}

}  // namespace common::napi
