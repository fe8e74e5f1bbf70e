/*
 * Scores how alike the voices of a cast sound and turns the closest measure of a pair into advice.
 * Each profile becomes a vector of six numbers in 0..1, the distance between two vectors becomes a
 * similarity, and a pair above the threshold gets a suggestion. Starting from raw lines, all
 * profiles are built first, then their phrases are narrowed against one another, then the pairs
 * are scored; ready-made profiles go straight to scoring. Both routes refuse an oversized cast
 * before any of that work.
 */
#include "plotglass/craft/voice_comparison.hpp"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "plotglass/craft/voice_features.hpp"
#include "plotglass/substrate/advice_text.hpp"

namespace plotglass::craft::voice {
namespace {

namespace advice_text = plotglass::substrate::advice_text;

// The square root of 6, the greatest distance between two vectors of six values in 0..1. It must
// change with comparison_dimensions, or the similarity no longer spans 0 to 1.
constexpr double sqrt_of_dimensions = 2.449489742783178;
constexpr std::size_t kept_phrases = 10;

// The advice quotes raw profile values, not the normalised ones the pair was scored on. Rates are
// stored as fractions, so 0.25 is passed as 25 to stand before the percent sign.
std::string suggestion(Feature dimension, const CharacterVoiceProfile& a, const CharacterVoiceProfile& b) {
  const std::string_view name_a = a.character;
  const std::string_view name_b = b.character;
  switch (dimension) {
    case Feature::SentenceLength:
      return advice_text::fill(
          "{} and {} both use similar sentence lengths (avg {:.1} vs {:.1} words). Give one character longer, "
          "more flowing sentences to differentiate.",
          {name_a, name_b, a.avg_sentence_length, b.avg_sentence_length});
    case Feature::Vocabulary:
      return advice_text::fill(
          "{} and {} have similar vocabulary richness ({:.2} vs {:.2}). Give one a more limited or more varied "
          "word palette.",
          {name_a, name_b, a.vocabulary_richness, b.vocabulary_richness});
    case Feature::QuestionRate:
      return advice_text::fill(
          "{} and {} ask questions at similar rates ({:.0}% vs {:.0}%). Make one more declarative or more "
          "inquisitive.",
          {name_a, name_b, a.question_rate * 100, b.question_rate * 100});
    case Feature::ExclamationRate:
      return advice_text::fill(
          "{} and {} use exclamations at similar rates ({:.0}% vs {:.0}%). Vary emotional expressiveness "
          "between them.",
          {name_a, name_b, a.exclamation_rate * 100, b.exclamation_rate * 100});
    case Feature::ContractionRate:
      return advice_text::fill(
          "{} and {} use contractions at similar rates ({:.1}% vs {:.1}%). Make one speak more formally "
          "(\"do not\" vs \"don't\").",
          {name_a, name_b, a.contraction_rate * 100, b.contraction_rate * 100});
    case Feature::Formality:
      return advice_text::fill(
          "{} and {} have similar formality levels ({:.2} vs {:.2}). Differentiate by giving one more casual "
          "or more formal diction.",
          {name_a, name_b, a.formality_score, b.formality_score});
    case Feature::WordLength: break;  // not a comparison dimension
  }
  return {};
}

using Vector = std::array<double, comparison_dimensions>;

// Each vector must be the normalised form of the profile beside it. For example, gaps of 0.1 in
// all six values give squares of 0.06, a distance of about 0.245 and a similarity of 1 - 0.245 /
// 2.449 = 0.9, enough for a suggestion.
VoiceSimilarity compare_pair(const CharacterVoiceProfile& a, const Vector& vector_a, const CharacterVoiceProfile& b,
                             const Vector& vector_b) {
  double squares = 0;
  std::size_t closest = 0;
  double closest_gap = 0;
  for (std::size_t index = 0; index < comparison_dimensions; ++index) {
    const double difference = vector_a[index] - vector_b[index];
    squares += difference * difference;
    // Index 0 seeds the gap. The strict comparison leaves ties with the earlier feature, so two
    // identical vectors report sentence_length.
    if (index == 0 || std::abs(difference) < closest_gap) {
      closest = index;
      closest_gap = std::abs(difference);
    }
  }
  // Vector positions follow all_features, which is what lets an index name its feature.
  const Feature dimension = all_features[closest];
  VoiceSimilarity pair;
  pair.char_a = a.character;
  pair.char_b = b.character;
  pair.similarity = clamp(1 - std::sqrt(squares) / sqrt_of_dimensions);
  pair.most_similar_dimension = feature_name(dimension);
  // Strictly above: a similarity of exactly 0.85 gets no advice, matching the test that clears
  // distinct_voices.
  if (pair.similarity > similarity_threshold) pair.suggestion = suggestion(dimension, a, b);
  return pair;
}

std::vector<VoiceSimilarity> all_pairs(std::span<const CharacterVoiceProfile> profiles) {
  std::vector<VoiceSimilarity> pairs;
  if (profiles.size() < 2) return pairs;
  // Normalised once per profile here, rather than again for every pair the profile is in.
  std::vector<Vector> vectors;
  vectors.reserve(profiles.size());
  for (const CharacterVoiceProfile& profile : profiles) vectors.push_back(normalize_vectors(profile));
  // The exact pair count. The product cannot overflow because both callers have already refused
  // more than a million pairs, which caps the cast at 1414.
  pairs.reserve(profiles.size() * (profiles.size() - 1) / 2);
  for (std::size_t i = 0; i < profiles.size(); ++i)
    for (std::size_t j = i + 1; j < profiles.size(); ++j)
      pairs.push_back(compare_pair(profiles[i], vectors[i], profiles[j], vectors[j]));
  return pairs;
}

}  // namespace

std::variant<std::vector<VoiceSimilarity>, substrate::error::Error> compare_voices(
    std::span<const CharacterVoiceProfile> profiles) {
  if (auto refusal = too_many_voice_pairs(profiles.size())) return *std::move(refusal);
  return all_pairs(profiles);
}

void refine_unique_phrases(std::vector<CharacterVoiceProfile>& profiles) {
  // For each phrase, the last profile seen holding it and how many hold it.
  struct Holders {
    std::size_t last = 0;
    std::size_t count = 0;
  };
  // The keys are views into the profiles' own phrase strings, so no profile may change while this
  // map is in use.
  std::unordered_map<std::string_view, Holders> holders;
  for (std::size_t index = 0; index < profiles.size(); ++index) {
    for (const std::string& phrase : profiles[index].unique_phrases) {
      Holders& seen = holders[phrase];
      // A phrase repeated within one profile counts once. Held by profiles 0 and 2, it reaches 1,
      // then 2, because last is still 0 when profile 2 is read.
      if (seen.count == 0 || seen.last != index) ++seen.count;
      seen.last = index;
    }
  }
  std::vector<std::vector<std::string>> refined(profiles.size());
  for (std::size_t index = 0; index < profiles.size(); ++index) {
    for (const std::string& phrase : profiles[index].unique_phrases) {
      // Limits the phrases kept, not those examined, so shared phrases do not use up places.
      if (refined[index].size() == kept_phrases) break;
      if (holders.at(phrase).count == 1) refined[index].push_back(phrase);
    }
  }
  // Replacing the lists destroys the strings that the map's keys view, so it has to follow the
  // last lookup.
  for (std::size_t index = 0; index < profiles.size(); ++index)
    profiles[index].unique_phrases = std::move(refined[index]);
}

std::variant<VoiceAnalysisResult, substrate::error::Error> analyze_character_voices(
    std::span<const std::pair<std::string, std::vector<std::string>>> characters) {
  if (auto refusal = too_many_voice_pairs(characters.size())) return *std::move(refusal);
  VoiceAnalysisResult result;
  result.profiles.reserve(characters.size());
  for (const auto& [name, lines] : characters) result.profiles.push_back(build_voice_profile(name, lines));
  // Has to wait until all profiles exist, since each one's phrases are judged against the others'.
  // The similarity scores do not read phrases.
  refine_unique_phrases(result.profiles);
  result.similarities = all_pairs(result.profiles);
  // One pair above the threshold is enough. A cast of one has no pairs and keeps the initial true.
  for (const VoiceSimilarity& pair : result.similarities)
    if (pair.similarity > similarity_threshold) result.distinct_voices = false;
  return result;
}

}  // namespace plotglass::craft::voice
