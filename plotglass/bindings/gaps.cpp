// Narrative gaps: promises, decisions, stalls and ironies left open.
#include "plotglass/bindings/continuity.hpp"

#include <cstdint>
#include <string>
#include <utility>

#include "common/napi/readers.hpp"
#include "common/napi/values.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/direct_values.hpp"
#include "plotglass/continuity/gap_analysis.hpp"

namespace plotglass::bindings::continuity {

namespace js = common::napi;

namespace {

// (text, scene) as [string, number]; stall zones as [number, number].
constexpr auto read_scene_item = [](napi_env env, napi_value value) {
  auto [text, scene] = tuple_of(read_string, read_u32)(env, value);
  return std::pair<std::string, std::uint32_t>(std::move(text), scene);
};
constexpr auto read_scene_range = [](napi_env env, napi_value value) {
  const auto [from, to] = tuple_of(read_u32, read_u32)(env, value);
  return std::pair<std::uint32_t, std::uint32_t>(from, to);
};

namespace gap_analysis = plotglass::continuity::gap_analysis;

// One gap per item the host passes, so a long manuscript's result holds tens
// of thousands: built straight into JS values like the epistemic and causal
// results, reading as the JSON-like conversion would give it.
napi_value gap_result(napi_env env, const gap_analysis::GapAnalysisResult& result) {
  const js::ObjectShape<4> gap_shape(env, {"description", "gapType", "location", "suggestion"});
  const js::ObjectShape<3> location_shape(env, {"affectedCharacters", "afterScene", "beforeScene"});
  RecurringTexts recurring(env);
  napi_value gaps = js::make_array_of(env, result.gaps, [&](napi_env env, const gap_analysis::NarrativeGap& gap) {
    const gap_analysis::GapLocation& location = gap.location;
    napi_value before = location.before_scene ? count(env, *location.before_scene) : js::make_null(env);
    napi_value where =
        location_shape.build(env, {texts(env, location.affected_characters), count(env, location.after_scene), before});
    return gap_shape.build(env, {js::make_string(env, gap.description), recurring(gap_type_name(gap.gap_type)), where,
                                 js::make_string(env, gap.suggestion)});
  });
  return js::ObjectBuilder(env).add("gaps", gaps).add("totalGapCount", count(env, result.total_gap_count)).build();
}

}  // namespace

napi_value analyze_gaps(napi_env env, napi_callback_info info) {
  return js::call_frame<6>(env, info, [](napi_env env, auto args) {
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

}  // namespace plotglass::bindings::continuity
