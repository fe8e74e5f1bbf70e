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
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/craft/lexical.hpp"
#include "plotglass/craft/prose_quality.hpp"
#include "plotglass/craft/subtext.hpp"
#include "plotglass/craft/voice_comparison.hpp"
#include "plotglass/craft/voice_drift.hpp"
#include "plotglass/craft/voice_profile.hpp"

namespace plotglass::bindings::craft {

namespace {

// Parallel arrays, each converted whole, zipped element by element into
// `Tuple`s; the list stops at the shortest array.
template <typename Tuple, typename... Columns>
std::vector<Tuple> zip_shortest(std::vector<Columns>... columns) {
  const std::size_t length = std::min({columns.size()...});
  std::vector<Tuple> tuples;
  tuples.reserve(length);
  for (std::size_t index = 0; index < length; ++index) tuples.emplace_back(std::move(columns[index])...);
  return tuples;
}

}  // namespace

}  // namespace plotglass::bindings::craft

// ---- Character voices, rank fusion and subtext ----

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

namespace {

template <typename Value>
bindings::Json or_null(const std::optional<Value>& value) {
  return value ? bindings::Json(*value) : bindings::Json();
}

}  // namespace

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

    const auto first = zip_shortest<subtext::IndexedTextTuple>(std::move(first_numbers), std::move(first_texts_a),
                                                               std::move(first_texts_b), std::move(first_texts_c));
    const auto second = zip_shortest<subtext::TextIndexTuple>(std::move(second_texts_a), std::move(second_numbers),
                                                              std::move(second_texts_b));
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
    const auto characters =
        zip_shortest<std::pair<std::string, std::vector<std::string>>>(std::move(names), std::move(lines));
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
