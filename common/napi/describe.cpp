/*
 * Turns a JS value into a short text by switching on its Node-API type and adding a value, an
 * excerpt or a name where there is one. Objects go through JSON.stringify and functions through
 * their name property, both of which can run user code that throws. Such an exception is cleared
 * on the spot, and the description falls back to a plainer word.
 */
#include "common/napi/describe.hpp"

#include <charconv>
#include <cmath>

#include "common/napi/failure.hpp"
#include "common/unicode/utf8.hpp"

namespace common::napi {
namespace {

// Reads a JS string value; false (and nothing pending) when it is not one.
bool string_of(napi_env env, napi_value value, std::string& out) {
  // The first call only measures, without the terminating NUL; the second writes it too, hence the
  // extra byte, trimmed afterwards. For "abc": length 3, buffer 4, result 3.
  std::size_t length = 0;
  if (napi_get_value_string_utf8(env, value, nullptr, 0, &length) != napi_ok) return false;
  out.resize(length + 1);
  if (napi_get_value_string_utf8(env, value, out.data(), out.size(), &length) != napi_ok) return false;
  out.resize(length);
  return true;
}

std::string number_text(double value) {
  // to_chars would spell these "nan" and "inf", not as JS does.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of room
  // here.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// JSON.stringify(value), or nothing when it throws (a cycle, a BigInt, a
// throwing toJSON) or gives no text.
bool json_text(napi_env env, napi_value value, std::string& out) {
  napi_value global, json, stringify, result;
  if (napi_get_global(env, &global) != napi_ok || napi_get_named_property(env, global, "JSON", &json) != napi_ok ||
      napi_get_named_property(env, json, "stringify", &stringify) != napi_ok ||
      napi_call_function(env, json, stringify, 1, &value, &result) != napi_ok) {
    // Left pending, the exception would make later calls that run JS fail.
    clear_pending_exception(env);
    return false;
  }
  // stringify may succeed and return undefined, for example when toJSON does; that is no string,
  // so this answers false.
  return string_of(env, result, out);
}

std::string function_name(napi_env env, napi_value value) {
  napi_value name;
  std::string text;
  // The name can be a getter that throws, or be overwritten with something that is not a string.
  if (napi_get_named_property(env, value, "name", &name) != napi_ok) {
    clear_pending_exception(env);
    return "anonymous";
  }
  if (!string_of(env, name, text) || text.empty()) return "anonymous";
  return text;
}

}  // namespace

std::string_view type_name(napi_valuetype type) {
  switch (type) {
    case napi_undefined: return "Undefined";
    case napi_null: return "Null";
    case napi_boolean: return "Boolean";
    case napi_number: return "Number";
    case napi_string: return "String";
    case napi_symbol: return "Symbol";
    case napi_object: return "Object";
    case napi_function: return "Function";
    case napi_external: return "External";
    default: return "Unknown";
  }
}

std::string_view type_name_of(napi_env env, napi_value value) {
  napi_valuetype type;
  if (napi_typeof(env, value, &type) != napi_ok) return "Unknown";
  return type_name(type);
}

std::string describe_value(napi_env env, napi_value value) {
  napi_valuetype type;
  if (napi_typeof(env, value, &type) != napi_ok) return "Unknown";
  std::string text;
  switch (type) {
    case napi_boolean: {
      bool flag = false;
      napi_get_value_bool(env, value, &flag);
      return flag ? "Boolean true" : "Boolean false";
    }
    case napi_number: {
      double number = 0;
      napi_get_value_double(env, value, &number);
      return "Number " + number_text(number);
    }
    case napi_string:
      string_of(env, value, text);
      return "String " + utf8::excerpt(text);
    // Arrays have this type as well, so [1,2] gives "Object [1,2]".
    case napi_object:
      if (!json_text(env, value, text)) return "Object";
      return "Object " + utf8::excerpt(text);
    case napi_function:
      return "Function " + utf8::excerpt(function_name(env, value));
    default:
      return std::string(type_name(type));
  }
}

}  // namespace common::napi
