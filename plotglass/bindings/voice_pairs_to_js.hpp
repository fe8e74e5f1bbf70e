#pragma once
// The lists that hold a record for every pair of characters, built straight as
// JS arrays rather than through the JSON-like value: one call may answer with
// up to a million pairs. Objects keep their keys in byte order, as every
// result has them, and numbers take the JSON-like value's forms; a name a list
// repeats becomes one JS string that all its records share.
#include <node_api.h>

#include <vector>

#include "plotglass/craft/dialogue_patterns.hpp"
#include "plotglass/craft/dialogue_realism.hpp"
#include "plotglass/craft/voice_comparison.hpp"

namespace plotglass::bindings {

napi_value voice_similarities_to_js(napi_env env, const std::vector<plotglass::craft::voice::VoiceSimilarity>& pairs);
napi_value same_sounding_pairs_to_js(napi_env env, const std::vector<plotglass::craft::dialogue::SameSoundingPair>& pairs);
napi_value voice_pairs_to_js(napi_env env, const std::vector<plotglass::craft::dialogue_realism::VoicePair>& pairs);
napi_value dialogue_issues_to_js(napi_env env, const std::vector<plotglass::craft::dialogue_realism::DialogueIssue>& issues);
napi_value power_dynamics_to_js(napi_env env, const std::vector<plotglass::craft::dialogue_realism::PowerDynamic>& dynamics);

}  // namespace plotglass::bindings
