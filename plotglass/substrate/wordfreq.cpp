#include "plotglass/substrate/wordfreq.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "plotglass/substrate/wordfreq_table.hpp"

namespace plotglass::substrate::wordfreq {
namespace {

constexpr float least_suggested_frequency = 3.0f;
constexpr std::size_t max_distance = 2;

// Index of the first table word not below `key` in byte order.
std::size_t lower_bound(std::string_view key) {
  std::size_t low = 0;
  std::size_t high = table::size;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (table::word(middle) < key) low = middle + 1;
    else high = middle;
  }
  return low;
}

// Table words have at most 20 bytes, so at most 20 characters.
constexpr std::size_t longest_word = 20;
using Characters = std::array<char32_t, longest_word>;

void decode_into(std::string_view word, Characters& out) {
  std::size_t count = 0;
  for (const auto item : common::utf8::chars(word)) out[count++] = item.code_point;
}

// Levenshtein distance over characters, or nothing once it must exceed
// `max_distance`: as soon as every cell of a row does. Only cells within
// `max_distance` of the diagonal can stay below the bound, so only those are
// computed; the others count as beyond it.
std::optional<std::size_t> bounded_distance(std::span<const char32_t> a, std::span<const char32_t> b) {
  constexpr std::size_t beyond = max_distance + 1;
  std::array<std::size_t, longest_word + max_distance + 2> previous;
  std::array<std::size_t, longest_word + max_distance + 2> current;
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = std::min(j, beyond);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    const std::size_t low = i > max_distance ? i - max_distance : 1;
    const std::size_t high = std::min(b.size(), i + max_distance);
    current[low - 1] = low == 1 ? std::min(i, beyond) : beyond;
    std::size_t row_minimum = current[low - 1];
    for (std::size_t j = low; j <= high; ++j) {
      const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution, beyond});
      row_minimum = std::min(row_minimum, current[j]);
    }
    if (high < b.size()) current[high + 1] = beyond;
    if (row_minimum > max_distance) return std::nullopt;
    std::swap(previous, current);
  }
  if (previous[b.size()] > max_distance) return std::nullopt;
  return previous[b.size()];
}

struct Candidate {
  std::string_view word;
  std::size_t distance;
  float frequency;
};

// One bit per character, folded into 64 bins (ASCII letters get a bin each).
std::uint64_t character_bins(std::span<const char32_t> characters) {
  std::uint64_t bins = 0;
  for (const char32_t cp : characters) bins |= std::uint64_t{1} << (cp % 64);
  return bins;
}

// A table word common enough to be suggested, decoded once for all queries.
struct Suggestible {
  std::uint32_t index;  // into the table
  std::uint32_t length;  // characters
  std::uint64_t bins;    // character_bins of its characters
};

// The suggestible words in table order, built on first use.
const std::vector<Suggestible>& suggestible_words() {
  static const std::vector<Suggestible> words = [] {
    std::vector<Suggestible> out;
    Characters characters;
    for (std::size_t i = 0; i < table::size; ++i) {
      if (table::zipf_values[i] < least_suggested_frequency) continue;
      const std::string_view word = table::word(i);
      const std::size_t length = common::utf8::char_count(word);
      decode_into(word, characters);
      out.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(length),
                     character_bins(std::span<const char32_t>(characters.data(), length))});
    }
    return out;
  }();
  return words;
}

// Each edit adds at most one character missing from the other word and
// removes at most one: words whose bins differ by more than max_distance on
// either side are further apart than that.
static_assert(max_distance == 2, "bins_within_reach counts to two");
bool at_most_two_bits(std::uint64_t bits) {
  bits &= bits - 1;
  bits &= bits - 1;
  return bits == 0;
}
bool bins_within_reach(std::uint64_t a, std::uint64_t b) { return at_most_two_bits(a & ~b) && at_most_two_bits(b & ~a); }

}  // namespace

float zipf_frequency(std::string_view word) {
  const std::string lowered = common::unicode::to_lower(word);
  for (std::size_t slot = table::first_slot(lowered); table::slots[slot] != 0; slot = table::next_slot(slot)) {
    const std::size_t index = table::slots[slot] - 1u;
    if (table::word(index) == lowered) return table::zipf_values[index];
  }
  return 0.0f;
}

std::vector<std::string> spelling_suggestions(std::string_view word, std::size_t max) {
  if (word.empty() || max == 0) return {};
  const common::utf8::Decoded first = common::utf8::decode(word, 0);
  std::vector<char32_t> query;
  for (const auto item : common::utf8::chars(word)) query.push_back(item.code_point);
  const std::uint64_t query_bins = character_bins(query);
  // Words that begin with the same character are contiguous in byte order.
  const std::string_view first_bytes = word.substr(0, first.length);
  const std::vector<Suggestible>& suggestible = suggestible_words();
  // The words after all that begin with these bytes: the last byte raised by
  // one (never 0xFF in UTF-8).
  std::string after_prefix(first_bytes);
  ++after_prefix.back();
  const auto entry_at = [&](std::size_t table_index) {
    return std::lower_bound(suggestible.begin(), suggestible.end(), table_index,
                            [](const Suggestible& item, std::size_t index) { return item.index < index; });
  };
  const auto last = entry_at(lower_bound(after_prefix));
  Characters characters;
  std::vector<Candidate> candidates;
  for (auto entry = entry_at(lower_bound(first_bytes)); entry != last; ++entry) {
    const std::string_view candidate = table::word(entry->index);
    if (std::max<std::size_t>(entry->length, query.size()) - std::min<std::size_t>(entry->length, query.size()) >
        max_distance)
      continue;
    if (!bins_within_reach(entry->bins, query_bins)) continue;
    if (common::utf8::decode(candidate, 0).code_point != first.code_point) continue;
    decode_into(candidate, characters);
    if (const auto distance = bounded_distance(query, std::span<const char32_t>(characters.data(), entry->length))) {
      candidates.push_back({candidate, *distance, table::zipf_values[entry->index]});
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.frequency != b.frequency) return a.frequency > b.frequency;
    return a.word < b.word;
  });
  std::vector<std::string> suggestions;
  for (std::size_t i = 0; i < candidates.size() && i < max; ++i) suggestions.emplace_back(candidates[i].word);
  return suggestions;
}

}  // namespace plotglass::substrate::wordfreq
