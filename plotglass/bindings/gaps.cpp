// Narrative gaps: promises, decisions, stalls and ironies left open.
#include "plotglass/bindings/continuity.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/napi/bulk_readers.hpp"
#include "common/napi/readers.hpp"
#include "common/napi/tape.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/continuity/gap_analysis.hpp"

namespace plotglass::bindings::continuity {

namespace js = common::napi;

namespace {

using common::napi::FieldKind;

// (text, scene) as [string, number]; stall zones as [number, number].
constexpr auto read_scene_item = [](napi_env env, napi_value value) {
  // The binding is not const, so the text can be moved out of the tuple into the pair. With const,
  // std::move would compile and copy the string.
  auto [text, scene] = tuple_of(read_string, read_u32)(env, value);
  return std::pair<std::string, std::uint32_t>(std::move(text), scene);
};
constexpr auto read_scene_range = [](napi_env env, napi_value value) {
  const auto [from, to] = tuple_of(read_u32, read_u32)(env, value);
  return std::pair<std::uint32_t, std::uint32_t>(from, to);
};

// Hosts pass thousands of items: read in bulk where it pays.
std::vector<std::pair<std::string, std::uint32_t>> read_scene_items(napi_env env, napi_value value) {
  // The kinds give the field order of one tuple and must match read_scene_item, since both ways of
  // reading have to yield the same pair. Each tuple holds one text and one number, so the same
  // index serves both lists.
  constexpr std::array<FieldKind, 2> kinds{FieldKind::text, FieldKind::u32};
  return js::read_tuples(env, value, kinds, read_scene_item, [](const js::FlatFields& fields, std::uint32_t index) {
    return std::pair<std::string, std::uint32_t>(std::move(fields.texts[index]),
                                                 static_cast<std::uint32_t>(fields.numbers[index]));
  });
}

// Both fields are numbers here and share one flat list, so the index has to be scaled by two.
std::vector<std::pair<std::uint32_t, std::uint32_t>> read_scene_ranges(napi_env env, napi_value value) {
  constexpr std::array<FieldKind, 2> kinds{FieldKind::u32, FieldKind::u32};
  return js::read_tuples(env, value, kinds, read_scene_range, [](const js::FlatFields& fields, std::uint32_t index) {
    // Range 3 sits at positions 6 and 7. Widening to size_t before multiplying keeps the product
    // from wrapping at 32 bits where size_t is wider.
    const std::size_t at = std::size_t{index} * 2;
    return std::pair<std::uint32_t, std::uint32_t>(static_cast<std::uint32_t>(fields.numbers[at]),
                                                   static_cast<std::uint32_t>(fields.numbers[at + 1]));
  });
}

namespace gap_analysis = plotglass::continuity::gap_analysis;

using common::napi::Shape;
using common::napi::Tape;

// Keys in ascending byte order, as the JSON-like conversion gives them.
const Shape gap_shape{"description", "gapType", "location", "suggestion"};
const Shape location_shape{"affectedCharacters", "afterScene", "beforeScene"};
const Shape result_shape{"gaps", "totalGapCount"};

// Values follow gap_shape by position. The location record is opened as the third value, and its
// three values must be complete before the suggestion is written.
void write_gap(Tape& tape, const gap_analysis::NarrativeGap& gap) {
  tape.object(gap_shape);
  tape.string(gap.description);
  tape.string(gap_type_name(gap.gap_type));
  tape.object(location_shape);
  tape.strings(gap.location.affected_characters);
  tape.unsigned_integer(gap.location.after_scene);
  // A gap with no later scene writes null instead of leaving the value out. Skipping it would make
  // the suggestion fill beforeScene and leave the outer record one value short.
  if (gap.location.before_scene) tape.unsigned_integer(*gap.location.before_scene);
  else tape.null();
  tape.string(gap.suggestion);
}

}  // namespace

// Arguments are read in the order JS passes them, so the first one that does not fit is the one
// reported. Promises, decisions and ironies share a reader and a type, which means the compiler
// would not notice if two of them were swapped.
napi_value analyze_gaps(napi_env env, napi_callback_info info) {
  return js::call_frame<6>(env, info, [](napi_env env, auto args) {
    const auto promises = read_scene_items(env, args[0]);
    const auto decisions = read_scene_items(env, args[1]);
    const auto stall_zones = read_scene_ranges(env, args[2]);
    const auto ironies = read_scene_items(env, args[3]);
    const std::uint32_t scene_count = read_u32(env, args[4]);
    const std::uint32_t climax_scene = read_u32(env, args[5]);
    const gap_analysis::GapAnalysisResult result =
        gap_analysis::analyze_gaps(promises, decisions, stall_zones, ironies, scene_count, climax_scene);
    return common::napi::write_js(env, [&](Tape& tape) {
      tape.object(result_shape);
      // write_gap already has the signature that array_of calls for each element, so it is passed
      // without a wrapper.
      tape.array_of(result.gaps, write_gap);
      tape.unsigned_integer(result.total_gap_count);
    });
  });
}

}  // namespace plotglass::bindings::continuity
