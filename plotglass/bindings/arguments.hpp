#pragma once
// The argument kinds of libplotglass's JS functions. Each reader takes
// (env, value) and returns the native value or throws a Failure; composite
// kinds take the readers of their parts.
#include <node_api.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "common/napi/failure.hpp"
#include "common/napi/readers.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/substrate/error.hpp"

namespace plotglass::bindings {

using common::napi::read_bool;
using common::napi::read_string_array;
using common::napi::read_f64;
using common::napi::read_i32;
using common::napi::read_string;
using common::napi::read_u32;

template <typename Read>
using ReadResult = std::invoke_result_t<Read&, napi_env, napi_value>;

// An array of a kind, element by element in index order.
template <typename Read>
auto array_of(Read read) {
  return [read](napi_env env, napi_value value) { return common::napi::read_array(env, value, read); };
}

// Undefined or null are absent.
template <typename Read>
auto optional_of(Read read) {
  return [read](napi_env env, napi_value value) -> std::optional<ReadResult<Read>> {
    const napi_valuetype type = common::napi::read_type(env, value);
    if (type == napi_undefined || type == napi_null) return std::nullopt;
    return read(env, value);
  };
}

// A tuple given as an array of at least as many elements; extra ones ignored.
void require_tuple_length(napi_env env, napi_value value, std::uint32_t size);

template <typename... Reads>
auto tuple_of(Reads... reads) {
  return [reads...](napi_env env, napi_value value) {
    require_tuple_length(env, value, sizeof...(Reads));
    // Braced initialisation converts the elements in index order.
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
      return std::tuple<ReadResult<Reads>...>{reads(env, common::napi::array_element(env, value, Index))...};
    }(std::index_sequence_for<Reads...>{});
  };
}

// A plain object read as a map from its enumerable property names to values;
// undefined values are skipped.
template <typename Read>
auto map_of(Read read) {
  return [read](napi_env env, napi_value value) {
    std::unordered_map<std::string, ReadResult<Read>> map;
    for (std::string& key : common::napi::property_names(env, value, "map")) {
      const std::optional<napi_value> property = common::napi::read_keyed_property(env, value, key);
      if (property) map.insert_or_assign(std::move(key), read(env, *property));
    }
    return map;
  };
}

// make(a[i], b[i], ...) for every i that all the arrays have: the result is as
// long as the shortest array, and arrays of different lengths are no error.
template <typename Make, typename... Arrays>
auto zip_shortest(Make&& make, const Arrays&... arrays) {
  using Tuple = std::invoke_result_t<Make&, const typename Arrays::value_type&...>;
  const std::size_t size = std::min({arrays.size()...});
  std::vector<Tuple> tuples;
  tuples.reserve(size);
  for (std::size_t i = 0; i < size; ++i) tuples.push_back(make(arrays[i]...));
  return tuples;
}

inline Json read_json(napi_env env, napi_value value) { return json_from_js(env, value); }

// Views of texts read, for analyses that take string views.
inline std::vector<std::string_view> borrowed(const std::vector<std::string>& texts) {
  return {texts.begin(), texts.end()};
}

// An unsigned 32-bit number, widened to the size the analyses count in.
inline std::size_t read_size(napi_env env, napi_value value) { return read_u32(env, value); }

// The add-on's Error as the failure that reaches JS.
inline common::napi::Failure failure_of(const plotglass::substrate::error::Error& error) {
  return common::napi::Failure{napi_generic_failure, plotglass::substrate::error::to_string(error)};
}

// The value of an analysis that may fail with the add-on's Error; the Error is thrown.
template <typename Value>
Value value_or_throw(std::variant<Value, plotglass::substrate::error::Error> outcome) {
  if (const auto* failure = std::get_if<plotglass::substrate::error::Error>(&outcome)) throw failure_of(*failure);
  return std::get<Value>(std::move(outcome));
}

// A failure an analysis reports in its own words, outside the add-on's Error:
// it reaches JS as "GenericFailure" with the message unchanged.
inline common::napi::Failure plain_failure(std::string message) {
  return common::napi::Failure{napi_generic_failure, std::move(message)};
}

}  // namespace plotglass::bindings
