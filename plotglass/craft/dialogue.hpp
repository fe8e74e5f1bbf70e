#pragma once
// Dialogue extraction: the quoted passages of one scene, each attributed to a
// known character (or "Unknown") with the method that found the speaker, then
// one line per phrase of reported speech ("Anna told him", "When Anna told
// him" as Anna's "Anna told him").
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace plotglass::craft::dialogue {

// The speaker of a line that no method could attribute.
inline constexpr std::string_view unknown_speaker = "Unknown";

struct DialogueLine {
  std::size_t scene_id = 0;
  // The text between the quotation marks, trimmed; for reported speech the
  // whole phrase (name, verb and pronoun).
  std::string quote;
  // A known character as the caller spelled it, or "Unknown".
  std::string speaker;
  double confidence = 0.0;
  // "explicit_tag", "proximity", "continuation", "pattern" or "indirect_speech".
  std::string method;
  // The first speech verb of the tag's window, present exactly for "explicit_tag".
  std::optional<std::string> tag_verb;
};

// One quoted passage: its trimmed text and the byte range of the whole match,
// quotation marks included.
struct Quote {
  std::string text;
  std::size_t start = 0;
  std::size_t end = 0;
};

// The 35 lowercase speech verbs ("said", "asked", ...).
const std::unordered_set<std::string_view>& speech_verbs();

std::vector<DialogueLine> extract_dialogue(std::string_view text, std::size_t scene_id,
                                           const std::vector<std::string>& known_characters);

// Curly double, straight double and curly single quoted passages, ordered by
// start; passages of different styles may nest. A passage of white space only
// is no quote. A curly closing mark directly followed by a letter or a decimal
// digit is an apostrophe inside the passage ("don’t", "the ’90s"). Linear in
// the text, however many marks stay unclosed.
// Public for its unit tests only.
std::vector<Quote> find_quotes(std::string_view text);

// The known character that a speech tag in the window names.
// Public for its unit tests only.
std::optional<std::string> match_speech_tag(std::string_view window,
                                            const std::vector<std::string>& known_characters);

// The first speech verb of the window as a whole word.
// Public for its unit tests only.
std::optional<std::string> extract_verb_from_window(std::string_view window);

// The known character whose whole name, or whose first word, equals `name`
// ignoring case; the first in list order.
// Public for its unit tests only.
std::optional<std::string> resolve_name(std::string_view name, const std::vector<std::string>& known_characters);

}  // namespace plotglass::craft::dialogue
