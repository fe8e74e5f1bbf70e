#pragma once
// Helpers of the results built straight into JS values rather than through the
// JSON-like value. They read exactly as the JSON-like conversion would give
// them: counts and ids as numbers, a non-finite float as null.
#include <node_api.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/napi/values.hpp"

namespace plotglass::bindings {

inline napi_value count(napi_env env, std::size_t number) {
  return common::napi::make_int64(env, static_cast<std::int64_t>(number));
}

inline napi_value number(napi_env env, double value) {
  return std::isfinite(value) ? common::napi::make_double(env, value) : common::napi::make_null(env);
}

inline napi_value texts(napi_env env, const std::vector<std::string>& items) {
  return common::napi::make_array_of(
      env, items, [](napi_env env, const std::string& text) { return common::napi::make_string(env, text); });
}

inline napi_value ids(napi_env env, const std::vector<std::size_t>& items) {
  return common::napi::make_array_of(env, items, count);
}

inline std::vector<std::string_view> borrowed(const std::vector<std::string>& texts) {
  return {texts.begin(), texts.end()};
}

// The texts that recur from object to object (enumeration names, character
// names, fixed labels), each made into a JS string once per call.
class RecurringTexts {
 public:
  explicit RecurringTexts(napi_env env) : env_(env) {}

  napi_value operator()(std::string_view text) {
    const auto [entry, added] = made_.try_emplace(text, nullptr);
    if (added) entry->second = common::napi::make_string(env_, text);
    return entry->second;
  }

 private:
  napi_env env_;
  std::unordered_map<std::string_view, napi_value> made_;
};

}  // namespace plotglass::bindings
