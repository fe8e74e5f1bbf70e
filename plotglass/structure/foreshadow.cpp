#include "plotglass/structure/foreshadow.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "embedded/foreshadow_cue_list.hpp"
#include "plotglass/structure/table_rows.hpp"
#include "plotglass/substrate/advice_text.hpp"
#include "plotglass/substrate/fatal.hpp"
#include "plotglass/substrate/wordfreq.hpp"

namespace plotglass::structure::foreshadow {
namespace {

using Tokens = std::vector<std::string>;

// A cue list tested for exact membership. Nearly every token tested is not a
// cue word; a screen of the lengths and first bytes present turns most of them
// away before any hashing.
class WordSet {
 public:
  void insert(std::string_view word) {
    words_.insert(word);
    if (word.size() < screen_.size()) screen_[word.size()] |= bit(word.front());
  }
  bool contains(std::string_view word) const {
    if (word.empty() || (word.size() < screen_.size() && !(screen_[word.size()] & bit(word.front())))) return false;
    return words_.contains(word);
  }

 private:
  static std::uint32_t bit(char c) { return std::uint32_t{1} << (static_cast<unsigned char>(c) & 31); }
  std::unordered_set<std::string_view> words_;
  std::array<std::uint32_t, 32> screen_{};
};

// The cue words, each list compared by exact membership; prolepsis phrases
// are looked for as substrings of a scene's lowercase text.
struct Cues {
  WordSet attention;
  WordSet mystery;
  std::vector<std::string_view> prolepsis;
  WordSet intensity;
  WordSet use;
};

const Cues& cues() {
  static const Cues lists = [] {
    Cues out;
    for (const auto& row : table_rows::rows(embedded::foreshadow_cue_list(), 2)) {
      const std::string_view list = row[0];
      const std::string_view word = row[1];
      if (list == "attention") out.attention.insert(word);
      else if (list == "mystery") out.mystery.insert(word);
      else if (list == "prolepsis") out.prolepsis.push_back(word);
      else if (list == "intensity") out.intensity.insert(word);
      else if (list == "use") out.use.insert(word);
      else substrate::fatal::stop("unknown foreshadowing cue list: " + std::string(list));
    }
    return out;
  }();
  return lists;
}

// Where the parts of a story of n scenes lie: setup and payoff are the first
// and last thirds, the climax the last seventh (at least one scene).
struct Zones {
  explicit Zones(std::size_t n)
      : setup_end(n / 3),
        payoff_start(n - n / 3),
        climax_start(n - std::max<std::size_t>(n, 7) / 7),
        last_quarter_start(n - n / 4) {}
  std::size_t setup_end;
  std::size_t payoff_start;
  std::size_t climax_start;
  std::size_t last_quarter_start;
};

// At least 3 bytes, every character alphabetic.
bool is_qualifying(std::string_view token) {
  if (token.size() < 3) return false;
  for (std::size_t at = 0; at < token.size();) {
    const auto byte = static_cast<unsigned char>(token[at]);
    if (byte < 0x80) {
      if (!common::ascii::is_letter(byte)) return false;
      ++at;
      continue;
    }
    const auto [cp, length] = common::utf8::decode(token, at);
    if (cp < 0xAA || !common::unicode::is_alphabetic(cp)) return false;
    at += length;
  }
  return true;
}

// The token's full lowercase form: the token itself when it has nothing to
// lower (ASCII without capitals, as most tokens are), else a copy in `buffer`.
std::string_view lowered(const std::string& token, std::string& buffer) {
  const bool plain = std::ranges::none_of(token, [](char c) {
    return common::ascii::is_upper(c) || static_cast<unsigned char>(c) >= 0x80;
  });
  if (plain) return token;
  buffer = common::unicode::to_lower(token);
  return buffer;
}

// Whether a token is written exactly as its lowercase form.
bool is_exact(const std::string& token, std::string_view term) {
  return term.data() == token.data() || term == token;
}

// Where in a scene the words of one cue list stand: answers how many stand
// within a window around a token without looking the window's tokens up.
class CuePositions {
 public:
  enum class Compare { AsWritten, Lowercased };
  CuePositions(const Tokens& tokens, const WordSet& words, Compare compare) : before_(tokens.size() + 1, 0) {
    std::string buffer;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const std::string_view key = compare == Compare::Lowercased ? lowered(tokens[i], buffer) : tokens[i];
      before_[i + 1] = before_[i] + words.contains(key);
    }
  }
  // Cue words among the tokens from center - radius to center + radius,
  // clipped to the scene, the token at center included.
  std::size_t around(std::size_t center, std::size_t radius) const {
    const std::size_t first = center >= radius ? center - radius : 0;
    const std::size_t end = std::min(center + radius + 1, before_.size() - 1);
    return before_[end] - before_[first];
  }
  bool at(std::size_t position) const { return before_[position + 1] != before_[position]; }

 private:
  std::vector<std::size_t> before_;  // cue words among the first i tokens
};

// What a term gathers over the scenes.
struct TermState {
  std::string term;
  std::size_t setup_count = 0;
  std::size_t setup_scene = 0;
  std::size_t last_setup_scene_seen = 0;
  bool attention = false;
  bool mystery = false;
  bool prolepsis = false;
  bool rare = false;
  bool in_middle = false;
  std::size_t payoff_count = 0;
  std::vector<std::size_t> payoff_scenes;  // each once, increasing
  std::size_t intensity_hits = 0;
  bool used = false;
};

// The terms in the order they were first seen, so that results do not depend
// on hash order.
class TermTable {
 public:
  std::size_t insert(std::string_view term) {
    if (const auto found = index_.find(term); found != index_.end()) return found->second;
    index_.emplace(std::string(term), states_.size());
    states_.emplace_back().term = term;
    return states_.size() - 1;
  }
  TermState* find(std::string_view term) {
    const auto found = index_.find(term);
    return found == index_.end() ? nullptr : &states_[found->second];
  }
  TermState& operator[](std::size_t index) { return states_[index]; }
  std::vector<TermState>& states() { return states_; }

 private:
  std::vector<TermState> states_;
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view term) const { return std::hash<std::string_view>{}(term); }
  };
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

constexpr std::size_t no_term = static_cast<std::size_t>(-1);

void read_setup_scene(TermTable& terms, const Tokens& tokens, std::size_t scene) {
  const Cues& cue = cues();
  // Per position: the index of its term, and whether the token is written
  // exactly as its term (the attention window is centred only there).
  std::vector<std::size_t> term_at(tokens.size(), no_term);
  std::vector<bool> exact(tokens.size(), false);
  std::vector<std::size_t> scene_terms;
  std::string buffer;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!is_qualifying(tokens[i])) continue;
    const std::string_view term = lowered(tokens[i], buffer);
    const std::size_t index = terms.insert(term);
    term_at[i] = index;
    exact[i] = is_exact(tokens[i], term);
    TermState& state = terms[index];
    if (state.setup_count == 0) state.setup_scene = scene;
    if (state.setup_count == 0 || state.last_setup_scene_seen != scene) {
      state.last_setup_scene_seen = scene;
      scene_terms.push_back(index);
    }
    ++state.setup_count;
  }

  // Only the other tokens of the window count: an attention word must not
  // mark itself.
  const CuePositions attention(tokens, cue.attention, CuePositions::Compare::AsWritten);
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (exact[i] && attention.around(i, 5) > attention.at(i)) terms[term_at[i]].attention = true;

  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].size() != 3 || lowered(tokens[i], buffer) != "the") continue;
    if (!cue.mystery.contains(lowered(tokens[i + 1], buffer))) continue;
    const std::string_view marked = lowered(tokens[i + 2], buffer);
    if (is_qualifying(marked)) terms[terms.insert(marked)].mystery = true;
  }

  std::string joined;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (i > 0) joined.push_back(' ');
    joined.append(tokens[i]);
  }
  const std::string text = common::unicode::to_lower(joined);
  const bool proleptic =
      std::ranges::any_of(cue.prolepsis, [&](std::string_view phrase) { return text.find(phrase) != text.npos; });
  if (proleptic)
    for (const std::size_t index : scene_terms) terms[index].prolepsis = true;
}

void read_middle_scene(TermTable& terms, const Tokens& tokens) {
  std::string buffer;
  for (const std::string& token : tokens)
    if (is_qualifying(token))
      if (TermState* state = terms.find(lowered(token, buffer))) state->in_middle = true;
}

void read_payoff_scene(TermTable& terms, const Tokens& tokens, std::size_t scene, const Zones& zones) {
  const Cues& cue = cues();
  // Found only when a rare term first needs them.
  std::optional<CuePositions> intensity;
  std::optional<CuePositions> use;
  std::string buffer;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!is_qualifying(tokens[i])) continue;
    const std::string_view term = lowered(tokens[i], buffer);
    TermState* state = terms.find(term);
    if (state == nullptr) continue;
    ++state->payoff_count;
    if (state->payoff_scenes.empty() || state->payoff_scenes.back() != scene) state->payoff_scenes.push_back(scene);
    // The windows matter only for terms rare enough to be reported.
    if (!state->rare) continue;
    // As with the attention mark, only the other tokens of a window count:
    // a term that is itself a cue word must not mark itself.
    if (is_exact(tokens[i], term)) {
      if (!intensity) intensity.emplace(tokens, cue.intensity, CuePositions::Compare::AsWritten);
      state->intensity_hits += intensity->around(i, 8) - intensity->at(i);
    }
    if (scene >= zones.last_quarter_start && !state->used) {
      if (!use) use.emplace(tokens, cue.use, CuePositions::Compare::Lowercased);
      state->used = use->around(i, 6) > use->at(i);
    }
  }
}

bool is_setup_term(const TermState& state) {
  if (state.setup_count == 0 || !state.rare) return false;
  const bool marked = state.attention || state.mystery;
  return state.in_middle ? marked : state.payoff_count > 0 || marked;
}

double payoff_strength(const TermState& state, const Zones& zones) {
  if (state.payoff_count == 0) return 0.0;
  const std::vector<std::size_t>& scenes = state.payoff_scenes;
  const bool in_climax = scenes.back() >= zones.climax_start;
  double strength = scenes.size() >= 2 ? 0.5 : 0.3;
  if (in_climax) strength += 0.25;
  if (state.intensity_hits >= 2) strength += 0.15;
  else if (state.intensity_hits == 1) strength += 0.08;
  if (state.used) strength += 0.15;
  if (state.mystery) strength += 0.1;
  if (state.prolepsis) strength += 0.1;
  // A single brief callback away from the climax is weak whatever its marks.
  if (state.payoff_count == 1 && !in_climax) strength = std::min(strength, 0.5);
  return std::clamp(strength, 0.0, 1.0);
}

ForeshadowingItem item_of(const TermState& state, const Zones& zones) {
  using substrate::advice_text::fill;
  ForeshadowingItem item{
      .setup_term = state.term,
      .setup_scene = state.setup_scene,
      .payoff_scene = state.payoff_scenes.empty() ? std::nullopt : std::optional(state.payoff_scenes.back()),
      .setup_count = state.setup_count,
      .payoff_count = state.payoff_count,
      .payoff_quality = payoff_strength(state, zones),
      .status = {},
      .suggestion = {},
  };
  if (item.setup_count > 5) {
    item.status = "overcrowded";
    item.suggestion = fill(
        "'{}' is mentioned {} times in the setup. This may telegraph too heavily. Consider reducing to 2-3 mentions.",
        {item.setup_term, item.setup_count});
  } else if (item.payoff_count == 0) {
    item.status = "unresolved";
    item.suggestion = fill(
        "'{}' is introduced in scene {} but never pays off. Either remove the setup or add a payoff in Act 3.",
        {item.setup_term, item.setup_scene});
  } else if (item.payoff_quality >= 0.8) {
    item.status = "resolved_strong";
    item.suggestion = fill("'{}' has a strong setup-payoff arc from scene {} to scene {}.",
                           {item.setup_term, item.setup_scene, *item.payoff_scene});
  } else {
    item.status = "resolved_weak";
    item.suggestion =
        fill("'{}' reappears but only briefly. Strengthen the callback by connecting it to the climax.",
             {item.setup_term});
  }
  return item;
}

}  // namespace

std::vector<ForeshadowingItem> analyze_foreshadowing(const std::vector<std::vector<std::string>>& scenes,
                                                     std::size_t scene_count) {
  const std::size_t n = std::min(scene_count, scenes.size());
  if (scene_count < 3 || n < 3) return {};
  const Zones zones(n);

  TermTable terms;
  for (std::size_t scene = 0; scene < zones.setup_end; ++scene) read_setup_scene(terms, scenes[scene], scene);
  for (TermState& state : terms.states())
    state.rare = state.setup_count > 0 && substrate::wordfreq::zipf_frequency(state.term) < 5.0;
  for (std::size_t scene = zones.setup_end; scene < zones.payoff_start; ++scene)
    read_middle_scene(terms, scenes[scene]);
  for (std::size_t scene = zones.payoff_start; scene < n; ++scene)
    read_payoff_scene(terms, scenes[scene], scene, zones);

  std::vector<ForeshadowingItem> items;
  for (const TermState& state : terms.states())
    if (is_setup_term(state)) items.push_back(item_of(state, zones));
  std::ranges::stable_sort(items, [](const ForeshadowingItem& a, const ForeshadowingItem& b) {
    if (a.payoff_quality != b.payoff_quality) return a.payoff_quality > b.payoff_quality;
    return a.setup_scene < b.setup_scene;
  });
  return items;
}

}  // namespace plotglass::structure::foreshadow
