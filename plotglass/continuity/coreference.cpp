#include "plotglass/continuity/coreference.hpp"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "common/memory/memory_bytes.hpp"
#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "plotglass/continuity/pronouns.hpp"
#include "plotglass/substrate/regex.hpp"
#include "plotglass/substrate/shared_cache.hpp"
#include "plotglass/substrate/text.hpp"

namespace plotglass::continuity::coreference {
namespace {

namespace regex = substrate::regex;
using pronouns::PronounGender;
using pronouns::PronounMatch;
using pronouns::Role;

// Bytes on each side of a name occurrence in which the gender map counts pronouns.
constexpr std::size_t gender_window = 200;

// A name of the list that the regex engine cannot hold as a pattern; `index`
// is its place in the list as given.
struct UnsearchableName {
  std::size_t index;
  std::size_t bytes;
};

// The names of a list, each once in first-occurrence order (a repeated name
// would otherwise be found, and its pronouns counted, once per repeat), with
// their whole-word patterns. Immutable once built, so one list serves every
// call that passes the same names.
class NameList {
 public:
  // Throws UnsearchableName for a name too long for a pattern.
  explicit NameList(const std::vector<std::string>& names) {
    for (std::size_t given = 0; given < names.size(); ++given) {
      const std::string& name = names[given];
      if (!index_.try_emplace(name, names_.size()).second) continue;
      names_.push_back(name);
      // An empty name would match the empty text at every word boundary.
      patterns_.push_back(name.empty() ? std::nullopt : std::optional<regex::Regex>(pattern_of(name, given)));
    }
  }

  std::size_t size() const { return names_.size(); }
  const std::string& name(std::size_t index) const { return names_[index]; }

  // Index of a name of the list.
  std::size_t index_of(const std::string& name) const { return index_.at(name); }

  // The bytes the list holds: its names, their compiled patterns and its index.
  std::size_t memory_bytes() const {
    std::size_t bytes = common::memory::heap_bytes(names_) + common::memory::slot_bytes(patterns_) +
                        common::memory::heap_bytes(index_);
    for (const std::optional<regex::Regex>& pattern : patterns_)
      if (pattern) bytes += pattern->memory_bytes();
    return bytes;
  }

  // Where each name stands in the text as a whole word, ignoring case.
  std::vector<std::vector<regex::Span>> occurrences(const regex::CheckedText& checked) const {
    std::vector<std::vector<regex::Span>> found(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (patterns_[i]) found[i] = patterns_[i]->find_all(checked);
    }
    return found;
  }

 private:
  static regex::Regex pattern_of(const std::string& name, std::size_t given) {
    try {
      return substrate::text::word_boundary_regex(name);
    } catch (const regex::CompileError&) {
      throw UnsearchableName{given, name.size()};
    }
  }

  std::vector<std::string> names_;
  std::vector<std::optional<regex::Regex>> patterns_;
  std::unordered_map<std::string, std::size_t> index_;
};

// Compiling the names' patterns costs more than searching a chapter with
// them, and a host calls chapter after chapter with one cast: each list is
// compiled once. A name's pattern takes some 1.5 KB and 16 bytes more per
// letter of the name, so the budget keeps the lists of some 20,000 ordinary
// names in all, while a list of names megabytes long serves its own call and
// is let go.
constexpr std::size_t name_list_cache_budget = std::size_t{32} << 20;

// Never destroyed: a worker thread may still be in a call at process exit.
std::shared_ptr<const NameList> name_list_of(const std::vector<std::string>& names) {
  static auto* cache = new substrate::SharedCache<NameList>(name_list_cache_budget);
  // Each name behind its length, so that no two lists share a key.
  std::string key;
  for (const std::string& name : names) {
    key += std::to_string(name.size());
    key.push_back(':');
    key += name;
  }
  return cache->get(std::move(key), [&] { return std::make_shared<const NameList>(names); });
}

substrate::error::Error unsearchable(const UnsearchableName& name) {
  return substrate::error::Error::invalid_input("names[" + std::to_string(name.index) + "] is too long to search for (" +
                                     std::to_string(name.bytes) + " bytes)");
}

using PronounCounts = pronouns::GenderedCounts;

// Counts the gendered pronouns of the window around one name occurrence. The
// window is read lowercased, its own ends standing for the text's ends; an
// ASCII window reads the same in either case, the matcher ignoring ASCII case.
void count_window(std::string_view text, std::size_t start, std::size_t name_length, PronounCounts& counts) {
  const std::size_t from = common::utf8::floor_boundary(text, start >= gender_window ? start - gender_window : 0);
  const std::size_t to = common::utf8::ceil_boundary(text, std::min(text.size(), start + name_length + gender_window));
  const std::string_view window = text.substr(from, to - from);
  const bool ascii = common::utf8::ascii_run_end(window, 0, window.size()) == window.size();
  const PronounCounts found =
      pronouns::count_gendered_pronouns(ascii ? window : std::string_view(common::unicode::to_lower(window)));
  counts.male += found.male;
  counts.female += found.female;
}

std::string gender_from_counts(const PronounCounts& counts) {
  const std::size_t total = counts.male + counts.female;
  if (total < 3) return "unknown";
  if (static_cast<double>(counts.male) / static_cast<double>(total) > 0.65) return "male";
  if (static_cast<double>(counts.female) / static_cast<double>(total) > 0.65) return "female";
  return "unknown";
}

void add_counts(std::string_view text, const NameList& names, const std::vector<std::vector<regex::Span>>& occurrences,
                std::vector<PronounCounts>& counts) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (const regex::Span& span : occurrences[i]) count_window(text, span.start, names.name(i).size(), counts[i]);
  }
}

GenderMap genders_from_counts(const NameList& names, const std::vector<PronounCounts>& counts) {
  GenderMap genders;
  for (std::size_t i = 0; i < names.size(); ++i) genders.emplace(names.name(i), gender_from_counts(counts[i]));
  return genders;
}

enum class Gender { Male, Female, Neutral, Unknown };

Gender gender_of(const GenderMap& genders, const std::string& name) {
  const auto found = genders.find(name);
  if (found == genders.end()) return Gender::Unknown;
  if (found->second == "male") return Gender::Male;
  if (found->second == "female") return Gender::Female;
  if (found->second == "neutral") return Gender::Neutral;
  return Gender::Unknown;
}

// A known gender pairs only with its own pronouns; an unknown one with all.
bool compatible(Gender gender, PronounGender pronoun) {
  switch (gender) {
    case Gender::Male: return pronoun == PronounGender::Male;
    case Gender::Female: return pronoun == PronounGender::Female;
    case Gender::Neutral: return pronoun == PronounGender::Neutral;
    case Gender::Unknown: return true;
  }
  return true;
}

struct NameMention {
  std::size_t start;
  std::size_t end;
  std::size_t name;  // index in the name list
};

struct Resolution {
  std::size_t name;
  double confidence;
};

const regex::Regex& capitalized_word_regex() {
  static const regex::Regex pattern = regex::compile_fixed(R"(\b([A-Z][a-z]+)\b)", "invalid capitalized word regex");
  return pattern;
}

const regex::Regex& paragraph_break_regex() {
  static const regex::Regex pattern = regex::compile_fixed(R"(\n\s*\n)", "invalid para regex");
  return pattern;
}

// Resolves the pronouns of one text. Every lookup is a binary search over
// offsets prepared once per text, so a pronoun costs no more for a long text.
class PronounResolver {
 public:
  PronounResolver(const regex::CheckedText& checked, const std::vector<std::string>& names, const NameList& list,
                  const GenderMap& genders, std::vector<NameMention> mentions)
      : text_(checked.view()), mentions_(std::move(mentions)) {
    for (std::size_t i = 0; i < list.size(); ++i) genders_.push_back(gender_of(genders, list.name(i)));
    for (std::size_t m = 0; m < mentions_.size(); ++m) {
      switch (genders_[mentions_[m].name]) {
        case Gender::Male: male_.push_back(m); break;
        case Gender::Female: female_.push_back(m); break;
        case Gender::Unknown: unknown_.push_back(m); break;
        case Gender::Neutral: break;  // never the antecedent of he or she
      }
    }
    // A plural pronoun stands for the one character whose gender is not
    // written down, if there is exactly one.
    std::size_t unwritten = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto found = genders.find(list.name(i));
      if (found == genders.end() || found->second == "unknown") {
        ++unwritten;
        plural_name_ = i;
      }
    }
    if (unwritten != 1) plural_name_.reset();
    // When names share a lowercase form, the last one in the list wins.
    for (const std::string& name : names)
      lookup_.insert_or_assign(common::unicode::to_lower(name), list.index_of(name));
    for (const regex::Span& span : paragraph_break_regex().find_all(checked)) breaks_.push_back(span.start);
    for (std::size_t i = 0; i < text_.size(); ++i) {
      if (text_[i] == '.' || text_[i] == '!' || text_[i] == '?') terminators_.push_back(i);
    }
  }

  std::optional<Resolution> resolve(const PronounMatch& pronoun) {
    if (pronoun.gender == PronounGender::Neutral) {
      if (plural_name_) return Resolution{*plural_name_, 0.4};
      return std::nullopt;
    }
    if (pronoun.role == Role::Reflexive) {
      if (const auto named = named_in_sentence(pronoun.start); named && compatible(genders_[*named], pronoun.gender))
        return Resolution{*named, 0.4};
    }
    if (const auto backward = resolve_backward(pronoun)) return backward;
    return resolve_forward(pronoun);
  }

 private:
  struct Candidate {
    std::size_t mention;
    std::size_t distance;
    bool across_break;
    bool known_gender;
  };

  bool break_between(std::size_t from, std::size_t to) const {
    const auto next = std::upper_bound(breaks_.begin(), breaks_.end(), from);
    return next != breaks_.end() && *next < to;
  }

  // The name of the first capitalised word of the pronoun's sentence that is
  // a name of the list; each sentence is searched once.
  std::optional<std::size_t> named_in_sentence(std::size_t position) {
    const auto after = std::lower_bound(terminators_.begin(), terminators_.end(), position);
    std::size_t start = after == terminators_.begin() ? 0 : *(after - 1) + 1;
    while (start < text_.size() && common::ascii::is_white_space_but_vertical_tab(text_[start])) ++start;
    const auto [cached, fresh] = named_in_sentences_.try_emplace(start);
    if (!fresh) return cached->second;
    const std::size_t end = after == terminators_.end() ? text_.size() : *after + 1;
    const std::string_view sentence = text_.substr(start, end - start);
    for (regex::Matches match(capitalized_word_regex(), sentence); match.next();) {
      const auto found = lookup_.find(common::unicode::to_lower(match.captures().str(0)));
      if (found != lookup_.end()) return cached->second = found->second;
    }
    return std::nullopt;
  }

  // The last mention of the list before the position; of several at that
  // start, the first.
  std::optional<std::size_t> latest_before(const std::vector<std::size_t>& list, std::size_t position) const {
    auto it = std::lower_bound(list.begin(), list.end(), position,
                               [&](std::size_t m, std::size_t p) { return mentions_[m].start < p; });
    if (it == list.begin()) return std::nullopt;
    --it;
    while (it != list.begin() && mentions_[*(it - 1)].start == mentions_[*it].start) --it;
    return *it;
  }

  // A candidate across a paragraph break counts only within 300 bytes.
  std::optional<Candidate> candidate(const std::vector<std::size_t>& list, std::size_t position, bool known) const {
    const auto mention = latest_before(list, position);
    if (!mention) return std::nullopt;
    const std::size_t distance = position - mentions_[*mention].start;
    const bool across = break_between(mentions_[*mention].start, position);
    if (across && distance > 300) return std::nullopt;
    return Candidate{*mention, distance, across, known};
  }

  // The nearest compatible name before the pronoun, names of a known gender
  // first and the same paragraph first within each: of every such tier, the
  // latest mention is the best, so one candidate per gender list suffices.
  std::optional<Resolution> resolve_backward(const PronounMatch& pronoun) const {
    const std::vector<std::size_t>& same_gender = pronoun.gender == PronounGender::Male ? male_ : female_;
    std::optional<Candidate> best = candidate(same_gender, pronoun.start, true);
    if (!best) best = candidate(unknown_, pronoun.start, false);
    if (!best) return std::nullopt;
    return Resolution{mentions_[best->mention].name, backward_confidence(pronoun.role, *best)};
  }

  static double backward_confidence(Role role, const Candidate& candidate) {
    if (role == Role::Possessive || role == Role::Reflexive) return 0.4;
    if (candidate.known_gender) {
      if (!candidate.across_break && candidate.distance < 80) return 0.85;
      if (candidate.distance < 200) return 0.7;
      return 0.45;
    }
    return candidate.across_break ? 0.35 : 0.55;
  }

  // The first compatible name at most 100 bytes after the pronoun.
  std::optional<Resolution> resolve_forward(const PronounMatch& pronoun) const {
    const std::size_t limit = std::min(text_.size(), pronoun.start + 100);
    auto it = std::upper_bound(mentions_.begin(), mentions_.end(), pronoun.start,
                               [](std::size_t p, const NameMention& m) { return p < m.start; });
    for (; it != mentions_.end() && it->start <= limit; ++it) {
      if (compatible(genders_[it->name], pronoun.gender)) return Resolution{it->name, 0.3};
    }
    return std::nullopt;
  }

  std::string_view text_;
  std::vector<NameMention> mentions_;                 // by start; at equal starts in name-list order
  std::vector<Gender> genders_;                       // by name index
  std::vector<std::size_t> male_, female_, unknown_;  // mentions by their name's gender
  std::optional<std::size_t> plural_name_;
  std::unordered_map<std::string, std::size_t> lookup_;  // lowercase name to name index
  std::vector<std::size_t> breaks_;
  std::vector<std::size_t> terminators_;
  std::unordered_map<std::size_t, std::optional<std::size_t>> named_in_sentences_;  // by sentence start
};

std::vector<NameMention> name_mentions(const std::vector<std::vector<regex::Span>>& occurrences) {
  std::vector<NameMention> mentions;
  for (std::size_t name = 0; name < occurrences.size(); ++name) {
    for (const regex::Span& span : occurrences[name]) mentions.push_back({span.start, span.end, name});
  }
  std::stable_sort(mentions.begin(), mentions.end(),
                   [](const NameMention& a, const NameMention& b) { return a.start < b.start; });
  return mentions;
}

CorefResult resolve_with(const NameList& list, std::string_view text, const std::vector<std::string>& names,
                         const std::optional<GenderMap>& genders) {
  const regex::CheckedText checked(text);
  const std::vector<std::vector<regex::Span>> occurrences = list.occurrences(checked);
  GenderMap built;
  if (!genders) {
    std::vector<PronounCounts> counts(list.size());
    add_counts(text, list, occurrences, counts);
    built = genders_from_counts(list, counts);
  }
  const GenderMap& gender_map = genders ? *genders : built;

  std::vector<NameMention> names_found = name_mentions(occurrences);
  std::vector<Mention> name_list;
  name_list.reserve(names_found.size());
  for (const NameMention& found : names_found) {
    name_list.push_back({.text = std::string(text.substr(found.start, found.end - found.start)),
                         .resolved_to = list.name(found.name),
                         .start = found.start,
                         .is_pronoun = false,
                         .confidence = 0.95});
  }

  PronounResolver resolver(checked, names, list, gender_map, std::move(names_found));
  const std::vector<PronounMatch> pronouns_found = pronouns::find_pronouns(text);
  std::vector<Mention> pronoun_list;
  pronoun_list.reserve(pronouns_found.size());
  std::size_t resolved = 0;
  for (const PronounMatch& pronoun : pronouns_found) {
    Mention mention{.text = std::string(text.substr(pronoun.start, pronoun.end - pronoun.start)),
                    .resolved_to = std::nullopt,
                    .start = pronoun.start,
                    .is_pronoun = true,
                    .confidence = 0};
    if (const auto resolution = resolver.resolve(pronoun)) {
      mention.resolved_to = list.name(resolution->name);
      mention.confidence = resolution->confidence;
      ++resolved;
    }
    pronoun_list.push_back(std::move(mention));
  }
  // Both lists are in start order; at equal starts the name comes first.
  CorefResult result;
  result.mentions.reserve(name_list.size() + pronoun_list.size());
  std::merge(std::make_move_iterator(name_list.begin()), std::make_move_iterator(name_list.end()),
             std::make_move_iterator(pronoun_list.begin()), std::make_move_iterator(pronoun_list.end()),
             std::back_inserter(result.mentions), [](const Mention& a, const Mention& b) { return a.start < b.start; });

  for (const std::string& name : names) result.character_mentions.try_emplace(name, 0);
  for (const Mention& mention : result.mentions) {
    if (mention.resolved_to) ++result.character_mentions[*mention.resolved_to];
  }
  result.pronoun_resolution_rate =
      pronouns_found.empty() ? 1.0 : static_cast<double>(resolved) / static_cast<double>(pronouns_found.size());
  return result;
}

}  // namespace

std::variant<CorefResult, substrate::error::Error> resolve(std::string_view text, const std::vector<std::string>& names,
                                                           const std::optional<GenderMap>& genders) {
  try {
    return resolve_with(*name_list_of(names), text, names, genders);
  } catch (const UnsearchableName& name) {
    return unsearchable(name);
  }
}

std::variant<GenderMap, substrate::error::Error> build_character_gender_map(const std::vector<std::string>& texts,
                                                                            const std::vector<std::string>& names) {
  std::shared_ptr<const NameList> list;
  try {
    list = name_list_of(names);
  } catch (const UnsearchableName& name) {
    return unsearchable(name);
  }
  std::vector<PronounCounts> counts(list->size());
  for (const std::string& text : texts) add_counts(text, *list, list->occurrences(regex::CheckedText(text)), counts);
  return genders_from_counts(*list, counts);
}

}  // namespace plotglass::continuity::coreference
