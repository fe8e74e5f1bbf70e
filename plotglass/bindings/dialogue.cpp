// Dialogue: extraction with speaker attribution, patterns, realism.
#include "plotglass/bindings/craft.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/tape.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/bindings/voice_pair_lists.hpp"
#include "plotglass/craft/dialogue.hpp"
#include "plotglass/craft/dialogue_patterns.hpp"
#include "plotglass/craft/dialogue_realism.hpp"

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

}  // namespace plotglass::craft::dialogue_realism

namespace plotglass::bindings::craft {

namespace {

namespace dialogue = plotglass::craft::dialogue;
namespace dialogue_realism = plotglass::craft::dialogue_realism;
using common::napi::call_frame;

// A `DialogueLineInput` object: `sceneId`, `quote`, `speaker`, `confidence`,
// `method`, and `tagVerb`, which may be left out (undefined) but not null.
dialogue::DialogueLine read_dialogue_line_input(napi_env env, napi_value value) {
  using namespace common::napi;
  constexpr const char* record = "DialogueLineInput";
  dialogue::DialogueLine line;
  line.scene_id = read_required_field(env, value, record, "sceneId", read_u32);
  line.quote = read_required_field(env, value, record, "quote", read_string);
  line.speaker = read_required_field(env, value, record, "speaker", read_string);
  line.confidence = read_required_field(env, value, record, "confidence", read_f64);
  line.method = read_required_field(env, value, record, "method", read_string);
  line.tag_verb = read_optional_field(env, value, record, "tagVerb", read_string);
  return line;
}

// Keys in ascending byte order, as every result has them.
const common::napi::Shape tagged_line_shape{"confidence", "method", "quote", "sceneId", "speaker", "tagVerb"};
const common::napi::Shape untagged_line_shape{"confidence", "method", "quote", "sceneId", "speaker"};

void write_dialogue_line(common::napi::Tape& tape, const dialogue::DialogueLine& line) {
  tape.object(line.tag_verb ? tagged_line_shape : untagged_line_shape);
  tape.number(line.confidence);
  tape.string(line.method);
  tape.string(line.quote);
  tape.unsigned_integer(line.scene_id);
  tape.string(line.speaker);
  if (line.tag_verb) tape.string(*line.tag_verb);
}

// The results whose lists hold every pair of characters: those lists go
// straight onto the tape, and the callers let the result go before the tape
// becomes JS, so that the largest results are not held three times over.
void write_dialogue_analysis(common::napi::Tape& tape, const dialogue::DialogueAnalysis& analysis) {
  static const common::napi::Shape shape{"attributedLines", "attributionRate", "conversationFlow",
                                         "dialogueDistribution", "mostTalkative", "mostVerbose",
                                         "perCharacter", "sameSoundingPairs", "totalLines", "voiceProfiles"};
  tape.object(shape);
  write_json(tape, Json(analysis.attributed_lines));
  write_json(tape, Json(analysis.attribution_rate));
  write_json(tape, Json(analysis.conversation_flow));
  write_json_map(tape, dialogue::by_character(analysis.dialogue_distribution));
  write_json(tape, Json(analysis.most_talkative));
  write_json(tape, Json(analysis.most_verbose));
  write_json_map(tape, dialogue::by_character(analysis.per_character));
  write_same_sounding_pairs(tape, analysis.same_sounding_pairs);
  write_json(tape, Json(analysis.total_lines));
  write_json_map(tape, dialogue::by_character(analysis.voice_profiles));
}

void write_dialogue_realism(common::napi::Tape& tape, const dialogue_realism::DialogueRealismResult& result) {
  static const common::napi::Shape shape{"characterVoices", "infoDumpCount", "issues", "overallRealism",
                                         "powerDynamics", "voiceDistinctiveness", "voicePairs"};
  tape.object(shape);
  write_json(tape, Json(result.character_voices));
  write_json(tape, Json(result.info_dump_count));
  write_dialogue_issues(tape, result.issues);
  write_json(tape, Json(result.overall_realism));
  write_power_dynamics(tape, result.power_dynamics);
  write_json(tape, Json(result.voice_distinctiveness));
  write_voice_pairs(tape, result.voice_pairs);
}

}  // namespace

napi_value extract_dialogue(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::uint32_t scene_id = read_u32(env, args[1]);
    const std::vector<std::string> known_characters = read_string_array(env, args[2]);
    const std::vector<dialogue::DialogueLine> lines = dialogue::extract_dialogue(text, scene_id, known_characters);
    return common::napi::write_js(env, [&](common::napi::Tape& tape) { tape.array_of(lines, write_dialogue_line); });
  });
}

napi_value analyze_dialogue_realism(napi_env env, napi_callback_info info) {
  return call_frame<4>(env, info, [](napi_env env, auto args) {
    const std::vector<std::uint32_t> scenes = array_of(read_u32)(env, args[0]);
    const std::vector<std::string> speakers = read_string_array(env, args[1]);
    const std::vector<std::string> texts = read_string_array(env, args[2]);
    const std::vector<std::string> characters = read_string_array(env, args[3]);
    const auto lines = zip_shortest(
        [](std::uint32_t scene, const std::string& speaker, const std::string& text) {
          return dialogue_realism::DialogueTurn{scene, speaker, text};
        },
        scenes, speakers, texts);
    const std::vector<std::string_view> character_views(characters.begin(), characters.end());
    common::napi::Tape tape;
    write_dialogue_realism(tape, value_or_throw(dialogue_realism::analyze_dialogue_realism(lines, character_views)));
    return tape.to_js(env);
  });
}

napi_value analyze_dialogue_patterns(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<dialogue::DialogueLine> lines = array_of(read_dialogue_line_input)(env, args[0]);
    const std::vector<std::string> characters = read_string_array(env, args[1]);
    common::napi::Tape tape;
    write_dialogue_analysis(tape, value_or_throw(dialogue::analyze_dialogue_patterns(lines, characters)));
    return tape.to_js(env);
  });
}

}  // namespace plotglass::bindings::craft
