#include "plotglass/craft/dialogue_realism.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "common/unicode/unicode.hpp"
#include "embedded/expository_phrase_list.hpp"
#include "embedded/formal_marker_list.hpp"
#include "embedded/realism_contraction_list.hpp"
#include "plotglass/craft/word_shares.hpp"
#include "plotglass/substrate/advice_text.hpp"
#include "plotglass/substrate/letters.hpp"
#include "plotglass/substrate/lexicon.hpp"
#include "plotglass/substrate/text.hpp"
#include "plotglass/substrate/white_space_words.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::craft::dialogue_realism {

namespace {

using common::unicode::to_lower;
using substrate::advice_text::fill;
namespace word_list = substrate::word_list;

const std::unordered_set<std::string_view>& contraction_forms() {
  static const std::unordered_set<std::string_view> forms = [] {
    const std::vector<std::string_view> list = word_list::lines(embedded::realism_contraction_list());
    return std::unordered_set<std::string_view>(list.begin(), list.end());
  }();
  return forms;
}

const std::vector<std::string_view>& formal_markers() {
  static const std::vector<std::string_view> markers = word_list::lines(embedded::formal_marker_list());
  return markers;
}

// In the order they are tried: a line names the first that it holds.
const std::vector<std::string_view>& expository_phrases() {
  static const std::vector<std::string_view> phrases = word_list::lines(embedded::expository_phrase_list());
  return phrases;
}

// The expository phrases, then the formal markers: both lists in one pass.
const substrate::lexicon::WordMatcher& phrase_and_marker_matcher() {
  static const substrate::lexicon::WordMatcher matcher = [] {
    std::vector<std::string_view> patterns = expository_phrases();
    patterns.insert(patterns.end(), formal_markers().begin(), formal_markers().end());
    return substrate::lexicon::WordMatcher(std::span<const std::string_view>(patterns));
  }();
  return matcher;
}

// What a lowercase turn holds, as substrings: the first expository phrase in
// list order, and one bit for each formal marker.
struct TurnMarks {
  std::optional<std::size_t> expository_phrase;
  std::uint32_t formal_markers = 0;
};

TurnMarks marks_in(std::string_view lowered) {
  // The patterns are lowercase, so matching that ignores ASCII case finds on
  // the lowercase text exactly its substrings.
  TurnMarks marks;
  const std::size_t phrases = expository_phrases().size();
  phrase_and_marker_matcher().for_each_occurrence(lowered, [&](const substrate::aho_corasick::Match& match) {
    if (match.pattern < phrases)
      marks.expository_phrase = std::min(marks.expository_phrase.value_or(match.pattern), match.pattern);
    else
      marks.formal_markers |= std::uint32_t{1} << (match.pattern - phrases);
  });
  return marks;
}

// The marks of a turn's lowercase form. Matching ignores ASCII case, so an
// ASCII turn is searched as it stands; another is lowercased first, since
// lowercasing can turn a letter beyond ASCII into ASCII ones.
TurnMarks scan_turn(std::string_view turn) {
  if (substrate::letters::is_ascii(turn)) return marks_in(turn);
  return marks_in(to_lower(turn));
}

// Formal markers per turn (each marker counted once), less what contractions
// take away.
double formality(std::size_t total_words, std::size_t contractions, std::uint32_t formal_markers,
                 std::size_t turns) {
  const double informal =
      total_words == 0
          ? 0.0
          : std::min(static_cast<double>(contractions) / static_cast<double>(total_words) * 20.0, 1.0);
  const double marked = std::min(static_cast<double>(std::popcount(formal_markers)) /
                                     static_cast<double>(std::max<std::size_t>(turns, 1)),
                                 1.0);
  return std::clamp(marked * 0.6 + (1.0 - informal) * 0.4, 0.0, 1.0);
}

constexpr std::size_t frequent_word_limit = 5;
constexpr double frequent_word_share = 0.02;
constexpr std::size_t long_turn_words = 150;

// The words of every voice of one analysis, whether each is a contraction,
// and how often the voice being counted has used each: zero for all words
// between two voices.
struct WordCounting {
  word_shares::Vocabulary vocabulary;
  std::vector<bool> contraction;  // by word number, as are the uses
  std::vector<std::uint32_t> uses;
};

// What a voice's turns hold: a fingerprint's counts, and its words with their
// shares in order of first use.
struct CountedTurns {
  std::size_t total_words = 0;
  std::size_t turns = 0;
  std::size_t contractions = 0;
  std::size_t questions = 0;
  std::size_t exclamations = 0;
  std::vector<word_shares::WordShare> words;
};

CountedTurns count_turns(const std::vector<std::string_view>& turns, WordCounting& counting) {
  CountedTurns counted;
  std::vector<std::uint32_t> distinct;  // in order of first use
  for (const std::string_view turn : turns) {
    substrate::text::for_each_word_token(turn, [&](std::string_view word) {
      ++counted.total_words;
      const std::uint32_t number = counting.vocabulary.intern(word);
      // Numbers come in order: a word seen for the first time takes the next.
      if (number == counting.uses.size()) {
        counting.uses.push_back(0);
        counting.contraction.push_back(word.find('\'') != std::string_view::npos && contraction_forms().contains(word));
      }
      if (counting.contraction[number]) ++counted.contractions;
      if (counting.uses[number]++ == 0) distinct.push_back(number);
    });
    counted.questions += static_cast<std::size_t>(std::ranges::count(turn, '?'));
    counted.exclamations += static_cast<std::size_t>(std::ranges::count(turn, '!'));
  }
  counted.turns = turns.size();
  const double total = static_cast<double>(counted.total_words);
  counted.words.reserve(distinct.size());
  for (const std::uint32_t number : distinct) {
    counted.words.push_back({number, static_cast<double>(counting.uses[number]) / total});
    counting.uses[number] = 0;
  }
  return counted;
}

// A listed character with turns: what they hold and their formality.
struct Voice {
  std::string_view name;
  std::size_t first_scene = 0;
  CountedTurns counted;
  word_shares::SpeakerShares shares;
  double formality = 0.0;
};

// One line read once: its turn and what its lowercase text holds.
struct ScannedTurn {
  const DialogueTurn* turn;
  TurnMarks marks;
};

// The turns of each listed character that has any, in list order; a second
// spelling of a listed name would be the same voice twice and is left out.
std::vector<std::pair<std::string_view, std::vector<const ScannedTurn*>>> turns_of_listed(
    const std::vector<ScannedTurn>& scanned, const std::vector<std::string_view>& characters) {
  std::unordered_map<std::string, std::vector<const ScannedTurn*>> turns_by_speaker;
  for (const ScannedTurn& line : scanned) turns_by_speaker[to_lower(line.turn->speaker)].push_back(&line);

  std::vector<std::pair<std::string_view, std::vector<const ScannedTurn*>>> listed_turns;
  std::unordered_set<std::string> listed;
  for (const std::string_view name : characters) {
    std::string lowered = to_lower(name);
    if (!listed.insert(lowered).second) continue;
    const auto found = turns_by_speaker.find(lowered);
    if (found == turns_by_speaker.end()) continue;
    listed_turns.emplace_back(name, std::move(found->second));
  }
  return listed_turns;
}

Voice voice_of(std::string_view name, const std::vector<const ScannedTurn*>& turns, WordCounting& counting) {
  std::vector<std::string_view> texts;
  std::uint32_t markers = 0;
  for (const ScannedTurn* line : turns) {
    texts.push_back(line->turn->text);
    markers |= line->marks.formal_markers;
  }
  CountedTurns counted = count_turns(texts, counting);
  word_shares::SpeakerShares shares(counting.vocabulary, counted.words);
  Voice voice{name, turns.front()->turn->scene, std::move(counted), std::move(shares)};
  voice.formality = formality(voice.counted.total_words, voice.counted.contractions, markers, texts.size());
  return voice;
}

double per(std::size_t count, std::size_t total) {
  return static_cast<double>(count) / static_cast<double>(std::max<std::size_t>(total, 1));
}

// The most used words above a small share, most used first.
std::vector<std::string> frequent_words(const CountedTurns& counted, const word_shares::Vocabulary& vocabulary) {
  std::vector<std::pair<std::string_view, double>> frequent;
  for (const auto& [word, share] : counted.words)
    if (share > frequent_word_share) frequent.emplace_back(vocabulary.word(word), share);
  std::ranges::sort(frequent, [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  std::vector<std::string> words;
  for (std::size_t i = 0; i < frequent.size() && i < frequent_word_limit; ++i) words.emplace_back(frequent[i].first);
  return words;
}

CharacterVoice character_voice(const Voice& voice, const word_shares::Vocabulary& vocabulary) {
  const CountedTurns& c = voice.counted;
  return {std::string(voice.name),
          per(c.total_words, c.turns),
          per(c.words.size(), c.total_words),
          voice.formality,
          per(c.contractions, c.total_words),
          per(c.questions, c.turns),
          per(c.exclamations, c.turns),
          frequent_words(c, vocabulary)};
}

DialogueIssue issue(std::size_t scene, std::string_view type, std::string description, double severity,
                    std::vector<std::string> characters) {
  return {scene, std::string(type), std::move(description), severity, std::move(characters)};
}

void add_line_issues(const ScannedTurn& line, std::vector<DialogueIssue>& issues) {
  const DialogueTurn& turn = *line.turn;
  const std::string speaker(turn.speaker);
  if (line.marks.expository_phrase)
    issues.push_back(issue(turn.scene, "info_dump",
                           fill("{} uses expository dialogue pattern: \"{}\"",
                                {speaker, expository_phrases()[*line.marks.expository_phrase]}),
                           0.6, {speaker}));
  // Every word but the last needs a byte of its own and one of white space
  // after it, so a shorter turn cannot be too long.
  if (turn.text.size() <= 2 * long_turn_words) return;
  const std::size_t words = substrate::white_space_words::counts({turn.text}).front();
  if (words > long_turn_words)
    issues.push_back(issue(turn.scene, "info_dump",
                           fill("{} has a {}-word dialogue turn (unrealistically long for conversation)",
                                {speaker, words}),
                           0.7, {speaker}));
}

// Who holds the floor: more turns, fewer questions, longer turns.
std::optional<PowerDynamic> power_dynamic(const Voice& a, const Voice& b) {
  const CountedTurns& fa = a.counted;
  const CountedTurns& fb = b.counted;
  const std::string name_a(a.name);
  const std::string name_b(b.name);
  double score = 0.0;
  std::vector<std::string> indicators;
  if (fa.turns > fb.turns + 2) {
    indicators.push_back(fill("{} speaks more often ({} vs {})", {name_a, fa.turns, fb.turns}));
    score += 0.3;
  } else if (fb.turns > fa.turns + 2) {
    indicators.push_back(fill("{} speaks more often ({} vs {})", {name_b, fb.turns, fa.turns}));
    score -= 0.3;
  }
  const double questions_a = per(fa.questions, fa.turns);
  const double questions_b = per(fb.questions, fb.turns);
  if (questions_a > questions_b + 0.2) {
    indicators.push_back(fill("{} asks more questions (deferential)", {name_a}));
    score -= 0.2;
  } else if (questions_a + 0.2 < questions_b) {
    indicators.push_back(fill("{} asks more questions (deferential)", {name_b}));
    score += 0.2;
  }
  const double length_a = per(fa.total_words, fa.turns);
  const double length_b = per(fb.total_words, fb.turns);
  if (length_a > length_b * 1.5) {
    indicators.push_back(fill("{} uses longer turns", {name_a}));
    score += 0.2;
  } else if (length_a * 1.5 < length_b) {
    indicators.push_back(fill("{} uses longer turns", {name_b}));
    score -= 0.2;
  }
  if (indicators.empty()) return std::nullopt;
  const std::string dominant = score > 0.1 ? name_a : score < -0.1 ? name_b : std::string("balanced");
  return PowerDynamic{name_a, name_b, dominant, std::move(indicators)};
}

}  // namespace

VoiceFingerprint build_fingerprint(const std::vector<std::string_view>& turns) {
  WordCounting counting;
  const CountedTurns counted = count_turns(turns, counting);
  VoiceFingerprint fingerprint{{}, counted.total_words, counted.turns, counted.contractions, counted.questions,
                               counted.exclamations};
  // Entered in order of first use: the map then iterates as one filled token
  // by token.
  for (const auto& [word, share] : counted.words)
    fingerprint.word_frequencies.emplace(counting.vocabulary.word(word), share);
  return fingerprint;
}

double formality_score(std::size_t total_words, std::size_t contractions, const std::vector<std::string_view>& turns) {
  // No marker holds a space, so none can span two joined turns: each turn is
  // searched on its own.
  std::uint32_t markers = 0;
  for (const std::string_view turn : turns) markers |= scan_turn(turn).formal_markers;
  return formality(total_words, contractions, markers, turns.size());
}

std::variant<DialogueRealismResult, substrate::error::Error> analyze_dialogue_realism(
    const std::vector<DialogueTurn>& lines, const std::vector<std::string_view>& characters) {
  std::vector<ScannedTurn> scanned;
  scanned.reserve(lines.size());
  for (const DialogueTurn& line : lines) scanned.push_back({&line, {}});
  const auto listed_turns = turns_of_listed(scanned, characters);
  if (auto refusal = too_many_voice_pairs(listed_turns.size())) return *std::move(refusal);

  DialogueRealismResult result;
  for (ScannedTurn& line : scanned) line.marks = scan_turn(line.turn->text);
  WordCounting counting;
  std::vector<Voice> voices;
  voices.reserve(listed_turns.size());
  for (const auto& [name, turns] : listed_turns) voices.push_back(voice_of(name, turns, counting));
  for (const Voice& voice : voices) result.character_voices.push_back(character_voice(voice, counting.vocabulary));
  result.voice_pairs.reserve(voice_pair_count(voices.size()));
  std::vector<double> scratch;
  for (std::size_t i = 0; i < voices.size(); ++i)
    for (std::size_t j = i + 1; j < voices.size(); ++j)
      result.voice_pairs.push_back({std::string(voices[i].name), std::string(voices[j].name),
                                    word_shares::cosine_similarity(voices[i].shares, voices[j].shares, scratch)});

  for (const ScannedTurn& line : scanned) add_line_issues(line, result.issues);
  for (const Voice& voice : voices) {
    if (voice.formality > 0.8 && voice.counted.turns > 2) {
      const std::string name(voice.name);
      result.issues.push_back(issue(
          voice.first_scene, "unrealistic_formality",
          fill("{} speaks with consistently high formality ({:.0}%), which may feel unnatural",
               {name, voice.formality * 100.0}),
          0.5, {name}));
    }
  }
  for (const VoicePair& pair : result.voice_pairs) {
    if (pair.similarity > 0.85)
      result.issues.push_back(issue(0, "identical_voices",
                                    fill("{} and {} have very similar voice patterns (similarity: {:.0}%)",
                                         {pair.character_a, pair.character_b, pair.similarity * 100.0}),
                                    0.65, {pair.character_a, pair.character_b}));
  }
  result.info_dump_count = static_cast<std::size_t>(
      std::ranges::count(result.issues, std::string_view("info_dump"), &DialogueIssue::issue_type));

  for (std::size_t i = 0; i < voices.size(); ++i)
    for (std::size_t j = i + 1; j < voices.size(); ++j)
      if (std::optional<PowerDynamic> dynamic = power_dynamic(voices[i], voices[j]))
        result.power_dynamics.push_back(std::move(*dynamic));

  if (result.voice_pairs.empty()) {
    result.voice_distinctiveness = 0.5;
  } else {
    double total = 0.0;
    for (const VoicePair& pair : result.voice_pairs) total += pair.similarity;
    result.voice_distinctiveness =
        std::clamp(1.0 - total / static_cast<double>(result.voice_pairs.size()), 0.0, 1.0);
  }
  const double issue_penalty = std::min(static_cast<double>(result.issues.size()) * 0.05, 0.4);
  result.overall_realism = std::clamp(result.voice_distinctiveness * 0.5 + 0.5 - issue_penalty, 0.0, 1.0);
  return result;
}

}  // namespace plotglass::craft::dialogue_realism
