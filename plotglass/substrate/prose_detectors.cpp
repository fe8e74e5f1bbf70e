/*
 * Finds repeated words by counting them in overlapping windows, and finds telling phrases by
 * running word lists and fixed patterns over each sentence. The word lists and compiled patterns
 * are function-local statics, built on first use and only read afterwards, so repeated calls pay
 * for compilation once. Both detectors stop at a cap on issues, which makes the order of windows,
 * sentences and table rows decide what is reported.
 */
#include "plotglass/substrate/prose_detectors.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "common/unicode/white_space.hpp"
#include "common/unicode/utf8.hpp"
#include "embedded/echo_stopword_list.hpp"
#include "embedded/telling_word_list.hpp"
#include "embedded/trigger_verb_list.hpp"
#include "plotglass/substrate/fatal.hpp"
#include "plotglass/substrate/lexicon.hpp"
#include "plotglass/substrate/sentences.hpp"
#include "plotglass/substrate/text.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::substrate::prose_detectors {
namespace {

constexpr std::size_t echo_window = 100;
// Half a window, so that neighbouring windows overlap and repeats on both sides of one window's
// end can still meet in the next.
constexpr std::size_t echo_step = 50;
constexpr std::size_t echo_excerpt_words = 30;
constexpr std::size_t echo_min_letters = 5;
constexpr std::size_t echo_min_count = 3;
constexpr std::size_t max_echo_issues = 10;

constexpr std::size_t examined_bytes = 200'000;
constexpr std::size_t excerpt_bytes = 120;
constexpr std::size_t max_telling_issues = 15;

// The set holds views, so the embedded list's text has to stay in place for the life of the
// process.
const std::unordered_set<std::string_view>& echo_stopwords() {
  static const std::unordered_set<std::string_view> words = [] {
    const auto list = word_list::lines(embedded::echo_stopword_list());
    return std::unordered_set<std::string_view>(list.begin(), list.end());
  }();
  return words;
}

struct TellingEntry {
  std::string_view word;
  std::string_view category;  // "emotion" or "filter"
};

struct CompiledTelling {
  TellingEntry entry;
  regex::Regex pattern;
};

const std::vector<TellingEntry>& telling_words() {
  static const std::vector<TellingEntry> entries = [] {
    std::vector<TellingEntry> list;
    for (const std::string_view line : word_list::lines(embedded::telling_word_list())) {
      const auto [word, category] = word_list::fields(line);
      list.push_back({word, category});
    }
    return list;
  }();
  return entries;
}

// Follows the order of the embedded list, which detect_show_dont_tell relies on to choose among
// several telling words in one sentence. A word that cannot be compiled stops the process on first
// use instead of being left out.
const std::vector<CompiledTelling>& compiled_telling_words() {
  static const std::vector<CompiledTelling> compiled = [] {
    std::vector<CompiledTelling> list;
    for (const TellingEntry& entry : telling_words()) {
      try {
        list.push_back({entry, text::word_boundary_regex(entry.word)});
      } catch (const regex::CompileError&) {
        fatal::stop("invalid word-boundary regex");
      }
    }
    return list;
  }();
  return compiled;
}

const substrate::lexicon::WordMatcher& trigger_verbs() {
  static const substrate::lexicon::WordMatcher matcher(word_list::lines(embedded::trigger_verb_list()));
  return matcher;
}

struct AdvancedPattern {
  std::string_view name;
  std::string_view pattern;
  std::string_view message;
};

// The order of the rows matters: a sentence is reported under the first one that matches. Each
// name becomes the suffix of the issue's kind, so renaming a row changes what callers see.
constexpr std::array<AdvancedPattern, 4> advanced_pattern_table{{
    {"narrative_distance", R"((?i)\b(he|she|they|i)('s|'d)?\s+(had\s+)?(felt|knew|realized|thought)\s+that\b)",
     "The narrator is explaining the character's perception. Let the reader infer it from action/dialogue."},
    {"editorial", R"((?i)\bit\s+(was|became)\s+(clear|obvious|apparent)\s+that\b)",
     "The narrator is telling the reader what to conclude. Show the evidence and let them draw the conclusion."},
    {"filter_word", R"((?i)\b(he|she|they|i)\s+(could|managed\s+to)\s+(see|hear|feel|smell)\b)",
     "Remove the filter and describe directly what is perceived. 'She could see the flames' -> 'Flames licked the "
     "curtains.'"},
    {"diluted_action", R"((?i)\b(he|she|they|i)\s+(started|began)\s+to\b)",
     "Remove the diluter and use the direct verb. 'She started to run' -> 'She ran.'"},
}};

struct CompiledPattern {
  // Points into advanced_pattern_table, which has static storage and so outlives the compiled
  // list.
  const AdvancedPattern* source;
  regex::Regex pattern;
};

const std::vector<CompiledPattern>& advanced_patterns() {
  static const std::vector<CompiledPattern> compiled = [] {
    std::vector<CompiledPattern> list;
    for (const AdvancedPattern& entry : advanced_pattern_table) {
      list.push_back({&entry, regex::compile_fixed(entry.pattern, "regex")});
    }
    return list;
  }();
  return compiled;
}

// The words come from the lowercased token list, so the excerpt shows neither the original
// capitals nor the text between tokens. The dots are added even when the window has 30 words or
// fewer.
std::string echo_excerpt(const std::vector<std::string_view>& window) {
  std::string excerpt;
  const std::size_t count = std::min(window.size(), echo_excerpt_words);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) excerpt.push_back(' ');
    excerpt.append(window[i]);
  }
  return excerpt + "...";
}

std::string sentence_excerpt(std::string_view sentence) {
  if (sentence.size() <= excerpt_bytes) return std::string(sentence);
  // Cutting at a character boundary keeps a multi-byte UTF-8 character from being split. With the
  // dots, a shortened excerpt is at most 123 bytes long.
  std::string excerpt(sentence.substr(0, common::utf8::floor_boundary(sentence, excerpt_bytes)));
  return excerpt + "...";
}

std::string telling_message(const TellingEntry& entry) {
  if (entry.category == "emotion") {
    return "Instead of saying the character '" + std::string(entry.word) +
           "', show the physical manifestation (clenched fists, flushed face)";
  }
  // Every category other than "emotion" gets this wording.
  return "Instead of labeling something '" + std::string(entry.word) +
         "', show specific sensory details that let the reader conclude it";
}

}  // namespace

// The verb and the participle must be separated by white space alone: "was taken" matches, "was
// not taken" does not. White space includes line breaks, so a pair split over two lines matches
// too.
const regex::Regex& passive_regex() {
  static const regex::Regex pattern =
      regex::compile_fixed(R"((?i)\b(?:was|were|been|being|is|are)\s+\w+(?:ed|en)\b)", "invalid passive regex");
  return pattern;
}

std::vector<ProseIssue> detect_word_echoes(std::string_view text, std::size_t index) {
  // Kept in a named local because the words, windows, counts and reported set below are all views
  // into it.
  const std::string lowered = common::unicode::to_lower(text);
  std::vector<std::string_view> words;
  for (regex::Matches matches(text::word_tokenize_re(), lowered); matches.next();) words.push_back(matches.captures().str(0));
  std::vector<ProseIssue> issues;
  if (words.empty()) return issues;

  // One window of everything below 100 words; otherwise full windows only.
  std::vector<std::size_t> starts{0};
  // The size test comes first because the subtraction would wrap around below 100 words. With 230
  // words the windows start at 0, 50 and 100, since 150 is past 230 - 100 = 130; with exactly 100
  // words there is just the one at 0.
  for (std::size_t start = echo_step; words.size() >= echo_window && start <= words.size() - echo_window;
       start += echo_step) {
    starts.push_back(start);
  }
  const auto& stop = echo_stopwords();
  // Shared by all windows, so a word is reported once per call, with the count from the first
  // window where it reaches three, even if a later window holds more of it.
  std::unordered_set<std::string_view> reported;
  for (const std::size_t start : starts) {
    if (issues.size() >= max_echo_issues) break;
    const std::vector<std::string_view> window(words.begin() + start,
                                               words.begin() + std::min(words.size(), start + echo_window));
    std::unordered_map<std::string_view, std::size_t> counts;
    for (const std::string_view word : window) {
      if (word.size() >= echo_min_letters && !stop.contains(word)) ++counts[word];
    }
    // The map has no fixed order, so when the cap is reached inside a window, which of its words
    // are reported is unspecified too.
    for (const auto& [word, count] : counts) {
      if (issues.size() >= max_echo_issues) break;
      if (count < echo_min_count || reported.contains(word)) continue;
      reported.insert(word);
      issues.push_back({"word_echo", echo_excerpt(window),
                        "The word '" + std::string(word) + "' appears " + std::to_string(count) +
                            " times in a short span. Consider using synonyms or restructuring.",
                        index});
    }
  }
  return issues;
}

std::vector<ProseIssue> detect_show_dont_tell(std::string_view text, std::size_t index) {
  std::vector<ProseIssue> issues;
  if (text.empty()) return issues;
  // Only the view is shortened, at a character boundary; nothing is copied.
  if (text.size() > examined_bytes) text = text.substr(0, common::utf8::floor_boundary(text, examined_bytes));
  const std::string_view trimmed = common::unicode::trim_white_space(text);
  const std::vector<std::string_view> sentences = substrate::sentences::sentence_views(trimmed);

  for (const std::string_view sentence : sentences) {
    if (issues.size() >= max_telling_issues) break;
    const std::string lowered = common::unicode::to_lower(sentence);
    // One test for the verbs spares most of the work of trying every telling word's pattern in
    // turn. Verb and telling word need only occur in the same sentence, in either order and at any
    // distance.
    if (!trigger_verbs().is_match(lowered)) continue;
    for (const CompiledTelling& telling : compiled_telling_words()) {
      if (telling.pattern.is_match(lowered)) {
        issues.push_back({"show_dont_tell", sentence_excerpt(sentence), telling_message(telling.entry), index});
        // The first telling word in list order speaks for the sentence, even if another stands
        // earlier in it.
        break;
      }
    }
  }
  // The second pass shares the cap: after 12 issues from the first it can add 3, after 15 none. A
  // sentence reported above may be reported again here. It is searched without lowercasing, as the
  // patterns ignore case themselves.
  for (const std::string_view sentence : sentences) {
    if (issues.size() >= max_telling_issues) break;
    for (const CompiledPattern& advanced : advanced_patterns()) {
      if (advanced.pattern.is_match(sentence)) {
        issues.push_back({"show_dont_tell_" + std::string(advanced.source->name), sentence_excerpt(sentence),
                          std::string(advanced.source->message), index});
        break;
      }
    }
  }
  return issues;
}

}  // namespace plotglass::substrate::prose_detectors
