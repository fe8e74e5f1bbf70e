// findRepeats(text, options?): word sequences that recur inside sentences,
// with every occurrence located.
#include <string>
#include <vector>

#include "common/napi/values.hpp"
#include "quillmark/core/analysis/repetition.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/findings.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"

namespace quillmark::node {
namespace {

struct RepeatedPhrase {
  std::string phrase;
  std::size_t words = 0;
  std::size_t count = 0;
  std::vector<core::location::Location> locations;
};

std::vector<RepeatedPhrase> repeats(std::string text, const RepeatOptions& options) {
  const core::parse::Document document = document_from(std::move(text), options.format);
  std::vector<core::analysis::RepeatedPhrase> phrases = core::analysis::repeated_phrases(
      document, core::lexicon::embedded_lexicon(), options.min_words, options.max_words, options.min_count);
  std::vector<RepeatedPhrase> result;
  result.reserve(phrases.size());
  for (core::analysis::RepeatedPhrase& phrase : phrases) {
    std::vector<core::location::Location> locations;
    locations.reserve(phrase.locations.size());
    for (const core::span::Span& span : phrase.locations) locations.push_back(locate(document, span));
    result.push_back({std::move(phrase.phrase), phrase.words, phrase.count, std::move(locations)});
  }
  return result;
}

napi_value repeats_to_js(napi_env env, const std::vector<RepeatedPhrase>& phrases) {
  const common::napi::ObjectShape<4> shape(env, {"phrase", "words", "count", "locations"});
  const LocationWriter location(env);
  return common::napi::make_array_of(env, phrases, [&](napi_env env, const RepeatedPhrase& phrase) {
    return shape.build(env, {common::napi::make_string(env, phrase.phrase), common::napi::make_count(env, phrase.words),
                             common::napi::make_count(env, phrase.count),
                             common::napi::make_array_of(env, phrase.locations, location)});
  });
}

}  // namespace

napi_value find_repeats(napi_env env, napi_callback_info info) {
  return style_call(env, info, repeat_options_from_js, [](napi_env env, std::string text, const RepeatOptions& options) {
    return repeats_to_js(env, repeats(std::move(text), options));
  });
}

}  // namespace quillmark::node
