#pragma once
// The native callbacks of the eight JS functions, each (text, options?).
#include <node_api.h>

namespace quillmark::node {

napi_value report(napi_env env, napi_callback_info info);
napi_value check_style(napi_env env, napi_callback_info info);
napi_value find_echoes(napi_env env, napi_callback_info info);
napi_value section_arc(napi_env env, napi_callback_info info);
napi_value find_repeats(napi_env env, napi_callback_info info);
napi_value analyze_rhythm(napi_env env, napi_callback_info info);
napi_value analyze_dialogue(napi_env env, napi_callback_info info);
napi_value sentence_starters(napi_env env, napi_callback_info info);

}  // namespace quillmark::node
