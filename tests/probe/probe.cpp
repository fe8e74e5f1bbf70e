// Each function reads its arguments with one argument kind of libplotglass and
// answers what it read, through the same result conversions the add-on uses.
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/napi/module.hpp"
#include "common/napi/values.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"

namespace {

using namespace plotglass::bindings;
using common::napi::call_frame;

// `count` and `tags` stay optional so that an absent field can be told from a zero or an empty
// list; `name` has no such state and must be present.
struct ProbeRecord {
  std::string name;
  std::optional<std::uint32_t> count;
  std::optional<std::vector<std::string>> tags;
};

// Turns the record into Json when `read_record` hands it to `json_result`. Absent optionals become
// null while their keys stay: a record with only the name "a" gives name "a", count null, tags
// null.
void to_json(Json& json, const ProbeRecord& record) {
  json = Json{{"name", record.name}, {"count", record.count ? Json(*record.count) : Json()},
              {"tags", record.tags ? Json(*record.tags) : Json()}};
}

ProbeRecord read_probe_record(napi_env env, napi_value value) {
  using common::napi::read_optional_field;
  using common::napi::read_required_field;
  ProbeRecord record;
  // The fields are read in separate statements, so a record with several bad fields fails on the
  // earliest in this order: name, count, tags.
  record.name = read_required_field(env, value, "ProbeRecord", "name", read_string);
  record.count = read_optional_field(env, value, "ProbeRecord", "count", read_u32);
  record.tags = read_optional_field(env, value, "ProbeRecord", "tags", array_of(read_string));
  return record;
}

// Shared body for the readers whose result converts straight to Json. `read` is captured by
// reference, which holds because the frame runs the body before `echo` returns.
template <typename Read>
napi_value echo(napi_env env, napi_callback_info info, Read read) {
  return call_frame<1>(env, info, [&](napi_env env, auto args) { return json_result(env, Json(read(env, args[0]))); });
}

napi_value read_text(napi_env env, napi_callback_info info) { return echo(env, info, read_string); }
// The `_value` suffix keeps this apart from the reader `read_u32` passed to `echo`; a function of
// the same name in this namespace would hide that reader.
napi_value read_u32_value(napi_env env, napi_callback_info info) { return echo(env, info, read_u32); }
napi_value read_i32_value(napi_env env, napi_callback_info info) { return echo(env, info, read_i32); }
napi_value read_bool_value(napi_env env, napi_callback_info info) { return echo(env, info, read_bool); }
napi_value read_text_array(napi_env env, napi_callback_info info) { return echo(env, info, read_string_array); }
napi_value read_json_value(napi_env env, napi_callback_info info) { return echo(env, info, read_json); }

napi_value read_f64_value(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    // The number goes back as a double without passing through Json, so the Json treatment of NaN
    // and infinities has no part in this answer.
    return common::napi::make_double(env, read_f64(env, args[0]));
  });
}

napi_value read_optional_text(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const auto text = optional_of(read_string)(env, args[0]);
    // The test is for presence, not content: an empty string is still answered as a string, and
    // only an absent one becomes null.
    return json_result(env, text ? Json(*text) : Json());
  });
}

napi_value read_pair(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    // Both values come from the single argument, unlike `read_text_then_number`, which takes them
    // as two arguments.
    const auto [text, number] = tuple_of(read_string, read_u32)(env, args[0]);
    return json_result(env, Json::array({text, number}));
  });
}

napi_value read_triple(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const auto [first, second, text] = tuple_of(read_u32, read_u32, read_string)(env, args[0]);
    return json_result(env, Json::array({first, second, text}));
  });
}

napi_value read_number_map(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const auto map = map_of(read_f64)(env, args[0]);
    // The copy into a `std::map` puts the entries in byte order of their keys whatever order the
    // reader gave, so "10" comes before "2".
    return json_result(env, Json(std::map<std::string, double>(map.begin(), map.end())));
  });
}

napi_value read_text_map(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const auto map = map_of(read_string)(env, args[0]);
    return json_result(env, Json(std::map<std::string, std::string>(map.begin(), map.end())));
  });
}

napi_value read_record(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    return json_result(env, read_probe_record(env, args[0]));
  });
}

// Ten parameters, read in order; the first that fails is reported.
napi_value read_ten_numbers(napi_env env, napi_callback_info info) {
  return call_frame<10>(env, info, [](napi_env env, auto args) {
    Json numbers = Json::array();
    for (napi_value arg : args) numbers.push_back(read_u32(env, arg));
    return json_result(env, numbers);
  });
}

napi_value read_text_then_number(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    // Reading in two statements fixes the order: when both arguments are bad, the text is the one
    // reported.
    std::string text = read_string(env, args[0]);
    const std::uint32_t number = read_u32(env, args[1]);
    return json_result(env, Json::array({text, number}));
  });
}

// A result exercising every JSON-like form: key order, non-finite floats,
// integers around 2^63, absent optionals, enumeration forms, integer keys.
napi_value sample_result(napi_env env, napi_callback_info info) {
  return call_frame<0>(env, info, [](napi_env env, auto) {
    Json result = Json::object();
    // These three keys tell orderings apart: as inserted they run a, B, ab, while byte order gives
    // B, a, ab because capitals sort before small letters.
    result["a"] = 1;
    result["B"] = 2;
    result["ab"] = 3;
    result["nan"] = std::numeric_limits<double>::quiet_NaN();
    result["infinity"] = std::numeric_limits<double>::infinity();
    result["nested"] = Json::array({std::nan(""), 1.5, Json::object({{"x", -std::numeric_limits<double>::infinity()}})});
    // This is 2^63, one more than a signed 64-bit integer can hold; the next value, 2^63 - 1, is
    // the largest that fits.
    result["largest"] = std::uint64_t{9223372036854775808ULL};
    result["belowLargest"] = std::uint64_t{9223372036854775807ULL};
    result["negative"] = std::int64_t{-5};
    result["absent"] = std::optional<int>{}.has_value() ? Json(0) : Json();
    result["unitVariant"] = "wellPaced";
    result["dataVariant"] = Json{{"ImpossibleLocation", Json{{"scene", 2}}}};
    // As text "10" sorts before "2", but a JavaScript object lists integer-like keys first and in
    // ascending number, so 2 comes before 10 there.
    result["integerKeys"] = Json{{"10", "ten"}, {"2", "two"}};
    // The explicit length of 7 counts the NUL; without it the key would stop there and be just
    // "nul".
    result[std::string("nul\0key", 7)] = true;
    return json_result(env, result);
  });
}

// The value route's own cases: -0, an own "__proto__", a stray byte, texts
// beyond ASCII, and objects of one shape and of another.
napi_value route_sample(napi_env env, napi_callback_info info) {
  return call_frame<0>(env, info, [](napi_env env, auto) {
    Json result = Json::object();
    result["negativeZero"] = -0.0;
    // On an ordinary JavaScript object, assigning a string to `__proto__` is silently ignored, so
    // the entry survives only if it is defined as an own property.
    result["__proto__"] = "own";
    // The byte 0xFF never occurs in valid UTF-8. The literal is split because a following b would
    // otherwise be read as another hex digit of the escape.
    result["strayByte"] = std::string("a\xff" "b");
    result["beyondAscii"] = "caf\u00e9 \U0001D11E";
    // The first two records share the keys x and y, the third has other keys, and the last has
    // none. An array assigned to `__proto__` would replace the prototype instead of adding a key.
    result["records"] = Json::array({Json{{"x", 1}, {"y", "one"}}, Json{{"x", 2}, {"y", "two"}},
                                     Json{{"__proto__", Json::array()}, {"z", nullptr}}, Json::object()});
    return json_result(env, result);
  });
}

// A list of texts and `extra` written as one array of texts, `copies` times
// over: a short list is made directly, a long one by the builder.
napi_value text_list(napi_env env, napi_callback_info info) {
  return call_frame<2>(env, info, [](napi_env env, auto args) {
    // The second argument is read here, before the count in the first, so a bad text is reported
    // ahead of a bad count.
    const std::vector<std::string> sample = {"plain", "", "a\xff" "b", "caf\u00e9 \U0001D11E", std::string("nul\0in", 6),
                                             read_string(env, args[1])};
    std::vector<std::string> texts;
    // Each copy adds all six texts, so 3 copies give 18, and 0 copies leave an empty list that is
    // still written.
    for (std::uint32_t copy = read_u32(env, args[0]); copy > 0; --copy) texts.insert(texts.end(), sample.begin(), sample.end());
    return common::napi::write_js(env, [&](common::napi::Tape& tape) {
      // The outer array declares its two elements up front: the list of texts, then "after", which
      // shows that writing carries on correctly behind the list.
      tape.array(2);
      tape.strings(texts);
      tape.string("after");
    });
  });
}

// A map keyed by texts a plain assignment or a literal would get wrong, then
// `padding` more keys: a short map is made directly, a long one by the
// builder. Each value is its key's place in the writing.
napi_value text_map(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    // The nine fixed keys take places 0 to 8, so "10" has the value 6 and "2" has 7 even though
    // JavaScript lists them first. With a padding of 3 the last key is "pad2", with the value 11.
    std::vector<std::string> keys = {"plain", "", "a\xff" "b", "caf\u00e9 \U0001D11E", std::string("nul\0in", 6),
                                     "__proto__", "10", "2", "toString"};
    const std::uint32_t padding = read_u32(env, args[0]);
    for (std::uint32_t pad = 0; pad < padding; ++pad) keys.push_back("pad" + std::to_string(pad));
    return common::napi::write_js(env, [&](common::napi::Tape& tape) {
      // The size given must equal the number of key and value pairs that follow, and each key is
      // written directly before its value.
      tape.map(keys.size());
      for (std::size_t index = 0; index < keys.size(); ++index) {
        tape.key(keys[index]);
        tape.unsigned_integer(index);
      }
    });
  });
}

napi_value fail_with_error(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) -> napi_value {
    const std::string kind = read_string(env, args[0]);
    // Any text other than "invalid" selects the analysis failure, so a misspelt kind still fails,
    // but with the other error.
    const auto error = kind == "invalid" ? plotglass::substrate::error::Error::invalid_input("unknown template 'x'")
                                         : plotglass::substrate::error::Error::analysis_failed("nothing to analyse");
    throw failure_of(error);
  });
}

napi_value fail_plainly(napi_env env, napi_callback_info info) {
  // The return type is spelled out because the body only throws; it would otherwise be deduced as
  // void.
  return call_frame<1>(env, info, [](napi_env env, auto args) -> napi_value {
    throw plain_failure(read_string(env, args[0]));
  });
}

napi_value throw_native(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) -> napi_value {
    // These exceptions leave the body as plain C++ types, without `failure_of` or `plain_failure`.
    // Any text but "bad_alloc" gives the runtime error.
    if (read_string(env, args[0]) == "bad_alloc") throw std::bad_alloc();
    throw std::runtime_error("broken invariant");
  });
}

// Each row pairs two spellings of a name with its function; a new probe function needs a row here
// to be registered with the module.
constexpr auto registrations = std::to_array<common::napi::Registration>({
    {"readText", "read_text", read_text},
    {"readU32", "read_u32", read_u32_value},
    {"readI32", "read_i32", read_i32_value},
    {"readF64", "read_f64", read_f64_value},
    {"readBool", "read_bool", read_bool_value},
    {"readTextArray", "read_text_array", read_text_array},
    {"readOptionalText", "read_optional_text", read_optional_text},
    {"readPair", "read_pair", read_pair},
    {"readTriple", "read_triple", read_triple},
    {"readNumberMap", "read_number_map", read_number_map},
    {"readTextMap", "read_text_map", read_text_map},
    {"readRecord", "read_record", read_record},
    {"readJson", "read_json", read_json_value},
    {"readTenNumbers", "read_ten_numbers", read_ten_numbers},
    {"readTextThenNumber", "read_text_then_number", read_text_then_number},
    {"sampleResult", "sample_result", sample_result},
    {"routeSample", "route_sample", route_sample},
    {"textList", "text_list", text_list},
    {"textMap", "text_map", text_map},
    {"failWithError", "fail_with_error", fail_with_error},
    {"failPlainly", "fail_plainly", fail_plainly},
    {"throwNative", "throw_native", throw_native},
});

}  // namespace

COMMON_NAPI_MODULE_ENTRY(registrations)
