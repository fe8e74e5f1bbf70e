/*
 * Turns Node-API calls into calls on the C++ analysis code under plotglass/substrate and turns the
 * answers back into JS values. Each exported function opens a call_frame sized to its argument
 * count and reads the positional arguments into typed locals before it calls the library. Records
 * go back through json_result and the to_json overloads, optional findings through finding_result,
 * and single scores through make_double. Nothing computed here is kept between calls, so both
 * embedding functions train afresh each time.
 */
#include "plotglass/bindings/substrate.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/napi/values.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/substrate/confidence.hpp"
#include "plotglass/substrate/embedding.hpp"
#include "plotglass/substrate/explain.hpp"
#include "plotglass/substrate/text.hpp"
#include "plotglass/substrate/word_stats.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::substrate::explain {

// The keys are literals that JS callers read, so renaming a C++ member leaves the JS form alone,
// while changing a key changes what callers see. finding_result relies on this overload when a
// finding is present.
void to_json(bindings::Json& json, const ExplainedFinding& finding) {
  json = bindings::Json{{"findingType", finding.finding_type}, {"severity", finding.severity},
                        {"title", finding.title},              {"explanation", finding.explanation},
                        {"evidence", finding.evidence},        {"suggestion", finding.suggestion},
                        {"confidence", finding.confidence}};
}

}  // namespace plotglass::substrate::explain

namespace plotglass::substrate::confidence {

void to_json(bindings::Json& json, const SceneConfidence& confidence) {
  json = bindings::Json{{"sceneId", confidence.scene_id},
                        {"dataQuality", confidence.data_quality},
                        {"wordCountFactor", confidence.word_count_factor},
                        {"overall", confidence.overall}};
}

// Unlike the scene form above, this one carries no scene id, so a caller scoring several texts
// must remember which result belongs to which.
void to_json(bindings::Json& json, const ReadabilityConfidence& confidence) {
  json = bindings::Json{{"fkglConfidence", confidence.fkgl_confidence},
                        {"overall", confidence.overall},
                        {"sampleAdequacy", confidence.sample_adequacy}};
}

}  // namespace plotglass::substrate::confidence

namespace plotglass::substrate::word_stats {

// A word arrives in JS as an object such as {word: "storm", count: 4}, not as the two-element
// array that train_and_find_nearest builds.
void to_json(bindings::Json& json, const WordCount& word_count) {
  json = bindings::Json{{"word", word_count.word}, {"count", word_count.count}};
}

}  // namespace plotglass::substrate::word_stats

namespace plotglass::bindings::substrate {

namespace {

namespace explain = plotglass::substrate::explain;
namespace confidence = plotglass::substrate::confidence;
namespace embedding = plotglass::substrate::embedding;
namespace word_stats = plotglass::substrate::word_stats;
using common::napi::call_frame;

// A finding, or null when the observation is not worth one.
napi_value finding_result(napi_env env, const std::optional<explain::ExplainedFinding>& finding) {
  // An empty optional becomes a default-built Json, which is null; a present one goes through the
  // ExplainedFinding overload. Both arms are spelled as Json so that the conditional has one type.
  return json_result(env, finding ? Json(*finding) : Json());
}

// The predicate that both word-frequency functions hand to the counter, so a change to the stop
// list reaches them together. The path is written in full because a bare substrate here would name
// plotglass::bindings::substrate.
bool is_stop_word(std::string_view word) { return plotglass::substrate::text::stopwords().contains(word); }

// The settings both embedding functions train with.
constexpr embedding::EmbeddingConfig js_embedding_config{.dims = 100, .window = 5, .max_vocab = 2500, .min_count = 2};

// The one place where an embedding is built, which keeps similarity and nearest-word results on
// the same settings. It runs on every call, so the cost of training is paid again even for the
// same texts.
embedding::CorpusEmbedding train(const std::vector<std::string>& texts) {
  // The views point into texts and copy no characters, so texts must stay alive and unchanged
  // while training runs.
  const std::vector<std::string_view> borrowed(texts.begin(), texts.end());
  return embedding::CorpusEmbedding::train(borrowed, js_embedding_config);
}

}  // namespace

// The JS argument order differs from the library's: (24.5, 3, true, 0.8) becomes explain_pacing(3,
// true, 24.5, 0.8). The result is null when there is no finding.
napi_value explain_pacing(napi_env env, napi_callback_info info) {
  return call_frame<4>(env, info, [](napi_env env, auto args) {
    const double average_sentence_length = read_f64(env, args[0]);
    const std::uint32_t scene = read_u32(env, args[1]);
    const bool talking_head = read_bool(env, args[2]);
    const double dialogue_ratio = read_f64(env, args[3]);
    return finding_result(env, explain::explain_pacing(scene, talking_head, average_sentence_length, dialogue_ratio));
  });
}

// JS passes the two tension values first and the library takes them after the counts: (0.2, 0.6,
// 7, 3, 5, 20, 0.9) becomes explain_tension(7, 3, 5, 20, 0.2, 0.6, 0.9). Four neighbouring
// parameters are plain integers, so the compiler would not notice two of them swapped.
napi_value explain_tension(napi_env env, napi_callback_info info) {
  return call_frame<7>(env, info, [](napi_env env, auto args) {
    const double current = read_f64(env, args[0]);
    const double previous = read_f64(env, args[1]);
    const std::uint32_t scene = read_u32(env, args[2]);
    const std::uint32_t run_length = read_u32(env, args[3]);
    const std::uint32_t run_start = read_u32(env, args[4]);
    const std::uint32_t scene_count = read_u32(env, args[5]);
    const double maximum = read_f64(env, args[6]);
    return finding_result(
        env, explain::explain_tension(scene, run_length, run_start, scene_count, current, previous, maximum));
  });
}

napi_value word_frequencies(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::uint32_t top_n = read_u32(env, args[1]);
    // The stop-word test is passed in as a function, so the counting code does not choose the list
    // itself.
    return json_result(env, word_stats::word_frequencies(text, top_n, is_stop_word));
  });
}

napi_value explain_tone_shift(napi_env env, napi_callback_info info) {
  return call_frame<4>(env, info, [](napi_env env, auto args) {
    const std::string previous_tone = read_string(env, args[0]);
    const std::string new_tone = read_string(env, args[1]);
    const std::uint32_t scene = read_u32(env, args[2]);
    const std::string genre = read_string(env, args[3]);
    // The arguments keep their JS order here. Both tones are strings, so swapping them would still
    // compile but reverse the direction of the shift.
    return finding_result(env, explain::explain_tone_shift(previous_tone, new_tone, scene, genre));
  });
}

napi_value explain_white_room(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::uint32_t scene = read_u32(env, args[0]);
    const std::uint32_t sensory_words = read_u32(env, args[1]);
    const std::uint32_t words = read_u32(env, args[2]);
    return finding_result(env, explain::explain_white_room(scene, sensory_words, words));
  });
}

napi_value explain_readability(napi_env env, napi_callback_info info) {
  return call_frame<4>(env, info, [](napi_env env, auto args) {
    const double grade = read_f64(env, args[0]);
    const double lower = read_f64(env, args[1]);
    const double upper = read_f64(env, args[2]);
    const std::string genre = read_string(env, args[3]);
    // The genre comes last from JS but first in the library call: (9.5, 5, 8, "thriller") becomes
    // explain_readability("thriller", 9.5, 5, 8).
    return finding_result(env, explain::explain_readability(genre, grade, lower, upper));
  });
}

napi_value train_and_similarity(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> texts = read_string_array(env, args[0]);
    const std::string text_a = read_string(env, args[1]);
    const std::string text_b = read_string(env, args[2]);
    // The embedding is a temporary that lives until the end of this statement, long enough for the
    // comparison. JS gets a bare number, not an object.
    return common::napi::make_double(env, train(texts).similarity(text_a, text_b));
  });
}

napi_value explain_show_dont_tell(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::string pattern_name = read_string(env, args[0]);
    const std::string excerpt = read_string(env, args[1]);
    // This goes straight to json_result, without the null branch that the other explain functions
    // get from finding_result.
    return json_result(env, explain::explain_show_dont_tell(pattern_name, excerpt));
  });
}

napi_value train_and_find_nearest(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> texts = read_string_array(env, args[0]);
    const std::string word = read_string(env, args[1]);
    const std::uint32_t k = read_u32(env, args[2]);
    // Starting from an explicit array means that a search with no neighbours returns [] and not
    // null.
    Json pairs = Json::array();
    // Each neighbour becomes a two-element array such as ["storm", 0.8]. The binding is a
    // non-const reference so that the word can be moved out of the result, which is not used
    // again.
    for (auto& [neighbour, score] : train(texts).nearest_words(word, k))
      pairs.push_back(Json::array({std::move(neighbour), score}));
    return json_result(env, pairs);
  });
}

napi_value compute_scene_confidence(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::uint32_t scene_id = read_u32(env, args[1]);
    return json_result(env, confidence::compute_scene_confidence(text, scene_id));
  });
}

napi_value compute_finding_confidence(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::uint32_t hits = read_u32(env, args[0]);
    const std::uint32_t total = read_u32(env, args[1]);
    const double prior = read_f64(env, args[2]);
    // The two counts are passed on as read, with no check here for a zero total or for more hits
    // than total. The score returns as a bare number.
    return common::napi::make_double(env, confidence::compute_finding_confidence(hits, total, prior));
  });
}

napi_value word_frequencies_from_words(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> words = read_string_array(env, args[0]);
    const std::uint32_t top_n = read_u32(env, args[1]);
    // Takes words that the caller has already split, where word_frequencies takes one whole text.
    // The limit and the stop-word test are handled the same way in both.
    return json_result(env, word_stats::word_frequencies_from_words(words, top_n, is_stop_word));
  });
}

napi_value compute_readability_confidence(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::uint32_t words = read_u32(env, args[0]);
    const std::uint32_t sentences = read_u32(env, args[1]);
    // Works from the two counts alone, so the caller must have counted the words and sentences
    // beforehand.
    return json_result(env, confidence::compute_readability_confidence(words, sentences));
  });
}

}  // namespace plotglass::bindings::substrate
