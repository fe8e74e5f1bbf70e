#include "plotglass/structure/promise_extraction.hpp"

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "common/unicode/white_space.hpp"
#include "plotglass/structure/promise_tables.hpp"
#include "plotglass/substrate/regex.hpp"
#include "plotglass/substrate/white_space_words.hpp"

namespace plotglass::structure::promise_payoff {

namespace {

namespace regex = substrate::regex;
namespace white_space_words = substrate::white_space_words;

// A noun phrase followed by a relative clause or a dash aside of some length.
const regex::Regex& described_object_re() {
  static const regex::Regex pattern = regex::compile_fixed(
      R"((?i)\b(the\s+(?:\w+\s+){0,3}\w+)\s*(?:,\s*(?:which|that|whose)[^.]{20,}[.]|—[^—]{20,}—))",
      "described object regex");
  return pattern;
}

// A noun phrase after a verb of close attention.
const regex::Regex& studied_object_re() {
  static const regex::Regex pattern = regex::compile_fixed(
      R"((?i)(?:noticed|studied|examined|fixated on|couldn't (?:stop|help) (?:looking at|staring at)))"
      R"(\s+(the\s+\w+(?:\s+\w+){0,2}))",
      "studied object regex");
  return pattern;
}

// At least ten characters that are no double quote, ending in a question mark.
const regex::Regex& narrator_question_re() {
  static const regex::Regex pattern =
      regex::compile_fixed(R"(([^""\x{201C}\x{201D}]{10,}\?))", "narrator question regex");
  return pattern;
}

// A described object is told in detail only when the whole description runs
// to this many words.
constexpr std::size_t min_described_object_words = 15;
constexpr std::size_t min_question_words = 5;

// A line that opens quoted speech: the narrator is not the one asking.
bool opens_quotation(std::string_view line) {
  if (line.empty()) return false;
  const char32_t first = common::utf8::decode(line, 0).code_point;
  return first == U'"' || first == U'\u201C' || first == U'\u2018';
}

// The lines of a text split at line feeds, a carriage return before the line
// feed dropped; a final line feed opens no further line.
template <typename Visit>
void for_each_line(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    visit(line);
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

NarrativePromise promise_of(std::string description, std::size_t scene, PromiseType type, double explicitness,
                            double urgency, double weight) {
  NarrativePromise promise;
  promise.description = std::move(description);
  promise.scene = scene;
  promise.promise_type = std::move(type);
  promise.explicitness = explicitness;
  promise.urgency = urgency;
  promise.weight = weight;
  return promise;
}

PromiseType type_of(PromiseType::Kind kind, std::string_view subject) { return {kind, {std::string(subject)}}; }

NarrativePromise setup_promise(const Setup& setup, std::size_t scene_count) {
  NarrativePromise promise =
      promise_of(setup.text, setup.scene, type_of(PromiseType::Kind::Foreshadowing, setup.text), 0.7, 0.6, 0.8);
  if (setup.paid_off) {
    // The host knows the payoff is written, not where: the ledger places it at the end.
    promise.status = {PayoffStatus::Kind::Fulfilled, 1.0, std::nullopt};
    promise.payoff_scene = scene_count == 0 ? 0 : scene_count - 1;
    promise.payoff_quality = 1.0;
  }
  return promise;
}

}  // namespace

std::vector<std::string> detailed_objects(std::string_view scene_text) {
  std::vector<std::string> phrases;
  for (regex::Matches match(described_object_re(), scene_text); match.next();) {
    if (white_space_words::count(match.captures().str(0)) >= min_described_object_words)
      phrases.emplace_back(match.captures().str(1));
  }
  for (regex::Matches match(studied_object_re(), scene_text); match.next();)
    phrases.emplace_back(match.captures().str(1));
  return phrases;
}

std::vector<std::string> narrator_questions(std::string_view scene_text) {
  std::vector<std::string> questions;
  for_each_line(scene_text, [&](std::string_view line) {
    line = common::unicode::trim_white_space(line);
    // A line without a question mark cannot hold a question; skipping it spares the search.
    if (opens_quotation(line) || line.find('?') == std::string_view::npos) return;
    for (regex::Matches match(narrator_question_re(), line); match.next();) {
      const std::string_view question = common::unicode::trim_white_space(match.captures().str(1));
      if (white_space_words::count(question) >= min_question_words) questions.emplace_back(question);
    }
  });
  return questions;
}

std::vector<NarrativePromise> extract_promises(std::span<const std::string> scene_texts, std::string_view genre,
                                               std::span<const Setup> setups,
                                               std::span<const IntroducedCharacter> characters,
                                               std::string_view template_name, std::size_t scene_count) {
  using Kind = PromiseType::Kind;
  std::vector<NarrativePromise> promises;

  for (const tables::GenreContract& contract : tables::genre_contracts(common::unicode::to_lower(genre)))
    promises.push_back(
        promise_of(std::string(contract.contract), 0, type_of(Kind::GenreContract, genre), 0.3, 0.5, contract.weight));

  for (const Setup& setup : setups) promises.push_back(setup_promise(setup, scene_count));

  for (const IntroducedCharacter& character : characters)
    promises.push_back(promise_of("Character '" + character.name + "' introduced; promises narrative relevance",
                                  character.scene, type_of(Kind::CharacterIntroduction, character.name), 0.5, 0.4,
                                  0.6));

  if (!scene_texts.empty()) {
    for (std::size_t scene = 0; scene < scene_texts.size(); ++scene) {
      for (std::string& phrase : detailed_objects(scene_texts[scene]))
        promises.push_back(promise_of("Object '" + phrase + "' described in detail; promises later significance",
                                      scene, type_of(Kind::ChekhovsGun, phrase), 0.6, 0.5, 0.75));
    }
    for (std::size_t scene = 0; scene < scene_texts.size(); ++scene) {
      for (std::string& question : narrator_questions(scene_texts[scene]))
        promises.push_back(promise_of("Narrative question: " + question, scene,
                                      type_of(Kind::ExplicitQuestion, question), 0.9, 0.7, 0.85));
    }
    promises.push_back(promise_of("Opening hook promises an engaging story worth reading", 0, {Kind::OpeningHook, {}},
                                  0.4, 0.8, 0.9));
  }

  for (const std::string_view beat : tables::structural_beats(template_name))
    promises.push_back(promise_of("Structural beat '" + std::string(beat) + "' expected", 0,
                                  type_of(Kind::StructuralBeat, beat), 0.2, 0.5, 0.65));

  for (std::size_t id = 0; id < promises.size(); ++id) promises[id].id = id;
  return promises;
}

}  // namespace plotglass::structure::promise_payoff
