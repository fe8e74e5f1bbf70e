#pragma once
// The JS functions of the continuity family: gaps, timelines, anachronisms, entities, coreference, epistemics, causality and world state.
// Each group of functions is defined in its own binding file, named below.
#include <node_api.h>

namespace plotglass::bindings::continuity {

// Gaps (gaps.cpp), anachronisms (anachronism.cpp), timeline hints
// (timeline.cpp) and the reader mental model (mental_model.cpp).
napi_value analyze_gaps(napi_env env, napi_callback_info info);
napi_value analyze_scene(napi_env env, napi_callback_info info);
napi_value build_timeline(napi_env env, napi_callback_info info);
napi_value build_mental_model(napi_env env, napi_callback_info info);

// Epistemic tracking (epistemics.cpp) and the causal engine (causality.cpp).
napi_value track_epistemics(napi_env env, napi_callback_info info);
napi_value analyze_causality(napi_env env, napi_callback_info info);

// World state (world_state.cpp).
napi_value track_world_state(napi_env env, napi_callback_info info);

// Entities (entities.cpp) and coreference (coreference.cpp).
napi_value resolve_entities(napi_env env, napi_callback_info info);
napi_value resolve_coreferences(napi_env env, napi_callback_info info);
napi_value build_character_gender_map(napi_env env, napi_callback_info info);
napi_value resolve_entities_with_corrections(napi_env env, napi_callback_info info);

}  // namespace plotglass::bindings::continuity
