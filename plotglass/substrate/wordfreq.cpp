#include "plotglass/substrate/wordfreq.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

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

}  // namespace

float zipf_frequency(std::string_view word) {
  const std::string lowered = common::unicode::to_lower(word);
  const std::size_t index = lower_bound(lowered);
  if (index < table::size && table::word(index) == lowered) return table::zipf_values[index];
  return 0.0f;
}

std::vector<std::string> spelling_suggestions(std::string_view word, std::size_t max) {
  if (word.empty() || max == 0) return {};
  const common::utf8::Decoded first = common::utf8::decode(word, 0);
  std::vector<char32_t> query;
  for (const auto item : common::utf8::chars(word)) query.push_back(item.code_point);
  // Words that begin with the same character are contiguous in byte order.
  const std::string_view first_bytes = word.substr(0, first.length);
  Characters entry;
  std::vector<Candidate> candidates;
  for (std::size_t i = lower_bound(first_bytes); i < table::size; ++i) {
    const std::string_view candidate = table::word(i);
    if (!candidate.starts_with(first_bytes)) break;
    if (common::utf8::decode(candidate, 0).code_point != first.code_point) continue;
    const float frequency = table::zipf_values[i];
    if (frequency < least_suggested_frequency) continue;
    const std::size_t length = common::utf8::char_count(candidate);
    if (std::max(length, query.size()) - std::min(length, query.size()) > max_distance) continue;
    decode_into(candidate, entry);
    if (const auto distance = bounded_distance(query, std::span<const char32_t>(entry.data(), length))) {
      candidates.push_back({candidate, *distance, frequency});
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
