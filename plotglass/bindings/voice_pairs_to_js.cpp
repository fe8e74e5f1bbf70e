/*
 * Turns lists of voice and dialogue records into JS arrays of objects. Each converter walks its
 * list twice: the first pass makes one JS value for each distinct repeated string or severity, and
 * the second builds the elements from those handles. The shared values and the object shape must
 * exist before the second pass starts. A field looked up in the second pass must have been added
 * in the first, and values in a build call stand in the order of the shape's keys.
 */
#include "plotglass/bindings/voice_pairs_to_js.hpp"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/napi/values.hpp"
#include "plotglass/bindings/json_value.hpp"

namespace plotglass::bindings {

namespace {

namespace js = common::napi;
namespace dialogue_realism = plotglass::craft::dialogue_realism;

// The JS strings of the names one list repeats, each made once before the
// list's elements are built (each element in a handle scope of its own, which
// a name made there would not outlive).
class SharedNames {
 public:
  explicit SharedNames(napi_env env) : env_(env) {}

  void add(const std::string& text) {
    // One lookup both tests for the text and reserves its place, and the JS string is made only
    // for a new entry. The records (Ann, Bo) and (Ann, Cy) call this four times and make three
    // strings.
    const auto [entry, added] = names_.try_emplace(text, nullptr);
    if (added) entry->second = js::make_string(env_, text);
  }
  void add(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) add(text);
  }

  // at() throws std::out_of_range for a text that was not added, so a field left out of the first
  // pass ends the conversion rather than yielding an empty handle.
  napi_value operator()(const std::string& text) const { return names_.at(text); }
  // The array is new on each call; only the strings inside it are shared. Two records with equal
  // lists thus get separate arrays, and changing one in JS leaves the other alone.
  napi_value operator()(const std::vector<std::string>& texts) const {
    return js::make_array_of(env_, texts, [this](napi_env, const std::string& text) { return (*this)(text); });
  }

 private:
  napi_env env_;
  // The keys view the strings of the records, which outlive the conversion.
  std::unordered_map<std::string_view, napi_value> names_;
};

// A number as the JSON-like value converts it.
template <typename Number>
napi_value number(napi_env env, Number value) {
  // Json(value) takes its form from the C++ type of the argument, so a caller should pass the
  // field as it is, without casting it first.
  return json_to_js(env, Json(value));
}

// The JS numbers of the few values a list repeats (the severities of issues),
// each made once before the list's elements are built.
class SharedNumbers {
 public:
  explicit SharedNumbers(napi_env env) : env_(env) {}
  void add(double value) {
    // Keying by bits rather than by == keeps 0.0 and -0.0 apart, which compare equal but are
    // different JS numbers. It also lets a NaN find its own entry again, which a comparison of
    // doubles would not.
    const auto [entry, added] = numbers_.try_emplace(std::bit_cast<std::uint64_t>(value), nullptr);
    if (added) entry->second = number(env_, value);
  }
  napi_value operator()(double value) const { return numbers_.at(std::bit_cast<std::uint64_t>(value)); }

 private:
  napi_env env_;
  std::unordered_map<std::uint64_t, napi_value> numbers_;  // by bit pattern
};

}  // namespace

// With 1,000 characters and one record for each pair, 499,500 records hold 999,000 name fields,
// yet only 1,000 name strings are made. The similarity and the suggestion are made anew for each
// record.
napi_value voice_similarities_to_js(napi_env env, const std::vector<plotglass::craft::voice::VoiceSimilarity>& pairs) {
  SharedNames names(env);
  for (const auto& pair : pairs) {
    names.add(pair.char_a);
    names.add(pair.char_b);
    names.add(pair.most_similar_dimension);
  }
  // The shape is built once, outside the element callback, and captured by reference. Its template
  // argument must match the number of keys here and of values passed to build.
  const js::ObjectShape<5> shape(env, {"charA", "charB", "mostSimilarDimension", "similarity", "suggestion"});
  return js::make_long_array_of(env, pairs, [&](napi_env env, const plotglass::craft::voice::VoiceSimilarity& pair) {
    return shape.build(env, {names(pair.char_a), names(pair.char_b), names(pair.most_similar_dimension),
                             number(env, pair.similarity), js::make_string(env, pair.suggestion)});
  });
}

napi_value same_sounding_pairs_to_js(napi_env env,
                                     const std::vector<plotglass::craft::dialogue::SameSoundingPair>& pairs) {
  SharedNames names(env);
  for (const auto& pair : pairs) {
    names.add(pair.character_a);
    names.add(pair.character_b);
  }
  const js::ObjectShape<3> shape(env, {"characterA", "characterB", "similarity"});
  return js::make_long_array_of(env, pairs, [&](napi_env env, const plotglass::craft::dialogue::SameSoundingPair& pair) {
    return shape.build(env, {names(pair.character_a), names(pair.character_b), number(env, pair.similarity)});
  });
}

napi_value voice_pairs_to_js(napi_env env, const std::vector<dialogue_realism::VoicePair>& pairs) {
  SharedNames names(env);
  for (const auto& pair : pairs) {
    names.add(pair.character_a);
    names.add(pair.character_b);
  }
  const js::ObjectShape<3> shape(env, {"characterA", "characterB", "similarity"});
  return js::make_long_array_of(env, pairs, [&](napi_env env, const dialogue_realism::VoicePair& pair) {
    return shape.build(env, {names(pair.character_a), names(pair.character_b), number(env, pair.similarity)});
  });
}

// Characters and issue types share one table. An issue type spelled like a character's name simply
// gets the same JS string, which does no harm because JS strings are immutable values.
napi_value dialogue_issues_to_js(napi_env env, const std::vector<dialogue_realism::DialogueIssue>& issues) {
  SharedNames names(env);
  SharedNumbers severities(env);
  for (const auto& issue : issues) {
    names.add(issue.characters);
    names.add(issue.issue_type);
    // Severities are keyed by their exact value, so sharing pays only while few distinct ones
    // occur; the scene number is converted per record instead.
    severities.add(issue.severity);
  }
  const js::ObjectShape<5> shape(env, {"characters", "description", "issueType", "scene", "severity"});
  return js::make_long_array_of(env, issues, [&](napi_env env, const dialogue_realism::DialogueIssue& issue) {
    return shape.build(env, {names(issue.characters), js::make_string(env, issue.description),
                             names(issue.issue_type), number(env, issue.scene), severities(issue.severity)});
  });
}

napi_value power_dynamics_to_js(napi_env env, const std::vector<dialogue_realism::PowerDynamic>& dynamics) {
  SharedNames names(env);
  for (const auto& dynamic : dynamics) {
    names.add(dynamic.character_a);
    names.add(dynamic.character_b);
    // When the dominant name equals one of the two characters, this add finds the entry already
    // there and makes nothing new.
    names.add(dynamic.dominant);
  }
  const js::ObjectShape<4> shape(env, {"characterA", "characterB", "dominant", "indicators"});
  return js::make_long_array_of(env, dynamics, [&](napi_env env, const dialogue_realism::PowerDynamic& dynamic) {
    // The indicators were not added to the table in the first pass, so their strings are made here
    // for each record; looking them up through names would throw.
    return shape.build(env, {names(dynamic.character_a), names(dynamic.character_b), names(dynamic.dominant),
                             js::make_array_of(env, dynamic.indicators, js::make_string)});
  });
}

}  // namespace plotglass::bindings
