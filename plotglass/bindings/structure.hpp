#pragma once
// The JS functions of the structure family: story structure: genre, structure templates, openings, promises and payoffs, foreshadowing and themes.
#include <node_api.h>

namespace plotglass::bindings::structure {

// ---- The promise-and-payoff ledger ----
napi_value build_promise_payoff_ledger(napi_env env, napi_callback_info info);

}  // namespace plotglass::bindings::structure
