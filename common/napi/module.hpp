#pragma once
// The module entry shared by both add-ons: attaches each function of a fixed
// registration table to `exports`, in table order.
#include <node_api.h>

#include <span>

namespace common::napi {

struct Registration {
  const char* js_name;      // the property name on `exports`
  const char* native_name;  // named in the failure message when creation fails
  napi_callback callback;
};

// Runs once per JavaScript environment. A later environment waits until the
// first has attached its functions. A function that cannot be created or
// attached is thrown as an error naming it, and the others are still attached.
napi_value register_module(napi_env env, napi_value exports, std::span<const Registration> table) noexcept;

}  // namespace common::napi

// Defines the add-on's module entry, the only symbol it exports, over `table`.
#define COMMON_NAPI_MODULE_ENTRY(table)                                                         \
  extern "C" __attribute__((visibility("default"))) napi_value napi_register_module_v1(        \
      napi_env env, napi_value exports) {                                                      \
    return common::napi::register_module(env, exports, table);                                 \
  }
