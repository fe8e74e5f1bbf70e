// Genre, genre compliance and story-structure templates.
#include "plotglass/bindings/structure.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/napi/tape.hpp"
#include "common/unicode/utf8.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/structure/genre.hpp"
#include "plotglass/structure/genre_compliance.hpp"
#include "plotglass/structure/templates.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::structure::genre {

// A genre goes out as its name in text. genre_from_label below relies on this overload when it
// wraps the genre it found in a Json.
void to_json(bindings::Json& json, const Genre& genre) { json = std::string(genre_name(genre)); }

// Each range is flattened into a Min and a Max key, except climaxPositionRange, which stays one
// value. The object sorts its keys, so acceptsNonlinear comes first in JS whatever the order here.
// A bound that is not finite would arrive as null.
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

// The measured value travels with both ends of its expected range, so a caller can show the
// finding without fetching the genre's profile.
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

// Turns a status into its name, as the overload for Genre does. It has to stand in this namespace,
// because argument-dependent lookup searches the namespace of the type being converted.
void to_json(bindings::Json& json, const ConventionStatus& status) { json = std::string(status_name(status)); }

// The status becomes text through the overload above, so JS sees a word under that key.
void to_json(bindings::Json& json, const GenreConvention& convention) {
  json = bindings::Json{{"name", convention.name},
                        {"description", convention.description},
                        {"status", convention.status},
                        {"evidence", convention.evidence}};
}

// Conventions are converted one by one through the overload above. The present and absent counts
// are taken from the result as they stand, not counted again from the list.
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

// One beat as a template defines it. The result of matching such a beat against a story is the
// separate BeatMatch record below, with different keys.
void to_json(bindings::Json& json, const StructureBeat& beat) {
  json = bindings::Json{{"name", beat.name},
                        {"targetPct", beat.target_pct},
                        {"tolerance", beat.tolerance},
                        {"required", beat.required},
                        {"description", beat.description}};
}

// The beats nest as an array of objects, each made by the overload for StructureBeat, so a key
// changed there changes the output of get_structure_template too.
void to_json(bindings::Json& json, const StructureTemplate& structure) {
  json = bindings::Json{{"name", structure.name},
                        {"description", structure.description},
                        {"beats", structure.beats},
                        {"flexibility", structure.flexibility}};
}

// The beat's name goes out as beatName here but as name in StructureBeat, so callers cannot treat
// the two records alike.
void to_json(bindings::Json& json, const BeatMatch& beat) {
  json = bindings::Json{{"beatName", beat.beat_name},
                        {"expectedPct", beat.expected_pct},
                        {"actualPct", beat.actual_pct},
                        {"matched", beat.matched},
                        {"confidence", beat.confidence}};
}

// The word template is reserved in C++, so the member is called template_name while JS reads the
// key template. beatDetails holds one BeatMatch object per entry.
void to_json(bindings::Json& json, const StructureReport& report) {
  json = bindings::Json{{"template", report.template_name},     {"healthPct", report.health_pct},
                        {"matchedBeats", report.matched_beats}, {"missingBeats", report.missing_beats},
                        {"beatDetails", report.beat_details},   {"suggestedTemplate", report.suggested_template}};
}

}  // namespace plotglass::structure::templates

namespace plotglass::bindings::structure {

namespace {

namespace genre = plotglass::structure::genre;
namespace genre_compliance = plotglass::structure::genre_compliance;
namespace templates = plotglass::structure::templates;
using common::napi::call_frame;

// The genre a label names; a label that names none is thrown, as an excerpt.
genre::Genre known_genre(const std::string& label) {
  // Callers get a plain Genre and need no check of their own, since an unknown label leaves by the
  // throw below. genre_from_label, the entry point, does not come through here and answers null
  // instead.
  if (const auto found = genre::genre_from_label(label)) return *found;
  throw common::napi::Failure{napi_generic_failure, "Unknown genre label: '" + common::utf8::excerpt(label) + "'"};
}

}  // namespace

// Takes no arguments, so the second lambda parameter stays unnamed. The names are a flat list of
// strings and go straight onto the tape, without a JSON-like value in between.
napi_value list_structure_templates(napi_env env, napi_callback_info info) {
  return call_frame<0>(env, info, [](napi_env env, auto) {
    const std::vector<std::string> names = templates::list_templates();
    return common::napi::write_js(env, [&](common::napi::Tape& tape) { tape.strings(names); });
  });
}

// Reads the themes, the tension values and two plain numbers, in that order. Dialogue ratio and
// fkgl are both doubles, so their order in the call below has to be kept by hand.
napi_value detect_genre(napi_env env, napi_callback_info info) {
  return call_frame<4>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> themes = read_string_array(env, args[0]);
    // array_of(read_f64) builds a reader, and the second pair of parentheses applies it to the
    // argument.
    const std::vector<double> tension = array_of(read_f64)(env, args[1]);
    const double dialogue_ratio = read_f64(env, args[2]);
    const double fkgl = read_f64(env, args[3]);
    return json_result(env, genre::detect_genre(themes, tension, dialogue_ratio, fkgl));
  });
}

napi_value genre_from_label(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::string label = read_string(env, args[0]);
    const auto found = genre::genre_from_label(label);
    // A label that names no genre is an ordinary answer here: JS receives null and nothing is
    // thrown. Both branches are Json so that the conditional has a single type.
    return json_result(env, found ? Json(*found) : Json());
  });
}

napi_value get_genre_profile(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::string label = read_string(env, args[0]);
    // known_genre runs before the profile is looked up, so an unknown label ends the call with its
    // error and no profile is built.
    return json_result(env, genre::get_genre_profile(known_genre(label)));
  });
}

// Takes the same inputs as detect_genre with the text put in front, so every later argument moves
// up by one: the themes are args[1] here and args[0] there.
napi_value detect_genre_smart(napi_env env, napi_callback_info info) {
  return call_frame<5>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::vector<std::string> themes = read_string_array(env, args[1]);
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
    const std::vector<std::string> labels = read_string_array(env, args[2]);
    // validate_structure can fail, and value_or_throw either yields the report or throws. It is
    // evaluated before json_result starts, so a failure never produces a partial JS value.
    return json_result(env, value_or_throw(templates::validate_structure(name, tension, labels)));
  });
}

napi_value suggest_best_template(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    // Both vectors are left non-const so that std::move below can hand over their storage. With
    // const they would be copied without any warning. Neither should be read after the call.
    std::vector<double> tension = array_of(read_f64)(env, args[0]);
    std::vector<std::string> labels = read_string_array(env, args[1]);
    return json_result(env, templates::suggest_best_template(std::move(tension), std::move(labels)));
  });
}

// Six booleans in a row share one type, so a swapped pair would still compile. Check the indices
// against the JS argument order when adding one, and raise the count in call_frame to match.
napi_value check_genre_compliance(napi_env env, napi_callback_info info) {
  return call_frame<10>(env, info, [](napi_env env, auto args) {
    // The label is passed on as text and does not go through known_genre, so how an unknown one is
    // treated is decided inside check_genre_compliance.
    const std::string label = read_string(env, args[0]);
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

// The order of the JS arguments differs from that of the C++ call. Tonal shifts and word count
// come last from JS, as args[5] and args[6], but are passed right after the genre, ahead of the
// four doubles.
napi_value evaluate_against_genre(napi_env env, napi_callback_info info) {
  return call_frame<7>(env, info, [](napi_env env, auto args) {
    const std::string label = read_string(env, args[0]);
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
    // An error from the lookup is thrown by value_or_throw, so unlike genre_from_label this never
    // answers null for a name it cannot resolve.
    return json_result(env, value_or_throw(templates::get_structure_template(name)));
  });
}
}  // namespace plotglass::bindings::structure
