#pragma once
// The JS functions of the continuity family: continuity: gaps, timelines, anachronisms, entities, coreference, epistemics, causality and world state.
#include <node_api.h>

namespace plotglass::bindings::continuity {

}  // namespace plotglass::bindings::continuity
