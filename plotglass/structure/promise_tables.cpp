/*
 * Parses embedded text tables on first use and answers label lookups from the parsed rows. Each
 * keyed accessor keeps its table in a function-local static built by read_keyed_table and passes
 * it to lookup, which picks a group of rows by key or takes the "*" group. Callers get spans and
 * references into those statics, and the rows hold string_views, so the embedded text has to live
 * as long as the tables do. A wrong field count or a bad number stops the process during that
 * first call.
 */
#include "plotglass/structure/promise_tables.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "embedded/climax_marker_list.hpp"
#include "embedded/genre_contract_table.hpp"
#include "embedded/genre_patience_table.hpp"
#include "embedded/structural_beat_table.hpp"
#include "plotglass/substrate/fatal.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::structure::promise_payoff::tables {

namespace {

namespace word_list = substrate::word_list;

constexpr std::string_view fallback_key = "*";

// The rows that share one set of keys, in table order.
template <typename Row>
struct KeyedGroup {
  std::vector<std::string_view> keys;
  std::vector<Row> rows;
};

// Empty parts are kept: "a||b" gives three parts, and an empty text gives one empty part, not
// none.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

template <typename Number>
Number parse_number(std::string_view field, std::string_view table) {
  Number value{};
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars stops at the first character it can't use, so the end check is what rejects
  // trailing text such as "0.5x"; an empty field fails through the error code.
  if (error != std::errc() || end != field.data() + field.size())
    substrate::fatal::stop(std::string("invalid number in the ") + std::string(table) + " table");
  return value;
}

// Groups the lines of a keyed table; consecutive lines with the same keys form
// one group. `parse_row` reads the fields after the keys.
template <typename Row, typename ParseRow>
std::vector<KeyedGroup<Row>> read_keyed_table(std::string_view blob, ParseRow parse_row) {
  std::vector<KeyedGroup<Row>> groups;
  std::string_view previous_keys;
  for (const std::string_view line : word_list::lines(blob)) {
    const auto [keys, rest] = word_list::fields(line);
    // Only the previous line's raw key text is compared, so "a|b" followed by "b|a" starts a new
    // group. The empty() test covers a first line with empty keys, which would equal the initial
    // previous_keys and leave back() without a group.
    if (groups.empty() || keys != previous_keys) {
      groups.push_back({split(keys, '|'), {}});
      previous_keys = keys;
    }
    groups.back().rows.push_back(parse_row(split(rest, '\t')));
  }
  return groups;
}

// The rows of the group that lists `key`, or of the fallback group.
template <typename Row>
std::span<const Row> lookup(const std::vector<KeyedGroup<Row>>& groups, std::string_view key,
                            std::string_view table) {
  const KeyedGroup<Row>* fallback = nullptr;
  for (const KeyedGroup<Row>& group : groups) {
    // The first group listing the key wins, so rows under the same key in a later, separate group
    // are not reached. The fallback is only remembered, since a specific match may still follow
    // it.
    if (std::ranges::find(group.keys, key) != group.keys.end()) return group.rows;
    if (std::ranges::find(group.keys, fallback_key) != group.keys.end()) fallback = &group;
  }
  if (!fallback) substrate::fatal::stop(std::string("no fallback row in the ") + std::string(table) + " table");
  return fallback->rows;
}

void require_fields(const std::vector<std::string_view>& fields, std::size_t count, std::string_view table) {
  if (fields.size() != count)
    substrate::fatal::stop(std::string("malformed line in the ") + std::string(table) + " table");
}

}  // namespace

std::span<const GenreContract> genre_contracts(std::string_view lowered_label) {
  static const auto groups = read_keyed_table<GenreContract>(
      embedded::genre_contract_table(), [](const std::vector<std::string_view>& fields) {
        require_fields(fields, 2, "genre contract");
        return GenreContract{fields[1], parse_number<double>(fields[0], "genre contract")};
      });
  return lookup(groups, lowered_label, "genre contract");
}

std::span<const std::string_view> structural_beats(std::string_view template_name) {
  static const auto groups = read_keyed_table<std::string_view>(
      embedded::structural_beat_table(), [](const std::vector<std::string_view>& fields) {
        require_fields(fields, 1, "structural beat");
        return fields[0];
      });
  return lookup(groups, template_name, "structural beat");
}

std::span<const std::string_view> climax_markers() {
  static const std::vector<std::string_view> markers = word_list::lines(embedded::climax_marker_list());
  return markers;
}

const GenreNorm& genre_norm(std::string_view lowered_label) {
  static const auto groups = read_keyed_table<GenreNorm>(
      embedded::genre_patience_table(), [](const std::vector<std::string_view>& fields) {
        require_fields(fields, 3, "genre patience");
        return GenreNorm{parse_number<double>(fields[0], "genre patience"),
                         parse_number<double>(fields[1], "genre patience"),
                         parse_number<std::size_t>(fields[2], "genre patience")};
      });
  // front() has a row to return because read_keyed_table adds one to each group right after
  // creating it. Further rows under the same keys are ignored here.
  return lookup(groups, lowered_label, "genre patience").front();
}

}  // namespace plotglass::structure::promise_payoff::tables
