// Openings: hook, first line and paragraph, backstory, promises.
#include "plotglass/bindings/structure.hpp"

#include <optional>
#include <string>
#include <vector>

#include "common/napi/readers.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/structure/opening_analysis.hpp"

// The record's JSON-like form, found by argument-dependent lookup.
namespace plotglass::structure::opening_analysis {

// Two fields may be missing and are handled in different ways: the dialogue onset passes through
// or_null, while the hook type needs its name looked up first. In both cases the key is written.
void to_json(bindings::Json& json, const OpeningAnalysisResult& result) {
  // The optional must be tested before it is dereferenced, since hook_type_name needs a real
  // value. Handing the optional to or_null would pass on the enum itself and not its name. Both
  // branches are Json because the conditional needs one common type, and the default Json stands
  // for an opening with no hook found.
  const auto hook_type = result.hook_type ? bindings::Json(std::string(hook_type_name(*result.hook_type)))
                                          : bindings::Json();
  json = bindings::Json{{"hookType", hook_type},
                        {"hookScore", result.hook_score},
                        {"firstLineQuality", result.first_line_quality},
                        {"firstParagraphQuality", result.first_paragraph_quality},
                        {"backstoryRatio", result.backstory_ratio},
                        {"voiceEstablishment", result.voice_establishment},
                        {"engagementTrajectory", result.engagement_trajectory},
                        {"promisesMade", result.promises_made},
                        {"charactersIntroduced", result.characters_introduced},
                        {"worldEstablished", result.world_established},
                        {"genreAlignment", result.genre_alignment},
                        {"readOnPrediction", result.read_on_prediction},
                        {"firstLineWordCount", result.first_line_word_count},
                        {"paragraphWordCounts", result.paragraph_word_counts},
                        {"dialogueOnsetParagraph", bindings::or_null(result.dialogue_onset_paragraph)},
                        {"issues", result.issues},
                        {"strengths", result.strengths},
                        {"agentPerspective", result.agent_perspective},
                        {"firstLineFeedback", result.first_line_feedback},
                        {"revisionSuggestion", result.revision_suggestion}};
}

}  // namespace plotglass::structure::opening_analysis

namespace plotglass::bindings::structure {

using common::napi::call_frame;

// Reads the text, the genre label and an optional list of numbers, in that order, and has them all
// in C++ values before the analysis begins.
napi_value analyze_opening(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::string genre_label = read_string(env, args[1]);
    // A missing list and an empty one stay distinct: the first is an optional without a value, the
    // second an optional holding a vector of size zero. The analysis receives the optional itself
    // and can tell them apart.
    const std::optional<std::vector<double>> tension = optional_of(array_of(read_f64))(env, args[2]);
    return json_result(env, plotglass::structure::opening_analysis::analyze_opening(text, genre_label, tension));
  });
}

}  // namespace plotglass::bindings::structure
