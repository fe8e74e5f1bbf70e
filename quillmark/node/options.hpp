#pragma once
// The option records of the eight JS functions, with their defaults, and
// their readers from the optional second argument. A field is absent only
// when it is missing or undefined; null is present and fails its conversion.
// Fields are read in record order and the first failure ends the reading.
#include <node_api.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillmark::node {

// `format` absent means Markdown; it is handed to the parser as given.
struct FormatOptions {
  std::optional<std::string> format;
};

struct StyleOptions {
  std::optional<std::string> format;
  std::vector<std::string> tics;  // absent and empty alike: no tics
};

struct ReportOptions {
  std::optional<std::string> format;
  std::vector<std::string> tics;
  std::uint32_t top = 15;
};

struct EchoOptions {
  std::optional<std::string> format;
  std::uint32_t window = 50;
  std::uint32_t min_length = 4;
  bool include_names = false;
  std::vector<std::string> ignore;  // absent and empty alike: nothing ignored
};

struct RepeatOptions {
  std::optional<std::string> format;
  std::uint32_t min_words = 3;
  std::uint32_t max_words = 6;
  std::uint32_t min_count = 2;
};

struct RhythmOptions {
  std::optional<std::string> format;
  std::uint32_t run = 4;
  std::uint32_t tolerance = 3;
  std::uint32_t long_limit = 40;  // the JS field `long`
};

struct StarterOptions {
  std::optional<std::string> format;
  std::uint32_t run = 3;
};

// Each reader takes the options argument as given: undefined or null give
// every default; any other value is read field by field as an object (a
// primitive has none of the fields, so it gives every default too).
FormatOptions format_options_from_js(napi_env env, napi_value options);
StyleOptions style_options_from_js(napi_env env, napi_value options);
ReportOptions report_options_from_js(napi_env env, napi_value options);
EchoOptions echo_options_from_js(napi_env env, napi_value options);
RepeatOptions repeat_options_from_js(napi_env env, napi_value options);
RhythmOptions rhythm_options_from_js(napi_env env, napi_value options);
StarterOptions starter_options_from_js(napi_env env, napi_value options);

}  // namespace quillmark::node
