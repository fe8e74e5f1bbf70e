#include "plotglass/craft/dialogue.hpp"

#include <algorithm>
#include <array>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/white_space.hpp"
#include "embedded/speech_verb_list.hpp"
#include "plotglass/substrate/regex.hpp"
#include "plotglass/substrate/slices.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::craft::dialogue {

namespace {

namespace regex = plotglass::substrate::regex;
using common::unicode::to_lower;
using plotglass::substrate::slices::safe_substr;

// How far before and after a quote its speech tag may stand, in bytes.
constexpr std::size_t tag_window = 80;
constexpr std::size_t recent_speaker_limit = 3;

const std::vector<std::string_view>& speech_verb_list() {
  static const std::vector<std::string_view> verbs = substrate::word_list::lines(embedded::speech_verb_list());
  return verbs;
}

// The template with its "{}" replaced by every speech verb, escaped, joined by
// "|". No verb is a prefix of another, so the order of the verbs is immaterial.
std::string with_speech_verbs(std::string_view pattern_template) {
  std::string verbs;
  for (const std::string_view verb : speech_verb_list()) {
    if (!verbs.empty()) verbs += '|';
    verbs += regex::escape(verb);
  }
  const std::size_t slot = pattern_template.find("{}");
  return std::string(pattern_template.substr(0, slot)) + verbs + std::string(pattern_template.substr(slot + 2));
}

// Every speech verb is a run of lowercase ASCII letters at least this long.
std::size_t shortest_speech_verb() {
  static const std::size_t shortest = std::ranges::min(speech_verb_list(), {}, &std::string_view::size).size();
  return shortest;
}

// A window with no run of lowercase ASCII letters as long as the shortest
// verb holds no verb: the pattern, which tests word boundaries at every
// character, is spared windows of marks and symbols.
bool may_hold_speech_verb(std::string_view window) {
  std::size_t run = 0;
  for (const char c : window) {
    run = common::ascii::is_lower(c) ? run + 1 : 0;
    if (run == shortest_speech_verb()) return true;
  }
  return false;
}

const regex::Regex& speech_verb_re() {
  static const regex::Regex pattern =
      regex::compile_fixed(with_speech_verbs(R"(\b(?:{})\b)"), "invalid speech-verb pattern");
  return pattern;
}

// "Anna said": group 1 a name of one or two capitalised words, group 2 the verb.
const regex::Regex& tag_after_re() {
  static const regex::Regex pattern = regex::compile_fixed(
      with_speech_verbs(R"(([A-Z][a-z]+(?:\s+[A-Z][a-z]+)?)\s+({})\b)"), "invalid name-then-verb tag pattern");
  return pattern;
}

// "said Anna": group 1 the verb, group 2 the name.
const regex::Regex& tag_before_re() {
  static const regex::Regex pattern = regex::compile_fixed(
      with_speech_verbs(R"(\b({})\s+([A-Z][a-z]+(?:\s+[A-Z][a-z]+)?))"), "invalid verb-then-name tag pattern");
  return pattern;
}

// "Anna told him": group 1 the name.
const regex::Regex& indirect_speech_re() {
  static const regex::Regex pattern = regex::compile_fixed(
      R"(([A-Z][a-z]+(?:\s+[A-Z][a-z]+)?)\s+)"
      R"((?:told|informed|explained|mentioned|reminded|assured|convinced|warned)\s+(?:him|her|them|me|us)\b)",
      "invalid reported-speech pattern");
  return pattern;
}

// One quotation style: its opening mark and the passage that starts there,
// group 1 the quoted text. A passage runs to the first closing mark; a curly
// single closing mark followed by a letter or a decimal digit is an apostrophe
// ("don’t", "the ’90s"). Each pattern is anchored by `\G`: it is tried only
// at an opening mark.
struct QuoteStyle {
  std::string_view opening;
  regex::Regex passage;
};

const std::array<QuoteStyle, 3>& quote_styles() {
  static const std::array<QuoteStyle, 3> styles{{
      {"\u201c", regex::compile_fixed("\\G\u201c([^\u201d]*+)\u201d", "invalid curly double quote pattern")},
      {"\"", regex::compile_fixed("\\G\"([^\"]*+)\"", "invalid straight double quote pattern")},
      {"\u2018", regex::compile_fixed("\\G\u2018((?:[^\u2019]|\u2019(?=[\\p{Alphabetic}\\p{Nd}]))*+)\u2019",
                                     "invalid curly single quote pattern")},
  }};
  return styles;
}

// Where `name` first occurs in `text`, when that occurrence has no ASCII
// letter or digit right before or after it. Later occurrences are not tried.
std::optional<std::size_t> first_standalone_occurrence(std::string_view text, std::string_view name) {
  const std::size_t at = text.find(name);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t after = at + name.size();
  if (at > 0 && common::ascii::is_alphanumeric(text[at - 1])) return std::nullopt;
  if (after < text.size() && common::ascii::is_alphanumeric(text[after])) return std::nullopt;
  return at;
}

std::string_view first_word(std::string_view text) {
  const std::size_t start = common::unicode::skip_white_space(text, 0, text.size());
  return text.substr(start, common::unicode::find_white_space(text, start, text.size()) - start);
}

// The caller's characters with their lowercase forms, prepared once per call.
// A blank name is left out: it would occur in every window.
class KnownNames {
 public:
  explicit KnownNames(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      if (common::unicode::trim_white_space(name).empty()) continue;
      std::string lowered = to_lower(name);
      std::string lowered_first_word(first_word(lowered));
      names_.push_back({&name, std::move(lowered), std::move(lowered_first_word)});
    }
  }

  // Of the names whose first occurrence in the lowercase text stands apart,
  // the one that starts earliest; at an equal start the longer name, then the
  // first listed.
  const std::string* earliest_in(std::string_view lowered_text) const {
    const Name* best = nullptr;
    std::size_t best_start = 0;
    for (const Name& name : names_) {
      const std::optional<std::size_t> start = first_standalone_occurrence(lowered_text, name.lowered);
      if (!start) continue;
      if (!best || *start < best_start || (*start == best_start && name.lowered.size() > best->lowered.size())) {
        best = &name;
        best_start = *start;
      }
    }
    return best ? best->spelled : nullptr;
  }

  // The first listed name whose first occurrence in the lowercase text stands apart.
  const std::string* first_listed_in(std::string_view lowered_text) const {
    for (const Name& name : names_)
      if (first_standalone_occurrence(lowered_text, name.lowered)) return name.spelled;
    return nullptr;
  }

  const std::string* resolve(std::string_view name) const {
    const std::string lowered = to_lower(name);
    for (const Name& known : names_)
      if (known.lowered == lowered || known.lowered_first_word == lowered) return known.spelled;
    return nullptr;
  }

 private:
  struct Name {
    const std::string* spelled;
    std::string lowered;
    std::string lowered_first_word;
  };
  std::vector<Name> names_;
};

std::optional<std::string> spelled(const std::string* name) {
  if (!name) return std::nullopt;
  return *name;
}

const std::string* speech_tag(std::string_view window, const KnownNames& names) {
  // Both tag patterns hold a whole-word speech verb, so a window without one
  // has no tag at all.
  if (!may_hold_speech_verb(window) || !speech_verb_re().is_match(window)) return nullptr;
  if (const std::string* name = names.earliest_in(to_lower(window))) return name;
  for (regex::Matches match(tag_before_re(), window); match.next();)
    if (const std::string* name = names.resolve(match.captures().str(2))) return name;
  for (regex::Matches match(tag_after_re(), window); match.next();)
    if (const std::string* name = names.resolve(match.captures().str(1))) return name;
  return nullptr;
}

// Who spoke last and the last few distinct speakers, in the order they first
// spoke; both live for one scene.
struct SpeakerMemory {
  std::optional<std::string> previous;
  std::vector<std::string> recent;

  void remember(const std::string& speaker) {
    previous = speaker;
    if (std::ranges::find(recent, speaker) != recent.end()) return;
    recent.push_back(speaker);
    if (recent.size() > recent_speaker_limit) recent.erase(recent.begin());
  }

  // The most recently entered speaker other than the previous one.
  const std::string* other_recent() const {
    for (auto it = recent.rbegin(); it != recent.rend(); ++it)
      if (*it != previous) return &*it;
    return nullptr;
  }
};

std::string_view after_window(std::string_view text, const Quote& quote) {
  const std::string_view window = safe_substr(text, quote.end, quote.end + tag_window);
  return window.substr(0, window.find('\n'));
}

std::string_view before_window(std::string_view text, const Quote& quote) {
  const std::string_view window =
      safe_substr(text, quote.start >= tag_window ? quote.start - tag_window : 0, quote.start);
  const std::size_t line_feed = window.rfind('\n');
  return line_feed == std::string_view::npos ? window : window.substr(line_feed + 1);
}

// A quote set off from the text before it by white space alone (a blank line
// and an indent), as a speaker's next paragraph is.
bool follows_white_space(std::string_view text, const Quote& quote) {
  if (quote.start == 0) return false;
  const std::string_view before = safe_substr(text, quote.start >= 3 ? quote.start - 3 : 0, quote.start);
  return common::unicode::trim_white_space(before).empty();
}

DialogueLine line_for(std::size_t scene_id, std::string quote, std::string speaker, double confidence,
                      std::string_view method, std::optional<std::string> tag_verb = std::nullopt) {
  return {scene_id, std::move(quote), std::move(speaker), confidence, std::string(method), std::move(tag_verb)};
}

// The attribution ladder: the first rung that finds a speaker decides.
DialogueLine attribute(std::string_view text, std::size_t scene_id, Quote quote, const KnownNames& names,
                       const SpeakerMemory& memory) {
  const std::string_view after = after_window(text, quote);
  if (const std::string* name = speech_tag(after, names))
    return line_for(scene_id, std::move(quote.text), *name, 0.95, "explicit_tag", extract_verb_from_window(after));
  const std::string_view before = before_window(text, quote);
  if (const std::string* name = speech_tag(before, names))
    return line_for(scene_id, std::move(quote.text), *name, 0.9, "explicit_tag", extract_verb_from_window(before));

  std::string nearby(before);
  nearby += ' ';
  nearby += after;
  if (const std::string* name = names.first_listed_in(to_lower(nearby)))
    return line_for(scene_id, std::move(quote.text), *name, 0.65, "proximity");

  if (!memory.previous) return line_for(scene_id, std::move(quote.text), std::string(unknown_speaker), 0.0, "pattern");
  if (follows_white_space(text, quote))
    return line_for(scene_id, std::move(quote.text), *memory.previous, 0.5, "continuation");
  if (memory.recent.size() >= 2)
    if (const std::string* other = memory.other_recent())
      return line_for(scene_id, std::move(quote.text), *other, 0.45, "pattern");
  return line_for(scene_id, std::move(quote.text), std::string(unknown_speaker), 0.0, "pattern");
}

// A two-word name that resolves to nobody may be a capitalised word before a
// one-word name ("When Anna", "Miss Bingley"): its second word is tried alone,
// and the phrase then starts at that word.
std::vector<DialogueLine> reported_speech(std::string_view text, std::size_t scene_id, const KnownNames& names) {
  std::vector<DialogueLine> lines;
  for (regex::Matches match(indirect_speech_re(), text); match.next();) {
    const regex::Captures& captures = match.captures();
    const regex::Span whole = captures.span();
    const regex::Span name = *captures.group(1);
    std::size_t start = whole.start;
    const std::string* speaker = names.resolve(captures.str(1));
    if (!speaker) {
      const std::size_t gap = common::unicode::find_white_space(text, name.start, name.end);
      if (gap == name.end) continue;
      start = common::unicode::skip_white_space(text, gap, name.end);
      speaker = names.resolve(text.substr(start, name.end - start));
    }
    if (speaker) lines.push_back(line_for(scene_id, std::string(text.substr(start, whole.end - start)), *speaker, 0.8,
                                          "indirect_speech"));
  }
  return lines;
}

}  // namespace

const std::unordered_set<std::string_view>& speech_verbs() {
  static const std::unordered_set<std::string_view> verbs(speech_verb_list().begin(), speech_verb_list().end());
  return verbs;
}

std::vector<DialogueLine> extract_dialogue(std::string_view text, std::size_t scene_id,
                                           const std::vector<std::string>& known_characters) {
  if (text.empty()) return {};
  const KnownNames names(known_characters);
  std::vector<DialogueLine> reported = reported_speech(text, scene_id, names);
  std::vector<DialogueLine> lines;
  SpeakerMemory memory;
  for (Quote& quote : find_quotes(text)) {
    DialogueLine line = attribute(text, scene_id, std::move(quote), names, memory);
    if (line.speaker != unknown_speaker) memory.remember(line.speaker);
    lines.push_back(std::move(line));
  }
  lines.insert(lines.end(), std::make_move_iterator(reported.begin()), std::make_move_iterator(reported.end()));
  return lines;
}

std::vector<Quote> find_quotes(std::string_view text) {
  std::vector<Quote> quotes;
  const regex::CheckedText checked(text);
  for (const QuoteStyle& style : quote_styles()) {
    regex::Matches match(style.passage, checked);
    for (std::size_t open = text.find(style.opening); open != std::string_view::npos;) {
      match.resume_at(open);
      // What closes a passage does not depend on where it opened, so an
      // opening mark with no closing mark after it leaves none for any later
      // one either: the style has no further passage.
      if (!match.next()) break;
      const regex::Captures& captures = match.captures();
      const regex::Span whole = captures.span();
      open = text.find(style.opening, whole.end);
      const regex::Span inner = *captures.group(1);
      const common::ByteRange trimmed = common::unicode::trim_white_space(text, inner.start, inner.end);
      if (trimmed.start == trimmed.end) continue;
      quotes.push_back({std::string(text.substr(trimmed.start, trimmed.end - trimmed.start)), whole.start, whole.end});
    }
  }
  // Each style opens with its own mark and one style's passages never overlap,
  // so no two quotes share a start.
  std::ranges::sort(quotes, {}, &Quote::start);
  return quotes;
}

std::optional<std::string> match_speech_tag(std::string_view window,
                                            const std::vector<std::string>& known_characters) {
  return spelled(speech_tag(window, KnownNames(known_characters)));
}

std::optional<std::string> extract_verb_from_window(std::string_view window) {
  // The verbs are lowercase and the pattern is case-sensitive, so the match
  // is already lowercase.
  const std::optional<regex::Span> verb = speech_verb_re().find(window);
  if (!verb) return std::nullopt;
  return std::string(window.substr(verb->start, verb->end - verb->start));
}

std::optional<std::string> resolve_name(std::string_view name, const std::vector<std::string>& known_characters) {
  return spelled(KnownNames(known_characters).resolve(name));
}

}  // namespace plotglass::craft::dialogue
