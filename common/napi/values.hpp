#pragma once
// Builders of single JS values from native ones, for the plain values a
// function answers and for the tape's own use; results of any size take the
// tape (tape.hpp). Each throws a Failure with the status Node-API reported
// when a value cannot be created.
#include <node_api.h>

#include <span>
#include <string_view>
#include <vector>

#include "common/napi/failure.hpp"

namespace common::napi {

napi_value make_string(napi_env env, std::string_view text);
napi_value make_double(napi_env env, double number);
napi_value make_bool(napi_env env, bool flag);
napi_value make_null(napi_env env);

// A JS array of these values, each an own element as in an array literal:
// no setter a host put on a prototype runs.
napi_value make_array(napi_env env, std::span<const napi_value> elements);

// A JS array of `items`, each converted by `convert(env, item)`, in order.
template <typename Items, typename Convert>
napi_value make_array_of(napi_env env, const Items& items, Convert&& convert) {
  std::vector<napi_value> elements;
  elements.reserve(items.size());
  for (const auto& item : items) elements.push_back(convert(env, item));
  return make_array(env, elements);
}

}  // namespace common::napi
