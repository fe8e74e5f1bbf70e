/*
 * Finds listed words and phrases in a text by letting one automaton report occurrences and
 * filtering them by the characters around them. WordMatcher passes the boundary tests as
 * callbacks, so a scan ends at the first occurrence accepted. WordListsMatcher joins its lists
 * into one WordMatcher and uses the pattern index to tell which list an entry came from.
 */
#include "plotglass/substrate/lexicon.hpp"

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "plotglass/substrate/fatal.hpp"

namespace plotglass::substrate::lexicon {
namespace {

// Runs in the constructors' initialisers, so a failed build ends the process before the matcher
// exists. stop does not return, which makes the dereference below valid.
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
  // Only the start is tested: "run" is accepted in "running" but not in "rerun".
  return automaton_
      .find_overlapping(text, [&](const aho_corasick::Match& match) { return is_word_start(text, match.start); })
      .has_value();
}

std::optional<WordMatch> WordMatcher::find_first(std::string_view text) const {
  // A rejected occurrence does not end the search: for "art" in "party art" the first is refused
  // and the second returned.
  const auto found = automaton_.find_overlapping(
      text, [&](const aho_corasick::Match& match) { return is_whole_word(text, match.start, match.end); });
  if (!found) return std::nullopt;
  return WordMatch{text.substr(found->start, found->end - found->start), found->start, found->end};
}

namespace {

// A bit for each list, all of them set.
std::uint32_t every_list(std::size_t lists) {
  if (lists > 32) substrate::fatal::stop("invalid WordListsMatcher lists");
  // Shifting a 32-bit value by 32 is undefined, so a full set is handled apart. Three lists give
  // binary 111.
  return lists == 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << lists) - 1;
}

std::vector<std::string_view> entries_of(std::span<const std::vector<std::string_view>> lists) {
  std::vector<std::string_view> entries;
  for (const std::vector<std::string_view>& list : lists) entries.insert(entries.end(), list.begin(), list.end());
  return entries;
}

}  // namespace

WordListsMatcher::WordListsMatcher(std::span<const std::vector<std::string_view>> lists)
    : all_lists_(every_list(lists.size())), words_(std::span<const std::string_view>(entries_of(lists))) {
  // Bits follow the order in which entries_of joins the lists: sizes 2 and 1 give 1, 1, 2.
  // Changing one order without the other would credit matches to the wrong list.
  for (std::size_t list = 0; list < lists.size(); ++list)
    list_bit_.insert(list_bit_.end(), lists[list].size(), std::uint32_t{1} << list);
}

std::uint32_t WordListsMatcher::lists_matched(std::string_view text) const {
  std::uint32_t found = 0;
  words_.find_occurrence(text, [&](const aho_corasick::Match& match) {
    const std::uint32_t bit = list_bit_[match.pattern];
    // A list already found skips the boundary test.
    if (!(found & bit) && is_whole_word(text, match.start, match.end)) found |= bit;
    // Accepting only once every list is found keeps the scan going until then. The returned match
    // is ignored, as the answer gathers in found.
    return found == all_lists_;
  });
  return found;
}

bool is_word_start(std::string_view text, std::size_t position) {
  // Decodes the whole preceding character, so an accented letter there also counts as part of a
  // word.
  return position == 0 || !is_word_character(common::utf8::decode_before(text, position).code_point);
}

bool is_whole_word(std::string_view text, std::size_t start, std::size_t end) {
  if (!is_word_start(text, start)) return false;
  // The end of the text is a boundary. "cat" is whole in "cat's", since an apostrophe is no word
  // character, but not in "cats".
  return end >= text.size() || !is_word_character(common::utf8::decode(text, end).code_point);
}

}  // namespace plotglass::substrate::lexicon
