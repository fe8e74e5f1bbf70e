#include "plotglass/substrate/lexicon.hpp"

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "plotglass/substrate/fatal.hpp"

namespace plotglass::substrate::lexicon {
namespace {

template <typename Patterns>
aho_corasick::AhoCorasick build_or_stop(const Patterns& patterns) {
  auto automaton = aho_corasick::AhoCorasick::build(patterns);
  if (!automaton) substrate::fatal::stop("invalid WordMatcher patterns");
  return std::move(*automaton);
}

bool is_word_character(char32_t c) { return c == '_' || common::unicode::is_alphanumeric(c); }

}  // namespace

WordMatcher::WordMatcher(std::span<const std::string_view> patterns) : automaton_(build_or_stop(patterns)) {}
WordMatcher::WordMatcher(std::span<const std::string> patterns) : automaton_(build_or_stop(patterns)) {}

bool WordMatcher::is_match(std::string_view text) const { return find_first(text).has_value(); }

bool WordMatcher::is_prefix_match(std::string_view text) const {
  return automaton_
      .find_overlapping(text, [&](const aho_corasick::Match& match) { return is_word_start(text, match.start); })
      .has_value();
}

std::optional<WordMatch> WordMatcher::find_first(std::string_view text) const {
  const auto found = automaton_.find_overlapping(
      text, [&](const aho_corasick::Match& match) { return is_whole_word(text, match.start, match.end); });
  if (!found) return std::nullopt;
  return WordMatch{text.substr(found->start, found->end - found->start), found->start, found->end};
}

bool is_word_start(std::string_view text, std::size_t position) {
  return position == 0 || !is_word_character(common::utf8::decode_before(text, position).code_point);
}

bool is_whole_word(std::string_view text, std::size_t start, std::size_t end) {
  if (!is_word_start(text, start)) return false;
  return end >= text.size() || !is_word_character(common::utf8::decode(text, end).code_point);
}

}  // namespace plotglass::substrate::lexicon
