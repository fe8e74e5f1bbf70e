#pragma once
// Large inputs read in one step. A JS function compiled once per environment
// (scripts.hpp) flattens an array into one joined text and one Float64Array,
// which C++ reads with a few calls instead of a few per element. Only a plain
// array (no proxy) long enough for the step to pay (each reader has its
// least length) and of at most `most_for_bulk` elements takes this way. The
// flattener reads what element-by-element reading reads, in the same order,
// and stops at the first thing unusual (a hole read as a wrong kind, a wrong
// kind, a missing field, an element that is not a record or a plain array):
// a field it refuses fails here as its reader fails it, and an element it
// refuses, as read, goes to the element reader, which reads on from there.
#include <node_api.h>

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

inline constexpr std::uint32_t most_for_bulk = std::uint32_t{1} << 20;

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

// The fields of every element, element after element, each in the order
// given: the numbers (every field but texts) and the texts apart. The numbers
// live as long as the current handle scope.
struct FlatFields {
  std::span<const double> numbers;
  std::vector<std::string> texts;
};

// What a bulk reader took of an array of `length` elements: the fields of the
// first `taken`, and when it stopped short, element `taken` as it read it.
struct BulkRead {
  std::uint32_t length = 0;
  std::uint32_t taken = 0;
  FlatFields fields;
  napi_value stopped = nullptr;
};

// Nothing when the array does not take the bulk way: it is then read element
// by element.

// An array of strings: the texts are the fields.
std::optional<BulkRead> read_strings_in_bulk(napi_env env, napi_value array);

// Objects with the given fields, a `record`: its reader is compiled once per
// environment.
std::optional<BulkRead> read_records_in_bulk(napi_env env, napi_value array, const char* record,
                                             std::span<const RecordField> fields);

// Tuples: arrays of at least as many elements as kinds (extra ones ignored),
// element i read as kinds[i].
std::optional<BulkRead> read_tuples_in_bulk(napi_env env, napi_value array, std::span<const FieldKind> kinds);

// Every element of `array`, as read_array(env, array, read_element) reads
// them: the ones a bulk read took made by `make(fields, index)`, the one it
// stopped at and those after it read by `read_element`.
template <typename ReadElement, typename Make>
auto read_array_after(napi_env env, napi_value array, std::optional<BulkRead> bulk, ReadElement&& read_element,
                      Make&& make) {
  using Element = std::invoke_result_t<ReadElement&, napi_env, napi_value>;
  if (!bulk) return read_array(env, array, read_element);
  std::vector<Element> elements;
  elements.reserve(bulk->length);
  for (std::uint32_t index = 0; index < bulk->taken; ++index) elements.push_back(make(bulk->fields, index));
  if (bulk->taken < bulk->length) {
    elements.push_back(read_element(env, bulk->stopped));
    read_elements(env, array, bulk->taken + 1, bulk->length, elements, read_element);
  }
  return elements;
}

}  // namespace common::napi
