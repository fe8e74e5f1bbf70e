#include "common/napi/scripts.hpp"

#include <array>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "common/napi/failure.hpp"

namespace common::napi {
namespace {

// Evaluated once per environment, at load, and called with Node-API's check of
// an array (a proxy is none, unlike for Array.isArray, and no trap runs): the
// built-ins are captured here.
constexpr std::string_view route_source = R"js((function (isArray) {
'use strict';
const ArrayOf = Array;
const Float64ArrayOf = Float64Array;
const defineProperty = Reflect.defineProperty;
const sliceOf = Function.prototype.call.bind(String.prototype.slice);

// The tape: tags in `ops` (0 null, 1 false, 2 true, 3 number, 4 text up to
// an end offset of `text`, 5 the next of `odd`, 6 array of a length, 7 object
// of a shape, 8 array of texts: a length, then the end offset of each text or
// -1 for the next of `odd`), each followed by its payload.
function decodeTape(ops, text, odd, shapes) {
  let p = 0;
  let start = 0;
  let o = 0;
  function textUpTo(end) {
    if (end < 0) return odd[o++];
    const piece = sliceOf(text, start, end);
    start = end;
    return piece;
  }
  function value() {
    switch (ops[p++]) {
      case 0: return null;
      case 1: return false;
      case 2: return true;
      case 3: return ops[p++];
      case 4: return textUpTo(ops[p++]);
      case 5: return odd[o++];
      case 6: {
        const length = ops[p++];
        const array = new ArrayOf(length);
        for (let i = 0; i < length; i++) array[i] = value();
        return array;
      }
      case 8: {
        const length = ops[p++];
        const array = new ArrayOf(length);
        for (let i = 0; i < length; i++) array[i] = textUpTo(ops[p++]);
        return array;
      }
      default: return shapes[ops[p++]](value);
    }
  }
  return value();
}

// Objects of a rare shape: each key defined, "__proto__" included.
function genericShape(keys) {
  const count = keys.length;
  return function (value) {
    const object = {};
    for (let i = 0; i < count; i++) {
      defineProperty(object, keys[i],
                     { __proto__: null, value: value(), writable: true, enumerable: true, configurable: true });
    }
    return object;
  };
}

// The arguments as an array: a short array made in one call.
function packValues(...values) {
  return values;
}

return [decodeTape, genericShape, packValues, [ArrayOf, Float64ArrayOf, isArray]];
}))js";

constexpr std::size_t script_count = 3;

struct Scripts {
  std::array<napi_ref, script_count> functions{};
  napi_ref intrinsics = nullptr;
  std::unordered_map<std::string, napi_ref> compiled;
  std::unordered_set<std::string> met_once;  // asked for once, not compiled yet
};

constexpr std::size_t most_met_once = 4096;

// The references are released with the environment itself.
void release(napi_env, void* data, void*) { delete static_cast<Scripts*>(data); }

Scripts& scripts_of(napi_env env) {
  void* data = nullptr;
  check(napi_get_instance_data(env, &data), "Failed to get instance data");
  if (!data) throw Failure{napi_generic_failure, "The add-on's scripts are not prepared"};
  return *static_cast<Scripts*>(data);
}

napi_value run(napi_env env, std::string_view source) {
  napi_value text;
  check(napi_create_string_utf8(env, source.data(), source.size(), &text), "Failed to create a script");
  napi_value result;
  check(napi_run_script(env, text, &result), "Failed to compile a script");
  return result;
}

napi_value element(napi_env env, napi_value array, std::uint32_t index) {
  napi_value value;
  check(napi_get_element(env, array, index, &value), "Failed to read a compiled script");
  return value;
}

napi_ref keep(napi_env env, napi_value value) {
  napi_ref ref;
  check(napi_create_reference(env, value, 1, &ref), "Failed to keep a compiled script");
  return ref;
}

napi_value value_of(napi_env env, napi_ref ref) {
  napi_value value;
  check(napi_get_reference_value(env, ref, &value), "Failed to read a compiled script");
  return value;
}

// Whether the argument is an array as Node-API sees one.
napi_value is_array(napi_env env, napi_callback_info info) {
  std::size_t count = 1;
  napi_value value;
  bool answer = false;
  napi_value result = nullptr;
  if (napi_get_cb_info(env, info, &count, &value, nullptr, nullptr) == napi_ok) napi_is_array(env, value, &answer);
  napi_get_boolean(env, answer, &result);
  return result;
}

}  // namespace

void prepare_scripts(napi_env env) {
  napi_value array_check;
  check(napi_create_function(env, "isArray", NAPI_AUTO_LENGTH, is_array, nullptr, &array_check),
        "Failed to create a function");
  napi_value made = call_script(env, run(env, route_source), {array_check});
  auto scripts = std::make_unique<Scripts>();
  for (std::uint32_t index = 0; index < script_count; ++index)
    scripts->functions[index] = keep(env, element(env, made, index));
  scripts->intrinsics = keep(env, element(env, made, script_count));
  check(napi_set_instance_data(env, scripts.get(), release, nullptr), "Failed to set instance data");
  scripts.release();
}

napi_value script(napi_env env, Script which) {
  return value_of(env, scripts_of(env).functions[static_cast<std::size_t>(which)]);
}

napi_value compiled(napi_env env, const std::string& name, const std::function<std::string()>& factory_source,
                    Compile when) {
  Scripts& scripts = scripts_of(env);
  if (const auto found = scripts.compiled.find(name); found != scripts.compiled.end())
    return value_of(env, found->second);
  if (scripts.compiled.size() >= most_compiled) return nullptr;
  if (when == Compile::when_met_again) {
    if (scripts.met_once.size() >= most_met_once) scripts.met_once.clear();
    if (scripts.met_once.insert(name).second) return nullptr;
    scripts.met_once.erase(name);
  }
  napi_value intrinsics = value_of(env, scripts.intrinsics);
  const std::array<napi_value, 3> built_ins{element(env, intrinsics, 0), element(env, intrinsics, 1),
                                            element(env, intrinsics, 2)};
  napi_value factory = run(env, factory_source());
  napi_value function;
  napi_value undefined;
  check(napi_get_undefined(env, &undefined), "Failed to get undefined");
  check(napi_call_function(env, undefined, factory, built_ins.size(), built_ins.data(), &function),
        "Failed to compile a script");
  scripts.compiled.emplace(name, keep(env, function));
  return function;
}

void append_string_literal(std::string& source, std::string_view key) {
  constexpr char hex[] = "0123456789abcdef";
  source += '"';
  for (const char c : key) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      source += '\\';
      source += c;
    } else if (byte < 0x20) {
      source += "\\u00";
      source += hex[byte >> 4];
      source += hex[byte & 0xF];
    } else {
      source += c;
    }
  }
  source += '"';
}

napi_value call_script(napi_env env, napi_value function, std::span<const napi_value> arguments) {
  napi_value undefined;
  check(napi_get_undefined(env, &undefined), "Failed to get undefined");
  napi_value result;
  check(napi_call_function(env, undefined, function, arguments.size(), arguments.data(), &result),
        "Failed to build a result");
  return result;
}

napi_value call_script(napi_env env, napi_value function, std::initializer_list<napi_value> arguments) {
  return call_script(env, function, std::span<const napi_value>(arguments.begin(), arguments.size()));
}

}  // namespace common::napi
