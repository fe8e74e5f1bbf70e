// The grammar check. Its findings are converted field by field, in the order
// their record lists them, not through the JSON-like value.
#include "plotglass/bindings/craft.hpp"

#include <string>
#include <vector>

#include "common/napi/readers.hpp"
#include "common/napi/tape.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/craft/grammar.hpp"

namespace plotglass::bindings::craft {

namespace {

namespace js = common::napi;
namespace grammar = plotglass::craft::grammar;
using common::napi::call_frame;

// In the order the record lists its fields.
const js::Shape finding_shape{"kind", "utf16Start", "utf16End", "message", "replacements"};

}  // namespace

napi_value check_grammar(napi_env env, napi_callback_info info) {
  return call_frame<1>(env, info, [](napi_env env, auto args) {
    const std::string text = read_string(env, args[0]);
    const std::vector<grammar::GrammarFinding> findings = grammar::check(text);
    return js::write_js(env, [&](js::Tape& tape) {
      tape.array_of(findings, [](js::Tape& tape, const grammar::GrammarFinding& finding) {
        tape.object(finding_shape);
        tape.string(grammar::kind_name(finding.kind));
        tape.integer(finding.start);
        tape.integer(finding.end);
        tape.string(finding.message);
        tape.strings(finding.replacements);
      });
    });
  });
}

}  // namespace plotglass::bindings::craft
