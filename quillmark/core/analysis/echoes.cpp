/*
 * Finds echoes in one pass over the token positions, after each distinct word has been reduced to
 * a lemma number or marked as skipped. The pass remembers just the latest position and span of
 * each lemma, so an occurrence is compared with its direct predecessor alone: three close
 * occurrences give two pairs, not three. The overload without an index builds one and forwards to
 * the other.
 */
#include <cstdint>
#include <limits>

#include "common/unicode/utf8.hpp"
#include "quillmark/core/analysis/repetition.hpp"
#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/stats/word_index.hpp"
#include "quillmark/core/text/lemma.hpp"

namespace quillmark::core::analysis {

namespace {

// Lemma numbers count up from 0, so the largest value is free to serve as a mark.
constexpr std::uint32_t skipped = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t never_seen = std::numeric_limits<std::size_t>::max();

struct Lemmas {
  std::vector<std::string> texts;
  std::vector<std::uint32_t> of_word;  // per word number: its lemma's number, or `skipped`
};

// Every test depends on the word alone, so each distinct word is judged and
// lemmatised once.
Lemmas lemmas_of_counted_words(const stats::WordIndex& index, const lexicon::Lexicon& lexicon, std::size_t min_length,
                               const lexicon::WordSet& ignore, const std::vector<bool>& is_name) {
  Lemmas lemmas;
  lexicon::FlatStringMap<std::uint32_t> numbers;
  lemmas.of_word.assign(index.words.size(), skipped);
  for (std::size_t id = 0; id < index.words.size(); ++id) {
    const std::string_view word = index.words[id];
    if (common::utf8::char_count(word) < min_length || lexicon.stop_words.contains(word) ||
        ignore.contains(word) || (!is_name.empty() && is_name[id])) {
      continue;
    }
    std::string lemma = text::lemmatize(word);
    // The size of texts before the append is the next free number, so a lemma's number is also its
    // place in texts. A second word with the same lemma gets the first one's number back and adds
    // no text.
    const auto [number, added] = numbers.try_emplace(lemma, static_cast<std::uint32_t>(lemmas.texts.size()));
    if (added) lemmas.texts.push_back(std::move(lemma));
    lemmas.of_word[id] = *number;
  }
  return lemmas;
}

}  // namespace

std::vector<Echo> echo_pairs(const parse::Document& document, const lexicon::Lexicon& lexicon, std::size_t window,
                             std::size_t min_length, const lexicon::WordSet& ignore, bool include_names) {
  stats::KeptWordIndex index;
  return echo_pairs(document, stats::index_words(document, *index), lexicon, window, min_length, ignore, include_names);
}

std::vector<Echo> echo_pairs(const parse::Document& document, const stats::WordIndex& index,
                             const lexicon::Lexicon& lexicon, std::size_t window, std::size_t min_length,
                             const lexicon::WordSet& ignore, bool include_names) {
  // An empty vector means that names are not filtered out; the helper tests for that before it
  // reads a flag.
  const std::vector<bool> is_name =
      include_names ? std::vector<bool>{} : stats::proper_name_flags(index, document.text);
  const Lemmas lemmas = lemmas_of_counted_words(index, lexicon, min_length, ignore, is_name);

  std::vector<std::size_t> last_position(lemmas.texts.size(), never_seen);
  std::vector<span::Span> last_span(lemmas.texts.size());
  std::vector<Echo> echoes;
  for (std::size_t position = 0; position < index.spans.size(); ++position) {
    const std::uint32_t lemma = lemmas.of_word[index.word_ids[position]];
    if (lemma == skipped) continue;
    const span::Span here = index.spans[position];
    const std::size_t previous = last_position[lemma];
    // The never_seen test must come first: subtracting that mark wraps round to position + 1,
    // which could pass as a short distance. With a window of 5, positions 2 and 7 pair up, while 2
    // and 8 do not.
    if (previous != never_seen && position - previous <= window) {
      echoes.push_back({lemmas.texts[lemma], last_span[lemma], here, position - previous});
    }
    // Updated whether or not a pair was made, so the next occurrence is measured from this one.
    last_position[lemma] = position;
    last_span[lemma] = here;
  }
  return echoes;
}

}  // namespace quillmark::core::analysis
