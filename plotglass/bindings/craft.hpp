#pragma once
// The JS functions of the craft family: prose and dialogue craft: dialogue, voices, pacing, tension, prose examples, grammar and readability.
#include <node_api.h>

namespace plotglass::bindings::craft {

}  // namespace plotglass::bindings::craft
