#pragma once
// The JS functions of the structure family: genre, structure templates, openings, promises and payoffs, foreshadowing and themes.
#include <node_api.h>

namespace plotglass::bindings::structure {

// Genre, genre compliance and story-structure templates.
napi_value list_structure_templates(napi_env env, napi_callback_info info);
napi_value detect_genre(napi_env env, napi_callback_info info);
napi_value genre_from_label(napi_env env, napi_callback_info info);
napi_value get_genre_profile(napi_env env, napi_callback_info info);
napi_value detect_genre_smart(napi_env env, napi_callback_info info);
napi_value validate_structure(napi_env env, napi_callback_info info);
napi_value suggest_best_template(napi_env env, napi_callback_info info);
napi_value check_genre_compliance(napi_env env, napi_callback_info info);
napi_value evaluate_against_genre(napi_env env, napi_callback_info info);
napi_value get_structure_template(napi_env env, napi_callback_info info);

// Openings, narrative entropy and thematic argument.
napi_value analyze_opening(napi_env env, napi_callback_info info);
napi_value track_thematic_argument(napi_env env, napi_callback_info info);
napi_value compute_narrative_entropy(napi_env env, napi_callback_info info);

// The promise-and-payoff ledger.
napi_value build_promise_payoff_ledger(napi_env env, napi_callback_info info);
// Foreshadowing and themes.
napi_value analyze_resolution(napi_env env, napi_callback_info info);
napi_value detect_themes_smart(napi_env env, napi_callback_info info);
napi_value analyze_foreshadowing(napi_env env, napi_callback_info info);

}  // namespace plotglass::bindings::structure
