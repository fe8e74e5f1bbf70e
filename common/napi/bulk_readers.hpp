#pragma once
// Long arrays read in steps. A JS function compiled once per environment
// (scripts.hpp) flattens a step's elements into one joined text and numbers
// kept with it, which C++ reads with a few calls instead of a few per element.
// Only a plain array (no proxy) long enough for a step to pay takes this way.
// A step reads what element-by-element reading reads, in the same order, and
// stops at the first thing unusual (a hole read as a wrong kind, a wrong kind,
// a missing field, an element that is no record or no plain array): a field
// it refuses fails there as its reader fails it, and an element it refuses,
// as read, goes to the element reader, which reads on from there.
#include <node_api.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/napi/readers.hpp"

namespace common::napi {

// How a field is read: a number as it is, an unsigned 32-bit integer as
// Node-API's reader makes it (fraction dropped, modulo 2^32, NaN and
// infinities 0), a boolean as 0 or 1, a text as its UTF-8.
enum class FieldKind { number, u32, boolean, text };

struct RecordField {
  std::string_view key;  // a literal: the view ends in a NUL
  FieldKind kind;
};

// The field `field.key` of `object`, a `record`, read one by one as its kind
// says (not a text), as a double: exact for every kind. It fails as
// read_required_field does.
double read_number_field(napi_env env, napi_value object, const char* record, const RecordField& field);

// The fields of the elements a step took, element after element, each in
// the order given: the numbers (every field but texts) and the texts apart.
// The numbers are valid until the reader's next step.
struct FlatFields {
  std::span<const double> numbers;
  std::span<std::string> texts;
};

// One step of a bulk reader over the elements [from, end) of an array: it
// appends the texts of the elements it took to `texts`, and answers the index
// after the last one taken, their numbers, and when it stopped at an element
// it refused, that element as it read it. Nothing when the step cannot be
// taken (no room is left for the compiled reader): the array is then read on
// element by element.
struct BulkStep {
  std::uint32_t next = 0;
  std::span<const double> numbers;
  napi_value refused = nullptr;
};

// Strings, each its own text field; a step starts only at a short text (an
// array of long texts costs less read element by element).
std::optional<BulkStep> step_over_strings(napi_env env, napi_value array, std::uint32_t from, std::uint32_t end,
                                          std::vector<std::string>& texts);

// Objects with the given fields, a `record`: its reader is compiled once per
// environment.
std::optional<BulkStep> step_over_records(napi_env env, napi_value array, std::uint32_t from, std::uint32_t end,
                                          const char* record, std::span<const RecordField> fields,
                                          std::vector<std::string>& texts);

// Tuples: arrays of at least as many elements as kinds (extra ones ignored),
// element i read as kinds[i].
std::optional<BulkStep> step_over_tuples(napi_env env, napi_value array, std::uint32_t from, std::uint32_t end,
                                         std::span<const FieldKind> kinds, std::vector<std::string>& texts);

// Where the bulk way pays for a kind of element: from `least` elements on
// (below, reading element by element costs less than the call into JS and the
// copies out of its results), in steps of at most `most` elements, so that
// the flat copies stay small whatever the array's length.
struct BulkWay {
  std::uint32_t least;
  std::uint32_t most;
};

extern const BulkWay strings_in_bulk;
extern const BulkWay records_in_bulk;
extern const BulkWay tuples_in_bulk;

// The `make` of an array of strings: the texts are the elements, appended to
// them by each step.
struct TextsAreElements {};

// Every element of `array`, as read_array(env, array, read_element) reads
// them: in steps of `step(from, end, texts)` while they pay, each element
// taken made by `make(fields, index in the step)`, an element refused and
// those after a step that took too few to pay read by `read_element`.
template <typename Step, typename ReadElement, typename Make>
auto read_array_in_bulk(napi_env env, napi_value array, BulkWay way, Step&& step, ReadElement&& read_element,
                        Make&& make) {
  using Element = std::invoke_result_t<ReadElement&, napi_env, napi_value>;
  // Node-API's length is an array's only (a proxy is none): it fails as
  // read_array fails on anything else.
  const std::uint32_t length = array_length(env, array);
  std::vector<Element> elements;
  elements.reserve(std::min(length, most_reserved_elements));
  std::vector<std::string> texts;
  std::uint32_t index = 0;
  while (length - index >= way.least) {
    const std::uint32_t end = index + std::min(length - index, way.most);
    std::optional<BulkStep> taken;
    if constexpr (std::is_same_v<std::decay_t<Make>, TextsAreElements>) {
      taken = step(index, end, elements);
    } else {
      texts.clear();
      taken = step(index, end, texts);
      if (taken) {
        FlatFields fields{taken->numbers, texts};
        for (std::uint32_t at = 0; at < taken->next - index; ++at) elements.push_back(make(fields, at));
      }
    }
    if (!taken) break;
    const bool paid = taken->next - index >= way.least;
    index = taken->next;
    if (taken->refused) {
      elements.push_back(read_element(env, taken->refused));
      ++index;
    }
    if (!paid) break;
  }
  read_elements(env, array, index, length, elements, read_element);
  return elements;
}

// Every record of `array`, read as read_array(env, array, read_element) reads
// them, in bulk where it pays: `make(fields, index)` makes a record of the
// fields a step took.
template <typename ReadElement, typename Make>
auto read_records(napi_env env, napi_value array, const char* record, std::span<const RecordField> fields,
                  ReadElement&& read_element, Make&& make) {
  const auto step = [&](std::uint32_t from, std::uint32_t end, std::vector<std::string>& texts) {
    return step_over_records(env, array, from, end, record, fields, texts);
  };
  return read_array_in_bulk(env, array, records_in_bulk, step, read_element, make);
}

// The same for tuples of the given kinds.
template <typename ReadElement, typename Make>
auto read_tuples(napi_env env, napi_value array, std::span<const FieldKind> kinds, ReadElement&& read_element,
                 Make&& make) {
  const auto step = [&](std::uint32_t from, std::uint32_t end, std::vector<std::string>& texts) {
    return step_over_tuples(env, array, from, end, kinds, texts);
  };
  return read_array_in_bulk(env, array, tuples_in_bulk, step, read_element, make);
}

}  // namespace common::napi
