// Narrative entropy: the open questions of the story, scene by scene.
#include "plotglass/bindings/structure.hpp"

#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "common/napi/readers.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/structure/narrative_entropy.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::structure::narrative_entropy {

// Converts one outcome of a question. NarrativeQuestion places its outcomes in a Json as they are
// and relies on lookup by argument to come here, so this overload has to share the namespace of
// PossibleOutcome.
void to_json(bindings::Json& json, const PossibleOutcome& outcome) {
  json = bindings::Json{
      {"description", outcome.description}, {"probability", outcome.probability}, {"realized", outcome.realized}};
}

// A thread is a variant, and its JSON form depends on the alternative it holds. MainPlot carries
// no data and becomes a bare string, while the other alternatives become a tag with their payload,
// so a host must be ready for both forms.
void to_json(bindings::Json& json, const NarrativeThread& thread) {
  // The lambda names its return type because std::visit needs the same type from every
  // alternative, and the branches return different ones: a string literal in the first, the result
  // of tagged in the rest.
  json = std::visit(
      [](const auto& value) -> bindings::Json {
        using Value = std::decay_t<decltype(value)>;
        // Value is the type without const and reference. The plain decltype would be a const
        // reference and would match none of these tests. As the branches are if constexpr, those
        // that do not match are dropped for the given type, so value.name is not compiled for
        // MainPlot. A new alternative needs its own branch, or the lambda would end without
        // returning a value.
        if constexpr (std::is_same_v<Value, MainPlot>) return "MainPlot";
        if constexpr (std::is_same_v<Value, Subplot>) return bindings::tagged("Subplot", value.name);
        if constexpr (std::is_same_v<Value, CharacterArc>) return bindings::tagged("CharacterArc", value.character);
        // Both ends of the relationship go into one array in the order first, second: "Ana" and
        // "Bo" give ["Ana", "Bo"] under the tag. The array is requested by name because brace
        // lists of pairs stand for objects elsewhere here.
        if constexpr (std::is_same_v<Value, Relationship>)
          return bindings::tagged("Relationship", bindings::Json::array({value.first, value.second}));
        if constexpr (std::is_same_v<Value, Mystery>) return bindings::tagged("Mystery", value.name);
      },
      thread);
}

// The thread and the outcomes are handed over as records and take their form from the overloads
// above. An open question keeps its resolvedAt key, with or_null standing in for the missing
// scene.
void to_json(bindings::Json& json, const NarrativeQuestion& question) {
  json = bindings::Json{{"id", question.id},
                        {"question", question.question},
                        {"isCdq", question.is_cdq},
                        {"thread", question.thread},
                        {"introducedAt", question.introduced_at},
                        {"resolvedAt", bindings::or_null(question.resolved_at)},
                        {"outcomes", question.outcomes}};
}

void to_json(bindings::Json& json, const EntropyPoint& point) {
  json = bindings::Json{{"scene", point.scene},
                        {"perQuestionEntropy", point.per_question_entropy},
                        {"compositeEntropy", point.composite_entropy},
                        {"entropyRate", point.entropy_rate},
                        {"entropyAcceleration", point.entropy_acceleration},
                        {"informationGain", point.information_gain},
                        {"conditionalEntropies", point.conditional_entropies}};
}

// The diagnosis goes out as a string in lower camel case, unlike the thread tags, which begin with
// a capital. A value without a case would leave json as it was passed in, so a new enumerator
// needs a line here.
void to_json(bindings::Json& json, EntropyDiagnosis diagnosis) {
  switch (diagnosis) {
    case EntropyDiagnosis::WellPaced: json = "wellPaced"; break;
  }
}

void to_json(bindings::Json& json, const PacingNote& note) {
  json = bindings::Json{{"sceneRange", note.scene_range},
                        {"issue", note.issue},
                        {"readerExperience", note.reader_experience},
                        {"fix", note.fix}};
}

void to_json(bindings::Json& json, const NarrativeEntropyResult& result) {
  json = bindings::Json{{"questions", result.questions},
                        {"entropyCurve", result.entropy_curve},
                        {"cdqEntropyCurve", result.cdq_entropy_curve},
                        {"entropyRateCurve", result.entropy_rate_curve},
                        {"redundantScenes", result.redundant_scenes},
                        {"subplotIntegration", result.subplot_integration},
                        {"pacingScore", result.pacing_score},
                        {"pacingDiagnosis", result.pacing_diagnosis},
                        {"complexityCurve", result.complexity_curve},
                        {"pacingFeedback", result.pacing_feedback},
                        {"overallPacingAssessment", result.overall_pacing_assessment}};
}

}  // namespace plotglass::structure::narrative_entropy

namespace plotglass::bindings::structure {

using common::napi::call_frame;

// Arguments by position: scene texts, [name, weight] pairs, two strings, then [character, arc]
// pairs. They are read from left to right, and the analysis starts after the last one has been
// read.
napi_value compute_narrative_entropy(napi_env env, napi_callback_info info) {
  namespace entropy = plotglass::structure::narrative_entropy;
  return call_frame<5>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scene_texts = read_string_array(env, args[0]);
    std::vector<entropy::Theme> themes;
    // Each theme arrives as a two-element array, so ["grief", 0.7] becomes a Theme with name
    // "grief" and weight 0.7. The loop binds by non-const reference to a list made just for it,
    // which lets the name be moved out instead of copied.
    for (auto& [name, weight] : array_of(tuple_of(read_string, read_f64))(env, args[1]))
      themes.push_back({std::move(name), weight});
    const std::string unused = read_string(env, args[2]);
    const std::string genre_label = read_string(env, args[3]);
    // Both halves of an arc are strings, so nothing but their order separates them: the character
    // comes first, the arc second. Swapped, they would still be read.
    std::vector<entropy::Arc> arcs;
    for (auto& [character, arc] : array_of(tuple_of(read_string, read_string))(env, args[4]))
      arcs.push_back({std::move(character), std::move(arc)});
    // The entropy alias leads to the analysis in plotglass::structure. Without it the name would
    // find this binding, which takes other arguments.
    return json_result(env, entropy::compute_narrative_entropy(scene_texts, themes, unused, genre_label, arcs));
  });
}

}  // namespace plotglass::bindings::structure
