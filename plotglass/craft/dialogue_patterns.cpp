#include "plotglass/craft/dialogue_patterns.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "common/unicode/unicode.hpp"
#include "common/unicode/white_space.hpp"
#include "embedded/dialogue_contraction_list.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::craft::dialogue {

namespace {

// Straight apostrophe only: "don’t" is no contraction form.
const std::unordered_set<std::string_view>& contraction_forms() {
  static const std::unordered_set<std::string_view> forms = [] {
    const std::vector<std::string_view> list = substrate::word_list::lines(embedded::dialogue_contraction_list());
    return std::unordered_set<std::string_view>(list.begin(), list.end());
  }();
  return forms;
}

bool is_edge_mark(char c) {
  return c == '.' || c == ',' || c == '!' || c == '?' || c == ';' || c == ':' || c == '"' || c == '\'';
}

std::string_view strip_edge_marks(std::string_view word) {
  while (!word.empty() && is_edge_mark(word.front())) word.remove_prefix(1);
  while (!word.empty() && is_edge_mark(word.back())) word.remove_suffix(1);
  return word;
}

// One line as the statistics and profiles read it: its words between runs of
// White_Space, each also lowercased and stripped of edge punctuation (a word
// of punctuation only cleans to the empty word).
struct ReadLine {
  const DialogueLine* line = nullptr;
  std::size_t raw_words = 0;
  std::vector<std::string> cleaned_words;
  bool question = false;
  bool exclamation = false;
};

ReadLine read_line(const DialogueLine& line) {
  ReadLine read;
  read.line = &line;
  // Lowercasing keeps every White_Space character and makes none, so the
  // lowercase quote splits into the lowercase words.
  const std::string lowered = common::unicode::to_lower(line.quote);
  std::size_t at = common::unicode::skip_white_space(lowered, 0, lowered.size());
  while (at < lowered.size()) {
    const std::size_t end = common::unicode::find_white_space(lowered, at, lowered.size());
    read.cleaned_words.emplace_back(strip_edge_marks(std::string_view(lowered).substr(at, end - at)));
    at = common::unicode::skip_white_space(lowered, end, lowered.size());
  }
  read.raw_words = read.cleaned_words.size();
  const std::size_t end = common::unicode::trim_white_space_end(line.quote, 0, line.quote.size());
  read.question = end > 0 && line.quote[end - 1] == '?';
  read.exclamation = line.quote.find('!') != std::string::npos;
  return read;
}

// The lines of each listed character that speaks at least once, read once; a
// name listed twice has one entry.
ByCharacter<std::vector<ReadLine>> lines_by_character(const std::vector<DialogueLine>& lines,
                                                      const std::vector<std::string>& characters) {
  ByCharacter<std::vector<ReadLine>> grouped;
  for (const std::string& name : characters) {
    if (std::ranges::any_of(grouped, [&](const auto& entry) { return entry.first == name; })) continue;
    std::vector<ReadLine> spoken;
    for (const DialogueLine& line : lines)
      if (line.speaker == name) spoken.push_back(read_line(line));
    if (!spoken.empty()) grouped.emplace_back(name, std::move(spoken));
  }
  return grouped;
}

std::size_t raw_word_count(const std::vector<ReadLine>& lines) {
  std::size_t words = 0;
  for (const ReadLine& line : lines) words += line.raw_words;
  return words;
}

double share_of(const std::vector<ReadLine>& lines, bool ReadLine::*flag) {
  const auto count = std::ranges::count_if(lines, [&](const ReadLine& line) { return line.*flag; });
  return static_cast<double>(count) / static_cast<double>(lines.size());
}

DialogueCharacterStats character_stats(const std::vector<ReadLine>& lines) {
  DialogueCharacterStats stats;
  stats.line_count = lines.size();
  stats.word_count = raw_word_count(lines);
  stats.avg_line_length = static_cast<double>(stats.word_count) / static_cast<double>(lines.size());
  // The empty word of a punctuation-only piece counts as one distinct word.
  std::unordered_set<std::string_view> distinct;
  for (const ReadLine& line : lines) distinct.insert(line.cleaned_words.begin(), line.cleaned_words.end());
  stats.vocabulary_richness =
      stats.word_count == 0 ? 0.0 : static_cast<double>(distinct.size()) / static_cast<double>(stats.word_count);
  stats.question_rate = share_of(lines, &ReadLine::question);
  stats.exclamation_rate = share_of(lines, &ReadLine::exclamation);
  return stats;
}

// The recognised speech verbs of the character's tagged lines and how varied
// they are: distinct verbs per tagged line, at least one verb counted.
void extract_tag_variety(const std::vector<ReadLine>& lines, VoiceProfile& profile) {
  std::size_t tagged = 0;
  std::set<std::string> verbs;
  for (const ReadLine& read : lines) {
    if (read.line->method != "explicit_tag") continue;
    ++tagged;
    if (!read.line->tag_verb) continue;
    std::string verb = common::unicode::to_lower(*read.line->tag_verb);
    if (speech_verbs().contains(verb)) verbs.insert(std::move(verb));
  }
  profile.speech_verbs_used.assign(verbs.begin(), verbs.end());
  profile.tag_variety_score =
      tagged == 0 ? 0.0
                  : std::min(static_cast<double>(std::max<std::size_t>(verbs.size(), 1)) / static_cast<double>(tagged),
                             1.0);
}

VoiceProfile voice_profile(const std::vector<ReadLine>& lines) {
  VoiceProfile profile;
  std::size_t words = 0;
  std::size_t bytes = 0;
  std::size_t contractions = 0;
  std::unordered_set<std::string_view> distinct;
  for (const ReadLine& line : lines) {
    for (const std::string& word : line.cleaned_words) {
      if (word.empty()) continue;
      ++words;
      bytes += word.size();
      distinct.insert(word);
      if (contraction_forms().contains(word)) ++contractions;
    }
  }
  const double n = static_cast<double>(lines.size());
  if (words > 0) {
    profile.avg_word_length = static_cast<double>(bytes) / static_cast<double>(words);
    profile.vocabulary_richness = static_cast<double>(distinct.size()) / static_cast<double>(words);
  }
  profile.question_frequency = share_of(lines, &ReadLine::question);
  profile.avg_line_length = static_cast<double>(raw_word_count(lines)) / n;
  profile.formality_score =
      words == 0 ? 1.0 : 1.0 - std::min(static_cast<double>(contractions) / static_cast<double>(words), 1.0);
  extract_tag_variety(lines, profile);
  return profile;
}

ByCharacter<VoiceProfile> compute_voice_profiles(const ByCharacter<std::vector<ReadLine>>& grouped) {
  ByCharacter<VoiceProfile> profiles;
  for (const auto& [name, lines] : grouped) profiles.emplace_back(name, voice_profile(lines));
  return profiles;
}

using ProfileVector = std::array<double, 6>;

ProfileVector as_vector(const VoiceProfile& profile) {
  return {profile.avg_word_length / 10.0,   profile.vocabulary_richness,
          profile.question_frequency,      std::min(profile.avg_line_length / 20.0, 1.0),
          profile.formality_score,         profile.tag_variety_score};
}

double norm(const ProfileVector& vector) {
  double squares = 0.0;
  for (const double value : vector) squares += value * value;
  return std::sqrt(squares);
}

std::vector<SameSoundingPair> find_same_sounding_pairs(const ByCharacter<VoiceProfile>& profiles) {
  constexpr double alike_above = 0.85;
  std::vector<SameSoundingPair> pairs;
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const ProfileVector a = as_vector(profiles[i].second);
    const double norm_a = norm(a);
    for (std::size_t j = i + 1; j < profiles.size(); ++j) {
      const ProfileVector b = as_vector(profiles[j].second);
      const double norm_b = norm(b);
      if (norm_a < 1e-9 || norm_b < 1e-9) continue;
      double dot = 0.0;
      for (std::size_t k = 0; k < a.size(); ++k) dot += a[k] * b[k];
      const double similarity = std::clamp(dot / (norm_a * norm_b), 0.0, 1.0);
      if (similarity > alike_above) pairs.push_back({profiles[i].first, profiles[j].first, similarity});
    }
  }
  std::ranges::stable_sort(pairs, std::ranges::greater{}, &SameSoundingPair::similarity);
  return pairs;
}

template <typename Value>
const std::string& greatest(const ByCharacter<DialogueCharacterStats>& stats, Value DialogueCharacterStats::*field) {
  const auto* choice = &stats.front();
  for (const auto& entry : stats)
    if (entry.second.*field >= choice->second.*field) choice = &entry;
  return choice->first;
}

// Over the attributed lines in input order.
ConversationFlow analyze_conversation_flow(const std::vector<DialogueLine>& lines) {
  std::vector<const DialogueLine*> attributed;
  for (const DialogueLine& line : lines)
    if (line.speaker != unknown_speaker) attributed.push_back(&line);

  ConversationFlow flow;
  std::vector<std::string_view> speakers;  // in order of first appearance
  std::unordered_set<std::string_view> seen;
  std::unordered_set<std::string_view> initiators;
  std::map<std::pair<std::string_view, std::string_view>, std::size_t> edge_index;
  const DialogueLine* previous = nullptr;
  for (const DialogueLine* line : attributed) {
    if (seen.insert(line->speaker).second) speakers.push_back(line->speaker);
    if (!previous || previous->scene_id != line->scene_id) {
      initiators.insert(line->speaker);
    } else if (previous->speaker != line->speaker) {
      const auto [entry, added] = edge_index.try_emplace({previous->speaker, line->speaker}, flow.edges.size());
      if (added) flow.edges.push_back({previous->speaker, line->speaker, 0});
      ++flow.edges[entry->second].count;
    }
    previous = line;
  }

  std::map<std::size_t, std::unordered_map<std::string_view, std::size_t>> lines_per_scene;
  for (const DialogueLine* line : attributed) ++lines_per_scene[line->scene_id][line->speaker];
  std::set<std::string_view> dominators;
  for (const auto& [scene, counts] : lines_per_scene) {
    std::size_t scene_lines = 0;
    for (const auto& entry : counts) scene_lines += entry.second;
    if (scene_lines < 2) continue;
    for (const auto& [speaker, count] : counts)
      if (count * 2 > scene_lines) dominators.insert(speaker);
  }
  flow.dominators.assign(dominators.begin(), dominators.end());

  for (const std::string_view speaker : speakers)
    if (!initiators.contains(speaker)) flow.never_initiators.emplace_back(speaker);

  constexpr std::size_t monologue_length = 5;
  for (std::size_t start = 0; start < attributed.size();) {
    std::size_t end = start + 1;
    while (end < attributed.size() && attributed[end]->speaker == attributed[start]->speaker &&
           attributed[end]->scene_id == attributed[start]->scene_id)
      ++end;
    if (end - start >= monologue_length)
      flow.monologues.push_back({attributed[start]->speaker, end - start, attributed[start]->scene_id});
    start = end;
  }
  return flow;
}

}  // namespace

DialogueAnalysis analyze_dialogue_patterns(const std::vector<DialogueLine>& lines,
                                           const std::vector<std::string>& characters) {
  DialogueAnalysis analysis;
  if (lines.empty()) return analysis;
  analysis.total_lines = lines.size();
  analysis.attributed_lines = static_cast<std::size_t>(
      std::ranges::count_if(lines, [](const DialogueLine& line) { return line.speaker != unknown_speaker; }));
  analysis.attribution_rate = static_cast<double>(analysis.attributed_lines) / static_cast<double>(lines.size());

  const ByCharacter<std::vector<ReadLine>> grouped = lines_by_character(lines, characters);
  std::size_t character_lines = 0;
  for (const auto& [name, spoken] : grouped) {
    analysis.per_character.emplace_back(name, character_stats(spoken));
    character_lines += spoken.size();
  }
  for (const auto& [name, spoken] : grouped)
    analysis.dialogue_distribution.emplace_back(
        name, static_cast<double>(spoken.size()) / static_cast<double>(character_lines));
  if (!analysis.per_character.empty()) {
    analysis.most_talkative = greatest(analysis.per_character, &DialogueCharacterStats::line_count);
    analysis.most_verbose = greatest(analysis.per_character, &DialogueCharacterStats::avg_line_length);
  }
  analysis.voice_profiles = compute_voice_profiles(grouped);
  analysis.same_sounding_pairs = find_same_sounding_pairs(analysis.voice_profiles);
  analysis.conversation_flow = analyze_conversation_flow(lines);
  return analysis;
}

}  // namespace plotglass::craft::dialogue
