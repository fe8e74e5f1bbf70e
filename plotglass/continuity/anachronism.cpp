#include "plotglass/continuity/anachronism.hpp"

#include <bitset>
#include <charconv>
#include <cstddef>
#include <optional>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "embedded/anachronism_concept_list.hpp"
#include "embedded/milestone_list.hpp"
#include "embedded/phrase_milestone_list.hpp"
#include "embedded/slang_milestone_list.hpp"
#include "plotglass/substrate/aho_corasick.hpp"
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

// The lowercased words joined by single spaces, and where each word lies in
// the joined text.
struct LoweredWords {
  std::string joined;
  std::vector<std::pair<std::size_t, std::size_t>> ranges;

  std::string_view word(std::size_t index) const {
    return std::string_view(joined).substr(ranges[index].first, ranges[index].second);
  }
};

// Appends the word's lowercase form; ASCII words, nearly all, are lowered in
// place.
void append_lowercase(std::string& out, std::string_view word) {
  const std::size_t start = out.size();
  out.append(word);
  for (std::size_t i = start; i < out.size(); ++i) {
    const auto byte = static_cast<unsigned char>(out[i]);
    if (byte >= 0x80) {
      out.resize(start);
      out += common::unicode::to_lower(word);
      return;
    }
    out[i] = common::ascii::to_lower(out[i]);
  }
}

LoweredWords lowercase_all(std::span<const std::string> words) {
  LoweredWords lowered;
  std::size_t bytes = words.size();
  for (const std::string& word : words) bytes += word.size();
  lowered.joined.reserve(bytes);
  lowered.ranges.reserve(words.size());
  for (const std::string& word : words) {
    if (!lowered.ranges.empty()) lowered.joined.push_back(' ');
    const std::size_t start = lowered.joined.size();
    append_lowercase(lowered.joined, word);
    lowered.ranges.emplace_back(start, lowered.joined.size() - start);
  }
  return lowered;
}

// What a lowercased word is in the word tables: its year of use, and its
// place in the slang and concept tables.
struct WordRoles {
  std::optional<std::int32_t> milestone_year;
  std::optional<std::size_t> slang;
  std::optional<std::size_t> concept_entry;
};

// The three word tables keyed by word. Running text is mostly words of no
// table; a bit per (first byte, last byte, length) turns nearly all of them
// away before they are hashed.
class WordIndex {
 public:
  WordIndex() {
    for (const auto& [word, year] : milestones()) role_of(word).milestone_year = year;
    const auto& slang = slang_milestones();
    for (std::size_t entry = 0; entry < slang.size(); ++entry) role_of(slang[entry].first).slang = entry;
    const auto& concepts = medieval_anachronisms();
    for (std::size_t entry = 0; entry < concepts.size(); ++entry) role_of(concepts[entry].first).concept_entry = entry;
  }

  const WordRoles* find(std::string_view word) const {
    if (word.empty() || !signatures_.test(signature(word))) return nullptr;
    const auto found = roles_.find(word);
    return found == roles_.end() ? nullptr : &found->second;
  }

 private:
  static constexpr std::size_t signature_count = std::size_t{1} << 16;

  static std::size_t signature(std::string_view word) {
    const auto first = static_cast<unsigned char>(word.front());
    const auto last = static_cast<unsigned char>(word.back());
    return ((first * 257u + last) * 31u + word.size()) % signature_count;
  }

  WordRoles& role_of(std::string_view word) {
    signatures_.set(signature(word));
    return roles_[word];
  }

  std::bitset<signature_count> signatures_;
  std::unordered_map<std::string_view, WordRoles> roles_;
};

const WordIndex& word_index() {
  static const WordIndex index;
  return index;
}

// All phrases in one pass over the joined text.
const substrate::aho_corasick::AhoCorasick& phrase_matcher() {
  static const auto matcher = [] {
    std::vector<std::string_view> phrases;
    for (const auto& [phrase, year] : multi_word_milestones()) phrases.push_back(phrase);
    auto built = substrate::aho_corasick::AhoCorasick::build(phrases);
    if (!built) substrate::fatal::stop("invalid anachronism phrase matcher");
    return std::move(*built);
  }();
  return matcher;
}

// Which phrases occur anywhere in the text, inside longer words included.
std::vector<bool> phrases_present(std::string_view text) {
  std::vector<bool> present(multi_word_milestones().size());
  std::size_t missing = present.size();
  phrase_matcher().find_overlapping(text, [&](const substrate::aho_corasick::Match& match) {
    if (!present[match.pattern]) {
      present[match.pattern] = true;
      --missing;
    }
    return missing == 0;
  });
  return present;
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

  // Phrases are plain substrings of the joined text (the text is lowercase,
  // so the matcher's ASCII case folding changes nothing).
  const auto& phrases = multi_word_milestones();
  const std::vector<bool> present = phrases_present(lowered.joined);
  for (std::size_t entry = 0; entry < phrases.size(); ++entry)
    if (present[entry] && is_anachronism(phrases[entry].second, target_year))
      add(std::string(phrases[entry].first), phrases[entry].second);

  // Every milestone word counts; slang and concepts count once, at their
  // first occurrence.
  const WordIndex& index_of_words = word_index();
  const auto& slang = slang_milestones();
  const auto& concepts = medieval_anachronisms();
  std::vector<std::optional<std::size_t>> first_slang(slang.size());
  std::vector<std::optional<std::size_t>> first_concept(concepts.size());
  for (std::size_t index = 0; index < words.size(); ++index) {
    const WordRoles* found = index_of_words.find(lowered.word(index));
    if (found == nullptr) continue;
    const WordRoles& role = *found;
    if (role.milestone_year && is_anachronism(*role.milestone_year, target_year))
      add(words[index], *role.milestone_year);
    if (role.slang && !first_slang[*role.slang]) first_slang[*role.slang] = index;
    if (role.concept_entry && !first_concept[*role.concept_entry]) first_concept[*role.concept_entry] = index;
  }

  for (std::size_t entry = 0; entry < slang.size(); ++entry)
    if (first_slang[entry] && is_anachronism(slang[entry].second, target_year))
      add(words[*first_slang[entry]], slang[entry].second);

  if (target_year >= modern_concept_year) return items;
  const auto& milestone_years = milestones();
  for (std::size_t entry = 0; entry < concepts.size(); ++entry) {
    const auto& [concept_word, concept_name] = concepts[entry];
    // A word with its own year is judged by it alone.
    if (!first_concept[entry] || milestone_years.contains(concept_word)) continue;
    add(words[*first_concept[entry]] + " (" + std::string(concept_name) + ")", modern_concept_year);
  }
  return items;
}

}  // namespace plotglass::continuity::anachronism
