/*
 * Declares the Node-API callbacks through which JS reaches the substrate analyses, all with the
 * same signature because their real arguments are read positionally from info.
 */
#pragma once
// The JS functions of the text-substrate family: explanations of findings,
// word frequencies, corpus embeddings and confidence scores.
#include <node_api.h>

namespace plotglass::bindings::substrate {

// The result is a finding object, or null when there is nothing to report. The same holds for
// tension, tone shift, white room and readability.
napi_value explain_pacing(napi_env env, napi_callback_info info);
napi_value explain_tension(napi_env env, napi_callback_info info);
napi_value word_frequencies(napi_env env, napi_callback_info info);
napi_value explain_tone_shift(napi_env env, napi_callback_info info);
napi_value explain_white_room(napi_env env, napi_callback_info info);
napi_value explain_readability(napi_env env, napi_callback_info info);
// Trains on the given texts during the call, as train_and_find_nearest does, so repeated queries
// repeat the training.
napi_value train_and_similarity(napi_env env, napi_callback_info info);
napi_value explain_show_dont_tell(napi_env env, napi_callback_info info);
napi_value train_and_find_nearest(napi_env env, napi_callback_info info);
napi_value compute_scene_confidence(napi_env env, napi_callback_info info);
napi_value compute_finding_confidence(napi_env env, napi_callback_info info);
napi_value word_frequencies_from_words(napi_env env, napi_callback_info info);
napi_value compute_readability_confidence(napi_env env, napi_callback_info info);

}  // namespace plotglass::bindings::substrate
