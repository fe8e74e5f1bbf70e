// Subtext: what dialogue implies without saying.
#include "plotglass/bindings/craft.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/napi/readers.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/craft/subtext.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::craft::subtext {

using bindings::or_null;

// The spelling comes from subtext_type_name, and the text is copied into a string that the JSON
// value can own. An instance's subtextType is written through this overload.
void to_json(bindings::Json& json, const SubtextType& type) { json = std::string(subtext_type_name(type)); }

// resolutionScene is always present as a key and is null when the instance has no resolution
// scene, so JS should test the value and not whether the key exists.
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

// dominantType can be null, so a caller that groups scenes by type needs a branch for it.
void to_json(bindings::Json& json, const SceneSubtext& summary) {
  json = bindings::Json{{"scene", summary.scene},
                        {"averageDensity", summary.average_density},
                        {"instanceCount", summary.instance_count},
                        {"dominantType", or_null(summary.dominant_type)},
                        {"appropriateness", summary.appropriateness}};
}

// The nested instances, summaries and advice are converted by the overloads above, so a key
// changed there also changes inside this result.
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

namespace subtext = plotglass::craft::subtext;
using common::napi::call_frame;

}  // namespace

// JS passes records as parallel arrays: argument 0 holds the scenes, 1 to 4 the columns of the
// first record list, 5 to 7 those of the second, and 8 a label. The columns are joined again
// before the analysis runs.
napi_value analyze_subtext(napi_env env, napi_callback_info info) {
  return call_frame<9>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scene_texts = read_string_array(env, args[0]);
    // The number column comes first in this group, matching the field order of IndexedTextTuple.
    std::vector<std::size_t> first_numbers = array_of(read_size)(env, args[1]);
    std::vector<std::string> first_texts_a = read_string_array(env, args[2]);
    std::vector<std::string> first_texts_b = read_string_array(env, args[3]);
    std::vector<std::string> first_texts_c = read_string_array(env, args[4]);
    std::vector<std::string> second_texts_a = read_string_array(env, args[5]);
    // In the second group the number sits between the two text columns, as in TextIndexTuple.
    // Moving it would put the wrong reader on an argument.
    std::vector<std::size_t> second_numbers = array_of(read_size)(env, args[6]);
    std::vector<std::string> second_texts_b = read_string_array(env, args[7]);
    const std::string label = read_string(env, args[8]);

    // Entries at the same position form one record: number 4 with texts "x", "y" and "z" gives
    // IndexedTextTuple{4, "x", "y", "z"}. The order of the vectors after the lambda must match its
    // parameters, and three of them share a type, so a swap would compile unnoticed.
    const auto first = zip_shortest(
        [](std::size_t number, const std::string& a, const std::string& b, const std::string& c) {
          return subtext::IndexedTextTuple{number, a, b, c};
        },
        first_numbers, first_texts_a, first_texts_b, first_texts_c);
    // Here "x", 4 and "y" at one position give TextIndexTuple{"x", 4, "y"}.
    const auto second = zip_shortest(
        [](const std::string& a, std::size_t number, const std::string& b) {
          return subtext::TextIndexTuple{a, number, b};
        },
        second_texts_a, second_numbers, second_texts_b);
    // These views borrow from scene_texts, which must therefore outlive the analysis; it does,
    // being a local of the same lambda.
    const std::vector<std::string_view> scenes(scene_texts.begin(), scene_texts.end());
    return json_result(env, subtext::analyze_subtext(scenes, first, second, label));
  });
}

}  // namespace plotglass::bindings::craft
