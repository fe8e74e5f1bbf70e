// The grammar check. Its findings are converted field by field, in the order
// their record lists them, not through the JSON-like value.
#include "plotglass/bindings/craft.hpp"

#include <string>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/values.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/craft/grammar.hpp"

namespace plotglass::bindings::craft {

namespace {

namespace js = common::napi;
namespace grammar = plotglass::craft::grammar;
using common::napi::call_frame;

}  // namespace

napi_value check_grammar(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::vector<grammar::GrammarFinding> findings = grammar::check(text);
    const js::ObjectShape<5> shape(env, {"kind", "utf16Start", "utf16End", "message", "replacements"});
    return js::make_array_of(env, findings, [&](napi_env env, const grammar::GrammarFinding& finding) {
      return shape.build(env, {js::make_string(env, grammar::kind_name(finding.kind)),
                               js::make_u32(env, finding.start), js::make_u32(env, finding.end),
                               js::make_string(env, finding.message),
                               js::make_array_of(env, finding.replacements, js::make_string)});
    });
  });
}

}  // namespace plotglass::bindings::craft
