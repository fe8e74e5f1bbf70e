#pragma once
// The JS functions of the craft family: prose and dialogue craft: dialogue, voices, pacing, tension, prose examples, grammar and readability.
#include <node_api.h>

namespace plotglass::bindings::craft {

// Dialogue: extraction with speaker attribution, patterns, realism.
napi_value extract_dialogue(napi_env env, napi_callback_info info);
napi_value analyze_dialogue_realism(napi_env env, napi_callback_info info);
napi_value analyze_dialogue_patterns(napi_env env, napi_callback_info info);

}  // namespace plotglass::bindings::craft
