/*
 * Connects the story-structure analyses to JS in both directions. Each napi_value function opens a
 * call frame with a fixed argument count, reads the JS arguments into C++ values in order, calls
 * one analysis and turns the result into a JS value, in nearly every case through json_result. The
 * to_json overloads decide the shape of those results: they sit in the namespaces of the records
 * they convert, and a record that holds other records relies on their overloads in turn. Failures
 * leave by exception, either from known_genre for a label without a genre or from value_or_throw
 * for an analysis that reports an error. No state is kept between calls.
 */
#include "plotglass/bindings/structure.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "common/napi/values.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/structure/foreshadow.hpp"
#include "plotglass/structure/genre.hpp"
#include "plotglass/structure/genre_compliance.hpp"
#include "plotglass/structure/narrative_entropy.hpp"
#include "plotglass/structure/opening_analysis.hpp"
#include "plotglass/structure/promise_payoff.hpp"
#include "plotglass/structure/templates.hpp"
#include "plotglass/structure/thematic_argument.hpp"
#include "plotglass/structure/theme.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::structure::genre {

// Writes the text from genre_name, so JS sees a word and not the enumerator's number. The
// Json(*found) in genre_from_label ends up here, which makes this the spelling that callers get
// back for a label they passed in.
void to_json(bindings::Json& json, const Genre& genre) { json = std::string(genre_name(genre)); }

// The keys are spelled out by hand and don't follow the C++ members: renaming target_fkgl_min
// leaves "targetFkglMin" as it is, while editing the string changes what JS callers read. A field
// added to the profile stays invisible to JS until it gets a row here.
void to_json(bindings::Json& json, const GenreProfile& profile) {
  json = bindings::Json{{"genre", profile.genre},
                        {"name", profile.name},
                        {"targetFkglMin", profile.target_fkgl_min},
                        {"targetFkglMax", profile.target_fkgl_max},
                        {"targetVelocityMin", profile.target_velocity_min},
                        {"targetVelocityMax", profile.target_velocity_max},
                        {"dialogueRatioMin", profile.dialogue_ratio_min},
                        {"dialogueRatioMax", profile.dialogue_ratio_max},
                        {"tensionVarianceMin", profile.tension_variance_min},
                        {"tonalWhiplashTolerance", profile.tonal_whiplash_tolerance},
                        {"acceptsNonlinear", profile.accepts_nonlinear},
                        {"requiresResolution", profile.requires_resolution},
                        {"wordCountMin", profile.word_count_min},
                        {"wordCountMax", profile.word_count_max},
                        {"expectedScenesPer80k", profile.expected_scenes_per_80k},
                        {"expectedAvgSceneLength", profile.expected_avg_scene_length},
                        {"maxAcceptableAdverbDensity", profile.max_acceptable_adverb_density},
                        {"expectedCharacterCount", profile.expected_character_count},
                        {"expectedAttributionRate", profile.expected_attribution_rate},
                        {"minProtagonistAgencyGrowth", profile.min_protagonist_agency_growth},
                        {"tensionWeight", profile.tension_weight},
                        {"expectedTensionArc", profile.expected_tension_arc},
                        {"climaxPositionRange", profile.climax_position_range},
                        {"expectedVocabSophistication", profile.expected_vocab_sophistication},
                        {"expositionTolerance", profile.exposition_tolerance}};
}

// Carries the measured value next to both ends of the expected range, so a JS caller can show how
// far off it is without fetching the profile separately.
void to_json(bindings::Json& json, const GenreFinding& finding) {
  json = bindings::Json{{"metric", finding.metric},
                        {"value", finding.value},
                        {"expectedMin", finding.expected_min},
                        {"expectedMax", finding.expected_max},
                        {"severity", finding.severity},
                        {"message", finding.message}};
}

}  // namespace plotglass::structure::genre

namespace plotglass::structure::genre_compliance {

// Goes out as text from status_name, which lets GenreConvention below list its status like an
// ordinary field.
void to_json(bindings::Json& json, const ConventionStatus& status) { json = std::string(status_name(status)); }

void to_json(bindings::Json& json, const GenreConvention& convention) {
  json = bindings::Json{{"name", convention.name},
                        {"description", convention.description},
                        {"status", convention.status},
                        {"evidence", convention.evidence}};
}

// The conventions are converted one by one through the GenreConvention overload, so a change to
// that record's keys also changes this result.
void to_json(bindings::Json& json, const GenreComplianceResult& result) {
  json = bindings::Json{{"genre", result.genre},
                        {"conventions", result.conventions},
                        {"presentCount", result.present_count},
                        {"absentCount", result.absent_count},
                        {"isGenreBlend", result.is_genre_blend},
                        {"secondaryGenres", result.secondary_genres},
                        {"deviations", result.deviations},
                        {"strengths", result.strengths}};
}

}  // namespace plotglass::structure::genre_compliance

namespace plotglass::structure::templates {

void to_json(bindings::Json& json, const StructureBeat& beat) {
  json = bindings::Json{{"name", beat.name},
                        {"targetPct", beat.target_pct},
                        {"tolerance", beat.tolerance},
                        {"required", beat.required},
                        {"description", beat.description}};
}

// The beats become nested objects through the StructureBeat overload above. This is the definition
// of a template, whereas BeatMatch and StructureReport describe how a given story measures up to
// one.
void to_json(bindings::Json& json, const StructureTemplate& structure) {
  json = bindings::Json{{"name", structure.name},
                        {"description", structure.description},
                        {"beats", structure.beats},
                        {"flexibility", structure.flexibility}};
}

void to_json(bindings::Json& json, const BeatMatch& beat) {
  json = bindings::Json{{"beatName", beat.beat_name},
                        {"expectedPct", beat.expected_pct},
                        {"actualPct", beat.actual_pct},
                        {"matched", beat.matched},
                        {"confidence", beat.confidence}};
}

// The member is called template_name because `template` is a reserved word in C++; the JS key has
// no such limit and is plain "template". Keep the two apart when renaming either.
void to_json(bindings::Json& json, const StructureReport& report) {
  json = bindings::Json{{"template", report.template_name},     {"healthPct", report.health_pct},
                        {"matchedBeats", report.matched_beats}, {"missingBeats", report.missing_beats},
                        {"beatDetails", report.beat_details},   {"suggestedTemplate", report.suggested_template}};
}

}  // namespace plotglass::structure::templates

// Openings, narrative entropy and thematic argument: the records' JSON-like forms.

namespace plotglass::bindings {
namespace {

// An enumeration value with data: an object whose one key is the value's name.
Json tagged(const char* name, Json data) { return Json{{name, std::move(data)}}; }

}  // namespace
}  // namespace plotglass::bindings

namespace plotglass::structure::opening_analysis {

void to_json(bindings::Json& json, const OpeningAnalysisResult& result) {
  // An absent hook type becomes a default Json, so the key "hookType" is present either way. Both
  // arms are spelled as Json because the conditional operator needs one common type, and a string
  // and an empty value have none.
  const auto hook_type = result.hook_type ? bindings::Json(std::string(hook_type_name(*result.hook_type)))
                                          : bindings::Json();
  // dialogueOnsetParagraph goes through or_null for the same reason as the hook type: the field is
  // optional, and a plain number couldn't tell "no dialogue" from paragraph 0.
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

namespace plotglass::structure::narrative_entropy {

void to_json(bindings::Json& json, const PossibleOutcome& outcome) {
  json = bindings::Json{
      {"description", outcome.description}, {"probability", outcome.probability}, {"realized", outcome.realized}};
}

// Produces two shapes, and JS callers have to handle both: a bare string for the main plot, and an
// object with a single key for the threads that carry data. A Subplot named "heist" becomes
// {"Subplot": "heist"}.
void to_json(bindings::Json& json, const NarrativeThread& thread) {
  // The lambda states its return type because std::visit needs the same type from each
  // alternative, while the branches return a string literal in one case and a Json in the others.
  // There is no return after the last branch, so an alternative added to the variant needs a
  // branch of its own here.
  json = std::visit(
      [](const auto& value) -> bindings::Json {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, MainPlot>) return "MainPlot";
        if constexpr (std::is_same_v<Value, Subplot>) return bindings::tagged("Subplot", value.name);
        if constexpr (std::is_same_v<Value, CharacterArc>) return bindings::tagged("CharacterArc", value.character);
        // The two names are wrapped in an explicit array, which keeps them in order and without
        // keys: first "Ana" and second "Ben" give {"Relationship": ["Ana", "Ben"]}.
        if constexpr (std::is_same_v<Value, Relationship>)
          return bindings::tagged("Relationship", bindings::Json::array({value.first, value.second}));
        if constexpr (std::is_same_v<Value, Mystery>) return bindings::tagged("Mystery", value.name);
      },
      thread);
}

// resolvedAt is null while the question has no resolving scene, so callers should test for null
// and not for a missing key. The thread field takes either of the two shapes built by the visitor
// above.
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

// The text starts with a small letter, unlike the enumerations of the thematic argument below,
// whose strings match their enumerators exactly. JS code comparing these strings depends on that
// difference.
void to_json(bindings::Json& json, EntropyDiagnosis diagnosis) {
  // There is no default branch, so a value without a case would leave json just as the caller
  // passed it. A new diagnosis therefore needs its own case and string here.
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

// Gathers several curves beside the per-scene entropyCurve. The nested questions and points take
// their shapes from the overloads above, so their keys are changed there and not here.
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

namespace plotglass::structure::thematic_argument {

// Sends the enumerator's name instead of its number, so reordering the enumeration doesn't alter
// what JS receives. Changing one of these strings does, even though nothing on the C++ side would
// notice.
void to_json(bindings::Json& json, EvidenceValence valence) {
  switch (valence) {
    case EvidenceValence::Supporting: json = "Supporting"; break;
    case EvidenceValence::Contradicting: json = "Contradicting"; break;
    case EvidenceValence::Complicating: json = "Complicating"; break;
    case EvidenceValence::Transcending: json = "Transcending"; break;
  }
}

// Follows the same scheme as the valence above: one case per name, with no default.
// ThemeInteraction puts the result under "interactionType".
void to_json(bindings::Json& json, ThemeInteractionType type) {
  switch (type) {
    case ThemeInteractionType::Reinforcing: json = "Reinforcing"; break;
    case ThemeInteractionType::Tensioning: json = "Tensioning"; break;
    case ThemeInteractionType::Independent: json = "Independent"; break;
    case ThemeInteractionType::Subsumes: json = "Subsumes"; break;
  }
}

// Found through the alternatives' namespace.
namespace delivery {

// Narration has no data and becomes the bare string "Narration". The other ways become an object
// with one key, whose value is itself an object with named fields. That is one level deeper than
// NarrativeThread, where the data sits directly under the tag.
void to_json(bindings::Json& json, const EvidenceDelivery& value) {
  using bindings::Json;
  using bindings::tagged;
  // As with the narrative threads, the fixed Json return type lets a literal and an object come
  // out of the same lambda, and if constexpr compiles each member access only for the alternative
  // that has that member. Without it, way.character would have to exist on Narration too.
  json = std::visit(
      [](const auto& way) -> Json {
        using Way = std::decay_t<decltype(way)>;
        // A character "Ana" who decides "stay" comes out as {"CharacterAction": {"character":
        // "Ana", "decision": "stay"}}.
        if constexpr (std::is_same_v<Way, CharacterAction>)
          return tagged("CharacterAction", Json{{"character", way.character}, {"decision", way.decision}});
        if constexpr (std::is_same_v<Way, PlotConsequence>)
          return tagged("PlotConsequence", Json{{"cause", way.cause}});
        if constexpr (std::is_same_v<Way, Dialogue>) return tagged("Dialogue", Json{{"speaker", way.speaker}});
        if constexpr (std::is_same_v<Way, Narration>) return "Narration";
        if constexpr (std::is_same_v<Way, Symbolism>) return tagged("Symbolism", Json{{"symbol", way.symbol}});
        // The inner key "parallel_scene" keeps its underscore, although the record keys around it
        // are camelCase. JS callers have to read it in exactly this spelling.
        if constexpr (std::is_same_v<Way, StructuralParallel>)
          return tagged("StructuralParallel", Json{{"parallel_scene", way.parallel_scene}});
      },
      value);
}

}  // namespace delivery

// The antithesis and synthesis are optional, and or_null keeps their keys in the object when they
// are absent, so each thesis has the same six keys whatever was found.
void to_json(bindings::Json& json, const ThematicThesis& thesis) {
  json = bindings::Json{{"id", thesis.id},
                        {"statement", thesis.statement},
                        {"confidence", thesis.confidence},
                        {"isPrimary", thesis.is_primary},
                        {"antithesis", bindings::or_null(thesis.antithesis)},
                        {"synthesis", bindings::or_null(thesis.synthesis)}};
}

// Two fields have shapes of their own: valence is a plain word, while delivery is a string or a
// tagged object. The character is null for evidence not tied to one.
void to_json(bindings::Json& json, const ThematicEvidence& evidence) {
  json = bindings::Json{{"scene", evidence.scene},
                        {"thesisId", evidence.thesis_id},
                        {"valence", evidence.valence},
                        {"delivery", evidence.delivery},
                        {"content", evidence.content},
                        {"weight", evidence.weight},
                        {"character", bindings::or_null(evidence.character)}};
}

// Links a character to a thesis through thesisId, the same key that ThematicEvidence uses, so JS
// can join the two lists on it. The thematicArc is null when the role has none.
void to_json(bindings::Json& json, const CharacterThematicRole& role) {
  json = bindings::Json{{"character", role.character},
                        {"thesisId", role.thesis_id},
                        {"position", role.position},
                        {"articulacy", role.articulacy},
                        {"fairHearing", role.fair_hearing},
                        {"thematicArc", bindings::or_null(role.thematic_arc)}};
}

void to_json(bindings::Json& json, const ThemeInteraction& interaction) {
  json = bindings::Json{{"themeA", interaction.theme_a},
                        {"themeB", interaction.theme_b},
                        {"interactionType", interaction.interaction_type},
                        {"keyScenes", interaction.key_scenes}};
}

void to_json(bindings::Json& json, const ThematicNote& note) {
  json = bindings::Json{{"noteType", note.note_type},
                        {"description", note.description},
                        {"suggestion", bindings::or_null(note.suggestion)}};
}

// The top of the thematic result, with its lists converted through the overloads above. The
// delivery distribution is turned into a Json explicitly before it joins the braced list, while
// the other members rely on the implicit conversion.
void to_json(bindings::Json& json, const ThematicArgumentResult& result) {
  json = bindings::Json{{"theses", result.theses},
                        {"evidence", result.evidence},
                        {"characterRoles", result.character_roles},
                        {"themeInteractions", result.theme_interactions},
                        {"dialecticalScore", result.dialectical_score},
                        {"deliveryDistribution", bindings::Json(result.delivery_distribution)},
                        {"embodiedRatio", result.embodied_ratio},
                        {"conclusionEarned", result.conclusion_earned},
                        {"evidenceBalance", result.evidence_balance},
                        {"argumentStrength", result.argument_strength},
                        {"actEvolution", result.act_evolution},
                        {"propagandaRisk", result.propaganda_risk},
                        {"thematicNotes", result.thematic_notes}};
}

}  // namespace plotglass::structure::thematic_argument
namespace plotglass::structure::foreshadow {

// payoffScene is null for a setup that has no payoff scene. The choice is written out with a
// default Json() in place of or_null, but the key is present in both cases.
void to_json(bindings::Json& json, const ForeshadowingItem& item) {
  json = bindings::Json{{"setupTerm", item.setup_term},
                        {"setupScene", item.setup_scene},
                        {"payoffScene", item.payoff_scene ? bindings::Json(*item.payoff_scene) : bindings::Json()},
                        {"setupCount", item.setup_count},
                        {"payoffCount", item.payoff_count},
                        {"payoffQuality", item.payoff_quality},
                        {"status", item.status},
                        {"suggestion", item.suggestion}};
}

}  // namespace plotglass::structure::foreshadow

namespace plotglass::structure::theme {

// Holds the same presence at several resolutions: by act in three separate fields, by quartile,
// and by chapter in chapterCurve. A consumer that needs only the outcome can read isResolved and
// status.
void to_json(bindings::Json& json, const ThematicResolution& resolution) {
  json = bindings::Json{{"themeName", resolution.theme_name},
                        {"act1Presence", resolution.act1_presence},
                        {"act2Presence", resolution.act2_presence},
                        {"act3Presence", resolution.act3_presence},
                        {"isResolved", resolution.is_resolved},
                        {"status", resolution.status},
                        {"quartilePresence", resolution.quartile_presence},
                        {"chapterCurve", resolution.chapter_curve},
                        {"peakChapter", resolution.peak_chapter},
                        {"consistency", resolution.consistency},
                        {"momentum", resolution.momentum},
                        {"momentumLabel", resolution.momentum_label}};
}

}  // namespace plotglass::structure::theme

namespace plotglass::bindings::structure {

namespace {

namespace genre = plotglass::structure::genre;
namespace genre_compliance = plotglass::structure::genre_compliance;
namespace templates = plotglass::structure::templates;
namespace foreshadow = plotglass::structure::foreshadow;
namespace theme = plotglass::structure::theme;
using common::napi::call_frame;

// The family's failures that reach JS.

// The genre a label names; a label that names none is thrown, exactly as passed.
genre::Genre known_genre(const std::string& label) {
  // The lookup returns an empty optional for a label it doesn't know. The genre_from_label binding
  // uses the same lookup but passes the absence on to JS as a value, so throwing is a choice made
  // here for callers that can't continue without a genre.
  if (const auto found = genre::genre_from_label(label)) return *found;
  // The label is put between quotes unchanged, which makes an empty label or stray spaces visible
  // in the message: the label "abc ", if it matches nothing, gives Unknown genre label: 'abc '.
  throw common::napi::Failure{napi_generic_failure, "Unknown genre label: '" + label + "'"};
}

}  // namespace

// Genre, genre compliance and story-structure templates.

napi_value list_structure_templates(napi_env env, napi_callback_info info) {
  // Takes no arguments, so the second lambda parameter is left unnamed. This is the one binding
  // here that skips Json: make_array_of builds the JS array directly and calls make_string for
  // each template name.
  return call_frame<0>(env, info, [](napi_env env, auto) {
    return common::napi::make_array_of(env, templates::list_templates(), common::napi::make_string);
  });
}

napi_value detect_genre(napi_env env, napi_callback_info info) {
  // The template argument is the number of JS arguments and has to cover the highest index read,
  // here args[3]. Change both together when the signature changes.
  return call_frame<4>(env, info, [](napi_env env, auto args) {
    // array_of takes a reader for one element and gives back a reader for a whole array, which is
    // then called with the environment and the JS value. The arguments are read into named locals,
    // not inside the final call, because C++ doesn't fix the order in which function arguments are
    // evaluated; with locals, the leftmost read that fails decides the error.
    const std::vector<std::string> themes = array_of(read_string)(env, args[0]);
    const std::vector<double> tension = array_of(read_f64)(env, args[1]);
    const double dialogue_ratio = read_f64(env, args[2]);
    const double fkgl = read_f64(env, args[3]);
    return json_result(env, genre::detect_genre(themes, tension, dialogue_ratio, fkgl));
  });
}

napi_value genre_from_label(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::string label = read_string(env, args[0]);
    // An unknown label isn't an error in this function. Callers can use it to test a label before
    // passing it to get_genre_profile, which throws for the same input.
    const auto found = genre::genre_from_label(label);
    // Json(*found) picks the to_json overload for Genre and so yields its name; the other arm is a
    // default Json, giving both arms the same type.
    return json_result(env, found ? Json(*found) : Json());
  });
}

napi_value get_genre_profile(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::string label = read_string(env, args[0]);
    // known_genre runs first as the argument of the call, so the profile lookup only ever receives
    // a genre that was found.
    return json_result(env, genre::get_genre_profile(known_genre(label)));
  });
}

napi_value detect_genre_smart(napi_env env, napi_callback_info info) {
  // The last four arguments are those of detect_genre, each moved up one place because the text
  // comes first. A change to how either function reads them probably belongs in both.
  return call_frame<5>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::vector<std::string> themes = array_of(read_string)(env, args[1]);
    const std::vector<double> tension = array_of(read_f64)(env, args[2]);
    const double dialogue_ratio = read_f64(env, args[3]);
    const double fkgl = read_f64(env, args[4]);
    return json_result(env, genre::detect_genre_smart(text, themes, tension, dialogue_ratio, fkgl));
  });
}

napi_value validate_structure(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::string name = read_string(env, args[0]);
    const std::vector<double> tension = array_of(read_f64)(env, args[1]);
    const std::vector<std::string> labels = array_of(read_string)(env, args[2]);
    // The analysis returns either a report or an error. value_or_throw unwraps the report, or
    // throws before json_result is reached, so the conversion deals with finished reports only.
    return json_result(env, value_or_throw(templates::validate_structure(name, tension, labels)));
  });
}

napi_value suggest_best_template(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    // These two locals aren't const, unlike those in the neighbouring functions, because they are
    // moved into the call below. With const, std::move would still compile but would quietly copy
    // both vectors.
    std::vector<double> tension = array_of(read_f64)(env, args[0]);
    std::vector<std::string> labels = array_of(read_string)(env, args[1]);
    return json_result(env, templates::suggest_best_template(std::move(tension), std::move(labels)));
  });
}

napi_value check_genre_compliance(napi_env env, napi_callback_info info) {
  return call_frame<10>(env, info, [](napi_env env, auto args) {
    // The label is passed on as text without going through known_genre, so this binding doesn't
    // reject an unknown one itself; what happens then is up to check_genre_compliance.
    const std::string label = read_string(env, args[0]);
    // Six booleans in a row, args[1] to args[6], go on to the analysis in the same order. Since
    // they share a type, swapping two of them here or in the call compiles without a word and
    // changes the verdict, so check the order by name.
    const bool happy_ending = read_bool(env, args[1]);
    const bool solution_revealed = read_bool(env, args[2]);
    const bool ticking_clock = read_bool(env, args[3]);
    const bool protagonist_survives = read_bool(env, args[4]);
    const bool character_growth = read_bool(env, args[5]);
    const bool worldbuilding = read_bool(env, args[6]);
    const std::uint32_t word_count = read_u32(env, args[7]);
    const double score = read_f64(env, args[8]);
    const std::string tension_shape = read_string(env, args[9]);
    return json_result(env, genre_compliance::check_genre_compliance(
                                label, happy_ending, solution_revealed, ticking_clock, protagonist_survives,
                                character_growth, worldbuilding, word_count, score, tension_shape));
  });
}

napi_value evaluate_against_genre(napi_env env, napi_callback_info info) {
  return call_frame<7>(env, info, [](napi_env env, auto args) {
    const std::string label = read_string(env, args[0]);
    // The JS order and the C++ order differ. JS passes the four measurements first and then the
    // two counts, while evaluate_against_genre takes tonal_shifts and word_count right after the
    // genre. Numbers convert implicitly between double and integer, so a mix-up in the call below
    // could compile.
    const double fkgl = read_f64(env, args[1]);
    const double velocity = read_f64(env, args[2]);
    const double dialogue_ratio = read_f64(env, args[3]);
    const double tension_variance = read_f64(env, args[4]);
    const std::uint32_t tonal_shifts = read_u32(env, args[5]);
    const std::uint32_t word_count = read_u32(env, args[6]);
    // The label is judged only once every argument has been read.
    return json_result(env, genre::evaluate_against_genre(known_genre(label), tonal_shifts, word_count, fkgl, velocity,
                                                          dialogue_ratio, tension_variance));
  });
}

napi_value get_structure_template(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::string name = read_string(env, args[0]);
    // Asking for a template that can't be supplied raises an exception through value_or_throw, in
    // contrast to genre_from_label, where a miss is returned as a value.
    return json_result(env, value_or_throw(templates::get_structure_template(name)));
  });
}

// Openings, narrative entropy and thematic argument.

napi_value analyze_opening(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::string genre_label = read_string(env, args[1]);
    // The optional wraps the whole array, so a tension curve that wasn't given stays distinct from
    // one that is given but empty. analyze_opening receives that difference unchanged.
    const std::optional<std::vector<double>> tension = optional_of(array_of(read_f64))(env, args[2]);
    // The genre label goes in as plain text, with no check in this binding. The namespace is
    // written in full because, unlike genre or theme, it has no short alias above.
    return json_result(env, plotglass::structure::opening_analysis::analyze_opening(text, genre_label, tension));
  });
}

napi_value track_thematic_argument(napi_env env, napi_callback_info info) {
  return call_frame<5>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> texts = array_of(read_string)(env, args[0]);
    // The reader yields tuples while the analysis takes pairs, hence the copy into a second
    // vector. An element ["loyalty", 0.7] becomes the pair ("loyalty", 0.7), and an empty JS array
    // leaves the vector empty.
    std::vector<std::pair<std::string, double>> weighted_names;
    // The binding is auto& and not const, so each name can be moved out of the temporary array.
    // That array lives until the loop ends, because a range-based for keeps its range alive.
    for (auto& [name, weight] : array_of(tuple_of(read_string, read_f64))(env, args[1]))
      weighted_names.emplace_back(std::move(name), weight);
    const std::vector<std::string> names = array_of(read_string)(env, args[2]);
    // The middle element is read as a 32-bit unsigned number and widened to std::size_t, which
    // loses nothing: ["Ana", 3, "x"] becomes ("Ana", 3, "x").
    std::vector<std::tuple<std::string, std::size_t, std::string>> triples;
    for (auto& [first, number, last] : array_of(tuple_of(read_string, read_u32, read_string))(env, args[3]))
      triples.emplace_back(std::move(first), number, std::move(last));
    const std::string label = read_string(env, args[4]);
    return json_result(env, plotglass::structure::thematic_argument::track_thematic_argument(
                                texts, weighted_names, names, triples, label));
  });
}

napi_value compute_narrative_entropy(napi_env env, napi_callback_info info) {
  namespace entropy = plotglass::structure::narrative_entropy;
  // The alias entropy above belongs to this one function; the lambda can still use it because a
  // namespace alias needs no capture.
  return call_frame<5>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scene_texts = array_of(read_string)(env, args[0]);
    // JS passes themes as [name, weight] arrays, and the loop turns each into a Theme by position.
    // The braces fill the members in declaration order, so reordering the struct's members would
    // affect this line.
    std::vector<entropy::Theme> themes;
    for (auto& [name, weight] : array_of(tuple_of(read_string, read_f64))(env, args[1]))
      themes.push_back({std::move(name), weight});
    const std::string unused = read_string(env, args[2]);
    const std::string genre_label = read_string(env, args[3]);
    // Arcs arrive as pairs of strings. As both parts have the same type, a swapped pair can't be
    // detected here; the character has to come first and the arc second.
    std::vector<entropy::Arc> arcs;
    for (auto& [character, arc] : array_of(tuple_of(read_string, read_string))(env, args[4]))
      arcs.push_back({std::move(character), std::move(arc)});
    return json_result(env, entropy::compute_narrative_entropy(scene_texts, themes, unused, genre_label, arcs));
  });
}

}  // namespace plotglass::bindings::structure

// The promise-and-payoff ledger.

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::structure::promise_payoff {

namespace {

// Indexed by the numeric value of PromiseType's kind, so the strings have to stand in the same
// order as the enumerators; index 3, for instance, is "ChekhovsGun". The size is fixed at 12: a
// thirteenth string won't compile, but removing one would leave an empty name at the end without
// any error.
constexpr std::array<std::string_view, 12> promise_type_names = {
    "OpeningHook",    "GenreContract",    "CharacterIntroduction", "ChekhovsGun",
    "Foreshadowing",  "RelationshipSetup", "ThematicQuestion",     "StructuralBeat",
    "ExplicitQuestion", "TimedThreat",    "RecurringMotif",        "CharacterGoal"};

}  // namespace

// No data: the name; one string: {name: string}; two: {name: [first, second]}.
void to_json(bindings::Json& json, const PromiseType& type) {
  // The kind has to be below 12, as operator[] on the array does no bounds check. The view is
  // copied into a std::string because the name serves below both as a value and as an object key.
  const std::string name(promise_type_names[static_cast<std::size_t>(type.kind)]);
  // The number of strings alone picks the shape, not the kind. With kind 3 the results are
  // "ChekhovsGun" for no data, {"ChekhovsGun": "knife"} for one string, and an array under the
  // same key for two or more.
  if (type.data.empty()) json = name;
  else if (type.data.size() == 1) json = bindings::Json{{name, type.data.front()}};
  else json = bindings::Json{{name, type.data}};
}

// Statuses without data are bare strings and the rest are tagged objects, all starting with a
// small letter, whereas the promise types above start with a capital.
void to_json(bindings::Json& json, const PayoffStatus& status) {
  using Kind = PayoffStatus::Kind;
  // Builds the two nested levels in one place and writes straight into json, which it captures by
  // reference. Fulfilled with an amount of 0.8 gives {"fulfilled": {"quality": 0.8}}.
  const auto with = [&](const char* name, const char* field, bindings::Json value) {
    json = bindings::Json{{name, bindings::Json{{field, std::move(value)}}}};
  };
  // Four kinds share the single member amount, and the kind decides what it is called: quality,
  // completeness, satisfaction or excess. Code that sets a status has to set the kind and the
  // amount together, or the number goes out under the wrong name.
  switch (status.kind) {
    case Kind::Outstanding: json = "outstanding"; break;
    case Kind::Fulfilled: with("fulfilled", "quality", status.amount); break;
    case Kind::PartiallyFulfilled: with("partiallyFulfilled", "completeness", status.amount); break;
    case Kind::Broken: json = "broken"; break;
    case Kind::Subverted: with("subverted", "satisfaction", status.amount); break;
    case Kind::Overpaid: with("overpaid", "excess", status.amount); break;
    case Kind::Deferred:
      // A deferred promise may have no new deadline. It still goes out as an object holding
      // "new_deadline", with a default Json as the value, and the key keeps its underscore.
      with("deferred", "new_deadline", status.new_deadline ? bindings::Json(*status.new_deadline) : bindings::Json());
      break;
  }
}

using bindings::or_null;

// The payoff scene, payoff quality and parent are optional and go out as null when absent. The
// status and promiseType fields can each be a string or an object, so JS has to check the type
// before reading into them.
void to_json(bindings::Json& json, const NarrativePromise& promise) {
  json = bindings::Json{{"id", promise.id},
                        {"description", promise.description},
                        {"scene", promise.scene},
                        {"promiseType", promise.promise_type},
                        {"explicitness", promise.explicitness},
                        {"status", promise.status},
                        {"payoffScene", or_null(promise.payoff_scene)},
                        {"payoffQuality", or_null(promise.payoff_quality)},
                        {"investment", promise.investment},
                        {"urgency", promise.urgency},
                        {"parent", or_null(promise.parent)},
                        {"children", promise.children},
                        {"weight", promise.weight}};
}

void to_json(bindings::Json& json, const UnearnedPayoff& payoff) {
  json = bindings::Json{{"description", payoff.description},
                        {"scene", payoff.scene},
                        {"magnitude", payoff.magnitude},
                        {"reason", payoff.reason}};
}

void to_json(bindings::Json& json, const CascadePayoff& cascade) {
  json = bindings::Json{
      {"scene", cascade.scene}, {"promisesResolved", cascade.promises_resolved}, {"elegance", cascade.elegance}};
}

// Measures the same wait in two units, scenes and words, and refers to the promise by id only; the
// description has to be looked up in the "promises" list of the result.
void to_json(bindings::Json& json, const GratificationDelay& delay) {
  json = bindings::Json{{"promiseId", delay.promise_id},
                        {"delayScenes", delay.delay_scenes},
                        {"delayWords", delay.delay_words},
                        {"withinGenreNorm", delay.within_genre_norm},
                        {"tensionMaintained", delay.tension_maintained}};
}

void to_json(bindings::Json& json, const ActLedger& act) {
  json = bindings::Json{{"act", act.act},
                        {"promisesMade", act.promises_made},
                        {"promisesFulfilled", act.promises_fulfilled},
                        {"netBalance", act.net_balance},
                        {"outstandingWeight", act.outstanding_weight}};
}

// A note without a suggestion carries null under that key, as the thematic notes do.
void to_json(bindings::Json& json, const ContractNote& note) {
  json = bindings::Json{{"promiseId", note.promise_id},
                        {"noteType", note.note_type},
                        {"description", note.description},
                        {"urgency", note.urgency},
                        {"suggestion", or_null(note.suggestion)}};
}

// Becomes a bare two-element array with no keys, so position carries the meaning: scene 4 with an
// excess of 0.5 is [4, 0.5]. Swapping the two would break JS readers without changing the array's
// form.
void to_json(bindings::Json& json, const OverpaidMoment& moment) {
  json = bindings::Json::array({moment.scene, moment.excess});
}

// Everything the ledger function returns to JS. Most nested records arrive as objects with keys,
// but the overpaid moments are arrays read by position.
void to_json(bindings::Json& json, const PromisePayoffResult& result) {
  json = bindings::Json{{"promises", result.promises},
                        {"unearnedPayoffs", result.unearned_payoffs},
                        {"cascadePayoffs", result.cascade_payoffs},
                        {"fulfillmentRatio", result.fulfillment_ratio},
                        {"brokenCount", result.broken_count},
                        {"unearnedCount", result.unearned_count},
                        {"weightedHealth", result.weighted_health},
                        {"actBreakdown", result.act_breakdown},
                        {"investmentCurve", result.investment_curve},
                        {"maxNestingDepth", result.max_nesting_depth},
                        {"gratificationDelays", result.gratification_delays},
                        {"overpaidMoments", result.overpaid_moments},
                        {"contractNotes", result.contract_notes},
                        {"readerTrustAssessment", result.reader_trust_assessment}};
}

}  // namespace plotglass::structure::promise_payoff

namespace plotglass::bindings::structure {

namespace {

namespace promise_payoff = plotglass::structure::promise_payoff;
using common::napi::call_frame;

}  // namespace

napi_value build_promise_payoff_ledger(napi_env env, napi_callback_info info) {
  return call_frame<7>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scene_texts = array_of(read_string)(env, args[0]);
    // Word counts are read as sizes directly, whereas the scene count further down goes through a
    // 32-bit read and is then widened to std::size_t.
    const std::vector<std::size_t> word_counts = array_of(read_size)(env, args[1]);
    const std::string genre = read_string(env, args[2]);
    // Each setup comes in as an array of three, so ["the locked drawer", 2, false] becomes a Setup
    // with that text, scene 2 and not paid off. A wrong order in JS can't be mapped back, since
    // the parts have no names.
    std::vector<promise_payoff::Setup> setups;
    for (auto& [text, scene, paid_off] : array_of(tuple_of(read_string, read_size, read_bool))(env, args[3]))
      setups.push_back({std::move(text), scene, paid_off});
    // The character list has the same positional form but with two parts, the name and then the
    // scene.
    std::vector<promise_payoff::IntroducedCharacter> characters;
    for (auto& [name, scene] : array_of(tuple_of(read_string, read_size))(env, args[4]))
      characters.push_back({std::move(name), scene});
    const std::string template_name = read_string(env, args[5]);
    const std::size_t scene_count = read_u32(env, args[6]);

    // The ledger can report an error in place of a result, and value_or_throw turns that into an
    // exception before any conversion starts. The arguments keep the order in which JS passed
    // them.
    return json_result(env, value_or_throw(promise_payoff::build_promise_payoff_ledger(
                                scene_texts, word_counts, genre, setups, characters, template_name, scene_count)));
  });
}

// Foreshadowing and themes.

napi_value analyze_resolution(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    // The readers nest: the outer one walks the JS array, and the inner one reads each element as
    // an object from names to numbers. [{"loyalty": 0.4}, {"loyalty": 0.9}] therefore gives two
    // ThemeScores, in the order of the array.
    const std::vector<theme::ThemeScores> chapters = array_of(map_of(read_f64))(env, args[0]);
    return json_result(env, theme::analyze_resolution(chapters));
  });
}

napi_value detect_themes_smart(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> texts = array_of(read_string)(env, args[0]);
    // One list of tokens per inner array, read in addition to the raw texts. The two arguments are
    // read independently, and this binding doesn't compare their lengths, so a caller has to keep
    // them in step.
    const std::vector<std::vector<std::string>> tokens = array_of(array_of(read_string))(env, args[1]);
    return json_result(env, theme::detect_themes_smart(texts, tokens));
  });
}

napi_value analyze_foreshadowing(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::vector<std::string>> tokens = array_of(array_of(read_string))(env, args[0]);
    // The scene count is given by the caller and not taken from tokens.size(), which means the two
    // numbers can differ by the time they reach the analysis.
    const std::uint32_t scene_count = read_u32(env, args[1]);
    return json_result(env, foreshadow::analyze_foreshadowing(tokens, scene_count));
  });
}

}  // namespace plotglass::bindings::structure
