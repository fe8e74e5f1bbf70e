/*
 * Scores the opening of a manuscript by word lists, lengths and punctuation, then turns the scores
 * into written advice. The text is first cut into paragraphs, a first line and lower-cased copies,
 * and the scoring steps read these and fill one result. Order matters: genre alignment needs the
 * hook, the read-on prediction needs the scores before it, and the advice needs the finished
 * numbers. The word lists and tables are built on first use and then shared, unchanged, by later
 * calls.
 */
#include "plotglass/structure/opening_analysis.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <unordered_set>
#include <utility>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "common/unicode/white_space.hpp"
#include "embedded/opening_action_words.hpp"
#include "embedded/opening_backstory_phrases.hpp"
#include "embedded/opening_genre_hooks.hpp"
#include "embedded/opening_image_words.hpp"
#include "embedded/opening_non_names.hpp"
#include "embedded/opening_promises.hpp"
#include "embedded/opening_question_words.hpp"
#include "embedded/opening_situation_phrases.hpp"
#include "embedded/opening_voice_words.hpp"
#include "plotglass/structure/table_rows.hpp"
#include "plotglass/substrate/advice_text.hpp"
#include "plotglass/substrate/lexicon.hpp"
#include "plotglass/substrate/paragraphs.hpp"
#include "plotglass/substrate/sentences.hpp"
#include "plotglass/substrate/sort_by_score.hpp"
#include "plotglass/substrate/white_space_words.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::structure::opening_analysis {

namespace {

using WordList = std::vector<std::string_view>;
using substrate::advice_text::fill;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A fixed list whose entries are looked for as plain substrings, all of them
// in one pass over the text. Only lower-case entries are listed and only
// lower-cased texts are searched, so the matcher's ASCII case folding changes
// nothing.
class PhraseList {
 public:
  template <typename Entries>
  explicit PhraseList(const Entries& entries) : matcher_(std::span(entries)) {}

  // Which entries occur in `text`, by list position.
  std::vector<bool> found_in(std::string_view text) const { return matcher_.found_in(text); }

  // How many distinct entries occur in `text`.
  std::size_t count_in(std::string_view text) const {
    // Counts list entries, not occurrences: a word that appears three times adds one, while two
    // different entries add two.
    const std::vector<bool> found = found_in(text);
    return static_cast<std::size_t>(std::count(found.begin(), found.end(), true));
  }

  bool any_in(std::string_view text) const {
    return matcher_.contains_any(text);
  }

 private:
  substrate::lexicon::WordMatcher matcher_;
};

PhraseList list_of(std::string_view blob) { return PhraseList(substrate::word_list::lines(blob)); }

// The word lists, in the order their tests run.
const PhraseList& backstory_phrases() {
  // The list is built on the first call and kept for the rest of the program; the language makes
  // this initialisation run once even when several threads arrive together. The accessors below
  // work the same way.
  static const PhraseList list = list_of(embedded::opening_backstory_phrases());
  return list;
}
const PhraseList& action_words() {
  static const PhraseList list = list_of(embedded::opening_action_words());
  return list;
}
const PhraseList& question_words() {
  static const PhraseList list = list_of(embedded::opening_question_words());
  return list;
}
const PhraseList& situation_phrases() {
  static const PhraseList list = list_of(embedded::opening_situation_phrases());
  return list;
}
const PhraseList& image_words() {
  static const PhraseList list = list_of(embedded::opening_image_words());
  return list;
}
const std::unordered_set<std::string_view>& non_names() {
  // The set holds views, not copies, so the embedded text must stay in place as long as the set
  // does. Its lookups compare exact bytes, so an entry must be spelled with the capital the
  // manuscript word has.
  static const auto set = [] {
    const WordList words = substrate::word_list::lines(embedded::opening_non_names());
    return std::unordered_set<std::string_view>(words.begin(), words.end());
  }();
  return set;
}

// A first-person word marks the voice only when a space follows it ("i ",
// "my "), so the markers are the listed words with that space.
const PhraseList& voice_markers() {
  static const PhraseList list = [] {
    // The added space needs new strings, which is why these are not views into the embedded list.
    // "my" becomes "my ", which is found in "my house" but not in "myth". The searched first line
    // is trimmed, so a marker word that ends the line does not match.
    std::vector<std::string> markers;
    for (const std::string_view word : substrate::word_list::lines(embedded::opening_voice_words()))
      markers.push_back(std::string(word) + ' ');
    return PhraseList(markers);
  }();
  return list;
}

// The promises in table order, each made by any of its triggers ('?' among
// them); one list holds every trigger.
struct Promises {
  // Each promise text once, in table order as long as rows with the same text are adjacent.
  std::vector<std::string_view> texts;
  // Parallel to the trigger list: position i holds the index in `texts` of the promise that
  // trigger i makes.
  std::vector<std::size_t> promise_of_trigger;
  PhraseList triggers;
};

const Promises& promises() {
  static const Promises table = [] {
    std::vector<std::string_view> texts;
    std::vector<std::size_t> promise_of_trigger;
    WordList triggers;
    for (const auto& row : table_rows::rows(embedded::opening_promises(), 2)) {
      // A new promise starts when the text differs from the one before, so rows of one promise
      // must stand together or its text would be listed twice. Rows (a, P), (b, P), (c, Q) give
      // the texts P, Q and the trigger indexes 0, 0, 1.
      if (texts.empty() || texts.back() != row[1]) texts.push_back(row[1]);
      triggers.push_back(row[0]);
      promise_of_trigger.push_back(texts.size() - 1);
    }
    return Promises{std::move(texts), std::move(promise_of_trigger), PhraseList(triggers)};
  }();
  return table;
}

// How well each hook suits a genre; the last row, with the empty label, serves
// every label the table does not name.
struct GenreHooks {
  // Compared with the lower-cased genre label, so it must be lower case itself to match.
  std::string_view label;
  // The alignment score for a preferred hook; another hook, or none, gets half of it.
  double base;
  // Hook names spelled exactly as hook_name returns them.
  WordList preferred;
};

const std::vector<GenreHooks>& genre_hooks() {
  static const auto table = [] {
    std::vector<GenreHooks> out;
    for (const auto& row : table_rows::rows(embedded::opening_genre_hooks(), 3)) {
      WordList preferred;
      // Cuts the column at each space. "action voice" yields "action", then "voice"; with no space
      // left, substr takes the whole rest and the prefix removal empties `names`, which ends the
      // loop.
      for (std::string_view names = row[2]; !names.empty();) {
        const std::size_t space = names.find(' ');
        preferred.push_back(names.substr(0, space));
        names.remove_prefix(space == std::string_view::npos ? names.size() : space + 1);
      }
      out.push_back({row[0], table_rows::to_double(row[1]), std::move(preferred)});
    }
    return out;
  }();
  return table;
}

// Accepts the straight quote and the left curly quote; a right curly quote alone does not count.
bool contains_double_quote(std::string_view text) { return contains(text, "\"") || contains(text, "\u201C"); }

std::size_t word_count(std::string_view text) { return substrate::white_space_words::count(text); }

// Expects a word that is not empty; both callers test for more than one byte first. Beyond ASCII
// no upper-case letter lies below U+00C0, so the Unicode lookup is skipped for smaller code
// points.
bool starts_upper_case(std::string_view word) {
  const char32_t first = common::utf8::decode(word, 0).code_point;
  return common::ascii::is_upper(first) || (first >= 0xC0 && common::unicode::is_uppercase(first));
}

// Attached punctuation makes a word fail: "Anna" passes, "Anna," and "Anna's" do not. U+00AA is
// the first letter beyond ASCII, so smaller code points need no lookup. An empty word passes.
bool all_alphabetic(std::string_view word) {
  for (std::size_t pos = 0; pos < word.size();) {
    const auto [cp, length] = common::utf8::decode(word, pos);
    if (!common::ascii::is_letter(cp) && !(cp >= 0xAA && common::unicode::is_alphabetic(cp))) return false;
    pos += length;
  }
  return true;
}

// Lower-casing a text whole or sentence by sentence differs only in the final
// sigma, which no backstory phrase holds, so a lower-cased text can be split
// instead of each sentence being lower-cased on its own.
double backstory_ratio_of_lower(std::string_view lower) {
  std::size_t sentences = 0;
  std::size_t with_backstory = 0;
  for (const std::string_view sentence : substrate::sentences::pieces_between_terminators(lower)) {
    // An ellipsis or "?!" leaves blank pieces between its marks; counting them would inflate the
    // number of sentences and lower the ratio.
    if (common::unicode::trim_white_space(sentence).empty()) continue;
    ++sentences;
    // A sentence counts once however many phrases it holds, so the ratio stays between 0 and 1:
    // one such sentence out of four gives 0.25.
    if (backstory_phrases().any_in(sentence)) ++with_backstory;
  }
  return sentences == 0 ? 0.0 : static_cast<double>(with_backstory) / static_cast<double>(sentences);
}

// The text before its first line feed (one carriage return before it
// dropped), trimmed.
std::string_view first_line_of(std::string_view text) {
  // Without a line feed, find returns npos and the whole text is the line. A text that begins with
  // a line feed has an empty first line, even if a paragraph follows.
  std::string_view line = text.substr(0, text.find('\n'));
  if (line.size() < text.size() && line.ends_with('\r')) line.remove_suffix(1);
  return common::unicode::trim_white_space(line);
}

// The texts the steps read.
struct Opening {
  // The views here point into the caller's text, which must outlive this struct; the lower-cased
  // strings are owned, because case mapping creates new bytes.
  std::vector<std::string_view> paragraphs;
  std::string_view first_paragraph;
  std::string_view first_line;
  std::string lower_first_line;
  std::string lower_first_paragraph;
  std::string lower_text;
};

Opening read_opening(std::string_view text) {
  Opening opening;
  opening.paragraphs = substrate::paragraphs::paragraph_slices(text);
  // A text without paragraphs leaves the first paragraph empty, which the later steps accept: it
  // has no words, no quotes and no sentences.
  if (!opening.paragraphs.empty()) opening.first_paragraph = opening.paragraphs.front();
  opening.first_line = first_line_of(text);
  opening.lower_first_line = common::unicode::to_lower(opening.first_line);
  opening.lower_first_paragraph = common::unicode::to_lower(opening.first_paragraph);
  opening.lower_text = common::unicode::to_lower(text);
  return opening;
}

// Capitalised words after the first one, repeats included; the pronoun "I" is
// one byte long and never counts.
std::size_t capitalised_words_after_first(std::string_view paragraph) {
  const std::vector<std::string_view> words = substrate::white_space_words::split(paragraph);
  // The offset is 0 for an empty list, since stepping one past its end would be undefined. "Then
  // Anna met Anna" gives 2: "Then" is skipped and the repeat counts.
  return static_cast<std::size_t>(std::count_if(words.begin() + (words.empty() ? 0 : 1), words.end(),
                                                [](std::string_view word) {
                                                  return word.size() > 1 && starts_upper_case(word);
                                                }));
}

// The best hook candidate; candidates are listed in a fixed order so that an
// equal score goes to the earlier one.
std::optional<std::pair<HookType, double>> classify_hook(const Opening& opening) {
  // Scores are compared uncapped, so many matches in one category can lift it above 1 and past the
  // others; analyze_opening caps the winner afterwards.
  std::vector<std::pair<HookType, double>> candidates;
  // Looks at the first line, not the paragraph. Two different action words give 0.5 + 0.15 * 2 =
  // 0.8.
  const double actions = static_cast<double>(action_words().count_in(opening.lower_first_line));
  if (actions > 0) candidates.emplace_back(HookType::Action, 0.5 + 0.15 * actions);

  // Question marks add 1 together, however many there are; each distinct question word adds 1
  // more. With a '?' in the first line and two listed words in the paragraph, the score is 0.4 +
  // 0.1 * 3 + 0.2 = 0.9.
  const double questions = (contains(opening.lower_first_paragraph, "?") ? 1.0 : 0.0) +
                           static_cast<double>(question_words().count_in(opening.lower_first_paragraph));
  const double line_question = contains(opening.first_line, "?") ? 0.2 : 0.0;
  if (questions > 0 || line_question > 0)
    candidates.emplace_back(HookType::Question, 0.4 + 0.1 * questions + line_question);

  const double voice = static_cast<double>(voice_markers().count_in(opening.lower_first_line));
  if (voice > 0) candidates.emplace_back(HookType::Voice, 0.3 + 0.15 * voice);

  const double situation = static_cast<double>(situation_phrases().count_in(opening.lower_first_paragraph));
  if (situation > 0) candidates.emplace_back(HookType::Situation, 0.3 + 0.1 * situation);

  const double images = static_cast<double>(image_words().count_in(opening.lower_first_paragraph));
  if (images > 0) candidates.emplace_back(HookType::Image, 0.4 + 0.12 * images);

  // Reads the paragraph as written, because lower-casing would remove the capitals it looks for.
  // Two words give 0.46; from five on the cap holds the score at 0.7.
  const double names = static_cast<double>(capitalised_words_after_first(opening.first_paragraph));
  if (names >= 2) candidates.emplace_back(HookType::Character, 0.3 + std::min(0.08 * names, 0.4));

  // The tie rule relies on this sort keeping equal scores in the order they were added.
  substrate::sort_by_score::sort_by_score_desc(candidates);
  if (candidates.empty()) return std::nullopt;
  return candidates.front();
}

double first_line_quality(std::string_view lower_first_line, std::size_t words) {
  // Bands: 0 to 4 words 0.5, 5 to 25 words 0.8, 26 to 40 words 0.5, above that 0.3. A 30-word line
  // with a backstory phrase ends at 0.2.
  double quality = words < 5 ? 0.5 : words <= 25 ? 0.8 : words <= 40 ? 0.5 : 0.3;
  if (backstory_phrases().any_in(lower_first_line)) quality -= 0.3;
  return std::clamp(quality, 0.0, 1.0);
}

double first_paragraph_quality(const Opening& opening) {
  const std::size_t words = word_count(opening.first_paragraph);
  // Adjusted by at most -0.3 for backstory and +0.1 for a quotation mark, so the score stays
  // between about 0.2 and 0.75.
  double quality = (words >= 20 && words <= 150) ? 0.65 : 0.5;
  quality -= 0.3 * backstory_ratio_of_lower(opening.lower_first_paragraph);
  if (contains_double_quote(opening.first_paragraph)) quality += 0.1;
  return std::clamp(quality, 0.0, 1.0);
}

double voice_establishment(const Opening& opening, bool has_tension) {
  const std::string_view lower = opening.lower_first_paragraph;
  // The pronoun must stand between spaces or open the paragraph, so "i'm" does not count. Without
  // it the score reaches at most 0.7, which is not above the limit that strengths tests for a
  // distinctive voice.
  double voice = (lower.starts_with("i ") || contains(lower, " i ")) ? 0.8 : 0.5;
  const std::vector<std::string_view> words = substrate::white_space_words::split(opening.first_paragraph);
  // Length is in bytes and includes attached punctuation, so accented letters and a trailing comma
  // help a word to pass 8.
  if (std::count_if(words.begin(), words.end(), [](std::string_view word) { return word.size() > 8; }) >= 3)
    voice += 0.1;
  if (has_tension) voice += 0.1;
  return std::min(voice, 1.0);
}

std::vector<double> engagement_per_paragraph(const std::vector<std::string_view>& paragraphs,
                                             const std::vector<std::size_t>& word_counts) {
  // Expects one word count per paragraph in the same order, since both lists are read with the
  // same index.
  std::vector<double> scores;
  scores.reserve(paragraphs.size());
  for (std::size_t index = 0; index < paragraphs.size(); ++index) {
    const std::string_view paragraph = paragraphs[index];
    double score = contains_double_quote(paragraph) ? 0.7 : 0.5;
    // Two question marks already reach the cap of 0.2. A 12-word paragraph with dialogue and one
    // question scores 0.7 + 0.1 + 0.1 = 0.9.
    score += std::min(0.1 * static_cast<double>(std::count(paragraph.begin(), paragraph.end(), '?')), 0.2);
    if (word_counts[index] < 20) score += 0.1;
    if (word_counts[index] > 200) score -= 0.1;
    // This deduction has no cap of its own, so the clamp below is what keeps a paragraph full of
    // backstory phrases at 0.1.
    score -= 0.1 * static_cast<double>(backstory_phrases().count_in(common::unicode::to_lower(paragraph)));
    scores.push_back(std::clamp(score, 0.1, 1.0));
  }
  return scores;
}

std::vector<std::size_t> paragraph_word_counts(const std::vector<std::string_view>& paragraphs) {
  return substrate::white_space_words::counts(paragraphs);
}

// The first paragraph with a quotation mark; a left single quote opens
// dialogue here too.
std::optional<std::size_t> dialogue_onset(const std::vector<std::string_view>& paragraphs) {
  // The straight single quote is not tested, so an apostrophe as in "don't" does not count as the
  // start of dialogue.
  for (std::size_t index = 0; index < paragraphs.size(); ++index)
    if (contains_double_quote(paragraphs[index]) || contains(paragraphs[index], "\u2018")) return index;
  return std::nullopt;
}

// '?' is the same in lower case, so the whole table is tested on the lower-cased text.
std::vector<std::string> promises_made(std::string_view lower_text) {
  const Promises& table = promises();
  // Marking first and collecting afterwards lists a promise once even when several of its triggers
  // occur, and keeps table order whatever their order in the text.
  std::vector<bool> made(table.texts.size(), false);
  const std::vector<bool> found = table.triggers.found_in(lower_text);
  for (std::size_t trigger = 0; trigger < found.size(); ++trigger)
    if (found[trigger]) made[table.promise_of_trigger[trigger]] = true;
  std::vector<std::string> out;
  for (std::size_t promise = 0; promise < made.size(); ++promise)
    if (made[promise]) out.emplace_back(table.texts[promise]);
  return out;
}

// Distinct capitalised, purely alphabetic words that do not open a sentence,
// less the pronouns, determiners and titles that look like names.
std::size_t count_characters_introduced(std::string_view text) {
  const std::vector<std::string_view> words = substrate::white_space_words::split(text);
  std::unordered_set<std::string_view> names;
  // Starts at the second word because the first always opens a sentence, and because the
  // terminator test needs a word before it.
  for (std::size_t index = 1; index < words.size(); ++index) {
    if (substrate::sentences::ends_with_terminator(words[index - 1])) continue;
    const std::string_view word = words[index];
    // The size test comes first and shields the decoding after it. In "Then Anna and Tom Bell
    // left", "Anna", "Tom" and "Bell" are candidates, so a first name and a surname count
    // separately.
    if (word.size() > 1 && starts_upper_case(word) && all_alphabetic(word) && !non_names().contains(word))
      names.insert(word);
  }
  return std::min<std::size_t>(names.size(), 10);
}

bool world_established(std::string_view lower_text) {
  // Needs two different situation phrases or three different image words anywhere in the text;
  // repeating one of them does not help.
  return situation_phrases().count_in(lower_text) >= 2 || image_words().count_in(lower_text) >= 3;
}

double genre_alignment(std::string_view genre_label, std::optional<HookType> hook) {
  const std::string label = common::unicode::to_lower(genre_label);
  const std::vector<GenreHooks>& table = genre_hooks();
  // The search stops before the last row, and a failed search returns exactly that position, so
  // `row` then points at the fallback row and can be read without a check. The table must
  // therefore hold at least one row.
  const auto row = std::find_if(table.begin(), table.end() - 1, [&](const GenreHooks& r) { return r.label == label; });
  const bool preferred =
      hook && std::find(row->preferred.begin(), row->preferred.end(), hook_name(*hook)) != row->preferred.end();
  return preferred ? row->base : row->base * 0.5;
}

// The list must not be empty, or the division gives NaN; both callers check this first.
double mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// How much paragraph lengths vary: the coefficient of variation, 0 for fewer
// than two paragraphs or no words.
double word_count_variation(const std::vector<std::size_t>& counts) {
  if (counts.size() < 2) return 0.0;
  const std::vector<double> values(counts.begin(), counts.end());
  const double average = mean(values);
  if (average == 0) return 0.0;
  double squares = 0;
  for (const double value : values) squares += (value - average) * (value - average);
  // For paragraphs of 50 and 150 words the mean is 100, the mean square deviation 2500 and its
  // root 50, which gives 0.5.
  return std::sqrt(squares / static_cast<double>(values.size())) / average;
}

// Reads fields that analyze_opening must have filled already; a field still at its default would
// silently distort the sum.
double read_on_prediction(const OpeningAnalysisResult& result) {
  const auto onset = result.dialogue_onset_paragraph;
  // Dialogue in the first two paragraphs earns 0.1, later dialogue 0.05, none 0.
  const double dialogue = !onset ? 0.0 : *onset <= 1 ? 0.1 : 0.05;
  // Without paragraphs there is no mean to take, so the term gets half its weight, as if
  // engagement were 0.5.
  const double engagement =
      result.engagement_trajectory.empty() ? 0.075 : 0.15 * mean(result.engagement_trajectory);
  const double variation = std::min(0.1 * word_count_variation(result.paragraph_word_counts), 0.1);
  const double prediction = 0.15 * result.genre_alignment + dialogue + 0.25 * result.first_line_quality +
                            0.2 * (1 - result.backstory_ratio) + 0.15 * result.voice_establishment + engagement +
                            variation;
  // With all terms at 1 the weights add up to 1.1, so the upper bound is needed.
  return std::clamp(prediction, 0.0, 1.0);
}

bool last_two_below(const std::vector<double>& scores, double limit) {
  // The size test must come first: with fewer than two scores the unsigned index would wrap around
  // and read out of bounds.
  return scores.size() >= 2 && scores[scores.size() - 1] < limit && scores[scores.size() - 2] < limit;
}

std::vector<std::string> issues(const OpeningAnalysisResult& result) {
  std::vector<std::string> out;
  // The trajectory has one score per paragraph, so its size serves as the paragraph count.
  const std::size_t paragraphs = result.engagement_trajectory.size();
  if (result.backstory_ratio > 0.4)
    out.emplace_back("Opening is heavy with backstory/exposition; consider starting in media res");
  if (result.first_line_word_count > 40)
    out.emplace_back("First sentence is very long; consider a shorter, punchier opening line");
  if (result.characters_introduced > 4)
    out.push_back(fill("Too many characters introduced ({}) in the opening; this can overwhelm readers",
                       {result.characters_introduced}));
  if (!result.hook_type)
    out.emplace_back(
        "No clear hook detected in the opening; the first page should create an immediate reason to read on");
  if (!result.world_established) out.emplace_back("Setting not clearly established in opening pages");
  // With at least three paragraphs the last two never include the first, so a weak first paragraph
  // cannot trigger this as a later drop.
  if (paragraphs > 2 && last_two_below(result.engagement_trajectory, 0.4))
    out.emplace_back("Engagement drops in later opening paragraphs; consider adding a complication or question");
  if (!result.dialogue_onset_paragraph && paragraphs > 3)
    out.emplace_back("No dialogue in the opening; consider introducing a voice early to anchor the reader");
  return out;
}

bool early_dialogue(const OpeningAnalysisResult& result) {
  return result.dialogue_onset_paragraph && *result.dialogue_onset_paragraph <= 1;
}

std::vector<std::string> strengths(const OpeningAnalysisResult& result) {
  std::vector<std::string> out;
  if (result.first_line_quality > 0.7) out.emplace_back("Excellent first line with strong specificity and energy");
  // A ratio from 0.1 to 0.4 is neither praised here nor reported as an issue.
  if (result.backstory_ratio < 0.1) out.emplace_back("Opening is present-focused with minimal backstory");
  if (result.voice_establishment > 0.7) out.emplace_back("Distinctive voice established immediately");
  if (!result.promises_made.empty())
    out.push_back(fill("Clear narrative promises made: {} implicit questions raised", {result.promises_made.size()}));
  if (early_dialogue(result)) out.emplace_back("Dialogue appears early, grounding the reader in character voice");
  return out;
}

std::string agent_perspective(const OpeningAnalysisResult& result) {
  if (result.read_on_prediction > 0.75)
    return fill(
        "Strong opening. The {} hook creates immediate engagement, and the voice is distinctive enough to sustain "
        "interest. An agent would likely read to page 10.",
        {result.hook_type ? hook_name(*result.hook_type) : std::string_view()});
  // A high prediction has returned above, so neither a missing hook nor heavy backstory leads here
  // once it exceeds 0.75.
  if (!result.hook_type || result.backstory_ratio >= 0.5) {
    const std::string_view issue =
        result.backstory_ratio > 0.4
            ? "the story hasn't started \u2014 the reader is receiving history, not experiencing story"
            : "there's no hook \u2014 nothing makes the reader need to know what happens next";
    return fill(
        "This opening would likely result in a form rejection. The primary issue: {}. Agents read hundreds of "
        "openings weekly \u2014 yours needs to be undeniable within 3 paragraphs.",
        {issue});
  }
  // Here a hook exists and the ratio is below 0.5, so the backstory reason covers ratios above 0.3
  // and below 0.5. The first reason that applies wins.
  const std::string_view reason = result.promises_made.empty()  ? "no narrative question is raised"
                                  : result.backstory_ratio > 0.3 ? "too much backstory delays the story's start"
                                                                 : "the stakes aren't clear enough yet";
  return fill(
      "Competent opening but not yet compelling. The writing is clean but the reader lacks a REASON to continue "
      "\u2014 {}. An agent might skim to page 5 looking for a reason to invest.",
      {reason});
}

std::string first_line_feedback(double quality) {
  // Of the values first_line_quality can give, 0.8 lands here, 0.5 in the middle text, and 0.3 or
  // less in the last.
  if (quality > 0.7)
    return "Your opening line works. It's specific, energetic, and immediately places the reader in a moment.";
  if (quality > 0.4)
    return "Your opening line is adequate but forgettable. A great first line is either: (1) an image so specific "
           "it could only exist in THIS story, (2) a voice so distinctive the reader trusts it immediately, or (3) a "
           "question so compelling the reader must have the answer.";
  return "Your opening line isn't doing enough work. It should be the most carefully crafted sentence in the entire "
         "manuscript. Every word must earn its place. Try: start with action, start with a contradiction, or start "
         "with the most interesting moment in the first chapter and work backward.";
}

std::string revision_suggestion(const OpeningAnalysisResult& result) {
  // One suggestion is given, and the tests run in order of priority: late start, crowded cast,
  // fading end, general advice. A missing hook has score 0.2 and so meets the first half of this
  // test.
  if (result.hook_score < 0.5 && result.backstory_ratio > 0.3)
    return "Start later. Find the first moment of CONFLICT or DECISION in your opening chapter and begin there. Move "
           "backstory to chapter 2-3, delivered through character action, not narration.";
  // The limit also protects the unsigned subtraction below: six characters give "Introduce 4
  // others later", and the number is at least 3.
  if (result.characters_introduced > 4)
    return fill("Reduce opening characters to 2-3. Introduce {} others later, after the reader has someone to care "
                "about.",
                {result.characters_introduced - 2});
  const std::vector<double>& engagement = result.engagement_trajectory;
  // Judges the last paragraph alone and needs at least four, unlike the engagement issue, which
  // wants the last two below 0.4.
  if (engagement.size() > 3 && engagement.back() < 0.3)
    return "Your opening starts well but loses momentum. End your first scene on a QUESTION \u2014 something the "
           "reader must turn the page to answer. Not a mystery; a human question about what your character will do "
           "next.";
  return "Consider: what would happen if you cut your first paragraph entirely? Often the real opening is hiding in "
         "paragraph 2 or 3.";
}

}  // namespace

std::string_view hook_type_name(HookType hook) {
  switch (hook) {
    case HookType::Action: return "Action";
    case HookType::Question: return "Question";
    case HookType::Voice: return "Voice";
    case HookType::Situation: return "Situation";
    case HookType::Character: return "Character";
    case HookType::Image: return "Image";
  }
  // Reached for a value outside the enumerators, which gets an empty name. A new hook type needs a
  // case here and in hook_name.
  return {};
}

// genre_alignment compares these spellings with the names in the genre table, so changing one here
// without the table would stop that hook from being preferred.
std::string_view hook_name(HookType hook) {
  switch (hook) {
    case HookType::Action: return "action";
    case HookType::Question: return "question";
    case HookType::Voice: return "voice";
    case HookType::Situation: return "situation";
    case HookType::Character: return "character";
    case HookType::Image: return "image";
  }
  return {};
}

double calculate_backstory_ratio(std::string_view text) {
  return backstory_ratio_of_lower(common::unicode::to_lower(text));
}

OpeningAnalysisResult analyze_opening(std::string_view text, std::string_view genre_label,
                                      const std::optional<std::vector<double>>& tension) {
  const Opening opening = read_opening(text);
  OpeningAnalysisResult result;
  // Taken over the whole text; the first paragraph's quality computes its own ratio from that
  // paragraph alone.
  result.backstory_ratio = backstory_ratio_of_lower(opening.lower_text);

  const auto hook = classify_hook(opening);
  if (hook) result.hook_type = hook->first;
  // Without a hook the score is a fixed 0.2, below the lowest score a candidate can have.
  result.hook_score = hook ? std::min(hook->second, 1.0) : 0.2;

  result.first_line_word_count = word_count(opening.first_line);
  result.first_line_quality = first_line_quality(opening.lower_first_line, result.first_line_word_count);
  result.first_paragraph_quality = first_paragraph_quality(opening);
  result.voice_establishment = voice_establishment(opening, tension && !tension->empty());

  result.paragraph_word_counts = paragraph_word_counts(opening.paragraphs);
  result.engagement_trajectory = engagement_per_paragraph(opening.paragraphs, result.paragraph_word_counts);
  result.dialogue_onset_paragraph = dialogue_onset(opening.paragraphs);
  result.promises_made = promises_made(opening.lower_text);
  // Takes the text as written, since the lower-cased copy has lost the capitals that mark names.
  result.characters_introduced = count_characters_introduced(text);
  result.world_established = world_established(opening.lower_text);
  result.genre_alignment = genre_alignment(genre_label, result.hook_type);
  // Must follow the steps above, whose scores it combines, and precede agent_perspective, which
  // chooses its verdict by the prediction.
  result.read_on_prediction = read_on_prediction(result);

  result.issues = issues(result);
  result.strengths = strengths(result);
  result.agent_perspective = agent_perspective(result);
  result.first_line_feedback = first_line_feedback(result.first_line_quality);
  result.revision_suggestion = revision_suggestion(result);
  return result;
}

}  // namespace plotglass::structure::opening_analysis
