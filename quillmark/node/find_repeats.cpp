// findRepeats(text, options?): word sequences that recur inside sentences,
// with every occurrence located.
#include <string>
#include <vector>

#include "common/napi/tape.hpp"
#include "quillmark/core/analysis/repetition.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/findings.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"

namespace quillmark::node {
namespace {

// Unlike the core type of the same name, this one holds resolved locations in place of spans, so
// it can be written without the document.
struct RepeatedPhrase {
  std::string phrase;
  std::size_t words = 0;
  std::size_t count = 0;
  std::vector<core::parse::location::Location> locations;
};

std::vector<RepeatedPhrase> repeats(std::string text, const RepeatOptions& options) {
  const core::parse::Document document = document_from(std::move(text), options.format);
  std::vector<core::analysis::RepeatedPhrase> phrases = core::analysis::repeated_phrases(
      document, core::lexicon::shared_embedded_lexicon(), options.min_words, options.max_words, options.min_count);
  std::vector<RepeatedPhrase> result;
  result.reserve(phrases.size());
  // The phrase text is moved out of the core result, while its figures are copied and its spans
  // are turned into a new list.
  for (core::analysis::RepeatedPhrase& phrase : phrases) {
    std::vector<core::parse::location::Location> locations;
    locations.reserve(phrase.locations.size());
    // Every span is located in the order given and while the document is alive, so the JS list
    // keeps the order of the core result.
    for (const core::span::Span& span : phrase.locations) locations.push_back(locate(document, span));
    result.push_back({std::move(phrase.phrase), phrase.words, phrase.count, std::move(locations)});
  }
  return result;
}

// The key order is that of the values in write_repeat, which ends with the nested list.
const common::napi::Shape repeat_shape{"phrase", "words", "count", "locations"};

void write_repeat(common::napi::Tape& tape, const RepeatedPhrase& phrase) {
  tape.object(repeat_shape);
  tape.string(phrase.phrase);
  tape.count32(phrase.words);
  tape.count32(phrase.count);
  // The fourth value is itself an array: a phrase with three spans gives one object whose
  // `locations` holds three location objects.
  tape.array_of(phrase.locations, write_location);
}

}  // namespace

napi_value find_repeats(napi_env env, napi_callback_info info) {
  return style_call(env, info, repeat_options_from_js, [](napi_env env, std::string text, const RepeatOptions& options) {
    common::napi::Tape tape;
    tape.array_of(repeats(std::move(text), options), write_repeat);
    return tape.to_js(env);
  });
}

}  // namespace quillmark::node
