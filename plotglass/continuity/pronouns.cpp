/*
 * Finds whole-word pronouns in a text and labels them with gender and role. The embedded list is
 * parsed once into a table, and a matcher is built from the table's words in the same order. A
 * shared walk turns the matcher's hits into labelled matches, which one public function collects
 * and the other counts. A malformed gender or role in the list stops the program on first use.
 */
#include "plotglass/continuity/pronouns.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "embedded/pronoun_list.hpp"
#include "plotglass/substrate/fatal.hpp"
#include "plotglass/substrate/lexicon.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::continuity::pronouns {
namespace {

namespace word_list = plotglass::substrate::word_list;

// The word is a view, not a copy, so the characters it points to must outlive the table.
struct Pronoun {
  std::string_view word;
  PronounGender gender;
  Role role;
};

// Spelling must match exactly, so "Male" is rejected. The function ends without a return after the
// stop, which therefore must not come back.
PronounGender parse_gender(std::string_view text) {
  if (text == "male") return PronounGender::Male;
  if (text == "female") return PronounGender::Female;
  if (text == "neutral") return PronounGender::Neutral;
  substrate::fatal::stop("invalid pronoun table: gender " + std::string(text));
}

Role parse_role(std::string_view text) {
  if (text == "subject") return Role::Subject;
  if (text == "object") return Role::Object;
  if (text == "possessive") return Role::Possessive;
  if (text == "independent_possessive") return Role::IndependentPossessive;
  if (text == "reflexive") return Role::Reflexive;
  substrate::fatal::stop("invalid pronoun table: role " + std::string(text));
}

// The table's lines are "word<TAB>gender<TAB>role".
const std::vector<Pronoun>& pronoun_table() {
  // Built on the first call and kept; initialization of a local static runs once even when several
  // threads arrive together.
  static const std::vector<Pronoun> table = [] {
    std::vector<Pronoun> pronouns;
    for (const std::string_view line : word_list::lines(embedded::pronoun_list())) {
      // The line is split twice: "he<TAB>male<TAB>subject" gives "he" and the rest, then the rest
      // gives "male" and "subject".
      const auto [word, rest] = word_list::fields(line);
      const auto [gender, role] = word_list::fields(rest);
      pronouns.push_back({word, parse_gender(gender), parse_role(role)});
    }
    return pronouns;
  }();
  return table;
}

const substrate::lexicon::WordMatcher& pronoun_matcher() {
  static const substrate::lexicon::WordMatcher matcher = [] {
    std::vector<std::string_view> words;
    // Words go in by table row, because a match's pattern number is later used as the row index.
    // Sorting or skipping words here would attach the wrong gender and role.
    for (const Pronoun& pronoun : pronoun_table()) words.push_back(pronoun.word);
    return substrate::lexicon::WordMatcher(std::span<const std::string_view>(words));
  }();
  return matcher;
}

// Calls `visit(match)` for each whole-word pronoun, in text order: whole-word
// occurrences cannot overlap, so their end order is their start order.
template <typename Visit>
void for_each_pronoun(std::string_view text, Visit&& visit) {
  pronoun_matcher().for_each_occurrence(text, [&](const substrate::aho_corasick::Match& match) {
    // Hits inside longer words are dropped here: "his" in "this" has a letter directly before it.
    if (!substrate::lexicon::is_whole_word(text, match.start, match.end)) return;
    const Pronoun& pronoun = pronoun_table()[match.pattern];
    visit(PronounMatch{match.start, match.end, pronoun.gender, pronoun.role});
  });
}

}  // namespace

std::vector<PronounMatch> find_pronouns(std::string_view text) {
  std::vector<PronounMatch> found;
  for_each_pronoun(text, [&](const PronounMatch& match) { found.push_back(match); });
  return found;
}

GenderedCounts count_gendered_pronouns(std::string_view text) {
  GenderedCounts counts;
  for_each_pronoun(text, [&](const PronounMatch& match) {
    // Neutral pronouns pass both tests without adding to either count.
    if (match.gender == PronounGender::Male) ++counts.male;
    if (match.gender == PronounGender::Female) ++counts.female;
  });
  return counts;
}

}  // namespace plotglass::continuity::pronouns
