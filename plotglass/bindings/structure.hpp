#pragma once
// The JS functions of the structure family: story structure: genre, structure templates, openings, promises and payoffs, foreshadowing and themes.
#include <node_api.h>

namespace plotglass::bindings::structure {

}  // namespace plotglass::bindings::structure
