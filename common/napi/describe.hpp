#pragma once
// Short descriptions of JS values for conversion messages. Describing never
// raises a JS error and never leaves one pending.
#include <node_api.h>

#include <string>
#include <string_view>

namespace common::napi {

// "Undefined", "Null", "Boolean", "Number", "String", "Symbol", "Object",
// "Function", "External"; "Unknown" for a BigInt or a type this build does not know.
std::string_view type_name(napi_valuetype type);

// The type name of a value, "Unknown" when its type cannot be read.
std::string_view type_name_of(napi_env env, napi_value value);

// The type name, followed for a boolean or number by its value, for an object
// by its JSON text (or just "Object" when it has none), for a function by its
// name ("anonymous" when it has none).
std::string describe_value(napi_env env, napi_value value);

}  // namespace common::napi
