#pragma once
// A story as a set of open narrative questions, each with its possible
// outcomes, and the information each scene delivers. The questions come from
// the genre label, the themes and the character arcs. How much a scene tells
// would be read from sentence embeddings, which the add-on does not compute:
// every scene counts as equally novel, so the pacing half of the result
// depends only on the number of scenes and says that it is unavailable.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace plotglass::structure::narrative_entropy {

struct PossibleOutcome {
  std::string description;
  double probability = 0;
  bool realized = false;
};

// The narrative thread a question belongs to.
struct MainPlot {};
struct Subplot {
  std::string name;
};
struct CharacterArc {
  std::string character;
};
struct Relationship {
  std::string first;
  std::string second;
};
struct Mystery {
  std::string name;
};
using NarrativeThread = std::variant<MainPlot, Subplot, CharacterArc, Relationship, Mystery>;

struct NarrativeQuestion {
  std::size_t id = 0;  // position in the question list
  std::string question;
  bool is_cdq = false;  // the central dramatic question
  NarrativeThread thread;
  std::size_t introduced_at = 0;
  std::optional<std::size_t> resolved_at;
  std::vector<PossibleOutcome> outcomes;
};

struct EntropyPoint {
  std::size_t scene = 0;
  std::vector<std::pair<std::size_t, double>> per_question_entropy;  // (question id, entropy)
  double composite_entropy = 0;
  double entropy_rate = 0;
  double entropy_acceleration = 0;
  double information_gain = 0;
  std::vector<std::tuple<std::size_t, std::size_t, double>> conditional_entropies;
};

// Without a semantic model no scene stands out, so the pacing reads as even:
// that is the one diagnosis the analysis can reach.
enum class EntropyDiagnosis { WellPaced };

struct PacingNote {
  std::pair<std::size_t, std::size_t> scene_range;  // first and last scene
  std::string issue;
  std::string reader_experience;
  std::string fix;
};

struct NarrativeEntropyResult {
  std::vector<NarrativeQuestion> questions;
  std::vector<EntropyPoint> entropy_curve;
  std::vector<double> cdq_entropy_curve;
  std::vector<double> entropy_rate_curve;
  std::vector<std::pair<std::size_t, std::string>> redundant_scenes;  // (scene, reason)
  double subplot_integration = 0;
  double pacing_score = 0;
  EntropyDiagnosis pacing_diagnosis = EntropyDiagnosis::WellPaced;
  std::vector<double> complexity_curve;  // running total of the novelty
  std::vector<PacingNote> pacing_feedback;
  std::string overall_pacing_assessment;
};

struct Theme {
  std::string name;
  double weight = 0;
};

struct Arc {
  std::string character;
  std::string arc;
};

// Of the scene texts only their number is read; `unused` is not read at all.
NarrativeEntropyResult compute_narrative_entropy(const std::vector<std::string>& scene_texts,
                                                 const std::vector<Theme>& themes, std::string_view unused,
                                                 std::string_view genre_label, const std::vector<Arc>& arcs);

}  // namespace plotglass::structure::narrative_entropy
