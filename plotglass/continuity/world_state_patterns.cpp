#include "plotglass/continuity/world_state_patterns.hpp"

#include <string_view>
#include <utility>

#include "embedded/world_state_pattern_list.hpp"
#include "plotglass/substrate/fatal.hpp"
#include "plotglass/substrate/shared_cache.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::continuity::world_state {
namespace {

namespace regex = substrate::regex;

constexpr std::array<std::string_view, pattern_count> pattern_names = {
    "located",   "moved", "told", "discovered", "saw",         "overheard",    "read",    "realized",
    "picked_up", "held",  "took", "gave",       "locked_door", "cannot_leave", "alone_in"};

// A template's name slots, each written "(?:{})"; a template with slots
// begins with one after its case flag.
constexpr std::string_view name_slot = "(?:{})";
constexpr std::string_view slotted_start = "(?i)(?:{})";

// The parts of a template that follow each of its name slots; none for a
// template without a slot.
std::vector<std::string_view> parts_after_slots(std::string_view text) {
  if (!text.starts_with(slotted_start)) {
    if (text.find(name_slot) != std::string_view::npos)
      substrate::fatal::stop("world-state pattern with a name slot not at its start");
    return {};
  }
  std::vector<std::string_view> parts;
  text.remove_prefix(slotted_start.size());
  for (std::size_t slot = text.find(name_slot); slot != std::string_view::npos; slot = text.find(name_slot)) {
    parts.push_back(text.substr(0, slot));
    text.remove_prefix(slot + name_slot.size());
  }
  parts.push_back(text);
  return parts;
}

// The first capturing group of a part, numbered 1, if it has one.
bool has_group(std::string_view part) {
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (part[i] == '\\') {
      ++i;
    } else if (part[i] == '(' && (i + 1 == part.size() || part[i + 1] != '?')) {
      return true;
    }
  }
  return false;
}

const std::vector<std::string_view>& templates() {
  static const std::vector<std::string_view> list = [] {
    std::vector<std::string_view> out;
    for (const std::string_view line : substrate::word_list::lines(embedded::world_state_pattern_list())) {
      const auto [name, text] = substrate::word_list::fields(line);
      if (out.size() == pattern_count || name != pattern_names[out.size()])
        substrate::fatal::stop("world-state pattern list out of order");
      if (parts_after_slots(text).size() > 2) substrate::fatal::stop("world-state pattern with more than two name slots");
      out.push_back(text);
    }
    if (out.size() != pattern_count) substrate::fatal::stop("world-state pattern list incomplete");
    return out;
  }();
  return list;
}

// A part tried where a name ends: anchored there, reading only the text its
// match would take (the engine's search ahead for a character every match
// needs would read on to the end of the text from each name), and with its
// checks seeing every length of the white space before them (a name may
// begin with white space).
regex::Regex compile_part(std::string_view part, bool before_second_slot) {
  std::string pattern = "(*NO_START_OPT)(*NO_AUTO_POSSESS)(?i)\\G";
  pattern += part;
  if (before_second_slot) pattern += "(?C" + std::to_string(second_name_check) + ")";
  return regex::Regex::compile(pattern);
}

SlotPattern compile_template(std::string_view text) {
  const std::vector<std::string_view> parts = parts_after_slots(text);
  const bool bounded_steps = text.find(".+?") == std::string_view::npos;
  if (parts.empty()) return SlotPattern{regex::Regex::compile(text), std::nullopt, 0, 0, false, bounded_steps};
  SlotPattern pattern{compile_part(parts[0], parts.size() == 2), std::nullopt, parts.size(), 0, false, bounded_steps};
  if (parts.size() == 2) pattern.after_second = compile_part(parts[1], false);
  if (has_group(parts[0])) {
    pattern.value = 1;
  } else if (parts.size() == 2 && has_group(parts[1])) {
    pattern.value = 1;
    pattern.value_after_second = true;
  }
  return pattern;
}

// Never destroyed: a worker thread may still be in a call at process exit.
substrate::SharedCache<Patterns>& cache() {
  static auto* instance = new substrate::SharedCache<Patterns>(pattern_cache_budget);
  return *instance;
}

}  // namespace

std::string name_alternation(const std::vector<std::string>& characters) {
  std::string alternation;
  for (const std::string_view name : names_in_trying_order(characters)) {
    if (!alternation.empty()) alternation.push_back('|');
    alternation += regex::escape(name);
  }
  return alternation;
}

std::shared_ptr<const Patterns> compile_patterns(const std::vector<std::string>& characters) {
  // The patterns hold no names, so every list shares them.
  static const std::vector<SlotPattern> by_kind = [] {
    std::vector<SlotPattern> out;
    out.reserve(pattern_count);
    for (const std::string_view text : templates()) out.push_back(compile_template(text));
    return out;
  }();
  return std::make_shared<const Patterns>(Patterns{by_kind, NameFinder(characters)});
}

std::shared_ptr<const Patterns> compile_cached(const std::vector<std::string>& characters) {
  return cache().get(name_alternation(characters), [&] { return compile_patterns(characters); });
}

std::size_t cached_pattern_sets() { return cache().size(); }

std::size_t cached_pattern_bytes() { return cache().held_bytes(); }

}  // namespace plotglass::continuity::world_state
