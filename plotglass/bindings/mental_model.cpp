// The reader's mental model: beliefs, revelations and ironies scene by scene.
#include "plotglass/bindings/continuity.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/napi/readers.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/continuity/mental_model.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::continuity::mental_model {

// Must stay in the namespace of ReaderBelief: lookup by argument finds the overload through the
// record's type, so a list of beliefs placed in a Json is converted element by element without
// naming this function. The keys are what JavaScript reads and are spelled apart from the C++
// fields, so renaming a field leaves the host's view unchanged, while renaming a key alters it.
// The category goes out as its name, not as the enum's number, and matchesTruth keeps its key even
// when the model has no value for it.
void to_json(bindings::Json& json, const ReaderBelief& belief) {
  json = bindings::Json{{"id", belief.id},
                        {"subject", belief.subject},
                        {"proposition", belief.proposition},
                        {"confidence", belief.confidence},
                        {"establishedAt", belief.established_at},
                        {"lastReinforced", belief.last_reinforced},
                        {"matchesTruth", bindings::or_null(belief.matches_truth)},
                        {"category", belief_category_name(belief.category)},
                        {"salience", belief.salience},
                        {"sourceReliability", belief.source_reliability},
                        {"inferenceChain", belief.inference_chain}};
}

// An irony that has not been resolved still carries the resolvedAt key, as or_null supplies the
// value for the missing scene. A host can therefore test the value and need not test for the key.
void to_json(bindings::Json& json, const DramaticIrony& irony) {
  json = bindings::Json{{"knowledge", irony.knowledge},
                        {"ignorantCharacter", irony.ignorant_character},
                        {"establishedAt", irony.established_at},
                        {"resolvedAt", bindings::or_null(irony.resolved_at)},
                        {"tension", irony.tension}};
}

void to_json(bindings::Json& json, const BeliefState& state) {
  json = bindings::Json{{"afterScene", state.after_scene},       {"beliefs", state.beliefs},
                        {"invalidated", state.invalidated},      {"introduced", state.introduced},
                        {"beliefGap", state.belief_gap},         {"gapDelta", state.gap_delta},
                        {"activeIronies", state.active_ironies}, {"archetypeDivergence", state.archetype_divergence}};
}

void to_json(bindings::Json& json, const InferenceChain& chain) {
  json = bindings::Json{{"conclusionId", chain.conclusion_id},
                        {"premiseIds", chain.premise_ids},
                        {"strength", chain.strength},
                        {"description", chain.description}};
}

void to_json(bindings::Json& json, const NarratorReliability& reliability) {
  json = bindings::Json{{"overallScore", reliability.overall_score},
                        {"unreliabilityEvidence", reliability.unreliability_evidence},
                        {"intentional", reliability.intentional}};
}

void to_json(bindings::Json& json, const NarrativeEvent& event) {
  json = bindings::Json{{"scene", event.scene},
                        {"magnitude", event.magnitude},
                        {"affectedBeliefs", event.affected_beliefs},
                        {"eventType", event_type_name(event.event_type)},
                        {"preparationScore", event.preparation_score}};
}

void to_json(bindings::Json& json, const ReaderExperienceNote& note) {
  json = bindings::Json{{"scene", note.scene},
                        {"noteType", note.note_type},
                        {"description", note.description},
                        {"craftImplication", note.craft_implication}};
}

// The root of the tree that build_mental_model returns. Nested records are not unpacked here:
// placing them in the list below calls their own overloads, so a change to the form of one record
// belongs in that record's to_json.
void to_json(bindings::Json& json, const MentalModelResult& result) {
  json = bindings::Json{{"trajectory", result.trajectory},
                        {"revelations", result.revelations},
                        {"twists", result.twists},
                        {"stasisZones", result.stasis_zones},
                        {"gapCurve", result.gap_curve},
                        {"managementScore", result.management_score},
                        {"dramaticIronies", result.dramatic_ironies},
                        {"archetypeDivergencePeaks", result.archetype_divergence_peaks},
                        {"narratorReliability", result.narrator_reliability},
                        {"inferenceChains", result.inference_chains},
                        {"readerExperience", result.reader_experience},
                        {"engagementDiagnosis", result.engagement_diagnosis}};
}

}  // namespace plotglass::continuity::mental_model

namespace plotglass::bindings::continuity {

namespace js = common::napi;

// Takes four lists of strings, told apart by position alone. Since they share one type, two lists
// passed in the wrong order would be read without complaint and would reach the model in each
// other's place.
napi_value build_mental_model(napi_env env, napi_callback_info info) {
  return js::call_frame<4>(env, info, [](napi_env env, auto args) {
    // Owns the text of the four arguments for the whole call. The model is given views, not
    // copies, so this vector has to outlive the call to build_mental_model below.
    std::vector<std::vector<std::string>> lists;
    // Fills the lists in argument order, so lists[0] is the first argument. The loop finishes
    // before a view is taken, which means that lists no longer grows once something points into
    // it.
    for (napi_value arg : args) lists.push_back(read_string_array(env, arg));
    // Makes a list of views over one argument: if lists[0] holds "a" and "b", borrowed(0) holds
    // two views into those same two strings. The index is not checked, so the numbers used below,
    // 0 to 3, have to agree with the 4 given to call_frame.
    const auto borrowed = [&](std::size_t index) {
      return std::vector<std::string_view>(lists[index].begin(), lists[index].end());
    };
    // The full path is needed because inside this namespace the bare name build_mental_model means
    // the binding itself, and continuity means bindings::continuity. The four temporary lists of
    // views last until this whole expression ends.
    return json_result(env, plotglass::continuity::mental_model::build_mental_model(borrowed(0), borrowed(1),
                                                                                    borrowed(2), borrowed(3)));
  });
}

}  // namespace plotglass::bindings::continuity
