#include "common/napi/values.hpp"

#include <string>

#include "common/napi/scripts.hpp"
#include "common/unicode/utf8.hpp"

namespace common::napi {
namespace {
// The message of a value that could not be created from a native one.
constexpr const char* string_failure = "Failed to create a JavaScript value from a native string";
constexpr const char* double_failure = "Failed to create a JavaScript value from a native 64-bit float";
constexpr const char* bool_failure = "Failed to create a JavaScript value from a native boolean";
constexpr const char* null_failure = "Failed to create a JavaScript null";
}  // namespace

napi_value make_string(napi_env env, std::string_view text) {
  napi_value value;
  // An ASCII text is its own Latin-1, which V8 copies without decoding.
  if (utf8::ascii_run_end(text, 0, text.size()) == text.size())
    check(napi_create_string_latin1(env, text.data(), text.size(), &value), string_failure);
  else
    check(napi_create_string_utf8(env, text.data(), text.size(), &value), string_failure);
  return value;
}

napi_value make_double(napi_env env, double number) {
  napi_value value;
  check(napi_create_double(env, number, &value), double_failure);
  return value;
}

napi_value make_bool(napi_env env, bool flag) {
  napi_value value;
  check(napi_get_boolean(env, flag, &value), bool_failure);
  return value;
}

napi_value make_null(napi_env env) {
  napi_value value;
  check(napi_get_null(env, &value), null_failure);
  return value;
}

// The values as the arguments of one call, whose rest parameter is the
// array, while they are few enough for one call (which costs less than
// setting them one by one); beyond, an array made with its elements already
// own, so that setting them reaches nothing inherited.
napi_value make_array(napi_env env, std::span<const napi_value> elements) {
  constexpr std::size_t most_arguments = 1024;
  if (elements.empty()) {
    napi_value array;
    check(napi_create_array(env, &array), "Failed to create napi Array");
    return array;
  }
  if (elements.size() <= most_arguments) return call_script(env, script(env, Script::pack_values), elements);
  napi_value length = make_double(env, static_cast<double>(elements.size()));
  napi_value array = call_script(env, script(env, Script::own_array), {length});
  for (std::uint32_t index = 0; index < elements.size(); ++index) {
    const napi_status status = napi_set_element(env, array, index, elements[index]);
    if (status != napi_ok) throw Failure{status, "Failed to set element with index `" + std::to_string(index) + "`"};
  }
  return array;
}

}  // namespace common::napi
