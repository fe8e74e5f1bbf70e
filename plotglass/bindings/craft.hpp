#pragma once
// The JS functions of the craft family: prose and dialogue craft: dialogue, voices, pacing, tension, prose examples, grammar and readability.
#include <node_api.h>

namespace plotglass::bindings::craft {

// Prose examples.
napi_value collect_prose_examples(napi_env env, napi_callback_info info);

}  // namespace plotglass::bindings::craft
