#pragma once
// Words of a scene that name things, ideas or slang that did not yet exist in
// the year the story is set, judged against fixed tables of the years words
// came into use. A target year of 0 means no set period.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plotglass::continuity::anachronism {

struct AnachronismItem {
  // The input word as given, a table phrase, or "word (concept)".
  std::string word;
  std::int32_t introduced_year = 0;
  std::int32_t target_year = 0;
  std::uint32_t scene_id = 0;
};

// A word or phrase with the year it came into use, or a word with the modern
// concept it names.
using YearEntry = std::pair<std::string_view, std::int32_t>;
using ConceptEntry = std::pair<std::string_view, std::string_view>;

// The fixed tables, each built on first use. Entries are lowercase.
const std::unordered_map<std::string_view, std::int32_t>& milestones();
// Public for its unit tests only.
const std::vector<YearEntry>& multi_word_milestones();
// Public for its unit tests only.
const std::vector<YearEntry>& slang_milestones();
// Public for its unit tests only.
const std::vector<ConceptEntry>& medieval_anachronisms();

// The year given to every modern concept found in a story set before it.
inline constexpr std::int32_t modern_concept_year = 1500;

// Findings in the order phrases, words, slang, concepts. A table year counts
// when it lies more than 20 years after the target; concepts count for any
// target before 1500.
std::vector<AnachronismItem> analyze_scene(std::span<const std::string> words, std::int32_t target_year,
                                           std::uint32_t scene_id);

}  // namespace plotglass::continuity::anachronism
