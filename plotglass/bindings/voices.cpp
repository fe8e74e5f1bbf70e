// Character voices: profiles, their comparison and their drift.
#include "plotglass/bindings/craft.hpp"

#include <string>
#include <utility>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/tape.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/bindings/voice_pair_lists.hpp"
#include "plotglass/craft/voice_comparison.hpp"
#include "plotglass/craft/voice_drift.hpp"
#include "plotglass/craft/voice_profile.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::craft::voice {

// The ten keys are the same ones read_voice_profile asks for, so a profile returned to JS can be
// passed back in. Renaming a key here without renaming it there breaks that round trip.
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

void to_json(bindings::Json& json, const FeatureDrift& drift) {
  json = bindings::Json{
      {"feature", drift.feature}, {"delta", drift.delta}, {"baseline", drift.baseline}, {"current", drift.current}};
}

// The entries of perFeature take their form from the FeatureDrift overload above, so a change to a
// feature's keys belongs there.
void to_json(bindings::Json& json, const VoiceDrift& drift) {
  json = bindings::Json{{"overall", drift.overall},
                        {"perFeature", drift.per_feature},
                        {"notes", drift.notes},
                        {"drifted", drift.drifted}};
}

}  // namespace plotglass::craft::voice

namespace plotglass::bindings::craft {

namespace {

namespace voice = plotglass::craft::voice;
using common::napi::call_frame;

// A `CharacterVoiceProfileInput` object, a profile as JS passes it back: every
// field required, copied as given.
voice::CharacterVoiceProfile read_voice_profile(napi_env env, napi_value value) {
  using namespace common::napi;
  // The record name goes to the reader along with each key, so it should stay the name of the
  // input type that callers know.
  constexpr const char* record = "CharacterVoiceProfileInput";
  // Binds the environment, the object and the record name, which leaves each line below to state
  // just its key and its reader. The reader decides the type: the rates and averages are read as
  // doubles, the phrases and words as string arrays.
  const auto field = [&](const char* key, auto read) { return read_required_field(env, value, record, key, read); };
  voice::CharacterVoiceProfile profile;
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

// Its similarities hold every pair of characters: they go straight onto the
// tape, and the caller lets the result go before the tape becomes JS.
void write_voice_analysis(common::napi::Tape& tape, const voice::VoiceAnalysisResult& result) {
  // The three writes after tape.object must follow this order of keys.
  static const common::napi::Shape shape{"distinctVoices", "profiles", "similarities"};
  tape.object(shape);
  // The voice count and the profiles take the detour through Json, which keeps the profile's form
  // in one place, its to_json. The profiles grow with the number of characters, while the
  // similarities grow with the number of pairs: 1,000 profiles can mean 499,500 pairs.
  write_json(tape, Json(result.distinct_voices));
  write_json(tape, Json(result.profiles));
  write_voice_similarities(tape, result.similarities);
}

}  // namespace

napi_value compare_voices(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::vector<voice::CharacterVoiceProfile> profiles = array_of(read_voice_profile)(env, args[0]);
    common::napi::Tape tape;
    // The comparison's result is a temporary of this statement, so it is destroyed at the
    // semicolon, before to_js builds the JS values. Giving it a name in this scope would keep the
    // whole list of pairs in memory beside the tape and the JS array.
    write_voice_similarities(tape, value_or_throw(voice::compare_voices(profiles)));
    return tape.to_js(env);
  });
}

// The profile goes to json_result directly, without value_or_throw, unlike the results of the two
// functions that compare many characters.
napi_value build_voice_profile(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::string character = read_string(env, args[0]);
    const std::vector<std::string> lines = read_string_array(env, args[1]);
    return json_result(env, voice::build_voice_profile(character, lines));
  });
}

// The first argument is the baseline and the second the current profile. Both have the same type,
// so swapping them would still compile but reverse the roles in the result.
napi_value measure_voice_drift(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const voice::CharacterVoiceProfile baseline = read_voice_profile(env, args[0]);
    const voice::CharacterVoiceProfile current = read_voice_profile(env, args[1]);
    return json_result(env, voice::measure_voice_drift(baseline, current));
  });
}

napi_value analyze_character_voices(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    std::vector<std::string> names = read_string_array(env, args[0]);
    std::vector<std::vector<std::string>> lines = array_of(read_string_array)(env, args[1]);
    // Names and line lists are matched by position, and the pairing stops at the shorter array:
    // three names with two line lists give two characters, and the third name is left out without
    // an error. The lambda returns a pair by value, so each name and its lines are copied into
    // characters.
    const auto characters = zip_shortest(
        [](const std::string& name, const std::vector<std::string>& spoken) { return std::pair{name, spoken}; }, names,
        lines);
    common::napi::Tape tape;
    // As in compare_voices, the analysis lives only until the end of this statement, so its
    // records are gone before the tape is turned into JS.
    write_voice_analysis(tape, value_or_throw(voice::analyze_character_voices(characters)));
    return tape.to_js(env);
  });
}

// Takes raw lines for both sides instead of finished profiles. The one character name applies to
// the baseline and the current lines alike.
napi_value measure_voice_drift_from_text(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::string character = read_string(env, args[0]);
    const std::vector<std::string> baseline_lines = read_string_array(env, args[1]);
    const std::vector<std::string> current_lines = read_string_array(env, args[2]);
    return json_result(env, voice::measure_voice_drift_from_text(character, baseline_lines, current_lines));
  });
}

}  // namespace plotglass::bindings::craft
