/*
 * Runs the style checks over one document and turns their results into counts, rates or one list
 * in text order. The position of a list in StyleIssueLists is its category, and the counts, the
 * rates and the JS keys all rely on that same position. run_style_checks comes first;
 * category_counts and sorted_issues both read its lists, and category_rates works from the counts.
 */
#include "quillmark/node/style_checks.hpp"

#include <algorithm>
#include <array>

#include "quillmark/core/analysis/passive.hpp"
#include "quillmark/core/analysis/style_checks.hpp"
#include "quillmark/core/lexicon/flat_string_map.hpp"

namespace quillmark::node {

namespace analysis = core::analysis;

// Phrases are added in the order of their first appearance; no tics give an empty list, which
// still takes its place in the matching.
core::lexicon::PhraseList tic_phrases(std::span<const std::string> tics) {
  core::lexicon::PhraseList phrases;
  // A tic given again as the same text adds nothing: it is normalised once.
  core::lexicon::FlatStringSet given;
  for (const std::string& tic : tics)
    if (given.insert(tic)) core::lexicon::add_phrase_text(phrases, tic);
  return phrases;
}

StyleIssueLists run_style_checks(const core::parse::Document& document, const core::lexicon::Lexicon& lexicon,
                                 const core::lexicon::PhraseList& tics) {
  // The phrase lists share one walk over the tokens.
  const std::array<const core::lexicon::PhraseList*, 5> phrase_lists = {
      &lexicon.filter_words, &lexicon.hedges, &lexicon.cliches, &tics, &lexicon.nominalizations.phrases};
  // The result for a list is found under the index of that list in the array: 0 for filter words
  // up to 4 for nominalizations. Reordering the array means changing the indices below.
  std::vector<std::vector<core::lexicon::PhraseMatch>> matches =
      core::lexicon::match_phrase_lists(phrase_lists, document);
  // The order here is the category order, not that of the phrase lists: adverbs lead and passives
  // stand between tics and nominalizations.
  return StyleIssueLists{
      analysis::adverb_issues(document, lexicon),
      analysis::phrase_issues_of(std::move(matches[0]), analysis::rule::filter),
      analysis::phrase_issues_of(std::move(matches[1]), analysis::rule::hedge),
      analysis::phrase_issues_of(std::move(matches[2]), analysis::rule::cliche),
      analysis::phrase_issues_of(std::move(matches[3]), analysis::rule::tic),
      analysis::passive_issues(document, lexicon),
      analysis::nominal_issues_of(std::move(matches[4]), lexicon),
  };
}

CategoryCounts category_counts(const StyleIssueLists& lists) {
  CategoryCounts counts{};
  for (std::size_t category = 0; category < category_count; ++category) counts[category] = lists[category].size();
  return counts;
}

// Seven hits in 2000 words give 3.5. A text without words gives 0, where the division would give a
// value that is not a finite number.
double per_thousand(std::size_t count, std::size_t words) {
  return words == 0 ? 0 : static_cast<double>(count) * 1000.0 / static_cast<double>(words);
}

CategoryRates category_rates(const CategoryCounts& counts, std::size_t words) {
  CategoryRates rates{};
  for (std::size_t category = 0; category < category_count; ++category)
    rates[category] = per_thousand(counts[category], words);
  return rates;
}

// The result points into `lists`, so the lists must outlive it and stay unchanged while it is
// used.
std::vector<const analysis::StyleIssue*> sorted_issues(const StyleIssueLists& lists) {
  std::vector<const analysis::StyleIssue*> issues;
  std::size_t total = 0;
  for (const auto& list : lists) total += list.size();
  issues.reserve(total);
  for (const auto& list : lists)
    for (const analysis::StyleIssue& issue : list) issues.push_back(&issue);
  // Issues go by start, then by end: 5-9 comes before 5-12, and both before 7-8. The stable sort
  // keeps issues with equal spans in category order, which makes the result repeatable.
  std::stable_sort(issues.begin(), issues.end(), [](const analysis::StyleIssue* a, const analysis::StyleIssue* b) {
    return a->start != b->start ? a->start < b->start : a->end < b->end;
  });
  return issues;
}

// Counts and rates share one set of keys, so both arrays must follow the category order.
void write_category_counts(common::napi::Tape& tape, const CategoryCounts& counts) {
  tape.object(category_keys);
  for (const std::size_t count : counts) tape.count32(count);
}

void write_category_rates(common::napi::Tape& tape, const CategoryRates& rates) {
  tape.object(category_keys);
  for (const double rate : rates) tape.number(rate);
}

}  // namespace quillmark::node
