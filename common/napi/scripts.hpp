#pragma once
// The JS half of the value route (see tape.hpp): a few plain JS functions
// compiled once per environment when the add-on loads, and kept in the
// environment's instance data, so that every worker thread has its own. The
// built-ins they use (Array, Float64Array, Array.from, String.prototype.slice,
// Reflect.defineProperty and the others they name) are captured at that
// moment, and every element and property they make is defined, never set
// through an inherited setter: nothing user code does to prototypes or globals
// afterwards changes what they build.
#include <node_api.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace common::napi {

// Compiles the route's functions into the environment; the module entry runs
// it once per environment before any function is attached.
void prepare_scripts(napi_env env);

enum class Script {
  decode_tape,    // (ops, text, more texts or undefined, odd, shapes) -> the value the tape holds
  generic_shape,  // (keys) -> a builder of objects with those keys, no compiling
  pack_values,    // (...values) -> an array of the values
  own_array,      // (length) -> an array of that many own elements, undefined, to be assigned
};

napi_value script(napi_env env, Script which);

// When a function asked for by name is compiled: at once, or only when it is
// asked for again (in this call or a later one), so that what is met once
// (the keys of a map) costs no compiling.
enum class Compile { now, when_met_again };

// The function kept under `name`, compiled from `factory_source()` when it is
// not kept yet; the source evaluates to a function of the captured built-ins
// (Array, Float64Array, and isArray: Node-API's check, for which a proxy is no
// array) that returns the function wanted. Nothing when it is not to be
// compiled yet, or when keeping it would take the environment past
// `most_compiled` functions or `most_compiled_name_bytes` of their names: the
// caller then takes its uncompiled way. A name holds what the function is made
// of (the keys of a shape), so its bytes bound the sources kept too.
napi_value compiled(napi_env env, const std::string& name, const std::function<std::string()>& factory_source,
                    Compile when = Compile::now);

inline constexpr std::size_t most_compiled = 512;
// Every kind of record both add-ons answer takes some 9 KB of names.
inline constexpr std::size_t most_compiled_name_bytes = std::size_t{256} << 10;

// Appends `text` as a JS string literal, for the source of a compiled function.
void append_string_literal(std::string& source, std::string_view text);

// Calls `function` with `this` undefined.
napi_value call_script(napi_env env, napi_value function, std::initializer_list<napi_value> arguments);
napi_value call_script(napi_env env, napi_value function, std::span<const napi_value> arguments);

}  // namespace common::napi
