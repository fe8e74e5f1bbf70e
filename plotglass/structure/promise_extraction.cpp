#include "plotglass/structure/promise_extraction.hpp"

#include <algorithm>
#include <optional>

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

// A noun phrase and what opens a relative clause (group 2) or a dash aside
// after it. The phrase is always the longest run of words the pattern allows:
// a shorter one would leave a word where the comma or dash must stand.
const regex::Regex& described_object_head_re() {
  static const regex::Regex pattern =
      regex::compile_fixed(R"((?i)\b(the\s+(?:\w+\s+){0,3}\w+)\s*(?:(,\s*(?:which|that|whose))|—))",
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

// A described object is told in detail only when the whole description runs
// to this many words.
constexpr std::size_t min_described_object_words = 15;
constexpr std::size_t min_question_words = 5;
constexpr std::size_t min_description_characters = 20;
constexpr std::size_t min_question_characters = 10;

// Where one closing mark (a character) stands in a text, to find the first
// one after a place without scanning the text again for every place.
class ClosingMarks {
 public:
  ClosingMarks(std::string_view text, std::string_view mark) : text_(text), mark_size_(mark.size()) {
    for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + mark.size()))
      positions_.push_back(at);
  }

  // The end of the first mark at or after `from` that has at least
  // `characters` characters (none of them the mark) before it, from `from`.
  std::optional<std::size_t> after_characters(std::size_t from, std::size_t characters) const {
    const auto next = std::lower_bound(positions_.begin(), positions_.end(), from);
    if (next == positions_.end() || !holds_characters(from, *next, characters)) return std::nullopt;
    return *next + mark_size_;
  }

 private:
  bool holds_characters(std::size_t from, std::size_t to, std::size_t characters) const {
    for (std::size_t pos = from; characters > 0; --characters) {
      if (pos >= to) return false;
      pos += common::utf8::decode(text_, pos).length;
    }
    return true;
  }

  std::string_view text_;
  std::size_t mark_size_;
  std::vector<std::size_t> positions_;
};

bool is_double_quote(char32_t c) { return c == U'"' || c == U'\u201C' || c == U'\u201D'; }

// Calls `visit` with each question of a line outside double quotes, left to
// right: at least ten characters that are no double quote, up to and with the
// last question mark before the next quote. Where the last question mark
// stands too close, every later start before that quote is closer still, so
// the search goes on after the quote.
template <typename Visit>
void for_each_unquoted_question(std::string_view line, Visit visit) {
  std::size_t start = 0;
  while (start < line.size()) {
    std::size_t last_question = std::string_view::npos;
    std::size_t characters = 0;
    std::size_t characters_at_question = 0;
    std::size_t pos = start;
    while (pos < line.size()) {
      const auto [c, length] = common::utf8::decode(line, pos);
      if (is_double_quote(c)) break;
      if (c == U'?') {
        last_question = pos;
        characters_at_question = characters;
      }
      ++characters;
      pos += length;
    }
    if (last_question != std::string_view::npos && characters_at_question >= min_question_characters) {
      visit(line.substr(start, last_question + 1 - start));
      start = last_question + 1;
    } else {
      start = pos < line.size() ? pos + common::utf8::decode(line, pos).length : pos;
    }
  }
}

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
  // A described object runs on to the first full stop after its clause, or to
  // the dash that closes its aside, with at least 20 characters before it; a
  // head whose description never closes so is passed over by one character.
  const ClosingMarks full_stops(scene_text, ".");
  const ClosingMarks dashes(scene_text, "—");
  regex::Matches head(described_object_head_re(), scene_text);
  while (head.next()) {
    const regex::Captures& match = head.captures();
    const std::size_t start = match.span().start;
    const ClosingMarks& closing = match.took_part(2) ? full_stops : dashes;
    const std::optional<std::size_t> end = closing.after_characters(match.span().end, min_description_characters);
    if (!end) {
      head.resume_at(start + common::utf8::decode(scene_text, start).length);
      continue;
    }
    const std::string_view whole = scene_text.substr(start, *end - start);
    if (white_space_words::count(whole) >= min_described_object_words) phrases.emplace_back(match.str(1));
    head.resume_at(*end);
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
    for_each_unquoted_question(line, [&](std::string_view found) {
      const std::string_view question = common::unicode::trim_white_space(found);
      if (white_space_words::count(question) >= min_question_words) questions.emplace_back(question);
    });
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
