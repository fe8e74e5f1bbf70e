#include "common/napi/bulk_readers.hpp"

#include <algorithm>

#include "common/napi/failure.hpp"
#include "common/napi/readers.hpp"
#include "common/napi/scripts.hpp"
#include "common/unicode/utf8.hpp"

namespace common::napi {
namespace {

// Whether the value is a plain array long enough for the bulk way, and short
// enough that its flat copy cannot fail for want of memory where reading it
// element by element would not (a sparse array of length 2^32 - 1).
bool worth_bulk(napi_env env, napi_value value) {
  bool is_array = false;
  if (napi_is_array(env, value, &is_array) != napi_ok || !is_array) return false;
  std::uint32_t length = 0;
  return napi_get_array_length(env, value, &length) == napi_ok && length >= least_for_bulk &&
         length <= most_for_bulk;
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

// The JS of one field: `value` checked and stored; a text joins `joined`.
void append_field_source(std::string& source, FieldKind kind) {
  switch (kind) {
    case FieldKind::number: source += "  if (typeof value !== 'number') return undefined;\n  numbers[p++] = value;\n"; break;
    case FieldKind::u32: source += "  if (typeof value !== 'number') return undefined;\n  numbers[p++] = value >>> 0;\n"; break;
    case FieldKind::boolean:
      source += "  if (typeof value !== 'boolean') return undefined;\n  numbers[p++] = value ? 1 : 0;\n";
      break;
    case FieldKind::text:
      source += "  if (typeof value !== 'string') return undefined;\n  joined += value;\n  lengths[q++] = value.length;\n";
      break;
  }
}

// `(elements) => [numbers, joined, lengths, elements seen] | undefined`, each
// element checked by `element_check` and its fields read by `accessors`.
std::string flattener_source(std::string_view element_check, std::span<const std::string> accessors,
                             std::span<const FieldKind> kinds) {
  std::size_t texts = 0;
  for (const FieldKind kind : kinds) texts += kind == FieldKind::text ? 1 : 0;
  std::string source =
      "(function (ArrayOf, Float64ArrayOf, isArray) { return function (elements) {\n"
      "const count = elements.length;\n"
      "const numbers = new Float64ArrayOf(count * " + std::to_string(kinds.size() - texts) + ");\n"
      "const lengths = new Float64ArrayOf(count * " + std::to_string(texts) + ");\n"
      "const seen = new ArrayOf(count);\n"
      "let joined = '';\n"
      "let p = 0;\n"
      "let q = 0;\n"
      "for (let i = 0; i < count; i++) {\n"
      "  const element = elements[i];\n"
      "  if (" + std::string(element_check) + ") return undefined;\n"
      "  seen[i] = element;\n"
      "  let value;\n";
  for (std::size_t index = 0; index < kinds.size(); ++index) {
    source += "  value = element[" + accessors[index] + "];\n";
    append_field_source(source, kinds[index]);
  }
  source += "}\nreturn [numbers, joined, lengths, seen];\n}; })";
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

// Runs a compiled flattener; `plain_arrays` asks that every element be an
// array as Node-API sees one (a proxy is not).
std::optional<FlatFields> flatten(napi_env env, napi_value array, napi_value flattener, bool plain_arrays) {
  if (!flattener) return std::nullopt;
  napi_value flat = call_script(env, flattener, {array});
  if (is_undefined(env, flat)) return std::nullopt;
  if (plain_arrays) {
    napi_value seen = array_element(env, flat, 3);
    const std::uint32_t count = array_length(env, seen);
    for (std::uint32_t index = 0; index < count; ++index) {
      bool is_array = false;
      check(napi_is_array(env, array_element(env, seen, index), &is_array), "Failed to check an array");
      if (!is_array) return std::nullopt;
    }
  }
  return FlatFields{doubles_of(env, array_element(env, flat, 0)),
                    split_texts(env, array_element(env, flat, 1), doubles_of(env, array_element(env, flat, 2)))};
}

}  // namespace

std::optional<std::vector<std::string>> read_strings_in_bulk(napi_env env, napi_value array) {
  if (!worth_bulk(env, array)) return std::nullopt;
  napi_value joined = call_script(env, script(env, Script::join_strings), {array});
  if (is_undefined(env, joined)) return std::nullopt;
  return split_texts(env, array_element(env, joined, 0), doubles_of(env, array_element(env, joined, 1)),
                     array_element(env, joined, 2));
}

std::optional<FlatFields> read_records_in_bulk(napi_env env, napi_value array, std::string_view name,
                                               std::span<const RecordField> fields) {
  if (!worth_bulk(env, array)) return std::nullopt;
  std::vector<std::string> accessors;
  std::vector<FieldKind> kinds;
  for (const RecordField& field : fields) {
    std::string& accessor = accessors.emplace_back();
    append_string_literal(accessor, field.key);
    kinds.push_back(field.kind);
  }
  const auto source = [&] {
    return flattener_source("typeof element !== 'object' || element === null", accessors, kinds);
  };
  return flatten(env, array, compiled(env, "records " + std::string(name), source), false);
}

std::optional<FlatFields> read_tuples_in_bulk(napi_env env, napi_value array, std::span<const FieldKind> kinds) {
  if (!worth_bulk(env, array)) return std::nullopt;
  std::vector<std::string> accessors;
  std::string name = "tuples";
  for (std::size_t index = 0; index < kinds.size(); ++index) {
    accessors.push_back(std::to_string(index));
    name += ' ' + std::to_string(static_cast<int>(kinds[index]));
  }
  const auto source = [&] {
    return flattener_source("!isArray(element) || element.length < " + std::to_string(kinds.size()), accessors,
                            kinds);
  };
  return flatten(env, array, compiled(env, name, source), true);
}

double read_number_field(napi_env env, napi_value object, const char* record, const RecordField& field) {
  // The keys of the record tables are literals, so their views end in a NUL.
  const char* key = field.key.data();
  switch (field.kind) {
    case FieldKind::u32: return read_required_field(env, object, record, key, read_u32);
    case FieldKind::boolean: return read_required_field(env, object, record, key, read_bool) ? 1.0 : 0.0;
    case FieldKind::number: return read_required_field(env, object, record, key, read_f64);
    case FieldKind::text: break;
  }
  throw Failure{napi_generic_failure, "a text field read as a number"};
}

}  // namespace common::napi
