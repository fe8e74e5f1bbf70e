#pragma once
// The JS functions of the craft family: dialogue, voices, pacing, tension, prose examples, grammar and readability.
#include <node_api.h>

namespace plotglass::bindings::craft {

// Character voices, rank fusion and subtext.
napi_value compare_voices(napi_env env, napi_callback_info info);
napi_value analyze_subtext(napi_env env, napi_callback_info info);
napi_value build_voice_profile(napi_env env, napi_callback_info info);
napi_value measure_voice_drift(napi_env env, napi_callback_info info);
napi_value reciprocal_rank_fusion(napi_env env, napi_callback_info info);
napi_value analyze_character_voices(napi_env env, napi_callback_info info);
napi_value measure_voice_drift_from_text(napi_env env, napi_callback_info info);

// Prose examples.
napi_value collect_prose_examples(napi_env env, napi_callback_info info);

// Dialogue: extraction with speaker attribution, patterns, realism.
napi_value extract_dialogue(napi_env env, napi_callback_info info);
napi_value analyze_dialogue_realism(napi_env env, napi_callback_info info);
napi_value analyze_dialogue_patterns(napi_env env, napi_callback_info info);

// Grammar check and readability, the family's two top-level functions.
napi_value check_grammar(napi_env env, napi_callback_info info);
napi_value compute_readability(napi_env env, napi_callback_info info);

// Pacing, information density and syntactic tension.
napi_value analyze_pacing(napi_env env, napi_callback_info info);
napi_value aggregate_pacing(napi_env env, napi_callback_info info);
napi_value get_tension_metrics(napi_env env, napi_callback_info info);
napi_value analyze_syntax_tension(napi_env env, napi_callback_info info);
napi_value analyze_scene_info_density(napi_env env, napi_callback_info info);

}  // namespace plotglass::bindings::craft
