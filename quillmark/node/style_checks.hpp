#pragma once
// The style checks as `checkStyle` and `report` run them: the caller's tics
// as a phrase list, the seven issue lists in category order, and their
// counts and rates per thousand words.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/napi/tape.hpp"
#include "quillmark/core/analysis/style_issue.hpp"
#include "quillmark/core/lexicon/lexicon.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::node {

// The categories in their fixed order, with their JS keys.
inline constexpr std::size_t category_count = 7;
inline constexpr std::array<std::string_view, category_count> category_keys = {
    "adverbs", "filterWords", "hedges", "cliches", "tics", "passive", "nominalizations"};

// adverbs, filter words, hedges, cliches, tics, passives, nominalizations.
using StyleIssueLists = std::array<std::vector<core::analysis::StyleIssue>, category_count>;
using CategoryCounts = std::array<std::size_t, category_count>;  // saturated when converted
using CategoryRates = std::array<double, category_count>;

// The caller's tics as one phrase list, each tic one phrase (normalised,
// split at White_Space; an entry without words is skipped). No tics: an
// empty list.
core::lexicon::PhraseList tic_phrases(std::span<const std::string> tics);

// The seven checks over the document with the lexicon's lists and `tics` as
// the tic list (the lexicon's own tic list is not read).
StyleIssueLists run_style_checks(const core::parse::Document& document, const core::lexicon::Lexicon& lexicon,
                                 const core::lexicon::PhraseList& tics);

CategoryCounts category_counts(const StyleIssueLists& lists);

// count × 1000 / words; 0 when there are no words.
double per_thousand(std::size_t count, std::size_t words);

// The rate per thousand words of each category.
CategoryRates category_rates(const CategoryCounts& counts, std::size_t words);

// Every issue of the lists, sorted stably by start and then end: at one span
// the category order holds, and within one list the list's order.
std::vector<const core::analysis::StyleIssue*> sorted_issues(const StyleIssueLists& lists);

// {adverbs, filterWords, ...}: the counts, then the rates.
void write_category_counts(common::napi::Tape& tape, const CategoryCounts& counts);
void write_category_rates(common::napi::Tape& tape, const CategoryRates& rates);

}  // namespace quillmark::node
