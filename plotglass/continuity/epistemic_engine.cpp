#include "plotglass/continuity/epistemic_engine.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "common/unicode/unicode.hpp"
#include "common/unicode/white_space.hpp"
#include "embedded/epistemic_danger_words.hpp"
#include "embedded/epistemic_event_words.hpp"
#include "embedded/epistemic_private_thought_markers.hpp"
#include "embedded/epistemic_relationship_words.hpp"
#include "embedded/epistemic_secrecy_words.hpp"
#include "plotglass/continuity/name_occurrences.hpp"
#include "plotglass/substrate/advice_text.hpp"
#include "plotglass/substrate/lexicon.hpp"
#include "plotglass/substrate/sentences.hpp"
#include "plotglass/substrate/white_space_words.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::continuity::epistemic_engine {
namespace {

using substrate::lexicon::WordMatcher;
using substrate::advice_text::fill;

constexpr std::size_t min_fact_words = 5;
constexpr double min_fact_importance = 0.3;
constexpr std::string_view reader = "reader";
constexpr std::string_view unnamed_pov = "the POV character";

WordMatcher list_matcher(std::string_view blob) { return WordMatcher(substrate::word_list::lines(blob)); }

// The three lists that weigh a sentence, in one automaton so that a sentence
// is read once for all three: each entry's list as a bit.
enum WeightGroup : unsigned { secrecy = 1, relationship = 2, event = 4, all_groups = 7 };

struct WeightingWords {
  std::vector<unsigned> group_of;
  WordMatcher matcher;

  static WeightingWords build() {
    std::vector<std::string_view> entries;
    std::vector<unsigned> group_of;
    const std::pair<std::string_view, WeightGroup> lists[] = {
        {embedded::epistemic_secrecy_words(), secrecy},
        {embedded::epistemic_relationship_words(), relationship},
        {embedded::epistemic_event_words(), event},
    };
    for (const auto& [blob, group] : lists) {
      for (const std::string_view entry : substrate::word_list::lines(blob)) {
        entries.push_back(entry);
        group_of.push_back(group);
      }
    }
    return WeightingWords{std::move(group_of), WordMatcher(entries)};
  }

  unsigned groups_in(std::string_view lowered) const {
    unsigned found = 0;
    matcher.find_occurrence(lowered, [&](const auto& match) {
      found |= group_of[match.pattern];
      return found == all_groups;
    });
    return found;
  }
};

const WeightingWords& weighting_words() {
  static const WeightingWords words = WeightingWords::build();
  return words;
}
const WordMatcher& danger_words() {
  static const WordMatcher matcher = list_matcher(embedded::epistemic_danger_words());
  return matcher;
}
const WordMatcher& private_thought_markers() {
  static const WordMatcher matcher = list_matcher(embedded::epistemic_private_thought_markers());
  return matcher;
}

// Each group counts once, added in this order.
double fact_importance(std::string_view lowered, const NameOccurrences& names) {
  double importance = names.any(lowered) ? 0.5 : 0.2;
  const unsigned groups = weighting_words().groups_in(lowered);
  if (groups & secrecy) importance += 0.3;
  if (groups & relationship) importance += 0.2;
  if (groups & event) importance += 0.2;
  return std::min(importance, 1.0);
}

// The keyword tests, here and for danger words, look for entries anywhere in
// the lower-cased text, inside longer words too ("lie" in "believe").
bool hides_from_others(std::string_view lowered) { return private_thought_markers().contains_any(lowered); }

bool is_question(std::string_view sentence) {
  const std::string_view trimmed = common::unicode::trim_white_space(sentence);
  return !trimmed.empty() && trimmed.back() == '?';
}

bool is_quoted(std::string_view sentence) {
  for (const std::string_view mark : {"\"", "\u201C", "\u201D"}) {
    if (sentence.find(mark) != std::string_view::npos) return true;
  }
  return false;
}

// What the walk over the scenes needs of a fact besides its importance.
struct FactTraits {
  bool spoken;  // quoted, so the others present hear it
  bool hidden;  // a private thought
  double irony_weight;
};

// The facts of every scene, and the ids each scene establishes.
struct ExtractedFacts {
  std::vector<StoryFact> facts;
  std::vector<FactTraits> traits;
  std::vector<std::vector<std::size_t>> by_scene;
};

ExtractedFacts extract_facts(const std::vector<std::string_view>& scenes, const NameOccurrences& names) {
  ExtractedFacts extracted;
  extracted.by_scene.resize(scenes.size());
  for (std::size_t scene = 0; scene < scenes.size(); ++scene) {
    const std::vector<std::string> sentences = substrate::sentences::sentence_strings(scenes[scene]);
    const std::vector<std::size_t> word_counts =
        substrate::white_space_words::counts({sentences.begin(), sentences.end()});
    for (std::size_t i = 0; i < sentences.size(); ++i) {
      if (word_counts[i] < min_fact_words || is_question(sentences[i])) continue;
      const std::string lowered = common::unicode::to_lower(sentences[i]);
      const double importance = fact_importance(lowered, names);
      if (importance < min_fact_importance) continue;
      const std::size_t id = extracted.facts.size();
      const double irony_weight = std::min(importance + (danger_words().contains_any(lowered) ? 0.3 : 0.0), 1.0);
      extracted.traits.push_back(FactTraits{is_quoted(sentences[i]), hides_from_others(lowered), irony_weight});
      extracted.facts.push_back(StoryFact{id, sentences[i], scene, importance});
      extracted.by_scene[scene].push_back(id);
    }
  }
  return extracted;
}

// Facts arrive in ascending id order and a fact is only ever learned, or
// doubted, in the scene that establishes it, so the newest fact is the only
// one a set can gain or lose: both operations look at the back alone.
void insert_newest(std::vector<std::size_t>& set, std::size_t id) {
  if (set.empty() || set.back() != id) set.push_back(id);
}
void erase_newest(std::vector<std::size_t>& set, std::size_t id) {
  if (!set.empty() && set.back() == id) set.pop_back();
}

// The facts the reader holds and one character does not, summed as they are
// added. A character learns a fact only when the reader does, so a fact once
// in the gap stays there: the gap only grows, scene by scene.
struct KnowledgeGap {
  std::size_t facts = 0;
  double bits = 0;
  double irony = 0;

  void add(const StoryFact& fact, const FactTraits& traits) {
    ++facts;
    bits += fact.importance;
    irony += traits.irony_weight;
  }

  double irony_intensity() const {
    return facts == 0 ? 0.0 : std::min(irony / static_cast<double>(facts + 1), 1.0);
  }
};

// The characters' states, one per distinct name, with the gap between the
// reader and each of them.
struct Cast {
  std::vector<EpistemicState> states;
  std::vector<KnowledgeGap> gaps;
  std::unordered_map<std::string_view, std::size_t> index_of;

  explicit Cast(const std::vector<std::string_view>& characters) {
    for (const std::string_view name : characters) {
      if (index_of.emplace(name, states.size()).second) {
        states.push_back(EpistemicState{std::string(name), {}, {}, {}});
        gaps.emplace_back();
      }
    }
  }

  std::optional<std::size_t> find(std::string_view name) const {
    const auto found = index_of.find(name);
    if (found == index_of.end()) return std::nullopt;
    return found->second;
  }
};

std::optional<std::string_view> pov_of(const std::vector<std::string_view>& pov_characters, std::size_t scene) {
  if (scene >= pov_characters.size() || pov_characters[scene].empty()) return std::nullopt;
  return pov_characters[scene];
}

// The POV's name for an advice text; a scene without one reads generically.
std::string_view pov_label(const std::vector<std::string_view>& pov_characters, std::size_t scene) {
  return pov_of(pov_characters, scene).value_or(unnamed_pov);
}

std::vector<std::string_view> present_in(std::string_view scene, const std::vector<std::string_view>& characters,
                                         const NameOccurrences& names) {
  const std::vector<std::size_t> starts = names.first_starts(common::unicode::to_lower(scene));
  std::vector<std::string_view> present;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (starts[i] != std::string_view::npos) present.push_back(characters[i]);
  }
  return present;
}

// Scene s's facts reach the reader, the POV character and, when spoken aloud,
// the others present; private ones leave those others uncertain.
void learn_scene(std::size_t scene, const ExtractedFacts& extracted, const std::vector<std::string_view>& present,
                 std::optional<std::string_view> pov, Cast& cast, KnowledgeGap& reader_knowledge,
                 std::vector<RevelationEvent>& revelations) {
  std::vector<std::size_t> others;
  for (const std::string_view name : present) {
    if (!pov || name != *pov) others.push_back(*cast.find(name));
  }
  const std::optional<std::size_t> pov_state = pov ? cast.find(*pov) : std::nullopt;

  for (const std::size_t id : extracted.by_scene[scene]) {
    const StoryFact& fact = extracted.facts[id];
    const FactTraits& traits = extracted.traits[id];
    reader_knowledge.add(fact, traits);
    revelations.push_back(RevelationEvent{scene, id, std::string(reader), fact.importance, "information_gained"});
    if (pov_state) {
      EpistemicState& state = cast.states[*pov_state];
      insert_newest(state.knows, id);
      erase_newest(state.uncertain_about, id);
      revelations.push_back(RevelationEvent{scene, id, std::string(*pov), fact.importance, "surprise"});
    }
    if (traits.hidden) {
      for (const std::size_t other : others) insert_newest(cast.states[other].uncertain_about, id);
    } else if (traits.spoken) {
      for (const std::size_t other : others) {
        insert_newest(cast.states[other].knows, id);
        erase_newest(cast.states[other].uncertain_about, id);
      }
    }
    for (std::size_t c = 0; c < cast.states.size(); ++c) {
      const std::vector<std::size_t>& knows = cast.states[c].knows;
      if (knows.empty() || knows.back() != id) cast.gaps[c].add(fact, traits);
    }
  }
}

// Pearson correlation of the suspense curve with a rise to its height at
// three quarters of the story and a fall to nothing at the end, mapped to 0..1.
double manipulation_score(const std::vector<SuspensePoint>& curve) {
  const std::size_t n = curve.size();
  if (n <= 2) return 0.5;
  double highest = 0;
  for (const SuspensePoint& point : curve) highest = std::max(highest, point.suspense_level);
  if (highest == 0) return 0.0;
  std::vector<double> actual(n);
  std::vector<double> ideal(n);
  for (std::size_t i = 0; i < n; ++i) {
    actual[i] = curve[i].suspense_level / highest;
    const double x = static_cast<double>(i) / static_cast<double>(n - 1);
    ideal[i] = x <= 0.75 ? x / 0.75 : 1.0 - 4.0 * (x - 0.75);
  }
  double mean_actual = 0;
  double mean_ideal = 0;
  for (std::size_t i = 0; i < n; ++i) {
    mean_actual += actual[i];
    mean_ideal += ideal[i];
  }
  mean_actual /= static_cast<double>(n);
  mean_ideal /= static_cast<double>(n);
  double covariance = 0;
  double variance_actual = 0;
  double variance_ideal = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double da = actual[i] - mean_actual;
    const double di = ideal[i] - mean_ideal;
    covariance += da * di;
    variance_actual += da * da;
    variance_ideal += di * di;
  }
  const double scale = std::sqrt(variance_actual * variance_ideal);
  if (scale < 1e-10) return 0.5;
  return std::clamp((covariance / scale + 1.0) * 0.5, 0.0, 1.0);
}

// The last index whose value is greatest.
template <typename Value>
std::size_t latest_maximum(std::size_t count, Value value) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < count; ++i) {
    if (value(i) >= value(best)) best = i;
  }
  return best;
}

void append_insights(EpistemicResult& result, const std::vector<std::string_view>& pov_characters) {
  const std::vector<EpistemicAsymmetry>& asymmetries = result.asymmetries;
  const std::size_t scenes = asymmetries.size();
  std::vector<std::string>& insights = result.epistemic_insights;

  const EpistemicAsymmetry& widest =
      asymmetries[latest_maximum(scenes, [&](std::size_t i) { return asymmetries[i].reader_advantage; })];
  if (widest.reader_advantage > 0) {
    insights.push_back(fill(
        "The reader holds {:.1} bits of information advantage over {} at scene {}. This creates dramatic irony; "
        "the reader knows something will go wrong.",
        {widest.reader_advantage, pov_label(pov_characters, widest.scene), widest.scene + 1}));
  }

  const double position = scenes == 1 ? 0.5
                                      : static_cast<double>(result.peak_suspense_scene) /
                                            static_cast<double>(scenes - 1);
  const auto [label, advice] =
      position < 0.5    ? std::pair{"early", "Consider withholding key revelations longer to sustain tension."}
      : position <= 0.85 ? std::pair{"optimal", "The information flow is well-calibrated for maximum impact."}
                         : std::pair{"late", "Consider seeding more mystery earlier to build anticipation."};
  insights.push_back(fill("Peak suspense occurs at scene {} ({}% through), which is {} for narrative tension. {}",
                          {result.peak_suspense_scene + 1,
                           substrate::advice_text::whole_count<std::size_t>(position * 100.0), label, advice}));

  std::size_t run_start = 0;
  std::size_t run_length = 0;
  for (std::size_t i = 0; i < scenes;) {
    if (asymmetries[i].dramatic_irony_intensity <= 0) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < scenes && asymmetries[end].dramatic_irony_intensity > 0) ++end;
    if (end - i > run_length) {
      run_start = i;
      run_length = end - i;
    }
    i = end;
  }
  if (run_length >= 2) {
    insights.push_back(fill(
        "{} operates with less information than the reader for {} consecutive scenes (starting at scene {}). "
        "This sustained dramatic irony is the engine of tension.",
        {pov_label(pov_characters, run_start), run_length, run_start + 1}));
  }

  if (result.manipulation_score > 0.7) {
    insights.emplace_back(
        "The author controls information flow effectively. Revelations are well-timed and suspense builds "
        "naturally toward the climax.");
  } else if (result.manipulation_score < 0.4) {
    insights.emplace_back(
        "Information flow is uneven. Consider restructuring revelations: withhold key secrets longer and space "
        "out major reveals for sustained engagement.");
  }
}

}  // namespace

bool is_hidden_from_others(std::string_view sentence) {
  return hides_from_others(common::unicode::to_lower(sentence));
}

std::vector<std::string_view> characters_present(std::string_view scene,
                                                 const std::vector<std::string_view>& characters) {
  return present_in(scene, characters, NameOccurrences(characters));
}

EpistemicResult track_epistemics(const std::vector<std::string_view>& scenes,
                                 const std::vector<std::string_view>& characters,
                                 const std::vector<std::string_view>& pov_characters) {
  EpistemicResult result;
  if (scenes.empty()) return result;

  const NameOccurrences names(characters);
  ExtractedFacts extracted = extract_facts(scenes, names);

  Cast cast(characters);
  KnowledgeGap reader_knowledge;
  for (std::size_t scene = 0; scene < scenes.size(); ++scene) {
    const std::optional<std::string_view> pov = pov_of(pov_characters, scene);
    // Presence matters only to the facts a scene establishes.
    const std::vector<std::string_view> present = extracted.by_scene[scene].empty()
                                                      ? std::vector<std::string_view>{}
                                                      : present_in(scenes[scene], characters, names);
    learn_scene(scene, extracted, present, pov, cast, reader_knowledge, result.revelations);

    // Without a POV state the whole of the reader's knowledge is hidden from
    // the POV. Characters learn only what the reader learns at the same time,
    // so nobody ever knows more than the reader: the character advantage is 0
    // and the hidden bits are the reader's advantage.
    const std::optional<std::size_t> pov_state = pov ? cast.find(*pov) : std::nullopt;
    const KnowledgeGap& gap = pov_state ? cast.gaps[*pov_state] : reader_knowledge;
    constexpr double character_advantage = 0.0;
    result.asymmetries.push_back(
        EpistemicAsymmetry{scene, gap.bits, character_advantage, gap.bits, gap.irony_intensity()});
    result.suspense_curve.push_back(SuspensePoint{
        scene, gap.bits,
        gap.bits > character_advantage ? "dramatic irony (reader knows more than characters)"
                                       : "balanced information distribution"});
  }

  result.facts = std::move(extracted.facts);
  for (EpistemicState& state : cast.states) {
    std::string name = state.character;
    result.character_states.insert_or_assign(std::move(name), std::move(state));
  }
  result.peak_suspense_scene =
      latest_maximum(scenes.size(), [&](std::size_t i) { return result.suspense_curve[i].suspense_level; });
  result.information_density = static_cast<double>(result.facts.size()) / static_cast<double>(scenes.size());
  result.manipulation_score = manipulation_score(result.suspense_curve);
  append_insights(result, pov_characters);
  return result;
}

}  // namespace plotglass::continuity::epistemic_engine
