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
  core::lexicon::WordSet ignore;
  for (const std::string& word : options.ignore) ignore.words.insert(core::text::normalize_word(word));

  std::vector<core::analysis::Echo> pairs = core::analysis::echo_pairs(
      document, lexicon, options.window, options.min_length, ignore, options.include_names);
  std::vector<Echo> result;
  result.reserve(pairs.size());
  for (core::analysis::Echo& pair : pairs)
    result.push_back({std::move(pair.word), locate(document, pair.first), locate(document, pair.second), pair.distance});
  return result;
}

napi_value echoes_to_js(napi_env env, const std::vector<Echo>& echoes) {
  const common::napi::ObjectShape<4> shape(env, {"word", "first", "second", "distance"});
  const LocationWriter location(env);
  return common::napi::make_array_of(env, echoes, [&](napi_env env, const Echo& echo) {
    return shape.build(env, {common::napi::make_string(env, echo.word), location(env, echo.first),
                             location(env, echo.second), common::napi::make_count(env, echo.distance)});
  });
}

}  // namespace

napi_value find_echoes(napi_env env, napi_callback_info info) {
  return style_call(env, info, echo_options_from_js, [](napi_env env, std::string text, const EchoOptions& options) {
    return echoes_to_js(env, echoes(std::move(text), options));
  });
}

}  // namespace quillmark::node
