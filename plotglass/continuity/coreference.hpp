#pragma once
// Coreference: the personal pronouns of a text linked to the story's
// characters by the gender they imply, byte distance and paragraph breaks;
// and each character's gender inferred from the pronouns near its name.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "plotglass/substrate/error.hpp"

namespace plotglass::continuity::coreference {

// A name or pronoun occurrence; `start` is a byte offset into the text and
// `text` the text's bytes there.
struct Mention {
  std::string text;
  std::optional<std::string> resolved_to;  // the name itself for a name mention
  std::size_t start;
  bool is_pronoun;
  double confidence;  // 0.95 for a name, 0 for an unresolved pronoun
};

struct CorefResult {
  std::vector<Mention> mentions;  // ordered by start; a name before a pronoun at the same start
  std::unordered_map<std::string, std::size_t> character_mentions;  // every name, with its mentions
  double pronoun_resolution_rate;                                   // 1 when the text has no pronoun
};

// Name to gender text; "male", "female" and "neutral" are known genders.
using GenderMap = std::unordered_map<std::string, std::string>;

// Both operations refuse, as invalid input, a name too long for the regex
// engine to hold as a pattern (about 64 KiB); the patterns of a list of names
// are compiled once and shared by every later call with the same list.

// Resolves every pronoun of the text to one of the names, or to none. Without
// a gender map, one is built from the text itself.
std::variant<CorefResult, substrate::error::Error> resolve(std::string_view text, const std::vector<std::string>& names,
                                                           const std::optional<GenderMap>& genders);

// "male" or "female" for a name with at least 3 gendered pronouns within 200
// bytes of its occurrences, over 65% of them of that gender; "unknown"
// otherwise.
std::variant<GenderMap, substrate::error::Error> build_character_gender_map(const std::vector<std::string>& texts,
                                                                            const std::vector<std::string>& names);

}  // namespace plotglass::continuity::coreference
