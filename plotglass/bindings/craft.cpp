#include "plotglass/bindings/craft.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/values.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/craft_inputs.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/craft/dialogue.hpp"
#include "plotglass/craft/dialogue_patterns.hpp"
#include "plotglass/craft/dialogue_realism.hpp"
#include "plotglass/craft/lexical.hpp"
#include "plotglass/craft/prose_quality.hpp"
#include "plotglass/craft/subtext.hpp"
#include "plotglass/craft/voice_comparison.hpp"
#include "plotglass/craft/voice_drift.hpp"
#include "plotglass/craft/voice_profile.hpp"

// Character voices, rank fusion and subtext.

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::craft::voice {

void to_json(bindings::Json& json, const CharacterVoiceProfile& profile) {
  json = bindings::Json{{"character", profile.character},
                        {"avgSentenceLength", profile.avg_sentence_length},
                        {"vocabularyRichness", profile.vocabulary_richness},
                        {"questionRate", profile.question_rate},
                        {"exclamationRate", profile.exclamation_rate},
                        {"contractionRate", profile.contraction_rate},
                        {"formalityScore", profile.formality_score},
                        {"avgWordLength", profile.avg_word_length},
                        {"uniquePhrases", profile.unique_phrases},
                        {"topWords", profile.top_words}};
}

void to_json(bindings::Json& json, const VoiceSimilarity& pair) {
  json = bindings::Json{{"charA", pair.char_a},
                        {"charB", pair.char_b},
                        {"similarity", pair.similarity},
                        {"mostSimilarDimension", pair.most_similar_dimension},
                        {"suggestion", pair.suggestion}};
}

void to_json(bindings::Json& json, const VoiceAnalysisResult& result) {
  json = bindings::Json{{"profiles", result.profiles},
                        {"similarities", result.similarities},
                        {"distinctVoices", result.distinct_voices}};
}

void to_json(bindings::Json& json, const FeatureDrift& drift) {
  json = bindings::Json{
      {"feature", drift.feature}, {"delta", drift.delta}, {"baseline", drift.baseline}, {"current", drift.current}};
}

void to_json(bindings::Json& json, const VoiceDrift& drift) {
  json = bindings::Json{{"overall", drift.overall},
                        {"perFeature", drift.per_feature},
                        {"notes", drift.notes},
                        {"drifted", drift.drifted}};
}

}  // namespace plotglass::craft::voice

namespace plotglass::craft::subtext {

using bindings::or_null;

void to_json(bindings::Json& json, const SubtextType& type) { json = std::string(subtext_type_name(type)); }

void to_json(bindings::Json& json, const SubtextInstance& instance) {
  json = bindings::Json{{"scene", instance.scene},
                        {"paragraph", instance.paragraph},
                        {"surface", instance.surface},
                        {"implied", instance.implied},
                        {"subtextType", instance.subtext_type},
                        {"density", instance.density},
                        {"evidence", instance.evidence},
                        {"characters", instance.characters},
                        {"resolved", instance.resolved},
                        {"resolutionScene", or_null(instance.resolution_scene)}};
}

void to_json(bindings::Json& json, const SubtextAdvice& advice) {
  json = bindings::Json{{"scene", advice.scene},
                        {"issueType", advice.issue_type},
                        {"quotedText", advice.quoted_text},
                        {"explanation", advice.explanation},
                        {"suggestion", or_null(advice.suggestion)}};
}

void to_json(bindings::Json& json, const SceneSubtext& summary) {
  json = bindings::Json{{"scene", summary.scene},
                        {"averageDensity", summary.average_density},
                        {"instanceCount", summary.instance_count},
                        {"dominantType", or_null(summary.dominant_type)},
                        {"appropriateness", summary.appropriateness}};
}

void to_json(bindings::Json& json, const SubtextResult& result) {
  json = bindings::Json{{"instances", result.instances},
                        {"sceneSummaries", result.scene_summaries},
                        {"globalDensity", result.global_density},
                        {"genreCalibratedScore", result.genre_calibrated_score},
                        {"onTheNose", result.on_the_nose},
                        {"unresolvedSubtext", result.unresolved_subtext},
                        {"typeDistribution", result.type_distribution},
                        {"characterPatterns", result.character_patterns},
                        {"advice", result.advice},
                        {"craftNotes", result.craft_notes}};
}

}  // namespace plotglass::craft::subtext

namespace plotglass::bindings::craft {

namespace {

namespace voice = plotglass::craft::voice;
namespace subtext = plotglass::craft::subtext;
namespace lexical = plotglass::craft::lexical;
using common::napi::call_frame;
using common::napi::read_required_field;

const auto read_texts = array_of(read_string);

// A profile as JS passes it back: every field required, copied as it is.
voice::CharacterVoiceProfile read_voice_profile(napi_env env, napi_value object) {
  constexpr const char* record = "CharacterVoiceProfileInput";
  const auto field = [&](const char* key, auto read) { return read_required_field(env, object, record, key, read); };
  voice::CharacterVoiceProfile profile;
  profile.character = field("character", read_string);
  profile.avg_sentence_length = field("avgSentenceLength", read_f64);
  profile.vocabulary_richness = field("vocabularyRichness", read_f64);
  profile.question_rate = field("questionRate", read_f64);
  profile.exclamation_rate = field("exclamationRate", read_f64);
  profile.contraction_rate = field("contractionRate", read_f64);
  profile.formality_score = field("formalityScore", read_f64);
  profile.avg_word_length = field("avgWordLength", read_f64);
  profile.unique_phrases = field("uniquePhrases", read_texts);
  profile.top_words = field("topWords", read_texts);
  return profile;
}

}  // namespace

napi_value compare_voices(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::vector<voice::CharacterVoiceProfile> profiles = array_of(read_voice_profile)(env, args[0]);
    return json_result(env, voice::compare_voices(profiles));
  });
}

napi_value analyze_subtext(napi_env env, napi_callback_info info) {
  return call_frame<9>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scene_texts = read_texts(env, args[0]);
    std::vector<std::size_t> first_numbers = array_of(read_size)(env, args[1]);
    std::vector<std::string> first_texts_a = read_texts(env, args[2]);
    std::vector<std::string> first_texts_b = read_texts(env, args[3]);
    std::vector<std::string> first_texts_c = read_texts(env, args[4]);
    std::vector<std::string> second_texts_a = read_texts(env, args[5]);
    std::vector<std::size_t> second_numbers = array_of(read_size)(env, args[6]);
    std::vector<std::string> second_texts_b = read_texts(env, args[7]);
    const std::string label = read_string(env, args[8]);

    const auto first = zip_shortest(
        [](std::size_t number, const std::string& a, const std::string& b, const std::string& c) {
          return subtext::IndexedTextTuple{number, a, b, c};
        },
        first_numbers, first_texts_a, first_texts_b, first_texts_c);
    const auto second = zip_shortest(
        [](const std::string& a, std::size_t number, const std::string& b) {
          return subtext::TextIndexTuple{a, number, b};
        },
        second_texts_a, second_numbers, second_texts_b);
    const std::vector<std::string_view> scenes(scene_texts.begin(), scene_texts.end());
    return json_result(env, subtext::analyze_subtext(scenes, first, second, label));
  });
}

napi_value build_voice_profile(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::string character = read_string(env, args[0]);
    const std::vector<std::string> lines = read_texts(env, args[1]);
    return json_result(env, voice::build_voice_profile(character, lines));
  });
}

napi_value measure_voice_drift(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const voice::CharacterVoiceProfile baseline = read_voice_profile(env, args[0]);
    const voice::CharacterVoiceProfile current = read_voice_profile(env, args[1]);
    return json_result(env, voice::measure_voice_drift(baseline, current));
  });
}

napi_value reciprocal_rank_fusion(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::vector<std::vector<std::string>> rankings = array_of(read_texts)(env, args[0]);
    const double k = read_f64(env, args[1]);
    const std::uint32_t limit = read_u32(env, args[2]);
    return json_result(env, lexical::reciprocal_rank_fusion(rankings, k, limit));
  });
}

napi_value analyze_character_voices(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    std::vector<std::string> names = read_texts(env, args[0]);
    std::vector<std::vector<std::string>> lines = array_of(read_texts)(env, args[1]);
    const auto characters = zip_shortest(
        [](const std::string& name, const std::vector<std::string>& spoken) { return std::pair{name, spoken}; }, names,
        lines);
    return json_result(env, voice::analyze_character_voices(characters));
  });
}

napi_value measure_voice_drift_from_text(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::string character = read_string(env, args[0]);
    const std::vector<std::string> baseline_lines = read_texts(env, args[1]);
    const std::vector<std::string> current_lines = read_texts(env, args[2]);
    return json_result(env, voice::measure_voice_drift_from_text(character, baseline_lines, current_lines));
  });
}

}  // namespace plotglass::bindings::craft

// Prose examples.
namespace plotglass::craft::prose_quality {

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
    const std::vector<std::string_view> borrowed(scenes.begin(), scenes.end());
    return json_result(env, plotglass::craft::prose_quality::collect_prose_examples(borrowed));
  });
}

}  // namespace plotglass::bindings::craft

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::craft::dialogue {

// An object keyed by character name (called by name: a map of plain numbers
// would otherwise become an array of pairs).
template <typename Value>
bindings::Json by_character(const ByCharacter<Value>& entries) {
  bindings::Json json = bindings::Json::object();
  for (const auto& [name, value] : entries) json[name] = value;
  return json;
}

void to_json(bindings::Json& json, const DialogueCharacterStats& stats) {
  json = bindings::Json{{"lineCount", stats.line_count},
                        {"wordCount", stats.word_count},
                        {"avgLineLength", stats.avg_line_length},
                        {"vocabularyRichness", stats.vocabulary_richness},
                        {"questionRate", stats.question_rate},
                        {"exclamationRate", stats.exclamation_rate}};
}

void to_json(bindings::Json& json, const VoiceProfile& profile) {
  json = bindings::Json{{"avgWordLength", profile.avg_word_length},
                        {"vocabularyRichness", profile.vocabulary_richness},
                        {"questionFrequency", profile.question_frequency},
                        {"avgLineLength", profile.avg_line_length},
                        {"formalityScore", profile.formality_score},
                        {"tagVarietyScore", profile.tag_variety_score},
                        {"speechVerbsUsed", profile.speech_verbs_used}};
}

void to_json(bindings::Json& json, const SameSoundingPair& pair) {
  json = bindings::Json{
      {"characterA", pair.character_a}, {"characterB", pair.character_b}, {"similarity", pair.similarity}};
}

void to_json(bindings::Json& json, const ConversationEdge& edge) {
  json = bindings::Json{{"from", edge.from}, {"to", edge.to}, {"count", edge.count}};
}

void to_json(bindings::Json& json, const Monologue& monologue) {
  json = bindings::Json{
      {"speaker", monologue.speaker}, {"lineCount", monologue.line_count}, {"sceneId", monologue.scene_id}};
}

void to_json(bindings::Json& json, const ConversationFlow& flow) {
  json = bindings::Json{{"edges", flow.edges},
                        {"dominators", flow.dominators},
                        {"neverInitiators", flow.never_initiators},
                        {"monologues", flow.monologues}};
}

void to_json(bindings::Json& json, const DialogueAnalysis& analysis) {
  json = bindings::Json{{"totalLines", analysis.total_lines},
                        {"attributedLines", analysis.attributed_lines},
                        {"attributionRate", analysis.attribution_rate},
                        {"perCharacter", by_character(analysis.per_character)},
                        {"dialogueDistribution", by_character(analysis.dialogue_distribution)},
                        {"mostTalkative", analysis.most_talkative},
                        {"mostVerbose", analysis.most_verbose},
                        {"voiceProfiles", by_character(analysis.voice_profiles)},
                        {"sameSoundingPairs", analysis.same_sounding_pairs},
                        {"conversationFlow", analysis.conversation_flow}};
}

}  // namespace plotglass::craft::dialogue

namespace plotglass::craft::dialogue_realism {

void to_json(bindings::Json& json, const CharacterVoice& voice) {
  json = bindings::Json{{"character", voice.character},
                        {"avgTurnLength", voice.avg_turn_length},
                        {"vocabularyRichness", voice.vocabulary_richness},
                        {"formalityLevel", voice.formality_level},
                        {"contractionRate", voice.contraction_rate},
                        {"questionRate", voice.question_rate},
                        {"exclamationRate", voice.exclamation_rate},
                        {"frequentWords", voice.frequent_words}};
}

void to_json(bindings::Json& json, const VoicePair& pair) {
  json = bindings::Json{
      {"characterA", pair.character_a}, {"characterB", pair.character_b}, {"similarity", pair.similarity}};
}

void to_json(bindings::Json& json, const DialogueIssue& issue) {
  json = bindings::Json{{"scene", issue.scene},
                        {"issueType", issue.issue_type},
                        {"description", issue.description},
                        {"severity", issue.severity},
                        {"characters", issue.characters}};
}

void to_json(bindings::Json& json, const PowerDynamic& dynamic) {
  json = bindings::Json{{"characterA", dynamic.character_a},
                        {"characterB", dynamic.character_b},
                        {"dominant", dynamic.dominant},
                        {"indicators", dynamic.indicators}};
}

void to_json(bindings::Json& json, const DialogueRealismResult& result) {
  json = bindings::Json{{"characterVoices", result.character_voices},
                        {"voicePairs", result.voice_pairs},
                        {"issues", result.issues},
                        {"powerDynamics", result.power_dynamics},
                        {"overallRealism", result.overall_realism},
                        {"voiceDistinctiveness", result.voice_distinctiveness},
                        {"infoDumpCount", result.info_dump_count}};
}

}  // namespace plotglass::craft::dialogue_realism

namespace plotglass::bindings::craft {

namespace {

namespace dialogue = plotglass::craft::dialogue;
namespace dialogue_realism = plotglass::craft::dialogue_realism;
using common::napi::call_frame;

// The lines straight to JS objects, with the keys in byte order as every
// result has them: a scene gives many lines of two shapes, whose property
// names are made once per call.
napi_value dialogue_lines_to_js(napi_env env, const std::vector<dialogue::DialogueLine>& lines) {
  using namespace common::napi;
  const ObjectShape<6> tagged(env, {"confidence", "method", "quote", "sceneId", "speaker", "tagVerb"});
  const ObjectShape<5> untagged(env, {"confidence", "method", "quote", "sceneId", "speaker"});
  return make_array_of(env, lines, [&](napi_env env, const dialogue::DialogueLine& line) {
    const napi_value confidence = make_double(env, line.confidence);
    const napi_value method = make_string(env, line.method);
    const napi_value quote = make_string(env, line.quote);
    const napi_value scene_id = make_int64(env, static_cast<std::int64_t>(line.scene_id));
    const napi_value speaker = make_string(env, line.speaker);
    if (!line.tag_verb) return untagged.build(env, {confidence, method, quote, scene_id, speaker});
    return tagged.build(env, {confidence, method, quote, scene_id, speaker, make_string(env, *line.tag_verb)});
  });
}

}  // namespace

// Dialogue: extraction with speaker attribution, patterns, realism.

napi_value extract_dialogue(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::uint32_t scene_id = read_u32(env, args[1]);
    const std::vector<std::string> known_characters = array_of(read_string)(env, args[2]);
    return dialogue_lines_to_js(env, dialogue::extract_dialogue(text, scene_id, known_characters));
  });
}

napi_value analyze_dialogue_realism(napi_env env, napi_callback_info info) {
  return call_frame<4>(env, info, [](napi_env env, auto args) {
    const std::vector<std::uint32_t> scenes = array_of(read_u32)(env, args[0]);
    const std::vector<std::string> speakers = array_of(read_string)(env, args[1]);
    const std::vector<std::string> texts = array_of(read_string)(env, args[2]);
    const std::vector<std::string> characters = array_of(read_string)(env, args[3]);
    const auto lines = zip_shortest(
        [](std::uint32_t scene, const std::string& speaker, const std::string& text) {
          return dialogue_realism::DialogueTurn{scene, speaker, text};
        },
        scenes, speakers, texts);
    const std::vector<std::string_view> character_views(characters.begin(), characters.end());
    return json_result(env, dialogue_realism::analyze_dialogue_realism(lines, character_views));
  });
}

napi_value analyze_dialogue_patterns(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<dialogue::DialogueLine> lines = array_of(read_dialogue_line_input)(env, args[0]);
    const std::vector<std::string> characters = array_of(read_string)(env, args[1]);
    return json_result(env, dialogue::analyze_dialogue_patterns(lines, characters));
  });
}

}  // namespace plotglass::bindings::craft
