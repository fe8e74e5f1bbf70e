#include "common/napi/bulk_readers.hpp"

#include <algorithm>

#include "common/napi/failure.hpp"
#include "common/napi/readers.hpp"
#include "common/napi/scripts.hpp"
#include "common/unicode/utf8.hpp"

namespace common::napi {
namespace {

// Below these lengths reading element by element costs less than the call
// into JS and the copies out of its results.
constexpr std::uint32_t least_strings_for_bulk = 16;
constexpr std::uint32_t least_records_for_bulk = 16;
constexpr std::uint32_t least_tuples_for_bulk = 16;

// The length of the value when it is a plain array long enough for the bulk
// way, and short enough that its flat copy cannot fail for want of memory
// where reading it element by element would not (a sparse array of length
// 2^32 - 1).
std::optional<std::uint32_t> bulk_length(napi_env env, napi_value value, std::uint32_t least) {
  bool is_array = false;
  if (napi_is_array(env, value, &is_array) != napi_ok || !is_array) return std::nullopt;
  std::uint32_t length = 0;
  if (napi_get_array_length(env, value, &length) != napi_ok || length < least || length > most_for_bulk)
    return std::nullopt;
  return length;
}

bool is_undefined(napi_env env, napi_value value) { return read_type(env, value) == napi_undefined; }

std::span<const double> doubles_of(napi_env env, napi_value typed_array) {
  napi_typedarray_type type;
  std::size_t length = 0;
  void* data = nullptr;
  check(napi_get_typedarray_info(env, typed_array, &type, &length, &data, nullptr, nullptr),
        "Failed to read a typed array");
  return {static_cast<const double*>(data), length};
}

// A value read as a field of `kind` that is no text, as a double.
double number_of(napi_env env, napi_value value, FieldKind kind) {
  switch (kind) {
    case FieldKind::u32: return read_u32(env, value);
    case FieldKind::boolean: return read_bool(env, value) ? 1.0 : 0.0;
    case FieldKind::number: return read_f64(env, value);
    case FieldKind::text: break;
  }
  throw Failure{napi_generic_failure, "a text field read as a number"};
}

// A flattener stops at a field only for a value that the field's reader
// refuses: read by that reader (a record's field decorated, undefined
// missing), it fails as element-by-element reading fails it.
[[noreturn]] void fail_refused(napi_env env, napi_value value, FieldKind kind, const char* record = nullptr,
                               const char* key = nullptr) {
  const auto read = [kind](napi_env env, napi_value value) {
    if (kind == FieldKind::text) read_string(env, value);
    else number_of(env, value, kind);
    return true;
  };
  if (record) {
    const std::optional<napi_value> given = is_undefined(env, value) ? std::nullopt : std::optional(value);
    required_field_of(env, given, record, key, read);
  } else {
    read(env, value);
  }
  throw Failure{napi_generic_failure, "a value the bulk reader refused passed its reader"};
}

std::size_t texts_of(std::span<const FieldKind> kinds) {
  return static_cast<std::size_t>(std::count(kinds.begin(), kinds.end(), FieldKind::text));
}

// The JS of one field: `value` checked and stored; a text joins `joined`. A
// value refused stops the reading at field `index`.
void append_field_source(std::string& source, FieldKind kind, std::size_t index) {
  const std::string refuse = " return [numbers, joined, lengths, i, " + std::to_string(index) + ", value];\n";
  switch (kind) {
    case FieldKind::number:
      source += "  if (typeof value !== 'number')" + refuse + "  numbers[p++] = value;\n";
      break;
    case FieldKind::u32:
      source += "  if (typeof value !== 'number')" + refuse + "  numbers[p++] = value >>> 0;\n";
      break;
    case FieldKind::boolean:
      source += "  if (typeof value !== 'boolean')" + refuse + "  numbers[p++] = value ? 1 : 0;\n";
      break;
    case FieldKind::text:
      source += "  if (typeof value !== 'string')" + refuse + "  joined += value;\n  lengths[q++] = value.length;\n";
      break;
  }
}

// `(elements) => [numbers, joined, lengths, elements taken, field, value]`:
// each element checked by `element_check` and its fields read by `accessors`;
// the field at which it stopped (-1 for the element itself) and the value it
// refused close the array.
std::string flattener_source(std::string_view element_check, std::span<const std::string> accessors,
                             std::span<const FieldKind> kinds) {
  const std::size_t texts = texts_of(kinds);
  std::string source =
      "(function (ArrayOf, Float64ArrayOf, isArray) { return function (elements) {\n"
      "const count = elements.length;\n"
      "const numbers = new Float64ArrayOf(count * " + std::to_string(kinds.size() - texts) + ");\n"
      "const lengths = new Float64ArrayOf(count * " + std::to_string(texts) + ");\n"
      "let joined = '';\n"
      "let p = 0;\n"
      "let q = 0;\n"
      "for (let i = 0; i < count; i++) {\n"
      "  const element = elements[i];\n"
      "  if (" + std::string(element_check) + ") return [numbers, joined, lengths, i, -1, element];\n"
      "  let value;\n";
  for (std::size_t index = 0; index < kinds.size(); ++index) {
    source += "  value = element[" + accessors[index] + "];\n";
    append_field_source(source, kinds[index], index);
  }
  source += "}\nreturn [numbers, joined, lengths, count, -1, undefined];\n}; })";
  return source;
}

// The joined text's UTF-8 (as Node-API writes it: a lone surrogate as
// U+FFFD) cut into pieces of the given UTF-16 lengths. A surrogate pair cut
// in two is two lone surrogates, as each piece read alone would give. A
// length of -1 is the next of `apart`, read alone.
std::vector<std::string> split_texts(napi_env env, napi_value joined, std::span<const double> lengths,
                                     napi_value apart = nullptr) {
  const std::string bytes = read_string(env, joined);
  // Every UTF-16 unit beyond ASCII takes more than one byte of UTF-8: as many
  // bytes as units is an ASCII text, cut where the lengths say.
  std::size_t joined_units = 0;
  for (const double length : lengths) joined_units += length < 0 ? 0 : static_cast<std::size_t>(length);
  const bool ascii = joined_units == bytes.size();
  constexpr std::string_view replacement = "\xEF\xBF\xBD";
  std::vector<std::string> texts;
  texts.reserve(lengths.size());
  std::size_t pos = 0;
  bool low_half_pending = false;  // the previous piece ended inside a pair
  std::uint32_t next_apart = 0;
  for (const double length : lengths) {
    if (length < 0) {
      texts.push_back(read_string(env, array_element(env, apart, next_apart++)));
      continue;
    }
    auto units = static_cast<std::size_t>(length);
    if (ascii) {
      texts.emplace_back(bytes, pos, units);
      pos += units;
      continue;
    }
    std::string& text = texts.emplace_back();
    if (low_half_pending && units > 0) {
      text.append(replacement);
      --units;
      low_half_pending = false;
      pos += 4;
    }
    std::size_t from = pos;
    while (units > 0) {
      const std::size_t run_end = utf8::ascii_run_end(bytes, pos, std::min(bytes.size(), pos + units));
      units -= run_end - pos;
      pos = run_end;
      if (units == 0) break;
      const auto lead = static_cast<unsigned char>(bytes[pos]);
      if (lead >= 0xF0) {
        if (units == 1) {  // the high half ends this piece
          text.append(bytes, from, pos - from).append(replacement);
          from = pos;
          low_half_pending = true;
          units = 0;
          break;
        }
        pos += 4;
        units -= 2;
      } else {
        pos += lead >= 0xE0 ? 3 : 2;
        --units;
      }
    }
    if (!low_half_pending) text.append(bytes, from, pos - from);
  }
  return texts;
}

// Runs a compiled flattener over an array of `length` elements, each of
// `numbers` numbers and `texts` texts; a field it refused, `refused(field,
// value)` fails as its reader fails it.
template <typename Refused>
BulkRead flatten(napi_env env, napi_value array, std::uint32_t length, napi_value flattener, std::size_t numbers,
                 std::size_t texts, Refused&& refused) {
  napi_value flat = call_script(env, flattener, {array});
  BulkRead read;
  read.length = length;
  read.taken = read_u32(env, array_element(env, flat, 3));
  if (read.taken < length) {
    const std::int32_t field = read_i32(env, array_element(env, flat, 4));
    napi_value value = array_element(env, flat, 5);
    if (field >= 0) refused(static_cast<std::size_t>(field), value);
    read.stopped = value;
  }
  read.fields.numbers = doubles_of(env, array_element(env, flat, 0)).first(numbers * read.taken);
  read.fields.texts =
      split_texts(env, array_element(env, flat, 1), doubles_of(env, array_element(env, flat, 2)).first(texts * read.taken));
  return read;
}

}  // namespace

std::optional<BulkRead> read_strings_in_bulk(napi_env env, napi_value array) {
  const std::optional<std::uint32_t> length = bulk_length(env, array, least_strings_for_bulk);
  if (!length) return std::nullopt;
  napi_value joined = call_script(env, script(env, Script::join_strings), {array});
  BulkRead read;
  read.length = *length;
  read.taken = read_u32(env, array_element(env, joined, 3));
  read.fields.texts = split_texts(env, array_element(env, joined, 0),
                                  doubles_of(env, array_element(env, joined, 1)).first(read.taken),
                                  array_element(env, joined, 2));
  if (read.taken < *length) read.stopped = array_element(env, joined, 4);
  return read;
}

std::optional<BulkRead> read_records_in_bulk(napi_env env, napi_value array, const char* record,
                                             std::span<const RecordField> fields) {
  const std::optional<std::uint32_t> length = bulk_length(env, array, least_records_for_bulk);
  if (!length) return std::nullopt;
  std::vector<FieldKind> kinds;
  for (const RecordField& field : fields) kinds.push_back(field.kind);
  const auto source = [&] {
    std::vector<std::string> accessors;
    for (const RecordField& field : fields) append_string_literal(accessors.emplace_back(), field.key);
    return flattener_source("typeof element !== 'object' || element === null", accessors, kinds);
  };
  napi_value flattener = compiled(env, std::string("records ") + record, source);
  if (!flattener) return std::nullopt;
  const std::size_t texts = texts_of(kinds);
  return flatten(env, array, *length, flattener, kinds.size() - texts, texts, [&](std::size_t field, napi_value value) {
    fail_refused(env, value, kinds[field], record, fields[field].key.data());
  });
}

std::optional<BulkRead> read_tuples_in_bulk(napi_env env, napi_value array, std::span<const FieldKind> kinds) {
  const std::optional<std::uint32_t> length = bulk_length(env, array, least_tuples_for_bulk);
  if (!length) return std::nullopt;
  std::string name = "tuples";
  for (const FieldKind kind : kinds) name += ' ' + std::to_string(static_cast<int>(kind));
  // isArray is Node-API's: a proxy is no array, and none of its traps runs.
  const auto source = [&] {
    std::vector<std::string> accessors;
    for (std::size_t index = 0; index < kinds.size(); ++index) accessors.push_back(std::to_string(index));
    return flattener_source("!isArray(element) || element.length < " + std::to_string(kinds.size()), accessors,
                            kinds);
  };
  napi_value flattener = compiled(env, name, source);
  if (!flattener) return std::nullopt;
  const std::size_t texts = texts_of(kinds);
  return flatten(env, array, *length, flattener, kinds.size() - texts, texts,
                 [&](std::size_t field, napi_value value) { fail_refused(env, value, kinds[field]); });
}

double read_number_field(napi_env env, napi_value object, const char* record, const RecordField& field) {
  return read_required_field(env, object, record, field.key.data(),
                             [&field](napi_env env, napi_value value) { return number_of(env, value, field.kind); });
}

}  // namespace common::napi
