#pragma once
// Large inputs read in one step. A JS function compiled once per environment
// (scripts.hpp) flattens an array into one joined text and one Float64Array,
// which C++ reads with a few calls instead of a few per element. Only a plain
// array (no proxy) of `least_for_bulk` to `most_for_bulk` elements takes this
// way, and anything unusual met on it (a hole, a wrong kind, a missing field)
// makes the bulk reader answer nothing: the caller then reads element by
// element and field by field as always, which fails exactly as it always has.
#include <node_api.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common::napi {

inline constexpr std::uint32_t least_for_bulk = 16;
inline constexpr std::uint32_t most_for_bulk = std::uint32_t{1} << 20;

// The texts of an array of strings.
std::optional<std::vector<std::string>> read_strings_in_bulk(napi_env env, napi_value array);

// How a field is read: a number as it is, an unsigned 32-bit integer as
// Node-API's reader makes it (fraction dropped, modulo 2^32, NaN and
// infinities 0), a boolean as 0 or 1, a text as its UTF-8.
enum class FieldKind { number, u32, boolean, text };

struct RecordField {
  std::string_view key;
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

// Objects with the given fields. `name` names the kind of record: its reader
// is compiled once per environment.
std::optional<FlatFields> read_records_in_bulk(napi_env env, napi_value array, std::string_view name,
                                               std::span<const RecordField> fields);

// Tuples: arrays of at least as many elements as kinds (extra ones ignored),
// element i read as kinds[i].
std::optional<FlatFields> read_tuples_in_bulk(napi_env env, napi_value array, std::span<const FieldKind> kinds);

}  // namespace common::napi
