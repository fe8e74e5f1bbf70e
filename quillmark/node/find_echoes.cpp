// findEchoes(text, options?): pairs of nearby occurrences of one lemma.
#include <string>
#include <vector>

#include "common/napi/tape.hpp"
#include "quillmark/core/analysis/repetition.hpp"
#include "quillmark/core/text/tokenize.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/findings.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"

namespace quillmark::node {
namespace {

// The spans of a core pair are resolved to locations here, because the document needed for that
// ends with echoes().
struct Echo {
  std::string word;
  core::parse::location::Location first;
  core::parse::location::Location second;
  std::size_t distance = 0;
};

std::vector<Echo> echoes(std::string text, const EchoOptions& options) {
  const core::parse::Document document = document_from(std::move(text), options.format);
  const core::lexicon::Lexicon& lexicon = core::lexicon::shared_embedded_lexicon();
  core::lexicon::WordSet ignore;
  // Each ignored word goes through normalize_word first, so the set holds normalised forms and not
  // the caller's spelling.
  for (const std::string& word : options.ignore) ignore.words.insert(core::text::normalize_word(word));

  std::vector<core::analysis::Echo> pairs = core::analysis::echo_pairs(
      document, lexicon, options.window, options.min_length, ignore, options.include_names);
  std::vector<Echo> result;
  result.reserve(pairs.size());
  // The pair is taken by non-const reference so that its word can be moved out; both spans are
  // located while the document is still in scope.
  for (core::analysis::Echo& pair : pairs)
    result.push_back({std::move(pair.word), locate(document, pair.first), locate(document, pair.second), pair.distance});
  return result;
}

// The keys stand in the order in which write_echo puts the values on the tape, so a change to one
// needs the same change in the other.
const common::napi::Shape echo_shape{"word", "first", "second", "distance"};

void write_echo(common::napi::Tape& tape, const Echo& echo) {
  tape.object(echo_shape);
  tape.string(echo.word);
  write_location(tape, echo.first);
  write_location(tape, echo.second);
  tape.count32(echo.distance);
}

}  // namespace

// The pairs are complete C++ values before write_echo runs, and to_js turns the filled tape into
// the JS array last.
napi_value find_echoes(napi_env env, napi_callback_info info) {
  return style_call(env, info, echo_options_from_js, [](napi_env env, std::string text, const EchoOptions& options) {
    common::napi::Tape tape;
    tape.array_of(echoes(std::move(text), options), write_echo);
    return tape.to_js(env);
  });
}

}  // namespace quillmark::node
