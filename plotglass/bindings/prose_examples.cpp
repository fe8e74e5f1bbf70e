// Prose examples: passages that show an issue of craft.
#include "plotglass/bindings/craft.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "common/napi/readers.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/craft/prose_quality.hpp"

// The record's JSON-like form, found by argument-dependent lookup.
namespace plotglass::craft::prose_quality {

// Has to remain beside ProseExample in prose_quality, for the binding below passes its result to
// json_result without naming this function.
void to_json(bindings::Json& json, const ProseExample& example) {
  json = bindings::Json{{"sceneId", example.scene_id},
                        {"issueType", example.issue_type},
                        {"snippet", example.snippet},
                        {"suggestion", example.suggestion}};
}

}  // namespace plotglass::craft::prose_quality

namespace plotglass::bindings::craft {

napi_value collect_prose_examples(napi_env env, napi_callback_info info) {
  return common::napi::call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scenes = common::napi::read_string_array(env, args[0]);
    // Views into scenes, one per string, in the same order, with empty and repeated scenes kept.
    // The strings are not copied, so scenes must stay alive and unchanged until
    // collect_prose_examples has returned, which its const and its place in this scope ensure.
    const std::vector<std::string_view> borrowed(scenes.begin(), scenes.end());
    return json_result(env, plotglass::craft::prose_quality::collect_prose_examples(borrowed));
  });
}

}  // namespace plotglass::bindings::craft
