#include "plotglass/continuity/anachronism.hpp"

#include <charconv>
#include <cstddef>
#include <optional>

#include "common/unicode/unicode.hpp"
#include "embedded/anachronism_concept_list.hpp"
#include "embedded/milestone_list.hpp"
#include "embedded/phrase_milestone_list.hpp"
#include "embedded/slang_milestone_list.hpp"
#include "plotglass/substrate/fatal.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::continuity::anachronism {

namespace {

namespace word_list = substrate::word_list;

std::vector<YearEntry> year_entries(std::string_view blob) {
  std::vector<YearEntry> entries;
  for (const std::string_view line : word_list::lines(blob)) {
    const auto [word, year_text] = word_list::fields(line);
    std::int32_t year = 0;
    const auto [end, error] = std::from_chars(year_text.data(), year_text.data() + year_text.size(), year);
    if (error != std::errc{} || end != year_text.data() + year_text.size() || word.empty())
      substrate::fatal::stop("invalid anachronism table");
    entries.emplace_back(word, year);
  }
  return entries;
}

// The margin is taken in 64 bits, so a target near the largest 32-bit year
// flags nothing instead of wrapping round to flag everything.
bool is_anachronism(std::int32_t introduced_year, std::int32_t target_year) {
  return std::int64_t{introduced_year} > std::int64_t{target_year} + 20;
}

// The lowercased words joined by single spaces, each word a slice of it.
struct LoweredWords {
  std::string joined;
  std::vector<std::string_view> words;
};

LoweredWords lowercase_all(std::span<const std::string> words) {
  LoweredWords lowered;
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  ranges.reserve(words.size());
  for (const std::string& word : words) {
    if (!ranges.empty()) lowered.joined.push_back(' ');
    const std::size_t start = lowered.joined.size();
    lowered.joined += common::unicode::to_lower(word);
    ranges.emplace_back(start, lowered.joined.size() - start);
  }
  lowered.words.reserve(ranges.size());
  const std::string_view joined = lowered.joined;
  for (const auto& [start, length] : ranges) lowered.words.push_back(joined.substr(start, length));
  return lowered;
}

// For each table word, the index of the first input word equal to it.
template <typename Entry>
std::vector<std::optional<std::size_t>> first_occurrences(const std::vector<Entry>& table,
                                                          const std::vector<std::string_view>& words) {
  std::unordered_map<std::string_view, std::size_t> entry_of;
  for (std::size_t entry = 0; entry < table.size(); ++entry) entry_of.emplace(table[entry].first, entry);
  std::vector<std::optional<std::size_t>> first(table.size());
  std::size_t unseen = table.size();
  for (std::size_t index = 0; index < words.size() && unseen > 0; ++index) {
    const auto found = entry_of.find(words[index]);
    if (found == entry_of.end() || first[found->second]) continue;
    first[found->second] = index;
    --unseen;
  }
  return first;
}

}  // namespace

const std::unordered_map<std::string_view, std::int32_t>& milestones() {
  static const auto table = [] {
    const std::vector<YearEntry> entries = year_entries(embedded::milestone_list());
    return std::unordered_map<std::string_view, std::int32_t>(entries.begin(), entries.end());
  }();
  return table;
}

const std::vector<YearEntry>& multi_word_milestones() {
  static const std::vector<YearEntry> table = year_entries(embedded::phrase_milestone_list());
  return table;
}

const std::vector<YearEntry>& slang_milestones() {
  static const std::vector<YearEntry> table = year_entries(embedded::slang_milestone_list());
  return table;
}

const std::vector<ConceptEntry>& medieval_anachronisms() {
  static const auto table = [] {
    std::vector<ConceptEntry> entries;
    for (const std::string_view line : word_list::lines(embedded::anachronism_concept_list()))
      entries.push_back(word_list::fields(line));
    return entries;
  }();
  return table;
}

std::vector<AnachronismItem> analyze_scene(std::span<const std::string> words, std::int32_t target_year,
                                           std::uint32_t scene_id) {
  std::vector<AnachronismItem> items;
  if (target_year == 0) return items;
  const auto add = [&](std::string word, std::int32_t year) {
    items.push_back(AnachronismItem{std::move(word), year, target_year, scene_id});
  };
  const LoweredWords lowered = lowercase_all(words);

  // Phrases are plain substrings of the joined text, so they also match
  // inside longer words and across word joins.
  for (const auto& [phrase, year] : multi_word_milestones())
    if (is_anachronism(year, target_year) && lowered.joined.find(phrase) != std::string::npos)
      add(std::string(phrase), year);

  const auto& milestone_years = milestones();
  for (std::size_t index = 0; index < words.size(); ++index) {
    const auto found = milestone_years.find(lowered.words[index]);
    if (found != milestone_years.end() && is_anachronism(found->second, target_year)) add(words[index], found->second);
  }

  const auto& slang = slang_milestones();
  const auto first_slang = first_occurrences(slang, lowered.words);
  for (std::size_t entry = 0; entry < slang.size(); ++entry)
    if (first_slang[entry] && is_anachronism(slang[entry].second, target_year))
      add(words[*first_slang[entry]], slang[entry].second);

  if (target_year >= modern_concept_year) return items;
  const auto& concepts = medieval_anachronisms();
  const auto first_concept = first_occurrences(concepts, lowered.words);
  for (std::size_t entry = 0; entry < concepts.size(); ++entry) {
    const auto& [concept_word, concept_name] = concepts[entry];
    // A word with its own year is judged by it alone.
    if (!first_concept[entry] || milestone_years.contains(concept_word)) continue;
    add(words[*first_concept[entry]] + " (" + std::string(concept_name) + ")", modern_concept_year);
  }
  return items;
}

}  // namespace plotglass::continuity::anachronism
