/*
 * Scores a scene by trimming its text, cutting it into sentences and deriving eight parts, each
 * brought into 0 to 1, whose weighted sum becomes a score from 0 to 10. The word counts of the
 * sentences feed three of the parts, while the dialogue, paragraph and suspense scores each read
 * the trimmed text again. The helpers that divide by the number of sentences rely on the caller
 * having returned early when there are none. The suspense set and its length bounds are built on
 * first use and shared by later calls.
 */
#include "plotglass/craft/syntax_tension.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <unordered_set>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "common/unicode/white_space.hpp"
#include "embedded/suspense_word_list.hpp"
#include "plotglass/substrate/letters.hpp"
#include "plotglass/substrate/paragraphs.hpp"
#include "plotglass/substrate/rounding.hpp"
#include "plotglass/substrate/sentences.hpp"
#include "plotglass/substrate/text.hpp"
#include "plotglass/substrate/white_space_words.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::craft::syntax_tension {

namespace {

using substrate::round_to;
using substrate::letters::is_ascii;
using substrate::letters::is_letter;

namespace unicode = common::unicode;

// The set holds views, not copies, so the embedded text must stay alive and unchanged for as long
// as the set is used, which is until the program ends.
const std::unordered_set<std::string_view>& suspense_words() {
  static const std::unordered_set<std::string_view> words = [] {
    const auto list = substrate::word_list::lines(embedded::suspense_word_list());
    return std::unordered_set<std::string_view>(list.begin(), list.end());
  }();
  return words;
}

// A sentence with fewer words is short; so is a paragraph of fewer sentences.
constexpr std::size_t short_sentence_words = 9;
constexpr std::size_t short_paragraph_sentences = 3;

// Short items that are at least the third of a run of short items in a row.
template <typename IsShort>
std::size_t count_bursts(std::size_t items, IsShort is_short) {
  std::size_t bursts = 0;
  std::size_t run = 0;
  for (std::size_t index = 0; index < items; ++index) {
    // A run of k short items adds k - 2 bursts once k reaches 3. Four short items, a long one and
    // a short one give runs of 1, 2, 3, 4, 0, 1 and so two bursts.
    run = is_short(index) ? run + 1 : 0;
    if (run >= 3) ++bursts;
  }
  return bursts;
}

// Standard deviation over the mean, capped at 1. Counts of 4 and 12 have mean 8 and deviation 4,
// which gives 0.5. The list must not be empty, since its size divides; the floor of 1 under the
// mean avoids dividing by zero when the sentences hold no words.
double length_variation(const std::vector<std::size_t>& words, double mean) {
  if (words.size() == 1) return 0;
  double squares = 0;
  for (const std::size_t count : words) squares += (static_cast<double>(count) - mean) * (static_cast<double>(count) - mean);
  const double deviation = std::sqrt(squares / static_cast<double>(words.size()));
  return std::min(deviation / std::max(mean, 1.0), 1.0);
}

// Needs at least one sentence, and none of them empty, because of the division and of back(). Only
// the last byte is compared, so a sentence view that ends in a quotation mark after its question
// mark does not count.
double ending_share(const std::vector<std::string_view>& sentences, char terminator) {
  const auto count = std::count_if(sentences.begin(), sentences.end(),
                                   [&](std::string_view sentence) { return sentence.back() == terminator; });
  return static_cast<double>(count) / static_cast<double>(sentences.size());
}

// Double quotation marks, straight or curly, count anywhere in the line. The opening single one
// counts only at the start, so a word quoted that way in mid-line leaves the line as narration.
bool is_dialogue_line(std::string_view line) {
  return line.find('"') != std::string_view::npos || line.find("\u201C") != std::string_view::npos ||
         line.find("\u201D") != std::string_view::npos || line.starts_with("\u2018");
}

// How often the non-blank lines switch between dialogue and narration.
double dialogue_shift_score(std::string_view text) {
  std::vector<bool> dialogue;
  std::size_t start = 0;
  // The last piece sets start to size + 1, which ends the loop. After a trailing newline start
  // equals the size, and the empty piece found there is dropped by the blank test.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = unicode::trim_white_space(line);
    if (!line.empty()) dialogue.push_back(is_dialogue_line(line));
    start = end + 1;
  }
  if (dialogue.size() < 3) return 0;
  std::size_t changes = 0;
  for (std::size_t index = 1; index < dialogue.size(); ++index) changes += dialogue[index] != dialogue[index - 1];
  // Divides by the number of neighbouring pairs. Five lines with 2 switches give 1.5 * 2 / 4 =
  // 0.75, and the cap is reached once two thirds of the pairs switch.
  return std::min(1.5 * static_cast<double>(changes) / static_cast<double>(dialogue.size() - 1), 1.0);
}

double paragraph_burst_score(std::string_view text) {
  const std::vector<std::string_view> paragraphs = substrate::paragraphs::paragraph_slices(text);
  if (paragraphs.size() < 3) return 0;
  std::vector<bool> is_short;
  for (const std::string_view paragraph : paragraphs)
    is_short.push_back(substrate::sentences::count_terminator_runs(paragraph) < short_paragraph_sentences);
  const std::size_t runs = count_bursts(is_short.size(), [&](std::size_t index) { return is_short[index]; });
  const auto short_count = std::count(is_short.begin(), is_short.end(), true);
  const double count = static_cast<double>(paragraphs.size());
  const double short_share = static_cast<double>(short_count) / count;
  const double scale = std::max(count / 5, 1.0);
  // Half the weight goes to runs of short paragraphs and half to their share. Ten paragraphs with
  // just three short ones, in a row, have 1 run, scale 2 and share 0.3, so 1.5 * (0.25 + 0.15) =
  // 0.6.
  return std::min(1.5 * (0.5 * static_cast<double>(runs) / scale + 0.5 * short_share), 1.0);
}

// The word without the non-alphabetic characters at its ends.
std::string_view strip_non_letters(std::string_view word) {
  // Both loops step by whole code points, so a multi-byte letter at either end is never cut in
  // two. A word without letters comes out empty.
  std::size_t start = 0;
  std::size_t end = word.size();
  while (start < end) {
    const auto decoded = common::utf8::decode(word, start);
    if (is_letter(decoded.code_point)) break;
    start += decoded.length;
  }
  while (end > start) {
    const auto decoded = common::utf8::decode_before(word, end);
    if (is_letter(decoded.code_point)) break;
    end -= decoded.length;
  }
  return word.substr(start, end - start);
}

// Whether the word, lowercased and stripped of non-letters at its ends, is a
// suspense word. An ASCII word is stripped first and lowercased in place,
// which gives the same word.
bool is_suspense_word(std::string_view word) {
  const auto& words = suspense_words();
  // Computed on the first call only. The word list must not be empty, as both iterators are
  // dereferenced.
  static const auto [shortest, longest] = [&] {
    const auto [low, high] = std::minmax_element(words.begin(), words.end(), [](std::string_view a, std::string_view b) {
      return a.size() < b.size();
    });
    return std::pair{low->size(), high->size()};
  }();
  if (!is_ascii(word)) {
    // Lowercasing can change the byte length outside ASCII, so it needs a string of its own, which
    // must live until the lookup is done.
    const std::string lower = unicode::to_lower(word);
    return words.contains(strip_non_letters(lower));
  }
  std::size_t start = 0;
  std::size_t end = word.size();
  while (start < end && !common::ascii::is_letter(word[start])) ++start;
  while (end > start && !common::ascii::is_letter(word[end - 1])) --end;
  // Besides sparing a lookup, this bounds the copy below: the buffer takes 32 bytes, so no word in
  // the list may be longer than that.
  if (end - start < shortest || end - start > longest) return false;
  std::array<char, 32> lower;
  for (std::size_t i = start; i < end; ++i) lower[i - start] = common::ascii::to_lower(word[i]);
  return words.contains(std::string_view(lower.data(), end - start));
}

// The rate of suspense words, saturating at 3 in a hundred.
double suspense_keyword_score(std::string_view text) {
  std::size_t words = 0;
  std::size_t hits = 0;
  substrate::white_space_words::for_each(text, [&](std::string_view word) {
    ++words;
    hits += is_suspense_word(word);
  });
  if (words == 0) return 0;
  // Three hits in 200 words are 1.5 in a hundred, which gives 0.5.
  return std::min(static_cast<double>(hits) / static_cast<double>(words) * 100 / 3, 1.0);
}

}  // namespace

SceneTensionResult analyze_scene_text(std::string_view text) {
  const std::string_view trimmed = unicode::trim_white_space(text);
  if (trimmed.empty()) return {};
  const std::vector<std::string_view> sentences = substrate::sentences::sentence_views(trimmed);
  // Every later division by the sentence count depends on this return.
  if (sentences.empty()) return {};
  const std::vector<std::size_t> words = substrate::white_space_words::counts(sentences);
  const double n = static_cast<double>(sentences.size());
  double total_words = 0;
  for (const std::size_t count : words) total_words += static_cast<double>(count);
  const double mean = total_words / n;

  const double variation = length_variation(words, mean);
  const std::size_t bursts =
      count_bursts(words.size(), [&](std::size_t index) { return words[index] < short_sentence_words; });
  const double questions = ending_share(sentences, '?');
  const double exclamations = ending_share(sentences, '!');
  const double shifts = dialogue_shift_score(trimmed);
  const double paragraph_bursts = paragraph_burst_score(trimmed);
  const double suspense = suspense_keyword_score(trimmed);

  // Up to ten sentences, a single burst gives the full part; with 40 sentences it takes 4.
  const double burst_score = std::min(static_cast<double>(bursts) / std::max(n / 10, 1.0), 1.0);
  // The weights add up to 16, and 16 * 10 * 0.0625 is 10, so the score reaches 10 only when every
  // part is at 1. A changed weight needs a matching change of the factor 0.0625, or the clamp
  // starts to cut high scores.
  const double raw = 4 * variation + 2 * std::min(mean / 30, 1.0) + 4 * burst_score + 1.5 * questions +
                     1 * shifts + 1.5 * paragraph_bursts + 0.5 * exclamations + 1.5 * suspense;

  SceneTensionResult result;
  result.score = round_to(std::clamp(raw * 10 * 0.0625, 0.0, 10.0), 2);
  result.length_variation = round_to(variation, 3);
  result.burst_count = bursts;
  result.sentence_count = sentences.size();
  result.avg_sentence_length = round_to(mean, 1);
  result.question_density = round_to(questions, 3);
  result.dialogue_shift_score = round_to(shifts, 3);
  result.paragraph_burst_score = round_to(paragraph_bursts, 3);
  result.exclamation_density = round_to(exclamations, 3);
  result.suspense_keyword_score = round_to(suspense, 3);
  return result;
}

TensionSummary get_tension_metrics(const std::vector<double>& scores) {
  if (scores.empty()) return {0, 0, "direct"};
  double maximum = 0;
  bool any_number = false;
  double sum = 0;
  for (const double score : scores) {
    // The sum is taken before the NaN test, so one NaN score makes the average NaN.
    sum += score;
    if (std::isnan(score)) continue;
    // The first number replaces the starting 0, so a list of negative scores keeps its own
    // maximum.
    maximum = any_number ? std::max(maximum, score) : score;
    any_number = true;
  }
  const double average = sum / static_cast<double>(scores.size());
  // The bounds are strict: an average of exactly 5 is "balanced" and exactly 3 is "direct". A NaN
  // average fails both comparisons and is "direct" too.
  const char* style = average > 5 ? "periodic" : average > 3 ? "balanced" : "direct";
  return {round_to(maximum, 2), round_to(average, 2), style};
}

}  // namespace plotglass::craft::syntax_tension
