/*
 * Computes readability scores for a text from a single pass over its words. That pass gathers
 * word, syllable, letter and difficult-word totals plus a small record per word; the formulas
 * combine the totals with a sentence count taken separately from runs of terminators. The per-word
 * records then let each paragraph be graded without splitting it into words again. Scores are
 * rounded before they are stored, and the labels and the variance are derived from those rounded
 * values.
 */
#include "plotglass/craft/readability.hpp"

#include <array>
#include <cmath>
#include <unordered_map>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "embedded/dale_chall_familiar_list.hpp"
#include "plotglass/substrate/letters.hpp"
#include "plotglass/substrate/rounding.hpp"
#include "plotglass/substrate/sentences.hpp"
#include "plotglass/substrate/text.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::craft::readability {

namespace {

using substrate::round_to;
using substrate::letters::is_letter;

namespace utf8 = common::utf8;

double rounded(double score) { return round_to(score, 2); }

// Calls `visit` with each word of `text` in order (see word_slices).
template <typename Visit>
void for_each_word(std::string_view text, Visit visit) {
  // `start` marks where the current candidate begins. Letters and straight apostrophes extend it
  // and any other character ends it, so "don't" is one word while "well-known" is two.
  // `has_letter` keeps a candidate made only of apostrophes from being reported.
  std::size_t start = 0;
  bool has_letter = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    // ASCII bytes skip the decoder, since each is its own code point.
    const utf8::Decoded decoded = byte < 0x80 ? utf8::Decoded{byte, 1} : utf8::decode(text, pos);
    if (is_letter(decoded.code_point)) {
      has_letter = true;
    } else if (decoded.code_point != '\'') {
      if (has_letter) visit(text.substr(start, pos - start));
      has_letter = false;
      // Moves past the separator even when no word was reported, so leading apostrophes such as
      // those in "'' cat" do not stick to the next word.
      start = pos + decoded.length;
    }
    pos += decoded.length;
  }
  // A word at the very end of the text has no separator after it to report it.
  if (has_letter) visit(text.substr(start));
}

// The counts of the whole text; the byte start and syllables of each word
// let the paragraphs be counted from the same pass.
struct WordTally {
  std::size_t start;
  std::size_t syllables;
};

struct Counts {
  std::size_t words = 0;
  std::size_t syllables = 0;
  std::size_t letters = 0;
  std::size_t polysyllables = 0;
  // Counts occurrences, not distinct words: a difficult word used three times adds 3.
  std::size_t difficult = 0;
  std::vector<WordTally> tallies;
};

// A word slice holds only letters and straight apostrophes.
std::size_t letters_in(std::string_view word) {
  std::size_t letters = 0;
  for (std::size_t pos = 0; pos < word.size();) {
    const auto byte = static_cast<unsigned char>(word[pos]);
    if (byte < 0x80) {
      // Adds 1 or 0. Given the rule above, an ASCII byte other than the apostrophe is a letter and
      // needs no lookup.
      letters += byte != '\'';
      ++pos;
      continue;
    }
    const utf8::Decoded decoded = utf8::decode(word, pos);
    letters += is_letter(decoded.code_point);
    pos += decoded.length;
  }
  return letters;
}

// What the formulas need of one distinct word.
struct WordFacts {
  std::size_t syllables;
  bool difficult;
};

// The map is keyed by views into `text`, which live as long as the call needs them. Keys are
// case-sensitive, so "The" and "the" are measured separately, though both are looked up in lower
// case in the familiar list.
Counts count_words(std::string_view text) {
  Counts counts;
  const auto& familiar = dale_chall_familiar();
  // A text repeats its words: each distinct one is measured once.
  std::unordered_map<std::string_view, WordFacts> facts;
  for_each_word(text, [&](std::string_view word) {
    // One lookup serves both cases: a new word gets an empty entry that is filled in just below, a
    // known one returns its stored facts.
    auto [known, first_time] = facts.try_emplace(word);
    if (first_time) {
      known->second = {substrate::text::count_syllables(word),
                       !familiar.contains(common::unicode::to_lower(word))};
    }
    const WordFacts& fact = known->second;
    counts.syllables += fact.syllables;
    // More than two syllables, so three is the least that counts.
    counts.polysyllables += fact.syllables > 2;
    counts.difficult += fact.difficult;
    counts.letters += letters_in(word);
    // `word` is a slice of `text`, so the pointer difference is its byte offset.
    counts.tallies.push_back({static_cast<std::size_t>(word.data() - text.data()), fact.syllables});
  });
  counts.words = counts.tallies.size();
  return counts;
}

// Each ratio is taken as a value before it is scaled: 0.39 * (W / S) and
// (0.39 * W) / S round differently at exact half-cents.
double flesch_kincaid(double words, double sentences, double syllables) {
  return 0.39 * (words / sentences) + 11.8 * (syllables / words) - 15.59;
}

std::string grade_label(double grade) {
  static constexpr std::array<const char*, 13> grades{
      "Kindergarten", "1st grade", "2nd grade",  "3rd grade",  "4th grade",  "5th grade", "6th grade",
      "7th grade",    "8th grade", "9th grade",  "10th grade", "11th grade", "12th grade"};
  if (grade >= 16) return "Graduate level";
  if (grade >= 13) return "College level";
  // Catches negative grades too, which must not reach the cast below. What remains lies from 1 up
  // to but not including 13, so the index stays within 1 to 12; 9.91 gives "9th grade".
  if (grade < 1) return grades[0];
  return grades[static_cast<std::size_t>(std::floor(grade))];
}

// A higher score means an easier text here, the reverse of the grade scales, so the bounds are
// tested from the top down.
std::string flesch_ease_label(double ease) {
  if (ease >= 90) return "5th grade (very easy)";
  if (ease >= 80) return "6th grade (easy)";
  if (ease >= 70) return "7th grade (fairly easy)";
  if (ease >= 60) return "8th-9th grade (standard)";
  if (ease >= 50) return "10th-12th grade (fairly difficult)";
  if (ease >= 30) return "College level (difficult)";
  return "Graduate level (very difficult)";
}

// The upper bounds are inclusive: 4.9 is still in the first band, 4.91 in the second.
std::string dale_chall_label(double score) {
  if (score <= 4.9) return "4th grade or below (easy)";
  if (score <= 5.9) return "5th-6th grade";
  if (score <= 6.9) return "7th-8th grade";
  if (score <= 7.9) return "9th-10th grade";
  if (score <= 8.9) return "11th-12th grade";
  if (score <= 9.9) return "College level";
  return "Graduate level";
}

// The Flesch-Kincaid grade of each paragraph, its words taken from the
// whole text's (no word crosses a blank line).
std::vector<double> paragraph_grades(std::string_view text, const std::vector<std::string_view>& paragraphs,
                                     const std::vector<WordTally>& tallies) {
  std::vector<double> grades;
  // Only moves forward, so the paragraphs must come in text order; in return the words are walked
  // once in total.
  std::size_t next_word = 0;
  for (const std::string_view paragraph : paragraphs) {
    // Works only if the paragraph is a slice of `text` itself and not a copy.
    const std::size_t start = static_cast<std::size_t>(paragraph.data() - text.data());
    const std::size_t end = start + paragraph.size();
    while (next_word < tallies.size() && tallies[next_word].start < start) ++next_word;
    std::size_t words = 0;
    std::size_t syllables = 0;
    for (; next_word < tallies.size() && tallies[next_word].start < end; ++next_word) {
      ++words;
      syllables += tallies[next_word].syllables;
    }
    const std::size_t sentences = substrate::sentences::count_terminator_runs(paragraph);
    // A paragraph without words or without a terminator, such as a heading, gets 0 and not a gap:
    // the list stays parallel to the paragraphs, and the zero enters the variance.
    grades.push_back(words == 0 || sentences == 0
                         ? 0.0
                         : rounded(flesch_kincaid(static_cast<double>(words), static_cast<double>(sentences),
                                                  static_cast<double>(syllables))));
  }
  return grades;
}

// Needs a non-empty list; it divides by the count, not by the count less one. Grades 4 and 8 have
// mean 6 and variance (4 + 4) / 2 = 4.
double population_variance(const std::vector<double>& values) {
  double sum = 0;
  for (const double value : values) sum += value;
  const double mean = sum / static_cast<double>(values.size());
  double squares = 0;
  for (const double value : values) squares += (value - mean) * (value - mean);
  return squares / static_cast<double>(values.size());
}

}  // namespace

std::vector<std::string_view> word_slices(std::string_view text) {
  std::vector<std::string_view> words;
  for_each_word(text, [&](std::string_view word) { words.push_back(word); });
  return words;
}

const std::unordered_set<std::string_view>& dale_chall_familiar() {
  static const std::unordered_set<std::string_view> words = [] {
    const auto list = substrate::word_list::lines(embedded::dale_chall_familiar_list());
    return std::unordered_set<std::string_view>(list.begin(), list.end());
  }();
  return words;
}

ReadabilityResult compute_readability(std::string_view text) {
  const Counts counts = count_words(text);
  const std::size_t sentence_count = substrate::sentences::count_terminator_runs(text);
  ReadabilityResult result;
  result.sentence_count = sentence_count;
  result.word_count = counts.words;
  result.syllable_count = counts.syllables;
  result.char_count = counts.letters;
  result.polysyllable_count = counts.polysyllables;

  const double w = static_cast<double>(counts.words);
  const double s = static_cast<double>(sentence_count);
  const double y = static_cast<double>(counts.syllables);
  const double l = static_cast<double>(counts.letters);
  const double p = static_cast<double>(counts.polysyllables);
  const bool has_words = counts.words > 0;
  const bool has_words_and_sentences = has_words && sentence_count > 0;
  // Guards the divisions by words and sentences; otherwise these scores keep their initial values.
  if (has_words_and_sentences) {
    result.fkgl = rounded(flesch_kincaid(w, s, y));
    result.gunning_fog = rounded(0.4 * (w / s + 100 * (p / w)));
    result.ari = rounded(4.71 * (l / w) + 0.5 * (w / s) - 21.43);
    result.flesch_ease = rounded(206.835 - 1.015 * (w / s) - 84.6 * (y / w));
    const double difficult_share = 100 * static_cast<double>(counts.difficult) / w;
    // The constant is added only above 5 percent, not at 5. With 10 percent difficult words and 20
    // words per sentence: 1.579 + 0.992 + 3.6365, rounded to 6.21.
    result.dale_chall =
        rounded(0.1579 * difficult_share + 0.0496 * (w / s) + (difficult_share > 5.0 ? 3.6365 : 0.0));
  }
  // Simplified SMOG: defined from 30 sentences on, words or not.
  if (sentence_count >= 30) result.smog = rounded(std::sqrt(p * 30 / s) + 3);
  // Divides by words only, so it is computed even without a sentence. For 100 words, 450 letters
  // and 5 sentences: 26.46 - 1.48 - 15.8 = 9.18.
  if (has_words) result.coleman_liau = rounded(0.0588 * (100 * (l / w)) - 0.296 * (100 * (s / w)) - 15.8);

  // The entries carry no names, so readers depend on this order; `smog` has no label.
  result.grade_levels = {grade_label(result.fkgl),         grade_label(result.gunning_fog),
                         grade_label(result.ari),          grade_label(result.coleman_liau),
                         flesch_ease_label(result.flesch_ease), dale_chall_label(result.dale_chall)};

  const std::vector<std::string_view> paragraphs = substrate::paragraphs::paragraph_slices(text);
  // With fewer than two paragraphs the whole text's grade stands as the single entry and the
  // variance is not computed.
  if (paragraphs.size() < 2) {
    result.paragraph_grades = {result.fkgl};
  } else {
    result.paragraph_grades = paragraph_grades(text, paragraphs, counts.tallies);
    result.readability_variance = rounded(population_variance(result.paragraph_grades));
  }
  return result;
}

}  // namespace plotglass::craft::readability
