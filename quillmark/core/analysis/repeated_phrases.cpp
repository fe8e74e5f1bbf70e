#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

#include "common/memory/thread_spare.hpp"
#include "quillmark/core/analysis/repetition.hpp"
#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/stats/ngram.hpp"
#include "quillmark/core/stats/word_index.hpp"

namespace quillmark::core::analysis {

namespace {

std::size_t longest_sentence(const parse::Document& document) {
  std::size_t longest = 0;
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (const text::Sentence& sentence : paragraph.sentences) longest = std::max(longest, sentence.tokens.size());
  }
  return longest;
}

// The per-token arrays of judging the phrases, kept for the thread's next
// text (see thread_spare.hpp), up to 32 MiB: two numbers a token, for some
// four million tokens (the six corpus novels as one text have 483,000).
struct TokenArrays {
  std::vector<std::uint32_t> content_before;
  std::vector<std::uint32_t> reach;

  friend std::size_t room_bytes(const TokenArrays& arrays) {
    return common::memory::room_bytes_of(arrays.content_before, arrays.reach);
  }
};

// Per token position p: how many of the tokens before p are not stop words,
// written over `before`.
const std::vector<std::uint32_t>& content_words_before(const stats::WordIndex& index, const lexicon::Lexicon& lexicon,
                                                       std::vector<std::uint32_t>& before) {
  std::vector<bool> is_stop(index.words.size());
  for (std::size_t id = 0; id < index.words.size(); ++id) is_stop[id] = lexicon.stop_words.contains(index.words[id]);
  before.assign(index.spans.size() + 1, 0);
  for (std::size_t p = 0; p < index.spans.size(); ++p) before[p + 1] = before[p] + (is_stop[index.word_ids[p]] ? 0 : 1);
  return before;
}

// The token ranges of the phrases accepted so far: for every token, the end of
// the furthest-reaching accepted occurrence that holds it. Occurrences are
// token-aligned, so [start, start + length) lies inside an accepted one exactly
// when the token at `start` is held by one that reaches start + length.
// Written over `reach`.
class AcceptedOccurrences {
 public:
  AcceptedOccurrences(std::vector<std::uint32_t>& reach, std::size_t tokens) : reach_(reach) { reach_.assign(tokens, 0); }

  bool covers(std::uint32_t start, std::size_t length) const { return reach_[start] >= start + length; }

  void add(std::uint32_t start, std::size_t length) {
    const auto end = static_cast<std::uint32_t>(start + length);
    for (std::uint32_t p = start; p < end; ++p) reach_[p] = std::max(reach_[p], end);
  }

 private:
  std::vector<std::uint32_t>& reach_;
};

bool uncovered_at_least(std::span<const std::uint32_t> starts, std::size_t length,
                        const AcceptedOccurrences& accepted, std::size_t wanted) {
  std::size_t uncovered = 0;
  for (const std::uint32_t start : starts) {
    if (uncovered >= wanted) break;
    if (!accepted.covers(start, length)) ++uncovered;
  }
  return uncovered >= wanted;
}

// An accepted phrase before its text is written out: the words from one of
// its occurrences.
struct PhraseRef {
  std::uint32_t first;
  std::uint32_t words;
  std::size_t count;
};

std::string_view word_at(const stats::WordIndex& index, std::uint32_t position) {
  return index.words[index.word_ids[position]];
}

// The text of a phrase from its k-th word on (words joined by single spaces).
std::string text_from(const stats::WordIndex& index, const PhraseRef& phrase, std::uint32_t k) {
  std::string text;
  for (; k < phrase.words; ++k) {
    if (!text.empty()) text.push_back(' ');
    text.append(word_at(index, phrase.first + k));
  }
  return text;
}

RepeatedPhrase phrase_of(const stats::WordIndex& index, std::span<const std::uint32_t> starts, std::size_t length) {
  RepeatedPhrase phrase;
  phrase.phrase = text_from(index, {starts.front(), static_cast<std::uint32_t>(length), starts.size()}, 0);
  phrase.locations.reserve(starts.size());
  for (const std::uint32_t start : starts) {
    phrase.locations.push_back({index.spans[start].start, index.spans[start + length - 1].end});
  }
  phrase.words = length;
  phrase.count = starts.size();
  return phrase;
}

// Hands each accepted phrase to accept(starts, length), in no particular
// order; the starts of its occurrences come in no particular order either.
// No phrase is longer than the longest sentence, so lengths beyond it are
// never looked at, however large `max_words` is.
template <typename Accept>
void visit_accepted_phrases(const parse::Document& document, const stats::WordIndex& index,
                            const lexicon::Lexicon& lexicon, std::size_t min_words, std::size_t max_words,
                            std::size_t min_count, Accept&& accept) {
  const std::size_t shortest = std::max<std::size_t>(min_words, 1);
  const std::size_t longest = std::min(max_words, longest_sentence(document));
  if (longest < shortest) return;

  common::memory::ThreadSpare<TokenArrays, std::size_t{32} << 20> arrays;
  const std::vector<std::uint32_t>& content_before = content_words_before(index, lexicon, arrays->content_before);
  AcceptedOccurrences accepted(arrays->reach, index.spans.size());
  std::vector<std::uint32_t> accepted_starts;
  // Only the groups that change at a length need judging there: a group that
  // stays the same was judged at a longer length, and going shorter neither
  // uncovers an occurrence nor adds a content word, so its verdict cannot turn
  // into an acceptance (an accepted group covers its own shorter windows).
  // With a count of 0 covered occurrences count too, so every group is judged
  // at every length.
  const auto judge_level = [&](const stats::ngram::WindowLevel& level) {
    const std::size_t length = level.length;
    accepted_starts.clear();
    // Every group of a level already occurs at least `min_count` times.
    for (std::size_t g = 0; g < level.group_count(); ++g) {
      const std::span<const std::uint32_t> starts = level.group(g);
      const std::uint32_t first = starts.front();
      const bool has_content_word = content_before[first + length] > content_before[first];
      if (!has_content_word || !uncovered_at_least(starts, length, accepted, min_count)) continue;
      accept(starts, length);
      accepted_starts.insert(accepted_starts.end(), starts.begin(), starts.end());
    }
    // Only once the whole length is judged, so phrases of one length never
    // cover one another.
    for (const std::uint32_t start : accepted_starts) accepted.add(start, length);
  };
  const auto handed = min_count == 0 ? stats::ngram::Handed::every_group : stats::ngram::Handed::changed_groups;
  stats::ngram::visit_recurring_windows(index.word_ids, index.sentence_ends, shortest, longest, min_count, handed,
                                        judge_level);
}

// Whether a's text comes before b's in byte order, read from the word table:
// the words both begin with are passed over by number, and the first words
// that differ nearly always decide within their common length.
bool text_before(const stats::WordIndex& index, const PhraseRef& a, const PhraseRef& b) {
  std::uint32_t k = 0;
  while (k < a.words && k < b.words && index.word_ids[a.first + k] == index.word_ids[b.first + k]) ++k;
  if (k == a.words || k == b.words) return k < b.words;  // one text begins the other
  const std::string_view word_a = word_at(index, a.first + k);
  const std::string_view word_b = word_at(index, b.first + k);
  const std::size_t common = std::min(word_a.size(), word_b.size());
  const int order = word_a.substr(0, common).compare(word_b.substr(0, common));
  if (order != 0) return order < 0;
  return text_from(index, a, k) < text_from(index, b, k);
}

}  // namespace

std::vector<RepeatedPhrase> repeated_phrases(const parse::Document& document, const lexicon::Lexicon& lexicon,
                                             std::size_t min_words, std::size_t max_words, std::size_t min_count) {
  stats::KeptWordIndex index;
  return repeated_phrases(document, stats::index_words(document, *index), lexicon, min_words, max_words, min_count);
}

std::vector<RepeatedPhrase> repeated_phrases(const parse::Document& document, const stats::WordIndex& index,
                                             const lexicon::Lexicon& lexicon, std::size_t min_words,
                                             std::size_t max_words, std::size_t min_count) {
  std::vector<RepeatedPhrase> phrases;
  std::vector<std::uint32_t> sorted_starts;
  visit_accepted_phrases(document, index, lexicon, min_words, max_words, min_count,
                         [&](std::span<const std::uint32_t> starts, std::size_t length) {
                           sorted_starts.assign(starts.begin(), starts.end());
                           std::sort(sorted_starts.begin(), sorted_starts.end());
                           phrases.push_back(phrase_of(index, sorted_starts, length));
                         });

  // A phrase with its locations is heavy to move, so the order is found on
  // numbers and each phrase moved once. No two phrases compare equal (each
  // text is one group), so the order is the same as sorting them in place.
  std::vector<std::uint32_t> order(phrases.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::uint32_t left, std::uint32_t right) {
    const RepeatedPhrase& a = phrases[left];
    const RepeatedPhrase& b = phrases[right];
    if (a.count != b.count) return a.count > b.count;
    if (a.words != b.words) return a.words > b.words;
    return a.phrase < b.phrase;
  });
  std::vector<RepeatedPhrase> sorted;
  sorted.reserve(phrases.size());
  for (const std::uint32_t index : order) sorted.push_back(std::move(phrases[index]));
  return sorted;
}

std::vector<stats::CountedWord> top_repeated_phrases(const parse::Document& document, const stats::WordIndex& index,
                                                     const lexicon::Lexicon& lexicon, std::size_t min_words,
                                                     std::size_t max_words, std::size_t min_count, std::size_t top) {
  std::vector<PhraseRef> phrases;
  visit_accepted_phrases(document, index, lexicon, min_words, max_words, min_count,
                         [&](std::span<const std::uint32_t> starts, std::size_t length) {
                           phrases.push_back({starts.front(), static_cast<std::uint32_t>(length), starts.size()});
                         });
  const auto kept = static_cast<std::ptrdiff_t>(std::min(top, phrases.size()));
  std::partial_sort(phrases.begin(), phrases.begin() + kept, phrases.end(),
                    [&](const PhraseRef& a, const PhraseRef& b) {
                      if (a.count != b.count) return a.count > b.count;
                      if (a.words != b.words) return a.words > b.words;
                      return text_before(index, a, b);
                    });
  std::vector<stats::CountedWord> ranked;
  ranked.reserve(static_cast<std::size_t>(kept));
  for (auto phrase = phrases.begin(); phrase != phrases.begin() + kept; ++phrase)
    ranked.push_back({text_from(index, *phrase, 0), phrase->count});
  return ranked;
}

}  // namespace quillmark::core::analysis
