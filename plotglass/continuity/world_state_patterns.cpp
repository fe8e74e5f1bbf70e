#include "plotglass/continuity/world_state_patterns.hpp"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "embedded/world_state_pattern_list.hpp"
#include "plotglass/substrate/fatal.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::continuity::world_state {
namespace {

namespace regex = substrate::regex;

constexpr std::size_t max_cached_sets = 64;

constexpr std::array<std::string_view, pattern_count> pattern_names = {
    "located",   "moved", "told", "discovered", "saw",         "overheard",    "read",    "realized",
    "picked_up", "held",  "took", "gave",       "locked_door", "cannot_leave", "alone_in"};

// A template whose "{}" marks a name slot; the groups it will have once each
// slot is filled with a captured alternation, numbered by their opening
// parentheses.
struct Template {
  std::string_view text;
  std::size_t first_name = 0;
  std::size_t second_name = 0;
  std::size_t value = 0;
};

constexpr std::string_view name_first = "(?i)(?:{})";

Template read_template(std::string_view text) {
  Template layout{text};
  std::size_t group = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text.compare(i, 2, "{}") == 0) {
      (layout.first_name == 0 ? layout.first_name : layout.second_name) = ++group;
      ++i;
    } else if (text[i] == '(' && (i + 1 == text.size() || text[i + 1] != '?')) {
      layout.value = ++group;
    }
  }
  // Anchoring at the names needs the first slot first.
  if (layout.first_name != 0 && !text.starts_with(name_first))
    substrate::fatal::stop("world-state pattern with a name slot not at its start");
  return layout;
}

const std::vector<Template>& templates() {
  static const std::vector<Template> list = [] {
    std::vector<Template> out;
    for (const std::string_view line : substrate::word_list::lines(embedded::world_state_pattern_list())) {
      const auto [name, text] = substrate::word_list::fields(line);
      if (out.size() == pattern_count || name != pattern_names[out.size()])
        substrate::fatal::stop("world-state pattern list out of order");
      out.push_back(read_template(text));
    }
    if (out.size() != pattern_count) substrate::fatal::stop("world-state pattern list incomplete");
    return out;
  }();
  return list;
}

std::string fill(std::string_view text, std::string_view slot) {
  std::string out;
  out.reserve(text.size() + 2 * slot.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "{}") == 0) {
      out += slot;
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

struct PatternCache {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<const Patterns>> sets;
};

// Never destroyed: a worker thread may still be in a call at process exit.
PatternCache& cache() {
  static auto* instance = new PatternCache;
  return *instance;
}

}  // namespace

std::string name_alternation(const std::vector<std::string>& characters) {
  std::vector<std::string_view> names;
  for (const std::string& name : characters)
    if (!name.empty()) names.push_back(name);
  std::stable_sort(names.begin(), names.end(),
                   [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
  std::string alternation;
  for (const std::string_view name : names) {
    if (!alternation.empty()) alternation.push_back('|');
    alternation += regex::escape(name);
  }
  return alternation;
}

std::shared_ptr<const Patterns> compile_patterns(const std::string& alternation) {
  // Without a name the slots can match nothing.
  const std::string slot = alternation.empty() ? "((?!))" : "(" + alternation + ")";
  std::vector<SlotPattern> by_kind;
  by_kind.reserve(pattern_count);
  for (const Template& layout : templates()) {
    const std::string filled = fill(layout.text, slot);
    // A try at a name start reads only the text its match would take: the
    // engine's search ahead for a character every match needs would read on
    // to the end of the text from each name.
    const std::string anchored = "(*NO_START_OPT)\\G" + filled;
    by_kind.push_back(SlotPattern{regex::Regex::compile(layout.first_name != 0 ? anchored : filled),
                                  layout.first_name, layout.second_name, layout.value});
  }
  return std::make_shared<const Patterns>(
      Patterns{std::move(by_kind), regex::Regex::compile("(?i)(?=" + slot + ")")});
}

std::shared_ptr<const Patterns> compile_cached(const std::vector<std::string>& characters) {
  std::string key = name_alternation(characters);
  PatternCache& shared = cache();
  {
    const std::lock_guard lock(shared.mutex);
    if (const auto found = shared.sets.find(key); found != shared.sets.end()) return found->second;
  }
  std::shared_ptr<const Patterns> compiled = compile_patterns(key);
  const std::lock_guard lock(shared.mutex);
  if (shared.sets.size() >= max_cached_sets) shared.sets.clear();
  shared.sets.insert_or_assign(std::move(key), compiled);
  return compiled;
}

std::size_t cached_pattern_sets() {
  PatternCache& shared = cache();
  const std::lock_guard lock(shared.mutex);
  return shared.sets.size();
}

}  // namespace plotglass::continuity::world_state
