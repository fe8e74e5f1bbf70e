// Foreshadowing and themes.
#include "plotglass/bindings/structure.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/tape.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/structure/foreshadow.hpp"
#include "plotglass/structure/theme.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::structure::foreshadow {

// Keys are listed in reading order here, but the JSON-like object sorts them, so JS sees
// payoffCount first and suggestion last. The payoffScene key is present in every item: with no
// payoff scene its value is null. Both branches of that conditional are spelled as Json because
// the two must share one type.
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

// The order of this list does not reach JS either: themeName stands first here and comes out last,
// after status. Renaming a key changes what callers read, while reordering the lines changes
// nothing.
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

namespace foreshadow = plotglass::structure::foreshadow;
namespace theme = plotglass::structure::theme;
using common::napi::call_frame;

}  // namespace

napi_value analyze_resolution(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    // The readers are composed from the inside out: read_f64 reads one score, map_of an object of
    // scores by theme, array_of one such object per chapter.
    const std::vector<theme::ThemeScores> chapters = array_of(map_of(read_f64))(env, args[0]);
    return json_result(env, theme::analyze_resolution(chapters));
  });
}

// Takes the scene texts as one array of strings and the tokens as an array of string arrays, and
// returns one object of scores per scene.
napi_value detect_themes_smart(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> texts = read_string_array(env, args[0]);
    const std::vector<std::vector<std::string>> tokens = array_of(read_string_array)(env, args[1]);
    const std::vector<theme::ThemeScores> scenes = theme::detect_themes_smart(texts, tokens);
    // Which themes a scene holds depends on its words: each scene's scores
    // are a map, not a record.
    return common::napi::write_js(env, [&](common::napi::Tape& tape) {
      // Json(scores) must come out as an object, because write_json_map takes a reference to the
      // object inside it. A scene without themes is an empty map and gives an empty object, so the
      // output keeps one element per entry of scenes.
      tape.array_of(scenes, [](common::napi::Tape& tape, const theme::ThemeScores& scores) {
        write_json_map(tape, Json(scores));
      });
    });
  });
}

// Reads the token lists and then the scene count, so a bad token list is reported before a bad
// count. The findings reach JS through the to_json for ForeshadowingItem above.
napi_value analyze_foreshadowing(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::vector<std::vector<std::string>> tokens = array_of(read_string_array)(env, args[0]);
    const std::uint32_t scene_count = read_u32(env, args[1]);
    return json_result(env, foreshadow::analyze_foreshadowing(tokens, scene_count));
  });
}

}  // namespace plotglass::bindings::structure
