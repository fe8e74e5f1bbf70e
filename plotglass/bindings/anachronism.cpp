// Anachronisms: words that came into use after the story's year.
#include "plotglass/bindings/continuity.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "common/napi/readers.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/continuity/anachronism.hpp"

// The record's JSON-like form, found by argument-dependent lookup.
namespace plotglass::continuity::anachronism {

void to_json(bindings::Json& json, const AnachronismItem& item) {
  // A braced list of key and value pairs becomes an object and replaces whatever `json` held. The
  // keys are the property names the JavaScript caller sees.
  json = bindings::Json{{"word", item.word},
                        {"introducedYear", item.introduced_year},
                        {"targetYear", item.target_year},
                        {"sceneId", item.scene_id}};
}

}  // namespace plotglass::continuity::anachronism

namespace plotglass::bindings::continuity {

namespace js = common::napi;

// Expects the words, the target year and the scene id, in that order. The year is read as signed
// and the id as unsigned.
napi_value analyze_scene(napi_env env, napi_callback_info info) {
  return js::call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> words = read_string_array(env, args[0]);
    const std::int32_t target_year = read_i32(env, args[1]);
    const std::uint32_t scene_id = read_u32(env, args[2]);
    // The name is qualified from plotglass because a bare `continuity` would find the enclosing
    // bindings::continuity first.
    return json_result(env, plotglass::continuity::anachronism::analyze_scene(words, target_year, scene_id));
  });
}

}  // namespace plotglass::bindings::continuity
