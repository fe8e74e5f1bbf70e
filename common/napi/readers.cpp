/*
 * Turns JS values into native ones through Node-API's getters, and a getter's failing status into
 * a thrown Failure. Scalars go through one shared template, strings through a stack buffer or a
 * measured heap copy, and string arrays through the bulk reader. The property readers end in
 * unless_undefined, so a missing property and an undefined one look alike to the field templates.
 */
#include "common/napi/readers.hpp"

#include <algorithm>

#include "common/napi/bulk_readers.hpp"
#include "common/napi/describe.hpp"
#include "common/unicode/utf8.hpp"

namespace common::napi {
namespace {

// For "Null" and "Options" the text is: Failed to convert JavaScript value `Null` into a native
// Options.
std::string conversion_message(std::string_view description, std::string_view native_type) {
  std::string message = "Failed to convert JavaScript value `";
  message.append(description).append("` into a native ").append(native_type);
  return message;
}

// Node-API's property getters convert their receiver to an object, which
// fails for null and undefined with V8's TypeError pending: that error gives
// way to a failure naming the kind the value was read as. Any other failure
// of a getter is thrown with `message`.
[[noreturn]] void fail_reading_properties(napi_env env, napi_value object, napi_status status, std::string_view kind,
                                          std::string_view message) {
  napi_valuetype type;
  if (status == napi_object_expected && napi_typeof(env, object, &type) == napi_ok &&
      (type == napi_null || type == napi_undefined)) {
    // throw_failure lets a pending exception win, so V8's TypeError has to go before the Failure
    // below can reach JS.
    clear_pending_exception(env);
    throw Failure{napi_object_expected, conversion_message(type_name(type), kind)};
  }
  // Nothing is cleared on this path: an exception thrown by a user's getter stays pending and
  // reaches JS in place of `message`.
  throw Failure{status, std::string(message)};
}

}  // namespace

napi_valuetype read_type(napi_env env, napi_value value) {
  napi_valuetype type;
  check(napi_typeof(env, value, &type), "Failed to read the type of a JavaScript value");
  return type;
}


std::string read_string(napi_env env, napi_value value) {
  // Most texts are short: one copy of their UTF-16 code units through a
  // buffer on the stack serves them (a text that fills the buffer may have
  // been cut).
  constexpr std::size_t buffer_size = 128;
  char16_t buffer[buffer_size];
  std::size_t length = 0;
  napi_status status = napi_get_value_string_utf16(env, value, buffer, buffer_size, &length);
  if (status != napi_ok) throw Failure{status, conversion_message(describe_value(env, value), "string")};
  // Node-API writes at most 127 units and a terminator here. A length of 126 therefore proves the
  // text whole, while 127 may be exact or cut and is read again below.
  if (length < buffer_size - 1) {
    const bool ascii = std::all_of(buffer, buffer + length, [](char16_t unit) { return unit < 0x80; });
    // Each unit is below 0x80, so narrowing it to one char loses nothing and already gives UTF-8.
    if (ascii) return std::string(buffer, buffer + length);
    std::string text;
    // A UTF-16 unit takes at most three bytes in UTF-8; a surrogate pair takes four for its two
    // units. 100 units thus reserve 300 bytes.
    text.reserve(length * 3);
    utf8::append_utf16(text, buffer, length);
    return text;
  }
  // With no buffer the call only measures: `length` becomes the UTF-8 byte count without the
  // terminator.
  status = napi_get_value_string_utf8(env, value, nullptr, 0, &length);
  if (status != napi_ok) throw Failure{status, conversion_message(describe_value(env, value), "string")};
  // The extra byte is for the terminator Node-API writes; without it the last character would be
  // cut. A text of 200 bytes gets 201 here, and the final resize drops the terminator again.
  std::string text(length + 1, '\0');
  status = napi_get_value_string_utf8(env, value, text.data(), text.size(), &length);
  if (status != napi_ok) throw Failure{status, conversion_message(describe_value(env, value), "string")};
  text.resize(length);
  return text;
}

// Reads a value with one of Node-API's getters, which fail for a value of the
// wrong type; the message names the type received.
template <typename Native, typename Getter>
Native read_with(napi_env env, napi_value value, Getter getter, std::string_view native_type) {
  Native native{};
  const napi_status status = getter(env, value, &native);
  if (status != napi_ok) throw Failure{status, conversion_message(type_name_of(env, value), native_type)};
  return native;
}

// Out-of-range numbers wrap and do not fail: -1 reads as 4294967295, and 3.7 as 3. A caller that
// needs a range check has to read a double.
std::uint32_t read_u32(napi_env env, napi_value value) {
  return read_with<std::uint32_t>(env, value, napi_get_value_uint32, "unsigned 32-bit integer");
}

// Wraps into the signed range: 4294967295 reads as -1.
std::int32_t read_i32(napi_env env, napi_value value) {
  return read_with<std::int32_t>(env, value, napi_get_value_int32, "signed 32-bit integer");
}

double read_f64(napi_env env, napi_value value) {
  return read_with<double>(env, value, napi_get_value_double, "64-bit float");
}

bool read_bool(napi_env env, napi_value value) {
  return read_with<bool>(env, value, napi_get_value_bool, "boolean");
}

// Fails for anything but a true array; array-likes and proxies are refused.
std::uint32_t array_length(napi_env env, napi_value value) {
  std::uint32_t length = 0;
  check(napi_get_array_length(env, value, &length), "Failed to get Array length");
  return length;
}

// The index is not checked against the length: a hole or an index past the end normally reads as
// undefined, and it is the element's reader that then refuses it.
napi_value array_element(napi_env env, napi_value array, std::uint32_t index) {
  napi_value element;
  const napi_status status = napi_get_element(env, array, index, &element);
  if (status != napi_ok)
    throw Failure{status, "Failed to get element with index `" + std::to_string(index) + "`"};
  return element;
}

// The lambda holds `env` and the array by reference, so it may be used only while this call runs.
// read_string reads a single element.
std::vector<std::string> read_string_array(napi_env env, napi_value value) {
  return read_array_in_bulk(
      env, value, strings_in_bulk,
      [&](std::uint32_t from, std::uint32_t end, std::vector<std::string>& texts) {
        return step_over_strings(env, value, from, end, texts);
      },
      read_string, TextsAreElements{});
}

// Node-API lists inherited enumerable names too, leaves out symbols and gives integer keys as
// strings, which is why the result can be read as an array of strings.
std::vector<std::string> property_names(napi_env env, napi_value object, std::string_view kind) {
  napi_value names;
  const napi_status status = napi_get_property_names(env, object, &names);
  if (status != napi_ok)
    fail_reading_properties(env, object, status, kind, "Failed to get property names of given object");
  return read_string_array(env, names);
}

// Only undefined counts as absent. Null is passed on, so the field's own reader decides whether to
// take it.
std::optional<napi_value> unless_undefined(napi_env env, napi_value value) {
  if (read_type(env, value) == napi_undefined) return std::nullopt;
  return value;
}

// `key` ends at its first zero byte; `record` serves only the failure message. The lookup may run
// a user's getter.
std::optional<napi_value> read_property(napi_env env, napi_value object, const char* record, const char* key) {
  napi_value value;
  const napi_status status = napi_get_named_property(env, object, key, &value);
  if (status != napi_ok) fail_reading_properties(env, object, status, record, "Failed to get property");
  return unless_undefined(env, value);
}

// The key is made with an explicit size, so a zero byte does not end it. Null and undefined get
// the plain message here, without the kind that read_property names.
std::optional<napi_value> read_keyed_property(napi_env env, napi_value object, std::string_view key) {
  napi_value name;
  check(napi_create_string_utf8(env, key.data(), key.size(), &name), "Failed to get property");
  napi_value value;
  check(napi_get_property(env, object, name, &value), "Failed to get property");
  return unless_undefined(env, value);
}

}  // namespace common::napi
