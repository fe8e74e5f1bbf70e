#include "common/napi/bulk_readers.hpp"

#include "common/napi/failure.hpp"
#include "common/napi/readers.hpp"
#include "common/napi/scripts.hpp"
#include "common/unicode/utf8.hpp"

namespace common::napi {
namespace {

// Whether the value is a plain array long enough for the bulk way.
bool worth_bulk(napi_env env, napi_value value) {
  bool is_array = false;
  if (napi_is_array(env, value, &is_array) != napi_ok || !is_array) return false;
  std::uint32_t length = 0;
  return napi_get_array_length(env, value, &length) == napi_ok && length >= least_for_bulk;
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

std::u16string utf16_of(napi_env env, napi_value text) {
  std::size_t length = 0;
  check(napi_get_value_string_utf16(env, text, nullptr, 0, &length), "Failed to read a string");
  std::u16string units(length, u'\0');
  check(napi_get_value_string_utf16(env, text, units.data(), length + 1, &length), "Failed to read a string");
  return units;
}

// `(records) => Float64Array | undefined`, reading each field in order.
std::string records_source(std::span<const RecordField> fields) {
  std::string source =
      "(function (ArrayOf, Float64ArrayOf) { return function (records) {\n"
      "const count = records.length;\n"
      "const out = new Float64ArrayOf(count * " + std::to_string(fields.size()) + ");\n"
      "let p = 0;\n"
      "for (let i = 0; i < count; i++) {\n"
      "  const record = records[i];\n"
      "  if (typeof record !== 'object' || record === null) return undefined;\n"
      "  let value;\n";
  for (const RecordField& field : fields) {
    source += "  value = record[";
    append_string_literal(source, field.key);
    source += "];\n";
    switch (field.kind) {
      case FieldKind::number: source += "  if (typeof value !== 'number') return undefined;\n  out[p++] = value;\n"; break;
      case FieldKind::u32: source += "  if (typeof value !== 'number') return undefined;\n  out[p++] = value >>> 0;\n"; break;
      case FieldKind::boolean:
        source += "  if (typeof value !== 'boolean') return undefined;\n  out[p++] = value ? 1 : 0;\n";
        break;
    }
  }
  source += "}\nreturn out;\n}; })";
  return source;
}

}  // namespace

std::optional<std::vector<std::string>> read_strings_in_bulk(napi_env env, napi_value array) {
  if (!worth_bulk(env, array)) return std::nullopt;
  napi_value joined = call_script(env, script(env, Script::join_strings), {array});
  if (is_undefined(env, joined)) return std::nullopt;
  const std::u16string units = utf16_of(env, array_element(env, joined, 0));
  const std::span<const double> lengths = doubles_of(env, array_element(env, joined, 1));
  std::vector<std::string> texts;
  texts.reserve(lengths.size());
  std::size_t start = 0;
  for (const double length : lengths) {
    const auto count = static_cast<std::size_t>(length);
    std::string& text = texts.emplace_back();
    text.reserve(count);
    utf8::append_utf16(text, units.data() + start, count);
    start += count;
  }
  return texts;
}

std::optional<std::span<const double>> read_records_in_bulk(napi_env env, napi_value array, std::string_view name,
                                                            std::span<const RecordField> fields) {
  if (!worth_bulk(env, array)) return std::nullopt;
  napi_value reader = compiled(env, "records " + std::string(name), records_source(fields));
  if (!reader) return std::nullopt;
  napi_value values = call_script(env, reader, {array});
  if (is_undefined(env, values)) return std::nullopt;
  return doubles_of(env, values);
}

}  // namespace common::napi
