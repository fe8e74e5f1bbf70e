#pragma once
// The word lists of the style analyses and their lookup forms. Every entry of
// a word set or phrase list is in normal form (text::normalize_word), as every
// token word is, so an entry and a token compare byte for byte.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quillmark/core/lexicon/flat_string_map.hpp"

namespace quillmark::core::lexicon {

// A set of words in normal form.
struct WordSet {
  FlatStringSet words;

  bool contains(std::string_view word) const { return words.contains(word); }
};

// The words of a phrase in normal form, in order; never empty.
using Phrase = std::vector<std::string>;

// The phrases that share a first word, longest first; phrases of equal length
// keep the order they were added in, so the first phrase that matches at a
// position is the one wanted. Kept in one bucket per length, so adding costs
// the same whatever the phrases already held.
class PhraseGroup {
 public:
  void add(Phrase phrase) {
    const std::size_t words = phrase.size();
    if (by_length_.size() < words) by_length_.resize(words);
    by_length_[words - 1].push_back(std::move(phrase));
    ++size_;
  }

  // The first phrase, in the order above, for which `accepts(phrase)` holds;
  // phrases longer than `max_words` are passed over. nullptr when none does.
  template <typename Accepts>
  const Phrase* find_first(std::size_t max_words, Accepts&& accepts) const {
    for (std::size_t words = std::min(max_words, by_length_.size()); words > 0; --words) {
      for (const Phrase& phrase : by_length_[words - 1])
        if (accepts(phrase)) return &phrase;
    }
    return nullptr;
  }

  // Every phrase, in the order above.
  template <typename Visit>
  void for_each(Visit&& visit) const {
    find_first(by_length_.size(), [&](const Phrase& phrase) {
      visit(phrase);
      return false;
    });
  }

  std::size_t size() const { return size_; }

 private:
  std::vector<std::vector<Phrase>> by_length_;  // [words - 1]
  std::size_t size_ = 0;
};

// Phrases indexed by their first word. A phrase is held once: a second copy
// could never match where the first did not.
struct PhraseList {
  FlatStringMap<PhraseGroup> by_first_word;
  FlatStringSet held;  // every phrase's words joined by single spaces

  // The phrases that begin with `first_word`, or nullptr.
  const PhraseGroup* phrases_for(std::string_view first_word) const { return by_first_word.find(first_word); }

  // Adds a phrase under its first word, unless it is empty or held already.
  void add(Phrase phrase);

  bool empty() const { return by_first_word.empty(); }
};

// Normalises `text`, splits it at White_Space and adds its words to `list` as
// one phrase; a text without words adds nothing. This is how a list line and
// a user's tic become phrases.
void add_phrase_text(PhraseList& list, std::string_view text);

// Wordy phrases that hide a verb ("make a decision") and their plain verbs.
struct Nominalization {
  PhraseList phrases;
  // The normal form of a phrase's text as written in its line (not re-joined
  // from its words) -> its plain verb as written.
  FlatStringMap<std::string> verbs;

  // The plain verb of a phrase, or nullptr.
  const std::string* verb_for(std::string_view phrase) const;
};

// Occurrences per million words of common English words, keyed by the word
// as written in the list (all lower case).
struct FrequencyBaseline {
  FlatStringMap<double> per_million;

  std::optional<double> lookup(std::string_view word) const;

  bool empty() const { return per_million.empty(); }
};

struct Lexicon {
  WordSet stop_words;
  WordSet non_adverbs;  // words ending in -ly that are not adverbs
  PhraseList filter_words;
  PhraseList hedges;
  PhraseList cliches;
  WordSet participles;  // irregular past participles
  WordSet plain_tags;   // plain dialogue tags
  WordSet showy_tags;   // showy dialogue tags
  Nominalization nominalizations;
  FrequencyBaseline baseline;
};

// The list builders. Lines end at line feeds; each line is trimmed of
// White_Space, and blank lines and lines beginning with "#" are skipped.

// One normalised entry per line; duplicates collapse.
WordSet word_set_from_text(std::string_view text);

// One phrase per line (add_phrase_text).
PhraseList phrase_list_from_text(std::string_view text);

// Lines "phrase<TAB>verb"; a line without a tab is skipped and a later line
// for the same phrase replaces the verb.
Nominalization nominalizations_from_text(std::string_view text);

// Lines "word<TAB>per_million"; a line without a tab or whose value does not
// read as a decimal number is skipped, and a later line for a word wins.
FrequencyBaseline frequency_baseline_from_text(std::string_view text);

// Every list built afresh from the texts compiled into the library (the
// baseline copied from its one reading per process), with an empty tic list.
Lexicon embedded_lexicon();

// The embedded lexicon built once per process, on first use, and shared by
// every call that reads it as it is. Read-only, so any thread may use it.
const Lexicon& shared_embedded_lexicon();

}  // namespace quillmark::core::lexicon
