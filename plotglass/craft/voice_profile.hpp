#pragma once
// How one character speaks, measured from the character's dialogue lines.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace plotglass::craft::voice {

struct CharacterVoiceProfile {
  std::string character;
  double avg_sentence_length = 0;  // words per non-blank line
  double vocabulary_richness = 0;  // distinct words / words
  double question_rate = 0;        // lines ending in "?" / all lines, blank ones included
  double exclamation_rate = 0;     // lines containing "!" / all lines
  double contraction_rate = 0;     // contractions / words
  double formality_score = 0;      // 0 (casual) to 1 (formal)
  double avg_word_length = 0;      // bytes per word
  std::vector<std::string> unique_phrases;  // recurring 2- and 3-word phrases, byte order
  std::vector<std::string> top_words;       // up to 5 most frequent content words
};

// The lowercase contractions (ASCII apostrophe) that count toward the rate.
const std::unordered_set<std::string_view>& contractions();
// The function words that neither count as content words nor make a phrase.
const std::unordered_set<std::string_view>& stopwords();

// Every window of `n` consecutive words, joined by one space.
std::vector<std::string> extract_ngrams(std::span<const std::string> words, std::size_t n);

CharacterVoiceProfile build_voice_profile(std::string_view character, std::span<const std::string> lines);

}  // namespace plotglass::craft::voice
