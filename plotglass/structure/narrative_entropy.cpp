/*
 * Builds the dramatic questions a story raises, each with weighted outcomes, and a set of
 * per-scene curves. The questions come from the genre label, themes and character arcs, while the
 * scene texts matter only by their number. The central question is made first, then those for
 * themes, arcs and relationships, and ids are given once the list is complete. The curves rest on
 * one fixed novelty value, so they have the right length but do not vary with the writing, and the
 * assessment text says that pacing analysis is unavailable.
 */
#include "plotglass/structure/narrative_entropy.hpp"

#include <algorithm>
#include <array>

#include "common/unicode/unicode.hpp"
#include "plotglass/substrate/advice_text.hpp"

namespace plotglass::structure::narrative_entropy {

namespace {

using substrate::advice_text::fill;

// A possible answer and its weight. The description may hold {} slots, and the weights of each
// question's full set of outcomes add up to 1.
struct OutcomeTemplate {
  std::string_view description;
  double probability;
};

// The central dramatic question a genre raises, found by the first row whose
// word the lower-cased label contains.
struct GenreQuestion {
  std::array<std::string_view, 3> label_words;  // empty entries match nothing
  std::string_view question;
  std::array<OutcomeTemplate, 3> outcomes;
};

// Row order decides when a label fits several rows: "romance thriller" takes the romance question
// and "mystery romance" the mystery one. Words are found anywhere in the label, even inside a
// longer word.
constexpr std::array genre_questions{
    GenreQuestion{{"mystery", "detective", ""},
                  "Will the truth be discovered?",
                  {{{"Truth is fully revealed", 0.5}, {"Truth remains hidden", 0.3}, {"Partial truth emerges", 0.2}}}},
    GenreQuestion{{"romance", "", ""},
                  "Will they end up together?",
                  {{{"They end up together", 0.7}, {"They part ways", 0.2}, {"Ambiguous ending", 0.1}}}},
    GenreQuestion{{"thriller", "suspense", "action"},
                  "Will the protagonist succeed?",
                  {{{"Protagonist succeeds", 0.5}, {"Protagonist fails", 0.3}, {"Pyrrhic victory", 0.2}}}},
};

// Every other question: slots are filled with the goal, theme or characters.
constexpr std::string_view goal_question = "Will the character achieve {}?";
// These two add up to 0.8; goal_surprise supplies the remaining 0.2. It stands apart because its
// text has no slot to fill.
constexpr std::array<OutcomeTemplate, 2> goal_outcomes{{{"Character achieves {}", 0.5},
                                                        {"Character fails to achieve {}", 0.3}}};
constexpr OutcomeTemplate goal_surprise{"Transformation occurs unexpectedly", 0.2};
constexpr std::string_view default_goal = "growth";

constexpr std::string_view theme_question = "How will the theme of '{}' resolve?";
constexpr std::array<OutcomeTemplate, 2> theme_outcomes{{{"{} is affirmed", 0.5}, {"{} is subverted", 0.5}}};

constexpr std::string_view arc_question = "Will {} complete their {} arc?";
constexpr std::array<OutcomeTemplate, 3> arc_outcomes{
    {{"{} completes arc", 0.5}, {"{} fails or regresses", 0.3}, {"{} transforms differently", 0.2}}};

constexpr std::string_view relationship_question = "How will the relationship between {} and {} evolve?";
constexpr std::array<OutcomeTemplate, 3> relationship_outcomes{
    {{"Relationship strengthens", 0.4}, {"Relationship deteriorates", 0.3}, {"Relationship transforms", 0.3}}};

// These limits keep the list short: with one central question and at most two relationships, there
// are never more than ten questions.
constexpr std::size_t max_theme_questions = 3;
constexpr std::size_t max_arc_questions = 4;

// Every scene is taken as equally novel without sentence embeddings.
constexpr double fixed_novelty = 0.5;
constexpr std::string_view unavailable_assessment = "Pacing analysis unavailable: the semantic model is not loaded.";

PossibleOutcome outcome(std::string description, double probability) {
  return {std::move(description), probability, false};
}

// A question still open, its outcomes to come.
NarrativeQuestion open_question(std::string text, NarrativeThread thread, std::size_t introduced_at = 0) {
  NarrativeQuestion question;
  question.question = std::move(text);
  question.thread = std::move(thread);
  question.introduced_at = introduced_at;
  return question;
}

// The theme with the greatest weight, the last of equals winning.
std::string_view goal_of(const std::vector<Theme>& themes) {
  if (themes.empty()) return default_goal;
  const Theme* best = &themes.front();
  for (const Theme& theme : themes)
    if (theme.weight >= best->weight) best = &theme;
  return best->name;
}

// A genre match settles the question and the themes are then ignored. Otherwise the weightiest
// theme becomes the goal, or the default goal when there are no themes, so there is always exactly
// one central question.
NarrativeQuestion central_question(std::string_view genre_label, const std::vector<Theme>& themes) {
  NarrativeQuestion question = open_question({}, MainPlot{});
  question.is_cdq = true;
  const std::string label = common::unicode::to_lower(genre_label);
  const auto row = std::find_if(genre_questions.begin(), genre_questions.end(), [&](const GenreQuestion& q) {
    // The check for an empty word is needed because an empty string is found in every label.
    // Without it the first row, which has an empty entry, would match any genre.
    return std::any_of(q.label_words.begin(), q.label_words.end(),
                       [&](std::string_view word) { return !word.empty() && label.find(word) != std::string::npos; });
  });
  if (row != genre_questions.end()) {
    question.question = row->question;
    for (const auto& [description, probability] : row->outcomes)
      question.outcomes.push_back(outcome(std::string(description), probability));
    return question;
  }
  const std::string_view goal = goal_of(themes);
  question.question = fill(goal_question, {goal});
  for (const auto& [description, probability] : goal_outcomes)
    question.outcomes.push_back(outcome(fill(description, {goal}), probability));
  // Added last, to bring the weights to 1.
  question.outcomes.push_back(outcome(std::string(goal_surprise.description), goal_surprise.probability));
  return question;
}

// Themes 1 to 3 (the first theme never gets a question), opened at evenly
// spaced scenes.
void add_theme_questions(std::vector<NarrativeQuestion>& questions, const std::vector<Theme>& themes,
                         std::size_t scenes) {
  // Starting at 1 also means that a single theme yields no question, and that the division below
  // never has a zero divisor.
  for (std::size_t position = 1; position < themes.size() && position <= max_theme_questions; ++position) {
    const std::string& name = themes[position].name;
    // Multiplying before the integer division keeps the spacing: 4 themes over 10 scenes open at
    // scenes 2, 5 and 7. The divisor is the number of all themes, not just those asked about, and
    // since position stays below it, the scene index is always in range.
    NarrativeQuestion question =
        open_question(fill(theme_question, {name}), Subplot{name}, position * scenes / themes.size());
    for (const auto& [description, probability] : theme_outcomes)
      question.outcomes.push_back(outcome(fill(description, {name}), probability));
    questions.push_back(std::move(question));
  }
}

// Takes the first arcs in the order given, and leaves the opening scene at its default of 0. The
// arc's name appears in the question only; the outcomes mention just the character.
void add_arc_questions(std::vector<NarrativeQuestion>& questions, const std::vector<Arc>& arcs) {
  for (std::size_t index = 0; index < arcs.size() && index < max_arc_questions; ++index) {
    const Arc& arc = arcs[index];
    NarrativeQuestion question =
        open_question(fill(arc_question, {arc.character, arc.arc}), CharacterArc{arc.character});
    for (const auto& [description, probability] : arc_outcomes)
      question.outcomes.push_back(outcome(fill(description, {arc.character}), probability));
    questions.push_back(std::move(question));
  }
}

// Between the characters of arcs 0 and 1, then of arcs 1 and 2.
void add_relationship_questions(std::vector<NarrativeQuestion>& questions, const std::vector<Arc>& arcs) {
  // Neighbouring arcs are paired, so one arc gives no question, two give one, and three or more
  // give two. The first and third characters are never paired with each other.
  for (std::size_t second = 1; second < arcs.size() && second <= 2; ++second) {
    const std::string& a = arcs[second - 1].character;
    const std::string& b = arcs[second].character;
    NarrativeQuestion question = open_question(fill(relationship_question, {a, b}), Relationship{a, b});
    for (const auto& [description, probability] : relationship_outcomes)
      question.outcomes.push_back(outcome(std::string(description), probability));
    questions.push_back(std::move(question));
  }
}

// The order is part of the result: the central question is always at index 0.
std::vector<NarrativeQuestion> build_questions(const std::vector<Theme>& themes, std::string_view genre_label,
                                               const std::vector<Arc>& arcs, std::size_t scenes) {
  std::vector<NarrativeQuestion> questions{central_question(genre_label, themes)};
  add_theme_questions(questions, themes, scenes);
  add_arc_questions(questions, arcs);
  add_relationship_questions(questions, arcs);
  // Numbering comes after all the additions so that each id equals the question's index.
  for (std::size_t id = 0; id < questions.size(); ++id) questions[id].id = id;
  return questions;
}

// Appends one entry per scene to each of the four curves, so they stay equal in length. With
// novelty fixed at 0.5, rate and acceleration are 0 throughout and the running total goes 0.5,
// 1.0, 1.5.
void add_curves(NarrativeEntropyResult& result, std::size_t scenes) {
  double previous_novelty = 0;
  double previous_rate = 0;
  double total = 0;
  for (std::size_t scene = 0; scene < scenes; ++scene) {
    const double novelty = fixed_novelty;
    // The first scene has no predecessor; without this case its rate would be 0.5, a jump from the
    // initial zero.
    const double rate = scene == 0 ? 0.0 : novelty - previous_novelty;
    const double acceleration = rate - previous_rate;
    total += novelty;
    // The reference stays valid for this pass because entropy_curve does not grow again until the
    // next one.
    EntropyPoint& point = result.entropy_curve.emplace_back();
    point.scene = scene;
    point.composite_entropy = novelty;
    point.entropy_rate = rate;
    point.entropy_acceleration = acceleration;
    point.information_gain = novelty;
    result.cdq_entropy_curve.push_back(novelty);
    result.entropy_rate_curve.push_back(rate);
    result.complexity_curve.push_back(total);
    // Both are updated only after the differences are taken, ready for the next scene.
    previous_novelty = novelty;
    previous_rate = rate;
  }
}

}  // namespace

// The unnamed third parameter is accepted but has no effect on the result.
NarrativeEntropyResult compute_narrative_entropy(const std::vector<std::string>& scene_texts,
                                                 const std::vector<Theme>& themes, std::string_view,
                                                 std::string_view genre_label, const std::vector<Arc>& arcs) {
  const std::size_t scenes = scene_texts.size();
  NarrativeEntropyResult result;
  // With no scenes there are no questions, curves or assessment, even if themes and arcs were
  // given, and the pacing score is 1.0 rather than the neutral 0.5.
  if (scenes == 0) {
    result.pacing_score = 1.0;
    return result;
  }
  result.questions = build_questions(themes, genre_label, arcs, scenes);
  add_curves(result, scenes);
  // This and the pacing score are fixed midpoints, not measurements, so they are the same for
  // every manuscript that has scenes.
  result.subplot_integration = 0.5;
  result.pacing_score = 0.5;
  result.overall_pacing_assessment = unavailable_assessment;
  return result;
}

}  // namespace plotglass::structure::narrative_entropy
