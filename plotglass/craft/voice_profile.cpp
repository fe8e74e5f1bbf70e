/*
 * Condenses a character's dialogue lines into a profile of rates, averages, frequent words and
 * recurring phrases. One pass over the lines trims and tokenizes them and gathers the counts; the
 * ratios are then taken, and formality is computed from three of them. Word order is kept across
 * lines for the phrase search. The word lists are loaded on first use and shared by later calls.
 */
#include "plotglass/craft/voice_profile.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "common/unicode/white_space.hpp"
#include "embedded/voice_contraction_list.hpp"
#include "embedded/voice_stopword_list.hpp"
#include "plotglass/craft/voice_features.hpp"
#include "plotglass/substrate/text.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::craft::voice {
namespace {

namespace word_list = plotglass::substrate::word_list;

constexpr std::size_t top_word_count = 5;
constexpr std::size_t phrase_min_occurrences = 3;

// The set holds views, not copies, so the text behind them must outlive it; contractions() and
// stopwords() keep their sets until the program exits.
std::unordered_set<std::string_view> word_set(std::string_view blob) {
  const auto list = word_list::lines(blob);
  return {list.begin(), list.end()};
}

// A zero whole gives 0 rather than NaN, which covers lines that are all blank or hold no words.
double ratio(std::size_t part, std::size_t whole) {
  return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

// Most frequent first; equal counts in byte order, so the choice is repeatable.
std::vector<std::string> top_content_words(const std::unordered_map<std::string, std::size_t>& tally) {
  std::vector<std::pair<std::string, std::size_t>> counted(tally.begin(), tally.end());
  const std::size_t kept = std::min(top_word_count, counted.size());
  const auto before = [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  };
  // Orders just the leading places that are kept; the rest of the tally stays unsorted.
  std::partial_sort(counted.begin(), counted.begin() + static_cast<std::ptrdiff_t>(kept), counted.end(), before);
  std::vector<std::string> words;
  words.reserve(kept);
  for (std::size_t index = 0; index < kept; ++index) words.push_back(std::move(counted[index].first));
  return words;
}

// Phrases said at least three times that carry a content word.
std::vector<std::string> recurring_phrases(std::span<const std::string> words) {
  std::unordered_map<std::string, std::size_t> counts;
  for (const std::size_t n : {std::size_t{2}, std::size_t{3}})
    for (std::string& phrase : extract_ngrams(words, n)) ++counts[std::move(phrase)];
  const auto& stop = stopwords();
  const auto has_content_word = [&](std::string_view phrase) {
    for (std::size_t start = 0; start <= phrase.size();) {
      // For the last word, find returns npos and min turns it into the phrase's end; start then
      // passes size and the loop stops. In "at sea" the pieces are 0 to 2 and 3 to 6.
      const std::size_t end = std::min(phrase.find(' ', start), phrase.size());
      if (!stop.contains(phrase.substr(start, end - start))) return true;
      start = end + 1;
    }
    return false;
  };
  std::vector<std::string> phrases;
  for (auto& [phrase, count] : counts)
    if (count >= phrase_min_occurrences && has_content_word(phrase)) phrases.push_back(phrase);
  // The hash map has no dependable order. Sorting also settles which phrases survive when
  // refine_unique_phrases keeps the first ten.
  std::sort(phrases.begin(), phrases.end());
  return phrases;
}

}  // namespace

const std::unordered_set<std::string_view>& contractions() {
  static const auto words = word_set(embedded::voice_contraction_list());
  return words;
}

const std::unordered_set<std::string_view>& stopwords() {
  static const auto words = word_set(embedded::voice_stopword_list());
  return words;
}

std::vector<std::string> extract_ngrams(std::span<const std::string> words, std::size_t n) {
  std::vector<std::string> ngrams;
  // Without this check, size() - n + 1 could wrap around in the reserve, and n == 0 would read one
  // word past the end. Five words with n = 2 give four windows.
  if (n == 0 || words.size() < n) return ngrams;
  ngrams.reserve(words.size() - n + 1);
  for (std::size_t start = 0; start + n <= words.size(); ++start) {
    std::string ngram = words[start];
    for (std::size_t offset = 1; offset < n; ++offset) ngram.append(" ").append(words[start + offset]);
    ngrams.push_back(std::move(ngram));
  }
  return ngrams;
}

CharacterVoiceProfile build_voice_profile(std::string_view character, std::span<const std::string> lines) {
  CharacterVoiceProfile profile;
  profile.character = character;
  if (lines.empty()) {
    // With no lines at all, formality takes the midpoint. Lines that are all blank go through the
    // formula instead and score 0.4, from the contraction term alone.
    profile.formality_score = 0.5;
    return profile;
  }
  const auto& contraction_words = contractions();
  const auto& stop = stopwords();
  std::size_t spoken_lines = 0, line_words = 0, questions = 0, exclamations = 0;
  std::size_t word_bytes = 0, contraction_count = 0;
  std::unordered_set<std::string> distinct;
  std::unordered_map<std::string, std::size_t> content_tally;
  std::vector<std::string> spoken;  // every word in order, across lines
  for (const std::string& line : lines) {
    const std::string_view trimmed = common::unicode::trim_white_space(line);
    // Blank lines leave the sentence average alone but still dilute the question and exclamation
    // rates, which divide by lines.size(). With four lines, one blank and one a question, the
    // question rate is 0.25 and the average is over three.
    if (trimmed.empty()) continue;
    ++spoken_lines;
    // Looks at the final byte alone, so "What?!" counts as an exclamation and not as a question.
    if (trimmed.back() == '?') ++questions;
    if (trimmed.find('!') != std::string_view::npos) ++exclamations;
    std::vector<std::string> words = substrate::text::tokenize_words(trimmed);
    line_words += words.size();
    for (std::string& word : words) {
      word_bytes += word.size();
      if (contraction_words.contains(word)) ++contraction_count;
      // One-byte words are left out of the top words but still count toward vocabulary and word
      // length.
      if (word.size() >= 2 && !stop.contains(word)) ++content_tally[word];
      distinct.insert(word);
      // The move must come last, because the steps above still read the word.
      spoken.push_back(std::move(word));
    }
  }
  profile.avg_sentence_length = ratio(line_words, spoken_lines);
  profile.question_rate = ratio(questions, lines.size());
  profile.exclamation_rate = ratio(exclamations, lines.size());
  profile.vocabulary_richness = ratio(distinct.size(), spoken.size());
  profile.avg_word_length = ratio(word_bytes, spoken.size());
  profile.contraction_rate = ratio(contraction_count, spoken.size());
  // Needs the three ratios set above. The weights sum to 1, and a contraction rate of 5% or more
  // removes the middle term. Averages of 12.5 words and 4.5 bytes with a 2% rate give 0.3 * 0.5 +
  // 0.4 * 0.6 + 0.3 * 0.5 = 0.54.
  profile.formality_score = 0.3 * clamp((profile.avg_sentence_length - 5) / 15) +
                            0.4 * (1 - std::min(20 * profile.contraction_rate, 1.0)) +
                            0.3 * clamp((profile.avg_word_length - 3) / 3);
  profile.top_words = top_content_words(content_tally);
  // These phrases merely recur in this character's speech; refine_unique_phrases later removes
  // those that other characters share.
  profile.unique_phrases = recurring_phrases(spoken);
  return profile;
}

}  // namespace plotglass::craft::voice
