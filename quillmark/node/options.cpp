/*
 * Builds the option record of each JS function from its second argument. Every reader follows the
 * same path: it starts from a record full of defaults, returns that at once when no options were
 * given, and otherwise lets a FieldReader overwrite the fields that are present. The defaults
 * themselves live in the record types, so none is repeated here.
 */
#include "quillmark/node/options.hpp"

#include "common/napi/readers.hpp"

namespace quillmark::node {
namespace {

using common::napi::read_bool;
using common::napi::read_optional_field;
using common::napi::read_string;
using common::napi::read_string_array;
using common::napi::read_u32;

// Whether the options argument holds options at all.
bool given(napi_env env, napi_value options) {
  // Null counts as no options for the argument as a whole, though it does not count as absent for
  // a single field.
  const napi_valuetype type = common::napi::read_type(env, options);
  return type != napi_undefined && type != napi_null;
}

// Reads the fields of one record, each keeping its default when absent.
class FieldReader {
 public:
  // Only the napi handles and the pointer to the record name are kept, so a reader is for use
  // within one native call. The names passed below are string literals, which last as long as the
  // program.
  FieldReader(napi_env env, napi_value options, const char* record) : env_(env), options_(options), record_(record) {}

  // An empty result leaves the field as it was, so the default survives; a present value is moved
  // in.
  void text(const char* key, std::optional<std::string>& field) {
    if (auto value = read_optional_field(env_, options_, record_, key, read_string)) field = std::move(*value);
  }
  void words(const char* key, std::vector<std::string>& field) {
    if (auto value = read_optional_field(env_, options_, record_, key, read_string_array)) field = std::move(*value);
  }
  // With `{window: 20}` the default of 50 becomes 20; without the key the field is not touched and
  // stays 50.
  void number(const char* key, std::uint32_t& field) {
    if (auto value = read_optional_field(env_, options_, record_, key, read_u32)) field = *value;
  }
  void flag(const char* key, bool& field) {
    if (auto value = read_optional_field(env_, options_, record_, key, read_bool)) field = *value;
  }

 private:
  napi_env env_;
  napi_value options_;
  const char* record_;
};

}  // namespace

FormatOptions format_options_from_js(napi_env env, napi_value options) {
  FormatOptions record;
  if (!given(env, options)) return record;
  FieldReader fields(env, options, "FormatOptions");
  fields.text("format", record.format);
  return record;
}

StyleOptions style_options_from_js(napi_env env, napi_value options) {
  StyleOptions record;
  if (!given(env, options)) return record;
  FieldReader fields(env, options, "StyleOptions");
  fields.text("format", record.format);
  fields.words("tics", record.tics);
  return record;
}

ReportOptions report_options_from_js(napi_env env, napi_value options) {
  ReportOptions record;
  if (!given(env, options)) return record;
  FieldReader fields(env, options, "ReportOptions");
  fields.text("format", record.format);
  fields.words("tics", record.tics);
  fields.number("top", record.top);
  return record;
}

// The order of these calls is the order in which the JS properties are read, which a caller can
// notice if a property has a getter. A new field belongs at the same place here as in the record.
EchoOptions echo_options_from_js(napi_env env, napi_value options) {
  EchoOptions record;
  if (!given(env, options)) return record;
  FieldReader fields(env, options, "EchoOptions");
  fields.text("format", record.format);
  fields.number("window", record.window);
  // The JS key is in camel case and the member in snake case, so the two names are paired by hand
  // in each call.
  fields.number("minLength", record.min_length);
  fields.flag("includeNames", record.include_names);
  fields.words("ignore", record.ignore);
  return record;
}

RepeatOptions repeat_options_from_js(napi_env env, napi_value options) {
  RepeatOptions record;
  if (!given(env, options)) return record;
  FieldReader fields(env, options, "RepeatOptions");
  fields.text("format", record.format);
  fields.number("minWords", record.min_words);
  fields.number("maxWords", record.max_words);
  fields.number("minCount", record.min_count);
  return record;
}

RhythmOptions rhythm_options_from_js(napi_env env, napi_value options) {
  RhythmOptions record;
  if (!given(env, options)) return record;
  FieldReader fields(env, options, "RhythmOptions");
  fields.text("format", record.format);
  fields.number("run", record.run);
  fields.number("tolerance", record.tolerance);
  // `long` is a C++ keyword and cannot name a member, hence the different name on the C++ side.
  fields.number("long", record.long_limit);
  return record;
}

StarterOptions starter_options_from_js(napi_env env, napi_value options) {
  StarterOptions record;
  if (!given(env, options)) return record;
  FieldReader fields(env, options, "StarterOptions");
  fields.text("format", record.format);
  fields.number("run", record.run);
  return record;
}

}  // namespace quillmark::node
