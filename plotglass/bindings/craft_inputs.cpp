#include "plotglass/bindings/craft_inputs.hpp"

#include "common/napi/readers.hpp"

namespace plotglass::bindings::craft {

plotglass::craft::dialogue::DialogueLine read_dialogue_line_input(napi_env env, napi_value value) {
  using namespace common::napi;
  constexpr const char* record = "DialogueLineInput";
  plotglass::craft::dialogue::DialogueLine line;
  line.scene_id = read_required_field(env, value, record, "sceneId", read_u32);
  line.quote = read_required_field(env, value, record, "quote", read_string);
  line.speaker = read_required_field(env, value, record, "speaker", read_string);
  line.confidence = read_required_field(env, value, record, "confidence", read_f64);
  line.method = read_required_field(env, value, record, "method", read_string);
  line.tag_verb = read_optional_field(env, value, record, "tagVerb", read_string);
  return line;
}

}  // namespace plotglass::bindings::craft
