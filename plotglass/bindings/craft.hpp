#pragma once
// The JS functions of the craft family: prose and dialogue craft: dialogue, voices, pacing, tension, prose examples, grammar and readability.
#include <node_api.h>

namespace plotglass::bindings::craft {

// Pacing, information density and syntactic tension.
napi_value analyze_pacing(napi_env env, napi_callback_info info);
napi_value aggregate_pacing(napi_env env, napi_callback_info info);
napi_value get_tension_metrics(napi_env env, napi_callback_info info);
napi_value analyze_syntax_tension(napi_env env, napi_callback_info info);
napi_value analyze_scene_info_density(napi_env env, napi_callback_info info);

}  // namespace plotglass::bindings::craft
