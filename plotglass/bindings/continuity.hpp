#pragma once
// The JS functions of the continuity family: continuity: gaps, timelines, anachronisms, entities, coreference, epistemics, causality and world state.
#include <node_api.h>

namespace plotglass::bindings::continuity {

// World state.
napi_value track_world_state(napi_env env, napi_callback_info info);

}  // namespace plotglass::bindings::continuity
