// Pacing of scenes, their aggregate, and information density.
#include "plotglass/bindings/craft.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/napi/bulk_readers.hpp"
#include "common/napi/readers.hpp"
#include "common/napi/tape.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/craft/pacing.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::craft::pacing {

// The nine keys are the same as those in pacing_metrics_fields below, so a host can collect what
// analyze_pacing returns and pass it to aggregate_pacing as it is. Changing a key here without
// changing the table would break that round trip.
void to_json(bindings::Json& json, const PacingMetrics& metrics) {
  json = bindings::Json{{"sceneId", metrics.scene_id},
                        {"dialogueRatio", metrics.dialogue_ratio},
                        {"isTalkingHead", metrics.is_talking_head},
                        {"velocity", metrics.velocity},
                        {"wordCount", metrics.word_count},
                        {"entityDensity", metrics.entity_density},
                        {"nounDensity", metrics.noun_density},
                        {"informationNovelty", metrics.information_novelty},
                        {"actionDensity", metrics.action_density}};
}

// Called for an aggregate that exists. The case without one is settled in the aggregate_pacing
// binding, so no field here has to allow for it.
void to_json(bindings::Json& json, const AggregatedPacing& pacing) {
  json = bindings::Json{{"averageDialogueRatio", pacing.average_dialogue_ratio},
                        {"averageVelocity", pacing.average_velocity},
                        {"perSceneVelocity", pacing.per_scene_velocity},
                        {"perSceneDialogueRatio", pacing.per_scene_dialogue_ratio},
                        {"perSceneLabel", pacing.per_scene_label},
                        {"perSceneAssessment", pacing.per_scene_assessment},
                        {"talkingHeadScenes", pacing.talking_head_scenes},
                        {"thsCount", pacing.ths_count},
                        {"pacingTrend", pacing.pacing_trend},
                        {"velocityVariance", pacing.velocity_variance},
                        {"slowScenes", pacing.slow_scenes},
                        {"fastScenes", pacing.fast_scenes},
                        {"perSceneEntityDensity", pacing.per_scene_entity_density},
                        {"perSceneActionDensity", pacing.per_scene_action_density},
                        {"perSceneNovelty", pacing.per_scene_novelty},
                        {"avgEntityDensity", pacing.avg_entity_density},
                        {"avgActionDensity", pacing.avg_action_density}};
}

}  // namespace plotglass::craft::pacing

namespace plotglass::bindings::craft {

namespace {

namespace js = common::napi;
namespace pacing = plotglass::craft::pacing;
using common::napi::call_frame;

// The fields of a `PacingMetricsInput` object, the pacing record a host hands
// back, in the order both readers take them: every field required, copied as
// given.
constexpr const char* pacing_metrics_record = "PacingMetricsInput";
// The position in this table is the contract: metrics_from knows the values by order and not by
// name, and the table's size is also the distance between records in the flat form. A new field
// needs an entry here, a line at the same place in metrics_from and a key in to_json.
constexpr std::array<common::napi::RecordField, 9> pacing_metrics_fields = {{
    {"sceneId", common::napi::FieldKind::u32},
    {"dialogueRatio", common::napi::FieldKind::number},
    {"isTalkingHead", common::napi::FieldKind::boolean},
    {"velocity", common::napi::FieldKind::number},
    {"wordCount", common::napi::FieldKind::u32},
    {"entityDensity", common::napi::FieldKind::number},
    {"nounDensity", common::napi::FieldKind::number},
    {"informationNovelty", common::napi::FieldKind::number},
    {"actionDensity", common::napi::FieldKind::number},
}};

// A record from its fields' values, in the table's order.
pacing::PacingMetrics metrics_from(const double* field) {
  pacing::PacingMetrics metrics;
  // Every field arrives as a double, whatever its kind. A double holds each 32-bit integer
  // exactly, so the cast gives back the number that was read. It relies on the u32 kind having
  // kept the value whole and in range, as casting a double that does not fit is undefined.
  metrics.scene_id = static_cast<std::uint32_t>(*field++);
  metrics.dialogue_ratio = *field++;
  // A boolean travels as a number too: 0 gives false and 1 gives true.
  metrics.is_talking_head = *field++ != 0;
  metrics.velocity = *field++;
  metrics.word_count = static_cast<std::uint32_t>(*field++);
  metrics.entity_density = *field++;
  metrics.noun_density = *field++;
  metrics.information_novelty = *field++;
  // The ninth value, field[8] of the pointer passed in. The last step leaves the pointer one past
  // the record, where it is not read, so the caller must supply at least nine doubles.
  metrics.action_density = *field++;
  return metrics;
}

// One object, field by field in the table's order: the first bad field fails.
pacing::PacingMetrics read_pacing_metrics_input(napi_env env, napi_value value) {
  // The array starts without set values. The loop fills all nine slots before metrics_from reads
  // them, and its bound comes from the same table, so the two sizes cannot drift apart.
  std::array<double, pacing_metrics_fields.size()> values;
  for (std::size_t index = 0; index < values.size(); ++index)
    values[index] = common::napi::read_number_field(env, value, pacing_metrics_record, pacing_metrics_fields[index]);
  return metrics_from(values.data());
}

// Gives read_records two ways to build a record: from the JavaScript object itself, or from a
// block of numbers already read. Both end in metrics_from, so the order of the fields is
// interpreted in one place.
std::vector<pacing::PacingMetrics> read_pacing_metrics_inputs(napi_env env, napi_value value) {
  return common::napi::read_records(
      env, value, pacing_metrics_record, pacing_metrics_fields, read_pacing_metrics_input,
      [](const common::napi::FlatFields& fields, std::uint32_t index) {
        // Records lie one after another, nine numbers each. Record 2 starts at 2 * 9 = 18, and its
        // velocity, fourth in the table, is at 18 + 3 = 21.
        return metrics_from(fields.numbers.data() + std::size_t{index} * pacing_metrics_fields.size());
      });
}

// A scene's density beside the updated set of nouns seen, in byte order, which
// the host passes on with the next scene; keys in byte order as every result
// has them.
const common::napi::Shape density_shape{"actionDensity", "entityDensity", "newNounCount", "nounDensity",
                                        "seenNouns", "totalNounCount"};

napi_value scene_info_density_with_seen_nouns(napi_env env, const pacing::SceneInfoDensity& density,
                                              const pacing::SeenNouns& seen_nouns) {
  return common::napi::write_js(env, [&](common::napi::Tape& tape) {
    // The shape supplies the keys and the calls below supply the values by position, so their
    // order has to be that of density_shape. With the first two swapped, actionDensity would carry
    // the entity density and nothing here would notice.
    tape.object(density_shape);
    tape.number(density.action_density);
    tape.number(density.entity_density);
    tape.count32(density.new_noun_count);
    tape.number(density.noun_density);
    tape.strings(seen_nouns);
    tape.count32(density.total_noun_count);
  });
}

}  // namespace

// Scene id, dialogue words, word count and sentence count are all 32-bit numbers, so their order
// is the one thing that tells them apart, both here and in the call that follows.
napi_value analyze_pacing(napi_env env, napi_callback_info info) {
  return call_frame<4>(env, info, [](napi_env env, auto args) {
    const std::uint32_t scene_id = read_u32(env, args[0]);
    const std::uint32_t dialogue_words = read_u32(env, args[1]);
    const std::uint32_t word_count = read_u32(env, args[2]);
    const std::uint32_t sentence_count = read_u32(env, args[3]);
    return json_result(env, pacing::analyze_pacing(scene_id, dialogue_words, word_count, sentence_count));
  });
}

napi_value aggregate_pacing(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::vector<pacing::PacingMetrics> scenes = read_pacing_metrics_inputs(env, args[0]);
    // The aggregate may be absent, and dereferencing an empty optional is undefined, so the next
    // line tests it first. Json is spelled out in both branches to give the conditional one type,
    // and the default Json is what the host gets when there is no aggregate.
    const std::optional<pacing::AggregatedPacing> aggregated = pacing::aggregate_pacing(scenes);
    return json_result(env, aggregated ? Json(*aggregated) : Json());
  });
}

// Keeps nothing between calls. The host holds the set of nouns: it passes an empty list with the
// first scene, then sends the seenNouns of each result along with the next scene.
napi_value analyze_scene_info_density(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    // Not const, because the analysis updates the set in place. The result must be written after
    // that call: written earlier, it would return the nouns of the scenes before and lose those of
    // this one.
    pacing::SeenNouns seen = pacing::seen_nouns_of(read_string_array(env, args[1]));
    const pacing::SceneInfoDensity density = pacing::analyze_scene_info_density(text, seen);
    return scene_info_density_with_seen_nouns(env, density, seen);
  });
}

}  // namespace plotglass::bindings::craft
