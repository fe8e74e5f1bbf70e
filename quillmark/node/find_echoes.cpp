// findEchoes(text, options?): pairs of nearby occurrences of one lemma.
#include <string>
#include <vector>

#include "common/napi/values.hpp"
#include "quillmark/core/analysis/repetition.hpp"
#include "quillmark/core/text/tokenize.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/findings.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"

namespace quillmark::node {
namespace {

struct Echo {
  std::string word;
  core::location::Location first;
  core::location::Location second;
  std::size_t distance = 0;
};

std::vector<Echo> echoes(std::string text, const EchoOptions& options) {
  const core::parse::Document document = document_from(std::move(text), options.format);
  const core::lexicon::Lexicon lexicon = core::lexicon::embedded_lexicon();
  core::lexicon::StringSet ignore;
  for (const std::string& word : options.ignore) ignore.insert(core::text::normalize_word(word));

  std::vector<core::analysis::Echo> pairs = core::analysis::echo_pairs(
      document, lexicon, options.window, options.min_length, ignore, options.include_names);
  std::vector<Echo> result;
  result.reserve(pairs.size());
  for (core::analysis::Echo& pair : pairs)
    result.push_back({std::move(pair.word), locate(document, pair.first), locate(document, pair.second), pair.distance});
  return result;
}

napi_value echo_to_js(napi_env env, const Echo& echo) {
  return common::napi::ObjectBuilder(env)
      .add("word", common::napi::make_string(env, echo.word))
      .add("first", location_to_js(env, echo.first))
      .add("second", location_to_js(env, echo.second))
      .add("distance", common::napi::make_count(env, echo.distance))
      .build();
}

}  // namespace

napi_value find_echoes(napi_env env, napi_callback_info info) {
  return style_call(env, info, echo_options_from_js, [](napi_env env, std::string text, const EchoOptions& options) {
    return common::napi::make_array_of(env, echoes(std::move(text), options), echo_to_js);
  });
}

}  // namespace quillmark::node
