#include "common/napi/bulk_readers.hpp"

#include <algorithm>
#include <array>

#include "common/napi/failure.hpp"
#include "common/napi/readers.hpp"
#include "common/napi/scripts.hpp"
#include "common/napi/values.hpp"
#include "common/unicode/utf8.hpp"

namespace common::napi {
namespace {

// A text of the strings reader is joined only when it has at most
// `longest_joined_units` UTF-16 units, and a step that reads texts stops once
// it has joined `most_joined_units`: joining a longer text, or into a longer
// one, costs more than reading it alone.
constexpr std::uint32_t longest_joined_units = 64;
constexpr std::uint32_t most_joined_units = 16384;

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
    if (kind == FieldKind::text)
      read_string(env, value);
    else
      number_of(env, value, kind);
    return true;
  };
  if (record) {
    required_field_of(env, unless_undefined(env, value), record, key, read);
  } else {
    read(env, value);
  }
  throw Failure{napi_generic_failure, "a value the bulk reader refused passed its reader"};
}

std::size_t texts_of(std::span<const FieldKind> kinds) {
  return static_cast<std::size_t>(std::count(kinds.begin(), kinds.end(), FieldKind::text));
}

// The JS of one field: `value` checked and stored; a text joins `joined`. A
// value refused closes the answer with the field's index and the value.
void append_field_source(std::string& source, FieldKind kind, std::size_t index) {
  const std::string refuse = " return [numbers, joined, lengths, i, " + std::to_string(index) + ", value];\n";
  switch (kind) {
    case FieldKind::number:
      source += "      if (typeof value !== 'number')" + refuse + "      numbers[p++] = value;\n";
      break;
    case FieldKind::u32:
      source += "      if (typeof value !== 'number')" + refuse + "      numbers[p++] = value >>> 0;\n";
      break;
    case FieldKind::boolean:
      source += "      if (typeof value !== 'boolean')" + refuse + "      numbers[p++] = value ? 1 : 0;\n";
      break;
    case FieldKind::text:
      source += "      if (typeof value !== 'string')" + refuse +
                "      joined += value;\n      lengths[q++] = value.length;\n";
      break;
  }
}

// How a compiled flattener reads an element: refused by `element_check`,
// field i read by `accessors[i]` (JS of `element`) as `kinds[i]`; `most`
// elements at most in a step.
struct FlattenerParts {
  std::string_view element_check;
  std::span<const std::string> accessors;
  std::span<const FieldKind> kinds;
  std::uint32_t most;
};

// `(elements, from, end) => [numbers, joined, lengths, next]`: the fields of
// elements[from] to elements[end - 1], up to the one that filled
// `most_joined_units` units of texts; an element refused, or a field refused,
// closes the answer with the field's index (-1 for the element itself) and
// the value refused. The numbers and lengths are written into arrays kept with
// the flattener, so that a step makes none, unless a getter it runs calls it
// again: that call makes its own.
std::string flattener_source(const FlattenerParts& parts) {
  const std::size_t texts = texts_of(parts.kinds);
  const std::string numbers = std::to_string(parts.kinds.size() - texts);
  const std::string lengths = std::to_string(texts);
  const std::string most = std::to_string(parts.most);
  std::string source =
      "(function (ArrayOf, Float64ArrayOf, isArray) {\n"
      "const keptNumbers = new Float64ArrayOf(" + most + " * " + numbers + ");\n"
      "const keptLengths = new Float64ArrayOf(" + most + " * " + lengths + ");\n"
      "let busy = false;\n"
      "return function (elements, from, end) {\n"
      "  const nested = busy;\n"
      "  busy = true;\n"
      "  try {\n"
      "    const numbers = nested ? new Float64ArrayOf((end - from) * " + numbers + ") : keptNumbers;\n"
      "    const lengths = nested ? new Float64ArrayOf((end - from) * " + lengths + ") : keptLengths;\n"
      "    let joined = '';\n"
      "    let p = 0;\n"
      "    let q = 0;\n"
      "    for (let i = from; i < end; i++) {\n"
      "      const element = elements[i];\n"
      "      if (" + std::string(parts.element_check) + ") return [numbers, joined, lengths, i, -1, element];\n"
      "      let value;\n";
  for (std::size_t index = 0; index < parts.kinds.size(); ++index) {
    source += "      value = " + parts.accessors[index] + ";\n";
    append_field_source(source, parts.kinds[index], index);
  }
  if (texts > 0) {
    source += "      if (joined.length >= " + std::to_string(most_joined_units) +
              ") return [numbers, joined, lengths, i + 1];\n";
  }
  source +=
      "    }\n"
      "    return [numbers, joined, lengths, end];\n"
      "  } finally {\n"
      "    busy = nested;\n"
      "  }\n"
      "};\n"
      "})";
  return source;
}

// The joined text's UTF-8 (as Node-API writes it: a lone surrogate as
// U+FFFD) cut into pieces of the given UTF-16 lengths, appended to `texts`. A
// surrogate pair cut in two is two lone surrogates, as each piece read alone
// would give.
void split_texts(napi_env env, napi_value joined, std::span<const double> lengths, std::vector<std::string>& texts) {
  const std::string bytes = read_string(env, joined);
  // Every UTF-16 unit beyond ASCII takes more than one byte of UTF-8: as many
  // bytes as units is an ASCII text, cut where the lengths say.
  std::size_t joined_units = 0;
  for (const double length : lengths) joined_units += static_cast<std::size_t>(length);
  const bool ascii = joined_units == bytes.size();
  constexpr std::string_view replacement = "\xEF\xBF\xBD";
  texts.reserve(texts.size() + lengths.size());
  std::size_t pos = 0;
  bool low_half_pending = false;  // the previous piece ended inside a pair
  for (const double length : lengths) {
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
}

// Runs a compiled flattener over elements[from] to elements[end - 1] of an
// array, each of `numbers` numbers and `texts` texts, onto `step` and
// `texts_taken`; a field it refused, `refused(field, value)` fails as its
// reader fails it.
template <typename Refused>
void flatten(napi_env env, napi_value flattener, napi_value array, std::uint32_t from, std::uint32_t end,
             std::size_t numbers, std::size_t texts, Refused&& refused, BulkStep& step,
             std::vector<std::string>& texts_taken) {
  napi_value flat = call_script(env, flattener, {array, make_double(env, from), make_double(env, end)});
  step.next = read_u32(env, array_element(env, flat, 3));
  if (array_length(env, flat) > 4) {
    const std::int32_t field = read_i32(env, array_element(env, flat, 4));
    napi_value value = array_element(env, flat, 5);
    if (field >= 0) refused(static_cast<std::size_t>(field), value);
    step.refused = value;
  }
  const std::size_t taken = step.next - from;
  step.numbers = doubles_of(env, array_element(env, flat, 0)).first(numbers * taken);
  split_texts(env, array_element(env, flat, 1), doubles_of(env, array_element(env, flat, 2)).first(texts * taken),
              texts_taken);
}

}  // namespace

const BulkWay strings_in_bulk{48, 2048};
const BulkWay records_in_bulk{2, 512};
const BulkWay tuples_in_bulk{12, 2048};


std::optional<BulkStep> step_over_strings(napi_env env, napi_value array, std::uint32_t from, std::uint32_t end,
                                          std::vector<std::string>& texts) {
  constexpr std::array<FieldKind, 1> kinds{FieldKind::text};
  static const std::array<std::string, 1> accessors{"element"};
  static const std::string check =
      "typeof element !== 'string' || element.length > " + std::to_string(longest_joined_units);
  napi_value function =
      compiled(env, "strings", [&] { return flattener_source({check, accessors, kinds, strings_in_bulk.most}); });
  if (!function) return std::nullopt;
  BulkStep step;
  step.next = from;
  // A step starts only at a short text: an array of long texts is read
  // element by element, with no call into JS.
  napi_value first = array_element(env, array, from);
  std::size_t units = 0;
  if (napi_get_value_string_utf16(env, first, nullptr, 0, &units) != napi_ok || units > longest_joined_units) {
    step.refused = first;
    return step;
  }
  texts.push_back(read_string(env, first));
  flatten(env, function, array, from + 1, end, 0, 1,
          [&](std::size_t, napi_value value) { fail_refused(env, value, FieldKind::text); }, step, texts);
  return step;
}

std::optional<BulkStep> step_over_records(napi_env env, napi_value array, std::uint32_t from, std::uint32_t end,
                                          const char* record, std::span<const RecordField> fields,
                                          std::vector<std::string>& texts_taken) {
  std::vector<FieldKind> kinds;
  for (const RecordField& field : fields) kinds.push_back(field.kind);
  napi_value function = compiled(env, std::string("records ") + record, [&] {
    std::vector<std::string> accessors;
    for (const RecordField& field : fields) {
      append_string_literal(accessors.emplace_back("element["), field.key);
      accessors.back() += ']';
    }
    return flattener_source(
        {"typeof element !== 'object' || element === null", accessors, kinds, records_in_bulk.most});
  });
  if (!function) return std::nullopt;
  BulkStep step;
  const std::size_t texts = texts_of(kinds);
  flatten(env, function, array, from, end, kinds.size() - texts, texts,
          [&](std::size_t field, napi_value value) {
            fail_refused(env, value, kinds[field], record, fields[field].key.data());
          },
          step, texts_taken);
  return step;
}

std::optional<BulkStep> step_over_tuples(napi_env env, napi_value array, std::uint32_t from, std::uint32_t end,
                                         std::span<const FieldKind> kinds, std::vector<std::string>& texts_taken) {
  std::string name = "tuples";
  for (const FieldKind kind : kinds) name += ' ' + std::to_string(static_cast<int>(kind));
  napi_value function = compiled(env, name, [&] {
    std::vector<std::string> accessors;
    for (std::size_t index = 0; index < kinds.size(); ++index)
      accessors.push_back("element[" + std::to_string(index) + "]");
    // isArray is Node-API's: a proxy is no array, and none of its traps runs.
    const std::string check = "!isArray(element) || element.length < " + std::to_string(kinds.size());
    return flattener_source({check, accessors, kinds, tuples_in_bulk.most});
  });
  if (!function) return std::nullopt;
  BulkStep step;
  const std::size_t texts = texts_of(kinds);
  flatten(env, function, array, from, end, kinds.size() - texts, texts,
          [&](std::size_t field, napi_value value) { fail_refused(env, value, kinds[field]); }, step, texts_taken);
  return step;
}

double read_number_field(napi_env env, napi_value object, const char* record, const RecordField& field) {
  return read_required_field(env, object, record, field.key.data(),
                             [&field](napi_env env, napi_value value) { return number_of(env, value, field.kind); });
}

}  // namespace common::napi
