/*
 * Turns the embedded word lists into sets, phrase lists and matchers, each kept in a
 * function-local static that is built on the first call and handed out by const reference. The
 * sets and the phrase list hold string views, so the text they point to must outlive them.
 */
#include "plotglass/craft/prose_lists.hpp"

#include "embedded/adverb_exclusion_list.hpp"
#include "embedded/cliche_phrase_list.hpp"
#include "embedded/filter_word_list.hpp"
#include "embedded/purple_adjective_list.hpp"
#include "plotglass/substrate/fatal.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::craft::prose_quality {
namespace {

namespace word_list = substrate::word_list;

// A word listed twice ends up as one entry.
std::unordered_set<std::string_view> word_set(std::string_view blob) {
  const auto words = word_list::lines(blob);
  return {words.begin(), words.end()};
}

}  // namespace

const substrate::lexicon::WordMatcher& filter_word_matcher() {
  static const substrate::lexicon::WordMatcher matcher(word_list::lines(embedded::filter_word_list()));
  return matcher;
}

const substrate::regex::Regex& adverb_re() {
  // `\w+` needs at least one character before the ending, so "ly" alone does not match.
  static const auto pattern = substrate::regex::compile_fixed(R"(\b\w+ly\b)", "adverb pattern");
  return pattern;
}

const std::unordered_set<std::string_view>& adverb_exclusions() {
  static const auto words = word_set(embedded::adverb_exclusion_list());
  return words;
}

const std::unordered_set<std::string_view>& purple_adjectives() {
  static const auto words = word_set(embedded::purple_adjective_list());
  return words;
}

const std::vector<std::string_view>& cliche_phrases() {
  static const auto phrases = word_list::lines(embedded::cliche_phrase_list());
  return phrases;
}

const substrate::aho_corasick::AhoCorasick& cliche_matcher() {
  static const auto matcher = [] {
    auto built = substrate::aho_corasick::AhoCorasick::build(cliche_phrases(), substrate::aho_corasick::Case::sensitive);
    // The result is dereferenced right after this check, so `stop` must not return.
    if (!built) substrate::fatal::stop("cliche automaton");
    return std::move(*built);
  }();
  return matcher;
}

}  // namespace plotglass::craft::prose_quality
