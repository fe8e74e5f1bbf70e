/*
 * Connects the continuity analyses to JS: an entry point reads its arguments into native values
 * inside call_frame, runs one analysis and converts the outcome to a JS value. Results travel back
 * by two routes. Anachronism, timeline, mental model, world state and gender map results go
 * through json_result, with to_json overloads giving the records their form. Epistemic, causal,
 * gap, entity and coreference results are built from object shapes whose values are matched to
 * property names by position. Native strings stay owned by locals of the entry point while views
 * of them are in use, and cached JS handles serve a single result. Analyses that return a variant
 * have its Error rethrown as a Failure before the value is taken.
 */
#include "plotglass/bindings/continuity.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/values.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/entity_corrections.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/continuity/anachronism.hpp"
#include "plotglass/continuity/causal_engine.hpp"
#include "plotglass/continuity/coreference.hpp"
#include "plotglass/continuity/entity.hpp"
#include "plotglass/continuity/epistemic_engine.hpp"
#include "plotglass/continuity/gap_analysis.hpp"
#include "plotglass/continuity/mental_model.hpp"
#include "plotglass/continuity/timeline.hpp"
#include "plotglass/continuity/world_state.hpp"

// Anachronisms, timeline hints and the reader mental model: the records'
// JSON-like forms, found by argument-dependent lookup.
namespace plotglass::continuity::anachronism {

void to_json(bindings::Json& json, const AnachronismItem& item) {
  json = bindings::Json{{"word", item.word},
                        {"introducedYear", item.introduced_year},
                        {"targetYear", item.target_year},
                        {"sceneId", item.scene_id}};
}

}  // namespace plotglass::continuity::anachronism

namespace plotglass::continuity::timeline {

void to_json(bindings::Json& json, const TimelineEntry& entry) {
  using bindings::or_null;
  // The keys are written whether or not the optional fields hold a value, so JS sees the same
  // seven properties on each entry.
  json =
      bindings::Json{{"documentId", entry.document_id},           {"order", entry.order},
                     {"timeHint", or_null(entry.time_hint)}, {"chronologyKey", or_null(entry.chronology_key)},
                     {"lane", or_null(entry.lane)},          {"label", or_null(entry.label)},
                     {"notes", or_null(entry.notes)}};
}

}  // namespace plotglass::continuity::timeline

namespace plotglass::continuity::mental_model {

void to_json(bindings::Json& json, const ReaderBelief& belief) {
  // The category goes out as its name rather than the enumerator's number, so reordering the
  // enumeration does not by itself change what JS reads.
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

void to_json(bindings::Json& json, const DramaticIrony& irony) {
  // An irony with no resolving scene still carries the "resolvedAt" key, which lets JS tell an
  // open irony from one that was resolved without testing for a missing property.
  json = bindings::Json{{"knowledge", irony.knowledge},
                        {"ignorantCharacter", irony.ignorant_character},
                        {"establishedAt", irony.established_at},
                        {"resolvedAt", bindings::or_null(irony.resolved_at)},
                        {"tension", irony.tension}};
}

void to_json(bindings::Json& json, const BeliefState& state) {
  // Nested records take their form from the to_json overload of their own type, so a change to
  // ReaderBelief's or DramaticIrony's overload also shows up wherever such records are nested.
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
  // As with belief categories, the event type is sent as text through its naming function, not as
  // an enumerator value.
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

void to_json(bindings::Json& json, const MentalModelResult& result) {
  // Top of the mental model conversion: assigning the members here sets off the conversions of the
  // records inside them, so this single overload is what json_result needs for the whole tree.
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

// World state: the records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::continuity::world_state {

// Gives a fact the form of an object with one key, the kind, whose value is an object with that
// kind's fields. JS finds out which kind it has by looking at the key.
void to_json(bindings::Json& json, const WorldFact& fact) {
  // Names are looked up by the variant's index, so their order must follow the order of
  // WorldFact's alternatives. The array's size comes from the variant: one alternative more
  // without a name here would still compile and get an empty key, while a surplus name would not
  // compile.
  static constexpr std::array<std::string_view, std::variant_size_v<WorldFact>> kinds = {
      "characterAt", "characterPossesses", "characterKnows", "characterWitnessed", "coLocated",
      "communicationVector", "objectAt", "physicalConstraint", "temporalOrdering"};
  using bindings::Json;
  // The branches are chosen at compile time from the alternative's type, and each alternative
  // needs one. A type that matched none would reach the end of the lambda without returning a
  // value, which is undefined behaviour.
  const Json fields = std::visit(
      [](const auto& f) -> Json {
        using Fact = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<Fact, CharacterAt>) return {{"character", f.character}, {"location", f.location}};
        if constexpr (std::is_same_v<Fact, CharacterPossesses>)
          return {{"character", f.character}, {"object", f.object}};
        if constexpr (std::is_same_v<Fact, CharacterKnows>)
          return {{"character", f.character}, {"information", f.information}};
        if constexpr (std::is_same_v<Fact, CharacterWitnessed>) return {{"character", f.character}, {"event", f.event}};
        // These two keys are spelled with underscores, unlike the camelCase keys around them, and
        // JS receives them in that spelling.
        if constexpr (std::is_same_v<Fact, CoLocated>)
          return {{"character_a", f.character_a}, {"character_b", f.character_b}};
        if constexpr (std::is_same_v<Fact, CommunicationVector>)
          return {{"from", f.from}, {"to", f.to}, {"content", f.content}};
        if constexpr (std::is_same_v<Fact, ObjectAt>) return {{"object", f.object}, {"location", f.location}};
        if constexpr (std::is_same_v<Fact, PhysicalConstraint>)
          return {{"character", f.character}, {"constraint", f.constraint}};
        if constexpr (std::is_same_v<Fact, TemporalOrdering>) return {{"before", f.before}, {"after", f.after}};
      },
      fact);
  // A CharacterAt with character "Ann" and location "Hall" becomes {"characterAt": {"character":
  // "Ann", "location": "Hall"}}. The visit above has already run, and it throws for a variant left
  // without a value, so index() is a real position here.
  json = Json{{std::string(kinds[fact.index()]), fields}};
}

void to_json(bindings::Json& json, ViolationType type) {
  static constexpr std::array<std::string_view, 6> names = {"ImpossibleKnowledge",       "ImpossibleLocation",
                                                            "ObjectContinuity",          "TemporalParadox",
                                                            "UnestablishedRelationship", "PhysicalImpossibility"};
  // The enumerator's number is used as an unchecked array index, so ViolationType must have the
  // values 0 to 5 in the order of these names. For example, value 3 gives "TemporalParadox". A new
  // enumerator needs a name here and a larger array.
  json = names[static_cast<std::size_t>(type)];
}

void to_json(bindings::Json& json, const ContinuityViolation& violation) {
  // The violation type passes through the overload above and therefore appears as a name such as
  // "ObjectContinuity".
  json = bindings::Json{{"scene", violation.scene},
                        {"violationType", violation.violation_type},
                        {"description", violation.description},
                        {"proof", violation.proof},
                        {"severity", violation.severity},
                        {"fixSuggestion", violation.fix_suggestion}};
}

void to_json(bindings::Json& json, const WorldStateSnapshot& snapshot) {
  // The three fact lists hold facts in the one-key form made by the WorldFact overload, so JS can
  // read them with the same code.
  json = bindings::Json{{"afterScene", snapshot.after_scene},
                        {"facts", snapshot.facts},
                        {"newFacts", snapshot.new_facts},
                        {"invalidatedFacts", snapshot.invalidated_facts}};
}

void to_json(bindings::Json& json, const CharacterKnowledgeState& state) {
  // Both arms of the conditional are spelled as Json because they need a common type. A character
  // without a current location keeps the key, with a default-constructed Json as its value.
  json = bindings::Json{{"character", state.character},
                        {"knows", state.knows},
                        {"witnessed", state.witnessed},
                        {"toldBy", state.told_by},
                        {"locationsVisited", state.locations_visited},
                        {"currentLocation", state.current_location ? bindings::Json(*state.current_location)
                                                                   : bindings::Json()}};
}

void to_json(bindings::Json& json, const WorldStateResult& result) {
  // Snapshots, violations and knowledge states are converted by the overloads above, which is how
  // one json_result call covers the complete world state.
  json = bindings::Json{{"snapshots", result.snapshots},
                        {"violations", result.violations},
                        {"characterKnowledge", result.character_knowledge},
                        {"locationTimeline", result.location_timeline},
                        {"informationFlow", result.information_flow},
                        {"continuityScore", result.continuity_score},
                        {"worldComplexity", result.world_complexity}};
}

}  // namespace plotglass::continuity::world_state

namespace plotglass::bindings::continuity {
namespace {

namespace js = common::napi;
using common::napi::read_string_array;

// Unqualified calls in this namespace find this function before the one of the same name in the
// enclosing bindings namespace. The views point into the given strings, so the vector must outlive
// them and stay unchanged; passing a temporary would leave them dangling once the expression ends.
std::vector<std::string_view> borrowed(const std::vector<std::string>& texts) { return {texts.begin(), texts.end()}; }

// Epistemic tracking and the causal engine.
//
// Their results hold one object per sentence of a whole manuscript, so they
// are built straight into JS values, each kind of object from a shape whose
// property names are made once per call. They read exactly as the JSON-like
// conversion would give them: keys in ascending byte order, counts and ids as
// numbers, a non-finite float as null, an absent agent as null.

napi_value count(napi_env env, std::size_t number) { return js::make_int64(env, static_cast<std::int64_t>(number)); }

// Without the check, a NaN or an infinity would arrive in JS as that very number, which JSON has
// no way to write. So 0.5 stays 0.5, and 0.0 / 0.0 becomes null.
napi_value number(napi_env env, double value) {
  return std::isfinite(value) ? js::make_double(env, value) : js::make_null(env);
}

// An empty list gives an empty array rather than null, so JS can loop over the property without a
// test.
napi_value texts(napi_env env, const std::vector<std::string>& items) {
  return js::make_array_of(env, items, [](napi_env env, const std::string& text) { return js::make_string(env, text); });
}

// count can be passed as it stands because it already has the (env, element) form that
// make_array_of calls for its items.
napi_value ids(napi_env env, const std::vector<std::size_t>& items) { return js::make_array_of(env, items, count); }

// The texts that recur from object to object (enumeration names, character
// names, fixed labels), each made into a JS string once per call.
class RecurringTexts {
 public:
  explicit RecurringTexts(napi_env env) : env_(env) {}

  // Looks the text up by content, so equal texts stored at different addresses share one JS
  // string. A new text first gets a null placeholder, which is replaced by the real handle at
  // once; a known text returns the stored handle. With 1000 events naming the same agent, the
  // string is made on the first and reused for the other 999.
  napi_value operator()(std::string_view text) {
    const auto [entry, added] = made_.try_emplace(text, nullptr);
    if (added) entry->second = js::make_string(env_, text);
    return entry->second;
  }

 private:
  napi_env env_;
  // The keys are views, not copies: the characters behind them must stay alive and unchanged as
  // long as the map is used. The handles are tied to the native call that made them, so neither
  // the map nor its object may be kept between calls.
  std::unordered_map<std::string_view, napi_value> made_;
};

namespace epistemic = plotglass::continuity::epistemic_engine;

// Builds an object with one property per character. The std::map hands the names over in ascending
// byte order, which keeps the properties in the order used for the other keys.
napi_value character_states(napi_env env, const std::map<std::string, epistemic::EpistemicState>& states) {
  const js::ObjectShape<4> shape(env, {"believesFalse", "character", "knows", "uncertainAbout"});
  // Defined rather than assigned, so that any name, "__proto__" included,
  // becomes an own property.
  std::vector<napi_value> names;
  // The two vectors run in parallel: names[i] is the property for values[i], so both must grow in
  // the same pass.
  std::vector<napi_value> values;
  for (const auto& [name, state] : states) {
    names.push_back(js::make_string(env, name));
    // "character" is filled from the state itself and the property name from the map's key;
    // nothing here checks that the two agree.
    values.push_back(shape.build(env, {ids(env, state.believes_false), js::make_string(env, state.character),
                                       ids(env, state.knows), ids(env, state.uncertain_about)}));
  }
  return js::make_object_with(env, names, values);
}

// Prepares the shapes and the text cache first, then assembles the result from them, so that the
// work per record is limited to its values.
napi_value epistemic_result(napi_env env, const epistemic::EpistemicResult& result) {
  // Values given to build are paired with these names by position. Exchanging two numbers in a
  // build call would compile and silently swap their meaning, so a shape and its build call have
  // to be edited together.
  const js::ObjectShape<5> asymmetry(
      env, {"characterAdvantage", "dramaticIronyIntensity", "readerAdvantage", "scene", "totalHiddenBits"});
  const js::ObjectShape<4> fact(env, {"content", "establishedScene", "id", "importance"});
  const js::ObjectShape<5> revelation(env, {"bitsRevealed", "dramaticEffect", "factId", "revealedTo", "scene"});
  const js::ObjectShape<3> point(env, {"scene", "source", "suspenseLevel"});
  // One cache serves both the revelations and the suspense curve. Its keys may point into the
  // result, which the caller keeps alive until this function returns.
  RecurringTexts recurring(env);
  // The add calls follow the byte order of their keys; a new property belongs at its sorted place,
  // not at the end.
  return js::ObjectBuilder(env)
      .add("asymmetries", js::make_array_of(env, result.asymmetries,
                                            [&](napi_env env, const epistemic::EpistemicAsymmetry& a) {
                                              return asymmetry.build(
                                                  env, {number(env, a.character_advantage),
                                                        number(env, a.dramatic_irony_intensity),
                                                        number(env, a.reader_advantage), count(env, a.scene),
                                                        number(env, a.total_hidden_bits)});
                                            }))
      .add("characterStates", character_states(env, result.character_states))
      .add("epistemicInsights", texts(env, result.epistemic_insights))
      .add("facts", js::make_array_of(env, result.facts,
                                      [&](napi_env env, const epistemic::StoryFact& f) {
                                        // The content is converted directly, since caching pays
                                        // off only for texts that repeat, while each fact would
                                        // add an entry of its own.
                                        return fact.build(env, {js::make_string(env, f.content),
                                                                count(env, f.established_scene), count(env, f.id),
                                                                number(env, f.importance)});
                                      }))
      .add("informationDensity", number(env, result.information_density))
      .add("manipulationScore", number(env, result.manipulation_score))
      .add("peakSuspenseScene", count(env, result.peak_suspense_scene))
      .add("revelations", js::make_array_of(env, result.revelations,
                                            [&](napi_env env, const epistemic::RevelationEvent& r) {
                                              // The effect and the recipient come from the cache
                                              // because the same few values return from one
                                              // revelation to the next.
                                              return revelation.build(
                                                  env, {number(env, r.bits_revealed),
                                                        recurring(r.dramatic_effect), count(env, r.fact_id),
                                                        recurring(r.revealed_to),
                                                        count(env, r.scene)});
                                            }))
      .add("suspenseCurve", js::make_array_of(env, result.suspense_curve,
                                              [&](napi_env env, const epistemic::SuspensePoint& p) {
                                                return point.build(env, {count(env, p.scene), recurring(p.source),
                                                                         number(env, p.suspense_level)});
                                              }))
      .build();
}

namespace causal = plotglass::continuity::causal_engine;

// Follows the same plan as epistemic_result: shapes and cache first, then the properties in byte
// order, with list lengths deciding how often each shape is used.
napi_value causal_result(napi_env env, const causal::CausalAnalysisResult& result) {
  const js::ObjectShape<4> counterfactual(env, {"consequences", "plotNecessity", "question", "removedEvent"});
  const js::ObjectShape<5> event(env, {"agent", "description", "eventType", "id", "scene"});
  const js::ObjectShape<4> link(env, {"cause", "effect", "linkType", "strength"});
  const js::ObjectShape<5> hole(env, {"causalGap", "description", "problem", "scene", "suggestion"});
  // Agents, event types and link types share this cache. Sharing is harmless even if an agent's
  // name equals a type's name, since the entry is just a JS string with that content.
  RecurringTexts recurring(env);
  return js::ObjectBuilder(env)
      .add("causalDensity", number(env, result.causal_density))
      .add("counterfactuals", js::make_array_of(env, result.counterfactuals,
                                                [&](napi_env env, const causal::Counterfactual& c) {
                                                  return counterfactual.build(
                                                      env, {texts(env, c.consequences), number(env, c.plot_necessity),
                                                            js::make_string(env, c.question),
                                                            count(env, c.removed_event)});
                                                }))
      .add("events", js::make_array_of(env, result.events,
                                       [&](napi_env env, const causal::CausalEvent& e) {
                                         // The agent is tested before it is dereferenced; null
                                         // takes its place so that the four values after it stay
                                         // under their own names.
                                         return event.build(
                                             env, {e.agent ? recurring(*e.agent) : js::make_null(env),
                                                   js::make_string(env, e.description),
                                                   recurring(causal::name_of(e.event_type)),
                                                   count(env, e.id), count(env, e.scene)});
                                       }))
      .add("links", js::make_array_of(env, result.links,
                                      [&](napi_env env, const causal::CausalLink& l) {
                                        return link.build(env, {count(env, l.cause), count(env, l.effect),
                                                                recurring(causal::name_of(l.link_type)),
                                                                number(env, l.strength)});
                                      }))
      .add("longestChain", count(env, result.longest_chain))
      .add("plotCoherence", number(env, result.plot_coherence))
      .add("plotHoles", js::make_array_of(env, result.plot_holes,
                                          [&](napi_env env, const causal::PlotHole& h) {
                                            // The texts of a hole are made one by one without the
                                            // cache, and the scene must remain fourth to match the
                                            // shape.
                                            return hole.build(env, {js::make_string(env, h.causal_gap),
                                                                    js::make_string(env, h.description),
                                                                    js::make_string(env, h.problem),
                                                                    count(env, h.scene),
                                                                    js::make_string(env, h.suggestion)});
                                          }))
      .add("structuralInsights", texts(env, result.structural_insights))
      .build();
}

}  // namespace

// Epistemic tracking and the causal engine.

napi_value track_epistemics(napi_env env, napi_callback_info info) {
  // Arguments are scenes, characters and point-of-view characters, read in that order, so if
  // several are bad the first one decides which failure is thrown.
  return js::call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scenes = read_string_array(env, args[0]);
    const std::vector<std::string> characters = read_string_array(env, args[1]);
    const std::vector<std::string> pov_characters = read_string_array(env, args[2]);
    // The vectors of views are temporaries that last until the end of this full expression, which
    // includes building the JS result. The strings they point into belong to the three locals
    // above.
    return epistemic_result(
        env, epistemic::track_epistemics(borrowed(scenes), borrowed(characters), borrowed(pov_characters)));
  });
}

// Scenes and characters are converted to owned strings before the analysis starts, so a wrong
// argument throws without any analysis being run.
napi_value analyze_causality(napi_env env, napi_callback_info info) {
  return js::call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scenes = read_string_array(env, args[0]);
    const std::vector<std::string> characters = read_string_array(env, args[1]);
    return causal_result(env, causal::analyze_causality(borrowed(scenes), borrowed(characters)));
  });
}

// Gaps, anachronisms, timeline hints and the reader mental model.
namespace {

// (text, scene) as [string, number]; stall zones as [number, number].
constexpr auto read_scene_item = [](napi_env env, napi_value value) {
  // The binding is deliberately not const: std::move on a const text would fall back to a copy.
  // The input ["oath", 3] gives the pair ("oath", 3); an array of one element throws, and elements
  // after the second are ignored.
  auto [text, scene] = tuple_of(read_string, read_u32)(env, value);
  return std::pair<std::string, std::uint32_t>(std::move(text), scene);
};
constexpr auto read_scene_range = [](napi_env env, napi_value value) {
  // Plain numbers gain nothing from moving, so the binding can be const here. [4, 9] gives 4 and
  // 9, handed on in the order received.
  const auto [from, to] = tuple_of(read_u32, read_u32)(env, value);
  return std::pair<std::uint32_t, std::uint32_t>(from, to);
};
constexpr auto read_document = [](napi_env env, napi_value value) {
  // The texts may be whole documents, so both are moved out of the temporary tuple instead of
  // being copied.
  auto [id, text] = tuple_of(read_string, read_string)(env, value);
  return std::pair<std::string, std::string>(std::move(id), std::move(text));
};

namespace gap_analysis = plotglass::continuity::gap_analysis;

// One gap per item the host passes, so a long manuscript's result holds tens
// of thousands: built straight into JS values like the epistemic and causal
// results, reading as the JSON-like conversion would give it.
napi_value gap_result(napi_env env, const gap_analysis::GapAnalysisResult& result) {
  // A gap contains a location object, so two shapes are needed: the inner object is built first
  // and then passed as the third value of the outer one.
  const js::ObjectShape<4> gap_shape(env, {"description", "gapType", "location", "suggestion"});
  const js::ObjectShape<3> location_shape(env, {"affectedCharacters", "afterScene", "beforeScene"});
  RecurringTexts recurring(env);
  napi_value gaps = js::make_array_of(env, result.gaps, [&](napi_env env, const gap_analysis::NarrativeGap& gap) {
    const gap_analysis::GapLocation& location = gap.location;
    // before_scene is optional while after_scene is not: a gap with no later bound gets null under
    // "beforeScene" and still has all three location keys.
    napi_value before = location.before_scene ? count(env, *location.before_scene) : js::make_null(env);
    napi_value where =
        location_shape.build(env, {texts(env, location.affected_characters), count(env, location.after_scene), before});
    // gap_type_name is found by argument-dependent lookup through the type of gap.gap_type. Its
    // names recur from gap to gap and so come from the cache; description and suggestion are made
    // fresh.
    return gap_shape.build(env, {js::make_string(env, gap.description), recurring(gap_type_name(gap.gap_type)), where,
                                 js::make_string(env, gap.suggestion)});
  });
  // The total is the analysis's own figure, not the length of the array built above, so the two
  // agree only as far as the analysis makes them.
  return js::ObjectBuilder(env).add("gaps", gaps).add("totalGapCount", count(env, result.total_gap_count)).build();
}

}  // namespace

napi_value analyze_gaps(napi_env env, napi_callback_info info) {
  return js::call_frame<6>(env, info, [](napi_env env, auto args) {
    // The six positions are promises, decisions, stall zones, ironies, scene count and climax
    // scene. Promises, decisions and ironies have the same element type, so the compiler would not
    // notice if two of them were exchanged.
    const auto promises = array_of(read_scene_item)(env, args[0]);
    const auto decisions = array_of(read_scene_item)(env, args[1]);
    const auto stall_zones = array_of(read_scene_range)(env, args[2]);
    const auto ironies = array_of(read_scene_item)(env, args[3]);
    const std::uint32_t scene_count = read_u32(env, args[4]);
    const std::uint32_t climax_scene = read_u32(env, args[5]);
    return gap_result(env,
                      gap_analysis::analyze_gaps(promises, decisions, stall_zones, ironies, scene_count, climax_scene));
  });
}

napi_value analyze_scene(napi_env env, napi_callback_info info) {
  return js::call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> words = array_of(read_string)(env, args[0]);
    // The year is read as signed and the scene id as unsigned, so a year below zero can be
    // represented while the id has no negative form.
    const std::int32_t target_year = read_i32(env, args[1]);
    const std::uint32_t scene_id = read_u32(env, args[2]);
    return json_result(env, plotglass::continuity::anachronism::analyze_scene(words, target_year, scene_id));
  });
}

napi_value build_timeline(napi_env env, napi_callback_info info) {
  return js::call_frame<1>(env, info, [](napi_env env, auto args) {
    // Each element must be an [id, text] array; the array's order is preserved, so the analysis
    // sees the documents as the host listed them.
    const auto documents = array_of(read_document)(env, args[0]);
    return json_result(env, plotglass::continuity::timeline::build_timeline(documents));
  });
}

napi_value build_mental_model(napi_env env, napi_callback_info info) {
  return js::call_frame<4>(env, info, [](napi_env env, auto args) {
    // One list is read per argument, in argument order, so lists[i] belongs to args[i]. The lists
    // own the strings for the rest of the call.
    std::vector<std::vector<std::string>> lists;
    for (napi_value arg : args) lists.push_back(array_of(read_string)(env, arg));
    // Within this lambda the name borrowed means this helper, which takes a list's index, and
    // hides the function that takes the texts. The index is not checked; 0 to 3 are valid because
    // call_frame was asked for four arguments.
    const auto borrowed = [&](std::size_t index) {
      return std::vector<std::string_view>(lists[index].begin(), lists[index].end());
    };
    return json_result(env, plotglass::continuity::mental_model::build_mental_model(borrowed(0), borrowed(1),
                                                                                    borrowed(2), borrowed(3)));
  });
}

// World state.

napi_value track_world_state(napi_env env, napi_callback_info info) {
  return js::call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scenes = array_of(read_string)(env, args[0]);
    const std::vector<std::string> characters = array_of(read_string)(env, args[1]);
    // The outcome holds either a result or an Error, so it has to be examined before use. The
    // analysis takes the owned strings themselves here, not views.
    auto outcome = plotglass::continuity::world_state::track_world_state(scenes, characters);
    // This test must come before the std::get below, which would otherwise throw
    // std::bad_variant_access and lose the Error's own text.
    if (const auto* failure = std::get_if<plotglass::substrate::error::Error>(&outcome)) throw failure_of(*failure);
    return json_result(env, std::get<plotglass::continuity::world_state::WorldStateResult>(outcome));
  });
}

}  // namespace plotglass::bindings::continuity

namespace plotglass::bindings::continuity {

namespace {

namespace entity = plotglass::continuity::entity;
namespace coreference = plotglass::continuity::coreference;
using common::napi::call_frame;

// [surface, embedding] pairs.
std::vector<entity::Mention> read_entity_mentions(napi_env env, napi_value value) {
  // Turns the host's nested arrays into mentions, in the same order. The input [["Ann", [0.1,
  // 0.2]]] gives one mention with surface "Ann" and a two-number embedding. Embedding lengths are
  // not compared with one another here.
  std::vector<entity::Mention> mentions;
  // The loop keeps the temporary vector alive until it ends, and the non-const reference allows
  // the text and the numbers to be moved out of it instead of copied.
  for (auto& [surface, embedding] : array_of(tuple_of(read_string, array_of(read_f64)))(env, value))
    mentions.push_back({std::move(surface), std::move(embedding)});
  return mentions;
}

// Converts the kind's text to its enumerator, or throws a Failure with the entity module's message
// for that text. Callers therefore get a valid kind or no return at all.
entity::EntityType read_entity_kind(const std::string& text) {
  const std::optional<entity::EntityType> kind = entity::parse_entity_type(text);
  if (!kind) throw common::napi::Failure{napi_generic_failure, entity::unknown_kind_message(text)};
  return *kind;
}

// Entities and mentions come by the thousand from a whole manuscript: they
// are built straight into JS objects of one shape each, with the keys in byte
// order as every result has them, rather than through the JSON-like value.

// Texts that recur (names, pronouns, kinds), each made a JS string once.
class StringCache {
 public:
  explicit StringCache(napi_env env) : env_(env) {}
  // The map is searched by content and keeps views of the texts, so those texts must outlive the
  // cache. A new entry starts with an empty handle and is filled before it is returned, which
  // means a later call with equal text finds a finished string.
  napi_value operator()(std::string_view text) {
    const auto [found, fresh] = strings_.try_emplace(text);
    if (fresh) found->second = common::napi::make_string(env_, text);
    return found->second;
  }

 private:
  napi_env env_;
  std::unordered_map<std::string_view, napi_value> strings_;
};

// Each entity becomes one object of seven properties; the nested alias array is built as the first
// of its values. An empty entity list gives an empty array.
napi_value entities_to_js(napi_env env, const std::vector<entity::Entity>& entities) {
  namespace js = common::napi;
  // Used for the kind and the provenance, which are drawn from a small set of names. The canonical
  // name and id are converted directly.
  StringCache string_of(env);
  const js::ObjectShape<7> shape(env,
                                 {"aliases", "canonical", "confidence", "id", "kind", "mentionCount", "provenance"});
  return js::make_array_of(env, entities, [&](napi_env env, const entity::Entity& entity) {
    // These values must keep the order of the shape's names. The mention count is cast to a signed
    // 64-bit integer for Node-API; JS holds it as a number, exact up to 2^53.
    return shape.build(
        env, {js::make_array_of(env, entity.aliases,
                                [](napi_env env, const std::string& alias) { return js::make_string(env, alias); }),
              js::make_string(env, entity.canonical), js::make_double(env, entity.confidence),
              js::make_string(env, entity.id), string_of(entity::to_string(entity.kind)),
              js::make_int64(env, static_cast<std::int64_t>(entity.mention_count)),
              string_of(plotglass::substrate::provenance::to_string(entity.provenance))});
  });
}

// Prepares everything that repeats between mentions beforehand, so that a typical mention needs
// few new JS values besides its object and its start position.
napi_value coref_result_to_js(napi_env env, const coreference::CorefResult& result) {
  namespace js = common::napi;
  StringCache string_of(env);
  // The confidences are a handful of fixed values, made JS numbers once each.
  std::unordered_map<double, napi_value> confidences;
  // Works as the string cache does, with the number as key: if 500 mentions have confidence 0.9,
  // one JS number is made and used 500 times. Equality is exact, so values differing in the last
  // bit get separate entries.
  const auto confidence_of = [&](double confidence) {
    const auto [found, fresh] = confidences.try_emplace(confidence);
    if (fresh) found->second = js::make_double(env, confidence);
    return found->second;
  };
  // Position 0 holds false and position 1 true, which is what the index computed from is_pronoun
  // below relies on.
  const std::array<napi_value, 2> flags{js::make_bool(env, false), js::make_bool(env, true)};
  napi_value null = js::make_null(env);
  const js::ObjectShape<5> mention_shape(env, {"confidence", "isPronoun", "resolvedTo", "start", "text"});
  napi_value mentions = js::make_array_of(env, result.mentions, [&](napi_env env, const coreference::Mention& mention) {
    // An unresolved mention gets the shared null under "resolvedTo". The cached texts are views
    // into result.mentions, which stays alive for the whole of this function.
    return mention_shape.build(
        env, {confidence_of(mention.confidence), flags[mention.is_pronoun ? 1 : 0],
              mention.resolved_to ? string_of(*mention.resolved_to) : null,
              js::make_int64(env, static_cast<std::int64_t>(mention.start)), string_of(mention.text)});
  });
  // Character mentions take the route through Json, while the mention list, which can be long, was
  // already built directly above.
  return js::ObjectBuilder(env)
      .add("characterMentions", json_to_js(env, Json(result.character_mentions)))
      .add("mentions", mentions)
      .add("pronounResolutionRate", js::make_double(env, result.pronoun_resolution_rate))
      .build();
}

}  // namespace

napi_value resolve_entities(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<entity::Mention> mentions = read_entity_mentions(env, args[0]);
    const std::string kind = read_string(env, args[1]);
    // The kind is parsed as an argument of resolve, so an unknown kind throws before any resolving
    // starts. Mentions are read earlier, and a malformed one is therefore reported ahead of a bad
    // kind.
    return entities_to_js(env, entity::resolve(mentions, read_entity_kind(kind)));
  });
}

napi_value resolve_coreferences(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::vector<std::string> names = array_of(read_string)(env, args[1]);
    // Undefined or null gives no map at all, whereas {} gives a map that is present but empty; the
    // analysis receives that difference. In {"Ann": "female", "Bo": undefined} only Ann is kept.
    const std::optional<coreference::GenderMap> genders = optional_of(map_of(read_string))(env, args[2]);
    auto outcome = coreference::resolve(text, names, genders);
    // An Error leaves the lambda as a Failure here, so the std::get below runs only when the
    // result is present.
    if (const auto* failure = std::get_if<plotglass::substrate::error::Error>(&outcome)) throw failure_of(*failure);
    return coref_result_to_js(env, std::get<coreference::CorefResult>(outcome));
  });
}

// Derives a gender map from texts and names. The map has the same type that resolve_coreferences
// accepts as its optional third argument, so JS can pass the result of one call to the other.
napi_value build_character_gender_map(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> texts = array_of(read_string)(env, args[0]);
    const std::vector<std::string> names = array_of(read_string)(env, args[1]);
    auto outcome = coreference::build_character_gender_map(texts, names);
    if (const auto* failure = std::get_if<plotglass::substrate::error::Error>(&outcome)) throw failure_of(*failure);
    // The map goes through the Json conversion, giving JS a plain object from name to gender text.
    return json_result(env, std::get<coreference::GenderMap>(outcome));
  });
}

napi_value resolve_entities_with_corrections(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::vector<entity::Mention> mentions = read_entity_mentions(env, args[0]);
    const std::string kind_text = read_string(env, args[1]);
    // Records are read as Json for now and interpreted only after the kind has been accepted. A
    // bad kind is thus reported before a record with wrong contents, though a third argument that
    // cannot be read as an array still fails first.
    const std::vector<Json> records = array_of(read_json)(env, args[2]);
    const entity::EntityType kind = read_entity_kind(kind_text);
    std::vector<entity::EntityCorrection> corrections;
    corrections.reserve(records.size());
    // Corrections keep the order of the records, one for one. If correction_from_json throws for a
    // record, the entities are not resolved at all, so corrections are not applied in part.
    for (const Json& record : records) corrections.push_back(correction_from_json(record));
    // The result has the same form as that of resolve_entities, because both use entities_to_js.
    return entities_to_js(env, entity::resolve_with_corrections(mentions, kind, corrections));
  });
}

}  // namespace plotglass::bindings::continuity
