/*
 * Checks a tuple's minimum length up front, so a short array fails before elements are read.
 */
#include "plotglass/bindings/arguments.hpp"

namespace plotglass::bindings {

void require_tuple_length(napi_env env, napi_value value, std::uint32_t size) {
  if (common::napi::array_length(env, value) < size)
    throw common::napi::Failure{napi_invalid_arg, "Array length < " + std::to_string(size)};
}

}  // namespace plotglass::bindings
