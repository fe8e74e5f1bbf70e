#pragma once
// The JS functions of the craft family: dialogue, voices, pacing, tension, prose examples, grammar and readability.
// Each group of functions is defined in its own binding file, named below.
#include <node_api.h>

namespace plotglass::bindings::craft {

// Character voices (voices.cpp), rank fusion (rank_fusion.cpp) and subtext
// (subtext.cpp).
napi_value compare_voices(napi_env env, napi_callback_info info);
napi_value analyze_subtext(napi_env env, napi_callback_info info);
napi_value build_voice_profile(napi_env env, napi_callback_info info);
napi_value measure_voice_drift(napi_env env, napi_callback_info info);
napi_value reciprocal_rank_fusion(napi_env env, napi_callback_info info);
napi_value analyze_character_voices(napi_env env, napi_callback_info info);
napi_value measure_voice_drift_from_text(napi_env env, napi_callback_info info);

// Prose examples (prose_examples.cpp).
napi_value collect_prose_examples(napi_env env, napi_callback_info info);

// Dialogue: extraction with speaker attribution, patterns, realism (dialogue.cpp).
napi_value extract_dialogue(napi_env env, napi_callback_info info);
napi_value analyze_dialogue_realism(napi_env env, napi_callback_info info);
napi_value analyze_dialogue_patterns(napi_env env, napi_callback_info info);

// Grammar check (grammar.cpp) and readability (readability.cpp).
napi_value check_grammar(napi_env env, napi_callback_info info);
napi_value compute_readability(napi_env env, napi_callback_info info);

// Pacing and information density (pacing.cpp), syntactic tension
// (syntax_tension.cpp).
napi_value analyze_pacing(napi_env env, napi_callback_info info);
napi_value aggregate_pacing(napi_env env, napi_callback_info info);
napi_value get_tension_metrics(napi_env env, napi_callback_info info);
napi_value analyze_syntax_tension(napi_env env, napi_callback_info info);
napi_value analyze_scene_info_density(napi_env env, napi_callback_info info);

}  // namespace plotglass::bindings::craft
