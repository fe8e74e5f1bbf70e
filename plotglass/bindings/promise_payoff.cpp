// The promise-and-payoff ledger.
#include "plotglass/bindings/structure.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/napi/readers.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/structure/promise_payoff.hpp"

// The records' JSON-like forms, found by argument-dependent lookup.
namespace plotglass::structure::promise_payoff {

namespace {

// Indexed by the numeric value of the promise's kind, so the names must stand in the order of the
// enumerators, counted from 0: value 3 gives "ChekhovsGun". An enumerator inserted in the middle
// needs its name at the same place, or the later kinds would go out under their neighbours' names.
constexpr std::array<std::string_view, 12> promise_type_names = {
    "OpeningHook",    "GenreContract",    "CharacterIntroduction", "ChekhovsGun",
    "Foreshadowing",  "RelationshipSetup", "ThematicQuestion",     "StructuralBeat",
    "ExplicitQuestion", "TimedThreat",    "RecurringMotif",        "CharacterGoal"};

}  // namespace

// No data: the name; one string: {name: string}; two: {name: [first, second]}.
void to_json(bindings::Json& json, const PromiseType& type) {
  // The index is not checked, so a kind with the value 12 or above would read past the table. The
  // copy into a std::string lets the name serve both as a whole value and as a key.
  const std::string name(promise_type_names[static_cast<std::size_t>(type.kind)]);
  // With the kind at value 3, data holding "pistol" gives {"ChekhovsGun": "pistol"}, and data
  // holding "pistol" and "letter" gives {"ChekhovsGun": ["pistol", "letter"]}. A lone string is
  // unwrapped, so a host meets an array from two strings up.
  if (type.data.empty()) json = name;
  else if (type.data.size() == 1) json = bindings::Json{{name, type.data.front()}};
  else json = bindings::Json{{name, type.data}};
}

// Outstanding and broken have no detail and become bare strings. The other kinds become an object
// with one key, which names the status. The single field amount serves four kinds, and the key
// written beside it says what it measures: quality, completeness, satisfaction or excess.
void to_json(bindings::Json& json, const PayoffStatus& status) {
  using Kind = PayoffStatus::Kind;
  // Writes the two-level form straight into json, which it captures by reference. Fulfilled with
  // an amount of 0.8 becomes {"fulfilled": {"quality": 0.8}}.
  const auto with = [&](const char* name, const char* field, bindings::Json value) {
    json = bindings::Json{{name, bindings::Json{{field, std::move(value)}}}};
  };
  switch (status.kind) {
    case Kind::Outstanding: json = "outstanding"; break;
    case Kind::Fulfilled: with("fulfilled", "quality", status.amount); break;
    case Kind::PartiallyFulfilled: with("partiallyFulfilled", "completeness", status.amount); break;
    case Kind::Broken: json = "broken"; break;
    case Kind::Subverted: with("subverted", "satisfaction", status.amount); break;
    case Kind::Overpaid: with("overpaid", "excess", status.amount); break;
    case Kind::Deferred:
      // The deadline is optional and must be tested before it is read. Without one, the status is
      // still an object with its inner key, holding a default Json, and does not shrink to a bare
      // string.
      with("deferred", "new_deadline", status.new_deadline ? bindings::Json(*status.new_deadline) : bindings::Json());
      break;
  }
}

using bindings::or_null;

// The type and the status take their form from the two overloads above, so either may be a string
// or an object. The payoff scene, the payoff quality and the parent may be missing, and or_null
// keeps their keys in place.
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

// A note may come without a suggestion, and its key is written all the same.
void to_json(bindings::Json& json, const ContractNote& note) {
  json = bindings::Json{{"promiseId", note.promise_id},
                        {"noteType", note.note_type},
                        {"description", note.description},
                        {"urgency", note.urgency},
                        {"suggestion", or_null(note.suggestion)}};
}

// An array and not an object, unlike the other records here: an excess of 0.5 in scene 4 becomes
// [4, 0.5]. A host reads it by index, so swapping the two would change the meaning without
// changing the form.
void to_json(bindings::Json& json, const OverpaidMoment& moment) {
  json = bindings::Json::array({moment.scene, moment.excess});
}

// The root of what build_promise_payoff_ledger returns. The lists of records are given as they
// are, and lookup by argument finds the overload for their elements.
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

// Seven arguments by position: texts, word counts, genre, setups, characters, template name and
// scene count. They are read in that order into values that live until the result has been
// converted.
napi_value build_promise_payoff_ledger(napi_env env, napi_callback_info info) {
  return call_frame<7>(env, info, [](napi_env env, auto args) {
    const std::vector<std::string> scene_texts = read_string_array(env, args[0]);
    const std::vector<std::size_t> word_counts = array_of(read_size)(env, args[1]);
    const std::string genre = read_string(env, args[2]);
    std::vector<promise_payoff::Setup> setups;
    // Each setup is an array of three: ["a locked box", 2, false] gives a Setup with that text,
    // scene 2 and not paid off. The text is moved out of the list the loop works on, while the
    // number and the flag are copied.
    for (auto& [text, scene, paid_off] : array_of(tuple_of(read_string, read_size, read_bool))(env, args[3]))
      setups.push_back({std::move(text), scene, paid_off});
    std::vector<promise_payoff::IntroducedCharacter> characters;
    // The same pattern with pairs: ["Mara", 1] is a character introduced in scene 1. The struct is
    // filled by position, so the order in the braces must follow its fields.
    for (auto& [name, scene] : array_of(tuple_of(read_string, read_size))(env, args[4]))
      characters.push_back({std::move(name), scene});
    const std::string template_name = read_string(env, args[5]);
    // Taken from the host as given and not derived from scene_texts or word_counts. Nothing here
    // compares the three, so the host has to keep them in agreement.
    const std::size_t scene_count = read_u32(env, args[6]);

    // The ledger can fail, so its return value is unwrapped first. On failure value_or_throw
    // throws before json_result is entered, and no partial ledger is converted.
    return json_result(env, value_or_throw(promise_payoff::build_promise_payoff_ledger(
                                scene_texts, word_counts, genre, setups, characters, template_name, scene_count)));
  });
}

}  // namespace plotglass::bindings::structure
