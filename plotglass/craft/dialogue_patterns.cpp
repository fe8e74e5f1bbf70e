/*
 * Turns a flat list of attributed dialogue lines into per-character statistics, voice profiles,
 * pairs of similar voices and a picture of who follows whom. Lines are first grouped by listed
 * character, then each group's text is read into one set of counters, from which both the
 * statistics and the profiles are worked out. Similar pairs are found from the finished profiles,
 * so those must come first. The conversation flow goes back to the whole input and so also covers
 * speakers who are not listed. Groups, maps and sets hold pointers and views into the caller's
 * lines, while the results hold their own strings.
 */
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
#include "plotglass/substrate/white_space_words.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::craft::dialogue {

namespace {

// Straight apostrophe only: "don’t" is no contraction form.
const std::unordered_set<std::string_view>& contraction_forms() {
  // Built on the first call and then kept. The set holds views, so the embedded text has to stay
  // alive as long as the set is used.
  static const std::unordered_set<std::string_view> forms = [] {
    const std::vector<std::string_view> list = substrate::word_list::lines(embedded::dialogue_contraction_list());
    return std::unordered_set<std::string_view>(list.begin(), list.end());
  }();
  return forms;
}

// Single-byte marks only: a curly quote stays on its word, which then counts as a different word
// from the bare one.
bool is_edge_mark(char c) {
  return c == '.' || c == ',' || c == '!' || c == '?' || c == ';' || c == ':' || c == '"' || c == '\'';
}

// Marks inside a word stay: "'don't,'" becomes "don't", but "goin'" becomes "goin". The result is
// a view into the given word.
std::string_view strip_edge_marks(std::string_view word) {
  while (!word.empty() && is_edge_mark(word.front())) word.remove_prefix(1);
  while (!word.empty() && is_edge_mark(word.back())) word.remove_suffix(1);
  return word;
}

// The lines of one listed character, read once. Words are the pieces between
// runs of White_Space; a cleaned word is lowercased and stripped of edge
// punctuation, so that a word of punctuation only cleans to the empty word.
struct CharacterLines {
  // Never empty for a group made by lines_by_character; the averages per line divide by its size.
  std::vector<const DialogueLine*> lines;
  std::size_t question_lines = 0;  // the quote ends with "?"
  std::size_t exclamation_lines = 0;  // the quote holds a "!"
  // Every piece between white space, including those that clean to nothing, so never less than
  // `words`.
  std::size_t raw_words = 0;
  // Over the cleaned words: how many are not empty, their distinct ones, their
  // bytes and contraction forms, and whether some word cleaned to nothing.
  std::size_t words = 0;
  std::size_t distinct_words = 0;
  // Bytes, not letters: "é" in UTF-8 adds two.
  std::size_t word_bytes = 0;
  std::size_t contractions = 0;
  bool has_empty_word = false;
};

CharacterLines read_lines(std::vector<const DialogueLine*> lines) {
  CharacterLines read;
  // `distinct` below keeps views into these strings, so all of them are stored before the first
  // view is taken. Growing the vector later could move short strings and leave the views dangling.
  std::vector<std::string> lowered_quotes;
  lowered_quotes.reserve(lines.size());
  for (const DialogueLine* line : lines) {
    const std::string& quote = line->quote;
    // White space after the mark is ignored, so "Really? " is a question, while "Really?!" is not.
    // The test for zero covers a quote with nothing left after trimming.
    const std::size_t end = common::unicode::trim_white_space_end(quote, 0, quote.size());
    if (end > 0 && quote[end - 1] == '?') ++read.question_lines;
    if (quote.find('!') != std::string::npos) ++read.exclamation_lines;
    // Lowercasing keeps every White_Space character and makes none, so the
    // lowercase quote splits into the lowercase words.
    lowered_quotes.push_back(common::unicode::to_lower(quote));
  }
  std::unordered_set<std::string_view> distinct;
  for (const std::string& lowered : lowered_quotes) {
    substrate::white_space_words::for_each(lowered, [&](std::string_view piece) {
      const std::string_view word = strip_edge_marks(piece);
      ++read.raw_words;
      // For "Well , well!" the comma cleans to nothing: 3 raw words, but 2 words, 1 distinct word
      // and 8 bytes.
      if (word.empty()) {
        read.has_empty_word = true;
        return;
      }
      ++read.words;
      read.word_bytes += word.size();
      distinct.insert(word);
      // The apostrophe test spares most words the lookup; it also means that a listed form without
      // an apostrophe would not count.
      if (word.find('\'') != std::string_view::npos && contraction_forms().contains(word)) ++read.contractions;
    });
  }
  read.distinct_words = distinct.size();
  read.lines = std::move(lines);
  return read;
}

// The lines of each listed character that speaks at least once; a name listed
// twice has one entry.
ByCharacter<std::vector<const DialogueLine*>> lines_by_character(const std::vector<DialogueLine>& lines,
                                                                 const std::vector<std::string>& characters) {
  // Keyed by the exact bytes of the speaker, so "anna" and "Anna" are separate. Each group keeps
  // the input order.
  std::unordered_map<std::string_view, std::vector<const DialogueLine*>> by_speaker;
  for (const DialogueLine& line : lines) by_speaker[line.speaker].push_back(&line);
  ByCharacter<std::vector<const DialogueLine*>> grouped;
  for (const std::string& name : characters) {
    const auto spoken = by_speaker.find(name);
    if (spoken == by_speaker.end()) continue;
    grouped.emplace_back(name, std::move(spoken->second));
    by_speaker.erase(spoken);  // a name listed again keeps its first entry
  }
  return grouped;
}

// Needs at least one line, which holds because silent characters get no group.
double per_line(std::size_t count, const CharacterLines& read) {
  return static_cast<double>(count) / static_cast<double>(read.lines.size());
}

// Works on raw words, unlike voice_profile, so the two richness values can differ: "Well , well!"
// gives 2/3 here and 1/2 there.
DialogueCharacterStats character_stats(const CharacterLines& read) {
  DialogueCharacterStats stats;
  stats.line_count = read.lines.size();
  stats.word_count = read.raw_words;
  stats.avg_line_length = per_line(read.raw_words, read);
  // The empty word counts as one distinct word.
  const std::size_t distinct = read.distinct_words + (read.has_empty_word ? 1 : 0);
  stats.vocabulary_richness =
      read.raw_words == 0 ? 0.0 : static_cast<double>(distinct) / static_cast<double>(read.raw_words);
  stats.question_rate = per_line(read.question_lines, read);
  stats.exclamation_rate = per_line(read.exclamation_lines, read);
  return stats;
}

// The recognised speech verbs of the character's tagged lines and how varied
// they are: distinct verbs per tagged line, at least one verb counted.
void extract_tag_variety(const CharacterLines& read, VoiceProfile& profile) {
  // Tagged lines without a recognised verb count too and lower the score. Four tagged lines with
  // "said", "said", "asked" and no verb give 2/4 = 0.5; four with no recognised verb give 1/4.
  std::size_t tagged = 0;
  std::set<std::string> verbs;
  for (const DialogueLine* line : read.lines) {
    if (line->method != "explicit_tag") continue;
    ++tagged;
    if (!line->tag_verb) continue;
    std::string verb = common::unicode::to_lower(*line->tag_verb);
    if (speech_verbs().contains(verb)) verbs.insert(std::move(verb));
  }
  profile.speech_verbs_used.assign(verbs.begin(), verbs.end());
  profile.tag_variety_score =
      tagged == 0 ? 0.0
                  : std::min(static_cast<double>(std::max<std::size_t>(verbs.size(), 1)) / static_cast<double>(tagged),
                             1.0);
}

VoiceProfile voice_profile(const CharacterLines& read) {
  VoiceProfile profile;
  if (read.words > 0) {
    const double words = static_cast<double>(read.words);
    profile.avg_word_length = static_cast<double>(read.word_bytes) / words;
    profile.vocabulary_richness = static_cast<double>(read.distinct_words) / words;
    profile.formality_score = 1.0 - std::min(static_cast<double>(read.contractions) / words, 1.0);
  } else {
    // Without words there are no contractions, so formality is full, while word length and
    // richness stay 0.
    profile.formality_score = 1.0;
  }
  profile.question_frequency = per_line(read.question_lines, read);
  profile.avg_line_length = per_line(read.raw_words, read);
  extract_tag_variety(read, profile);
  return profile;
}

ByCharacter<VoiceProfile> compute_voice_profiles(const ByCharacter<CharacterLines>& grouped) {
  ByCharacter<VoiceProfile> profiles;
  for (const auto& [name, lines] : grouped) profiles.emplace_back(name, voice_profile(lines));
  return profiles;
}

using ProfileVector = std::array<double, 6>;

// Scales the features to similar sizes so that no single one swamps the cosine. An average word of
// 4.5 bytes gives 0.45, and 30 words per line are capped at 1.0; word length has no cap. The verbs
// themselves play no part.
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

// Cosine similarity of each unordered pair, with the earlier listed character as character_a. The
// work grows with the square of the profile count, which the caller limits beforehand.
std::vector<SameSoundingPair> find_same_sounding_pairs(const ByCharacter<VoiceProfile>& profiles) {
  constexpr double alike_above = 0.85;
  std::vector<SameSoundingPair> pairs;
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const ProfileVector a = as_vector(profiles[i].second);
    const double norm_a = norm(a);
    for (std::size_t j = i + 1; j < profiles.size(); ++j) {
      const ProfileVector b = as_vector(profiles[j].second);
      const double norm_b = norm(b);
      // Keeps a vector of almost no length out of the division below.
      if (norm_a < 1e-9 || norm_b < 1e-9) continue;
      double dot = 0.0;
      for (std::size_t k = 0; k < a.size(); ++k) dot += a[k] * b[k];
      // No feature is negative, so the clamp only removes rounding error.
      const double similarity = std::clamp(dot / (norm_a * norm_b), 0.0, 1.0);
      if (similarity > alike_above) pairs.push_back({profiles[i].first, profiles[j].first, similarity});
    }
  }
  // Stable, so equally similar pairs keep the order of the character list.
  std::ranges::stable_sort(pairs, std::ranges::greater{}, &SameSoundingPair::similarity);
  return pairs;
}

// The stats must not be empty. On a tie the later entry wins because of `>=`: with 4, 6 and 6
// lines the third character is chosen.
template <typename Value>
const std::string& greatest(const ByCharacter<DialogueCharacterStats>& stats, Value DialogueCharacterStats::*field) {
  const auto* choice = &stats.front();
  for (const auto& entry : stats)
    if (entry.second.*field >= choice->second.*field) choice = &entry;
  return choice->first;
}

// Over the attributed lines in input order.
ConversationFlow analyze_conversation_flow(const std::vector<DialogueLine>& lines) {
  // Unattributed lines vanish before adjacency is judged: Anna, Unknown, Ben in one scene counts
  // as Ben following Anna, and an Unknown line does not break a monologue.
  std::vector<const DialogueLine*> attributed;
  for (const DialogueLine& line : lines)
    if (line.speaker != unknown_speaker) attributed.push_back(&line);

  ConversationFlow flow;
  std::vector<std::string_view> speakers;  // in order of first appearance
  std::unordered_set<std::string_view> seen;
  std::unordered_set<std::string_view> initiators;
  // Holds positions in flow.edges, not pointers, since the vector may reallocate as it grows.
  std::map<std::pair<std::string_view, std::string_view>, std::size_t> edge_index;
  const DialogueLine* previous = nullptr;
  for (const DialogueLine* line : attributed) {
    if (seen.insert(line->speaker).second) speakers.push_back(line->speaker);
    // A change of scene id starts a new exchange, even when the id was seen earlier, and no edge
    // crosses it.
    if (!previous || previous->scene_id != line->scene_id) {
      initiators.insert(line->speaker);
    } else if (previous->speaker != line->speaker) {
      // The size before the push is the index the new edge will get, so the push must come next.
      // Direction matters: Anna to Ben and Ben to Anna are separate edges.
      const auto [entry, added] = edge_index.try_emplace({previous->speaker, line->speaker}, flow.edges.size());
      if (added) flow.edges.push_back({previous->speaker, line->speaker, 0});
      ++flow.edges[entry->second].count;
    }
    previous = line;
  }

  // Gathers lines by scene id even when a scene's lines are not adjacent in the input.
  std::map<std::size_t, std::unordered_map<std::string_view, std::size_t>> lines_per_scene;
  for (const DialogueLine* line : attributed) ++lines_per_scene[line->scene_id][line->speaker];
  std::set<std::string_view> dominators;
  for (const auto& [scene, counts] : lines_per_scene) {
    std::size_t scene_lines = 0;
    for (const auto& entry : counts) scene_lines += entry.second;
    // A lone line would otherwise make its speaker dominate the scene.
    if (scene_lines < 2) continue;
    // A strict majority of lines, not words: 3 of 5 dominates, 2 of 4 does not. So a scene has at
    // most one dominator.
    for (const auto& [speaker, count] : counts)
      if (count * 2 > scene_lines) dominators.insert(speaker);
  }
  flow.dominators.assign(dominators.begin(), dominators.end());

  for (const std::string_view speaker : speakers)
    if (!initiators.contains(speaker)) flow.never_initiators.emplace_back(speaker);

  constexpr std::size_t monologue_length = 5;
  // Walks over maximal runs of one speaker in one scene. A run of seven lines gives one monologue
  // of length 7, because the next search starts at the run's end.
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

std::variant<DialogueAnalysis, substrate::error::Error> analyze_dialogue_patterns(const std::vector<DialogueLine>& lines,
                                                                      const std::vector<std::string>& characters) {
  DialogueAnalysis analysis;
  // Also keeps the attribution rate below from dividing by zero.
  if (lines.empty()) return analysis;
  ByCharacter<std::vector<const DialogueLine*>> spoken = lines_by_character(lines, characters);
  // Checked before the quotes are read, so a refused input costs only the grouping.
  if (auto refusal = too_many_voice_pairs(spoken.size())) return *std::move(refusal);
  ByCharacter<CharacterLines> grouped;
  grouped.reserve(spoken.size());
  // Moves names and line lists out of `spoken`, which must not be used after this.
  for (auto& [name, own_lines] : spoken) grouped.emplace_back(std::move(name), read_lines(std::move(own_lines)));

  analysis.total_lines = lines.size();
  // Counts listed and unlisted speakers alike.
  analysis.attributed_lines = static_cast<std::size_t>(
      std::ranges::count_if(lines, [](const DialogueLine& line) { return line.speaker != unknown_speaker; }));
  analysis.attribution_rate = static_cast<double>(analysis.attributed_lines) / static_cast<double>(lines.size());

  // The distribution is relative to lines of listed characters, so its shares add up to 1. With 6
  // lines by Anna, 2 by Ben and 2 by others, Anna gets 0.75 and Ben 0.25. The sum must be complete
  // before the next loop divides by it.
  std::size_t character_lines = 0;
  for (const auto& [name, read] : grouped) {
    analysis.per_character.emplace_back(name, character_stats(read));
    character_lines += read.lines.size();
  }
  for (const auto& [name, read] : grouped)
    analysis.dialogue_distribution.emplace_back(
        name, static_cast<double>(read.lines.size()) / static_cast<double>(character_lines));
  // When no listed character speaks, both names stay empty, since `greatest` needs an entry.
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
