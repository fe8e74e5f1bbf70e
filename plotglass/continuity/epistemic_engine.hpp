#pragma once
// Who knows what, scene by scene: story facts picked from the sentences, what
// the reader, the point-of-view character and the characters present learn,
// the reader's advantage over the POV character, the suspense curve drawn from
// it and advice on the flow of information.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plotglass::continuity::epistemic_engine {

struct StoryFact {
  std::size_t id;
  std::string content;
  std::size_t established_scene;
  double importance;
};

// The fact sets are kept in ascending id order.
struct EpistemicState {
  std::string character;
  std::vector<std::size_t> knows;
  std::vector<std::size_t> believes_false;
  std::vector<std::size_t> uncertain_about;
};

struct EpistemicAsymmetry {
  std::size_t scene;
  double reader_advantage;
  double character_advantage;
  double total_hidden_bits;
  double dramatic_irony_intensity;
};

struct RevelationEvent {
  std::size_t scene;
  std::size_t fact_id;
  std::string revealed_to;
  double bits_revealed;
  std::string dramatic_effect;
};

struct SuspensePoint {
  std::size_t scene;
  double suspense_level;
  std::string source;
};

struct EpistemicResult {
  std::vector<StoryFact> facts;
  std::map<std::string, EpistemicState> character_states;
  std::vector<EpistemicAsymmetry> asymmetries;
  std::vector<RevelationEvent> revelations;
  std::vector<SuspensePoint> suspense_curve;
  std::size_t peak_suspense_scene = 0;
  double information_density = 0;
  double manipulation_score = 0;
  std::vector<std::string> epistemic_insights;
};

// `pov_characters[s]` names the POV character of scene s; an empty entry, or
// a scene past the end of the list, has none.
EpistemicResult track_epistemics(const std::vector<std::string_view>& scenes,
                                 const std::vector<std::string_view>& characters,
                                 const std::vector<std::string_view>& pov_characters);

// The sentence keeps its content from the other characters present (a
// private-thought marker such as "secretly" or "inwardly").
// Public for its unit tests only.
bool is_hidden_from_others(std::string_view sentence);

// The names, in list order, that occur in the scene ignoring case (as
// substrings: "Ann" is present in "planned").
// Public for its unit tests only.
std::vector<std::string_view> characters_present(std::string_view scene,
                                                 const std::vector<std::string_view>& characters);

}  // namespace plotglass::continuity::epistemic_engine
