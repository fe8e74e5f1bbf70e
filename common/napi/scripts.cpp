/*
 * Keeps a set of JS functions for each environment: fixed ones made at load and others compiled on
 * demand under a name. prepare_scripts evaluates the route source, calls the function it yields
 * and stores references to the results in a Scripts object set as the environment's instance data.
 * `script` and `compiled` start from that object, so they fail until prepare_scripts has run.
 * `release` deletes the references at teardown. Compiled functions are not evicted: once a bound
 * is reached, new names get nullptr while kept ones are still served.
 */
#include "common/napi/scripts.hpp"

#include <array>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "common/napi/failure.hpp"

namespace common::napi {
namespace {

// Evaluated once per environment, at load, and called with the literal
// arrays (below) and Node-API's check of an array (a proxy is none, unlike for
// Array.isArray, and no trap runs): the built-ins are captured here.
constexpr std::string_view route_source = R"js((function (literalArrays, isArray) {
'use strict';
const ArrayOf = Array;
const ArrayPrototype = Array.prototype;
const ObjectPrototype = Object.prototype;
const Float64ArrayOf = Float64Array;
const arrayFrom = Array.from;
const defineProperty = Reflect.defineProperty;
const getPrototypeOf = Reflect.getPrototypeOf;
const ownKeys = Reflect.ownKeys;
const hasOwn = Object.hasOwn;
const sliceOf = Function.prototype.call.bind(String.prototype.slice);

// Whether assigning to an element of a fresh array defines it, as an array
// literal would: true unless an element key is inherited (from Array.prototype
// or Object.prototype) or something else sits between them. Array.prototype
// holds no element when its length is 0; the element keys of Object.prototype
// come first among its own keys, and any key starting with a digit is taken
// for one. Asking costs about as much as making a few short arrays.
function assignmentDefinesElements() {
  if (getPrototypeOf(ArrayPrototype) !== ObjectPrototype || ArrayPrototype.length !== 0) return false;
  const keys = ownKeys(ObjectPrototype);
  if (keys.length === 0) return true;
  const first = keys[0];
  return typeof first !== 'string' || !(first >= '0' && first < ':');
}

// An array of `length` own elements (each undefined): assigning to them
// reaches nothing inherited, whatever the prototypes hold.
function ownArray(length) {
  return arrayFrom({ __proto__: null, length });
}

// Defines `key` on `object` as an object literal would, "__proto__" included:
// by assignment unless that would reach a property of Object.prototype.
function putOwn(object, key, value) {
  if (key === '__proto__' || hasOwn(ObjectPrototype, key)) {
    defineProperty(object, key, { __proto__: null, value, writable: true, enumerable: true, configurable: true });
  } else {
    object[key] = value;
  }
}

// The tape: tags in `ops` (0 null, 1 false, 2 true, 3 number, 4 text up to
// an end offset of the joined texts, 5 the next of `odd`, 6 array of a length,
// 7 object of a shape, 8 array of texts: a length, then the end offset of each
// text or -1 for the next of `odd`, 9 object keyed by data: a count, then for
// each key the end offset of its text or -1, and its value), each followed by
// its payload. The joined texts come in pieces cut between texts, so that each
// text lies in one: `text`, then those of `more` (undefined when there are
// none). No user code runs while it decodes, so what the prototypes hold when
// it starts holds throughout.
function decodeTape(ops, text, more, odd, shapes) {
  let assignable;  // asked once the first long array is met
  let p = 0;
  let start = 0;
  let o = 0;
  let k = 0;
  let joined = text;  // the piece that holds the next text
  let joinedStart = 0;
  let joinedEnd = joined.length;
  function textUpTo(end) {
    if (end < 0) return odd[o++];
    while (end > joinedEnd) {
      joined = more[k++];
      joinedStart = joinedEnd;
      joinedEnd += joined.length;
    }
    const piece = sliceOf(joined, start - joinedStart, end - joinedStart);
    start = end;
    return piece;
  }
  function nextText() {
    return textUpTo(ops[p++]);
  }
  // An array of `length` values, each made by `element()`.
  function arrayOf(length, element) {
    if (length < literalArrays.length) return literalArrays[length](element);
    if (assignable === undefined) assignable = assignmentDefinesElements();
    const array = assignable ? new ArrayOf(length) : ownArray(length);
    for (let i = 0; i < length; i++) array[i] = element();
    return array;
  }
  function value() {
    switch (ops[p++]) {
      case 0: return null;
      case 1: return false;
      case 2: return true;
      case 3: return ops[p++];
      case 4: return textUpTo(ops[p++]);
      case 5: return odd[o++];
      case 6: return arrayOf(ops[p++], value);
      case 8: return arrayOf(ops[p++], nextText);
      case 9: {
        const count = ops[p++];
        const object = {};
        for (let i = 0; i < count; i++) {
          const key = textUpTo(ops[p++]);
          putOwn(object, key, value());
        }
        return object;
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
    for (let i = 0; i < count; i++) putOwn(object, keys[i], value());
    return object;
  };
}

// The arguments as an array: a short array made in one call.
function packValues(...values) {
  return values;
}

return [decodeTape, genericShape, packValues, ownArray, [ArrayOf, Float64ArrayOf, isArray]];
}))js";

// Arrays shorter than this are made as array literals, which cost no more
// than a fresh array filled by assignment and need no asking what the
// prototypes hold.
constexpr std::size_t literal_array_lengths = 17;

// `[function (element) { return []; }, function (element) { return [element()]; }, ...]`
std::string literal_arrays_source() {
  // Length 2 gives `function (element) { return [element(), element()]; }`. JS evaluates the calls
  // from left to right, so the elements are read off the tape in order.
  std::string source = "[\n";
  for (std::size_t length = 0; length < literal_array_lengths; ++length) {
    source += "function (element) { return [";
    for (std::size_t index = 0; index < length; ++index) source += index ? ", element()" : "element()";
    // The comma after the last function adds no element, so the JS array has 17 entries, for
    // lengths 0 to 16. decodeTape compares with that array's length, so changing the constant
    // needs no change there.
    source += "]; },\n";
  }
  source += "]";
  return source;
}

// Has to agree with the enumerators of Script and with the array that route_source returns: its
// first four entries are the functions, and index 4 holds the built-ins. A new script goes before
// the built-ins and raises this count.
constexpr std::size_t script_count = 4;

// Belongs to one environment, which frees it through `release`. The two byte totals are the summed
// sizes of the names in `compiled` and `met_once`, and have to change together with those
// containers.
struct Scripts {
  std::array<napi_ref, script_count> functions{};
  napi_ref intrinsics = nullptr;
  std::unordered_map<std::string, napi_ref> compiled;
  std::size_t compiled_name_bytes = 0;
  std::unordered_set<std::string> met_once;  // asked for once, not compiled yet
  std::size_t met_once_bytes = 0;
};

// The names asked for once are forgotten all together when they would pass
// either bound.
constexpr std::size_t most_met_once = 4096;
constexpr std::size_t most_met_once_bytes = std::size_t{256} << 10;

// Runs as the environment is torn down, where deleting references is still
// allowed; nothing can be reported from there.
void release(napi_env env, void* data, void*) {
  // Takes ownership back from the environment; the object itself is freed on return, after the
  // loops have used it.
  const std::unique_ptr<Scripts> scripts(static_cast<Scripts*>(data));
  for (const napi_ref ref : scripts->functions) napi_delete_reference(env, ref);
  napi_delete_reference(env, scripts->intrinsics);
  for (const auto& [name, ref] : scripts->compiled) napi_delete_reference(env, ref);
}

// Whether `name` is asked for the second time: the first time it is only
// remembered.
bool met_again(Scripts& scripts, const std::string& name) {
  // Erasing makes the second request use up the memory of the first. If compiling then fails, the
  // name starts over as never met.
  if (scripts.met_once.erase(name)) {
    scripts.met_once_bytes -= name.size();
    return true;
  }
  // Such a name could not fit even in an empty set: without this test it would wipe the others and
  // still pass the bound.
  if (name.size() > most_met_once_bytes) return false;
  // With 262,000 bytes held, a name of 200 would pass the bound of 262,144, so the set is emptied
  // and then holds just those 200. A forgotten name needs two more requests.
  if (scripts.met_once.size() >= most_met_once || scripts.met_once_bytes + name.size() > most_met_once_bytes) {
    scripts.met_once.clear();
    scripts.met_once_bytes = 0;
  }
  scripts.met_once.insert(name);
  // The erase above found nothing, so the insertion is new and its bytes are counted once.
  scripts.met_once_bytes += name.size();
  return false;
}

// The pointer is null until prepare_scripts has set it. The reference returned lasts until the
// environment is torn down.
Scripts& scripts_of(napi_env env) {
  void* data = nullptr;
  check(napi_get_instance_data(env, &data), "Failed to get instance data");
  if (!data) throw Failure{napi_generic_failure, "The add-on's scripts are not prepared"};
  return *static_cast<Scripts*>(data);
}

// The result is the value of the script's last expression. The route source is wrapped in
// parentheses because a leading `function` would be parsed as a declaration and yield no function.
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

// An initial count of 1 makes the reference strong: the value outlives the handle scope of this
// call and is not collected before the reference is deleted.
napi_ref keep(napi_env env, napi_value value) {
  napi_ref ref;
  check(napi_create_reference(env, value, 1, &ref), "Failed to keep a compiled script");
  return ref;
}

// The handle is good only in the current handle scope, so it is fetched anew for each use and must
// not be stored.
napi_value value_of(napi_env env, napi_ref ref) {
  napi_value value;
  check(napi_get_reference_value(env, ref, &value), "Failed to read a compiled script");
  return value;
}

// Whether the argument is an array as Node-API sees one.
napi_value is_array(napi_env env, napi_callback_info info) {
  // `count` is the room for arguments going in; Node-API fills a missing argument with undefined,
  // for which the answer is false.
  std::size_t count = 1;
  napi_value value;
  bool answer = false;
  napi_value result = nullptr;
  // If the arguments cannot be read, `answer` stays false and the JS caller still gets a boolean.
  if (napi_get_cb_info(env, info, &count, &value, nullptr, nullptr) == napi_ok) napi_is_array(env, value, &answer);
  napi_get_boolean(env, answer, &result);
  return result;
}

}  // namespace

// Evaluates both sources, calls the route function with the literal makers and the array check,
// and keeps what it returns. The instance data is set last, so other functions here never meet a
// half-filled Scripts.
void prepare_scripts(napi_env env) {
  napi_value array_check;
  check(napi_create_function(env, "isArray", NAPI_AUTO_LENGTH, is_array, nullptr, &array_check),
        "Failed to create a function");
  napi_value made = call_script(env, run(env, route_source), {run(env, literal_arrays_source()), array_check});
  auto scripts = std::make_unique<Scripts>();
  for (std::uint32_t index = 0; index < script_count; ++index)
    scripts->functions[index] = keep(env, element(env, made, index));
  scripts->intrinsics = keep(env, element(env, made, script_count));
  // `scripts` still owns the object here, so a failure frees it. The environment has one such
  // pointer for the add-on: setting other instance data later would replace it and break `script`
  // and `compiled`.
  check(napi_set_instance_data(env, scripts.get(), release, nullptr), "Failed to set instance data");
  // From here `release` is the owner; without this line the object would be freed on return and
  // again at teardown.
  scripts.release();
}

// The enumerator is the index, so the order of Script has to match the array route_source returns.
// For decode_tape, ops of 6, 2, 3, 7, 0 mean an array of two values, the number 7 and null: [7,
// null].
napi_value script(napi_env env, Script which) {
  return value_of(env, scripts_of(env).functions[static_cast<std::size_t>(which)]);
}

// Tries the kept functions first, then the bounds, then the rule of `when`; the source is built
// only after these have passed. A nullptr is an answer, not a failure: no exception is pending.
napi_value compiled(napi_env env, const std::string& name, const std::function<std::string()>& factory_source,
                    Compile when) {
  Scripts& scripts = scripts_of(env);
  if (const auto found = scripts.compiled.find(name); found != scripts.compiled.end())
    return value_of(env, found->second);
  // The test comes before met_again, so a full cache no longer remembers names. With 512 functions
  // kept, the next new name is turned away however short it is.
  if (scripts.compiled.size() >= most_compiled ||
      scripts.compiled_name_bytes + name.size() > most_compiled_name_bytes)
    return nullptr;
  // With Compile::now the second test is not reached, so the name is not remembered either.
  if (when == Compile::when_met_again && !met_again(scripts, name)) return nullptr;
  napi_value intrinsics = value_of(env, scripts.intrinsics);
  // The order is that of the last entry route_source returns, and of the parameters of each
  // factory. Taking them from there, not from the globals, keeps later changes to the globals out.
  const std::array<napi_value, 3> built_ins{element(env, intrinsics, 0), element(env, intrinsics, 1),
                                            element(env, intrinsics, 2)};
  // Two steps: the script yields a factory, and calling the factory with the built-ins yields the
  // function to keep.
  napi_value factory = run(env, factory_source());
  napi_value function;
  napi_value undefined;
  check(napi_get_undefined(env, &undefined), "Failed to get undefined");
  check(napi_call_function(env, undefined, factory, built_ins.size(), built_ins.data(), &function),
        "Failed to compile a script");
  // Reached only when compiling and calling have succeeded, so a failure leaves neither an entry
  // nor counted bytes. The lookup above found no such name, so its bytes are added once.
  scripts.compiled.emplace(name, keep(env, function));
  scripts.compiled_name_bytes += name.size();
  return function;
}

void append_string_literal(std::string& source, std::string_view key) {
  constexpr char hex[] = "0123456789abcdef";
  source += '"';
  for (const char c : key) {
    // Where char is signed, a byte from 0x80 up would be negative, pass the test for control
    // characters and index `hex` out of range.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      source += '\\';
      source += c;
    } else if (byte < 0x20) {
      source += "\\u00";
      source += hex[byte >> 4];
      source += hex[byte & 0xF];
    } else {
      // Bytes from 0x80 up are copied as they are, so the key has to be UTF-8, the encoding in
      // which `run` hands over the source.
      source += c;
    }
  }
  source += '"';
}

// If the function throws, its exception stays pending and is what JS sees; the message here serves
// failures without one.
napi_value call_script(napi_env env, napi_value function, std::span<const napi_value> arguments) {
  napi_value undefined;
  check(napi_get_undefined(env, &undefined), "Failed to get undefined");
  napi_value result;
  check(napi_call_function(env, undefined, function, arguments.size(), arguments.data(), &result),
        "Failed to build a result");
  return result;
}

napi_value call_script(napi_env env, napi_value function, std::initializer_list<napi_value> arguments) {
  // The span only borrows the list's array, which lives until the caller's full expression ends
  // and so outlasts this call.
  return call_script(env, function, std::span<const napi_value>(arguments.begin(), arguments.size()));
}

}  // namespace common::napi
