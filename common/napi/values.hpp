#pragma once
// Builders of single JS values from native ones, for the plain values a
// function answers and for the tape's own use; results of any size take the
// tape (tape.hpp). Each throws a Failure with the status Node-API reported
// when a value cannot be created.
#include <node_api.h>

#include <cstdint>
#include <string_view>

#include "common/napi/failure.hpp"

namespace common::napi {

napi_value make_string(napi_env env, std::string_view text);
napi_value make_double(napi_env env, double number);
napi_value make_bool(napi_env env, bool flag);
napi_value make_null(napi_env env);
napi_value make_array(napi_env env, std::size_t length);

void set_element(napi_env env, napi_value array, std::uint32_t index, napi_value value);

// A JS array of `items`, each converted by `convert(env, item)`, in order.
template <typename Items, typename Convert>
napi_value make_array_of(napi_env env, const Items& items, Convert&& convert) {
  napi_value array = make_array(env, items.size());
  std::uint32_t index = 0;
  for (const auto& item : items) set_element(env, array, index++, convert(env, item));
  return array;
}

}  // namespace common::napi
