#pragma once
// The JS functions of the structure family: genre, structure templates, openings, promises and payoffs, foreshadowing and themes.
// Each group of functions is defined in its own binding file, named below.
#include <node_api.h>

namespace plotglass::bindings::structure {

// Genre, genre compliance and story-structure templates (genre_structure.cpp).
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

// Openings (opening.cpp), narrative entropy (narrative_entropy.cpp) and
// thematic argument (thematic_argument.cpp).
napi_value analyze_opening(napi_env env, napi_callback_info info);
napi_value track_thematic_argument(napi_env env, napi_callback_info info);
napi_value compute_narrative_entropy(napi_env env, napi_callback_info info);

// The promise-and-payoff ledger (promise_payoff.cpp).
napi_value build_promise_payoff_ledger(napi_env env, napi_callback_info info);
// Foreshadowing and themes (foreshadow_theme.cpp).
napi_value analyze_resolution(napi_env env, napi_callback_info info);
napi_value detect_themes_smart(napi_env env, napi_callback_info info);
napi_value analyze_foreshadowing(napi_env env, napi_callback_info info);

}  // namespace plotglass::bindings::structure
