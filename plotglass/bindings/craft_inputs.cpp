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

plotglass::craft::pacing::PacingMetrics read_pacing_metrics_input(napi_env env, napi_value value) {
  using namespace common::napi;
  constexpr const char* record = "PacingMetricsInput";
  plotglass::craft::pacing::PacingMetrics metrics;
  metrics.scene_id = read_required_field(env, value, record, "sceneId", read_u32);
  metrics.dialogue_ratio = read_required_field(env, value, record, "dialogueRatio", read_f64);
  metrics.is_talking_head = read_required_field(env, value, record, "isTalkingHead", read_bool);
  metrics.velocity = read_required_field(env, value, record, "velocity", read_f64);
  metrics.word_count = read_required_field(env, value, record, "wordCount", read_u32);
  metrics.entity_density = read_required_field(env, value, record, "entityDensity", read_f64);
  metrics.noun_density = read_required_field(env, value, record, "nounDensity", read_f64);
  metrics.information_novelty = read_required_field(env, value, record, "informationNovelty", read_f64);
  metrics.action_density = read_required_field(env, value, record, "actionDensity", read_f64);
  return metrics;
}

plotglass::craft::voice::CharacterVoiceProfile read_voice_profile(napi_env env, napi_value value) {
  using namespace common::napi;
  constexpr const char* record = "CharacterVoiceProfileInput";
  const auto field = [&](const char* key, auto read) { return read_required_field(env, value, record, key, read); };
  plotglass::craft::voice::CharacterVoiceProfile profile;
  profile.character = field("character", read_string);
  profile.avg_sentence_length = field("avgSentenceLength", read_f64);
  profile.vocabulary_richness = field("vocabularyRichness", read_f64);
  profile.question_rate = field("questionRate", read_f64);
  profile.exclamation_rate = field("exclamationRate", read_f64);
  profile.contraction_rate = field("contractionRate", read_f64);
  profile.formality_score = field("formalityScore", read_f64);
  profile.avg_word_length = field("avgWordLength", read_f64);
  profile.unique_phrases = field("uniquePhrases", read_string_array);
  profile.top_words = field("topWords", read_string_array);
  return profile;
}

}  // namespace plotglass::bindings::craft
