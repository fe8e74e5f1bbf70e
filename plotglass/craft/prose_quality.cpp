/*
 * Walks a manuscript scene by scene and gathers example passages into one vector that every step
 * appends to. Each scene is split into sentences, which are tested one at a time while their word
 * counts are kept for the rhythm step; the cliche and dialogue steps then read the scene text
 * again. The vector's size is the shared budget, so early scenes and early steps can use up the
 * room of later ones. A second pass over the scenes adds the telling and echo findings of the
 * substrate detectors.
 */
#include "plotglass/craft/prose_quality.hpp"

#include <algorithm>
#include <optional>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "common/unicode/white_space.hpp"
#include "plotglass/craft/lowered_text.hpp"
#include "plotglass/craft/prose_lists.hpp"
#include "plotglass/substrate/advice_text.hpp"
#include "plotglass/substrate/prose_detectors.hpp"
#include "plotglass/substrate/sentences.hpp"
#include "plotglass/substrate/slices.hpp"
#include "plotglass/substrate/text.hpp"
#include "plotglass/substrate/white_space_words.hpp"

namespace plotglass::craft::prose_quality {
namespace {

namespace prose_detectors = substrate::prose_detectors;
namespace text = substrate::text;
using common::unicode::to_lower;
using substrate::advice_text::fill;

// The scenes' own detectors stop at the first cap, the telling and echo
// findings at the second.
constexpr std::size_t own_cap = 25;
constexpr std::size_t collection_cap = 50;
constexpr std::size_t snippet_limit = 120;
// Bytes of text shown on each side of the phrase, before the window is widened to character
// boundaries.
constexpr std::size_t cliche_context = 20;

// A sentence needs more words than these for each test.
constexpr std::size_t overlong_words = 50;
constexpr std::size_t passive_words = 8;
constexpr std::size_t filter_words = 5;
constexpr std::size_t purple_words = 3;
// From here on the counts are minimums, reached with >=, unlike the word limits above, which must
// be exceeded.
constexpr std::size_t adverb_run = 3;
constexpr std::size_t adjective_run = 3;
constexpr std::size_t dialogue_run = 5;
constexpr std::size_t rhythm_run = 4;
constexpr double similar_low = 0.8;
constexpr double similar_high = 1.2;

using Examples = std::vector<ProseExample>;

// The passage is stored in truncated form, so a later comparison with a stored snippet has to
// truncate its own side too.
void add(Examples& examples, std::size_t scene, std::string_view issue, std::string_view passage,
         std::string suggestion) {
  examples.push_back({scene, std::string(issue), truncate(passage), std::move(suggestion)});
}

// Speech opens with a straight or left curly quotation mark, or an apostrophe.
bool is_dialogue(std::string_view passage) {
  const std::string_view trimmed = common::unicode::trim_white_space(passage);
  if (trimmed.empty()) return false;
  // Decodes a whole code point because the curly marks take several bytes in UTF-8.
  const char32_t first = common::utf8::decode(trimmed, 0).code_point;
  return first == U'"' || first == U'\u201C' || first == U'\u2018' || first == U'\'';
}

// Strips both ends only: "(ice-cold," becomes "ice-cold", and a word of nothing but punctuation
// becomes empty.
std::string_view trim_ascii_punctuation(std::string_view word) {
  while (!word.empty() && common::ascii::is_punctuation(word.front())) word.remove_prefix(1);
  while (!word.empty() && common::ascii::is_punctuation(word.back())) word.remove_suffix(1);
  return word;
}

// The opener state of one scene: the third, fifth, seventh ... sentence in a
// row that begins with one word (compared in lower case) calls for an example.
class OpenerRun {
 public:
  // `pending_` is set by the second equal opener and spent by the third, so five sentences
  // starting with "He" return false, false, true, false, true. Punctuation is part of the opener:
  // "He," after "He" starts a new run.
  bool repeats(std::string_view first_word) {
    std::string opener = to_lower(first_word);
    bool fires = false;
    // The empty test keeps two sentences without words from counting as a repeat.
    if (!opener.empty() && opener == previous_) {
      fires = pending_;
      pending_ = !pending_;
    } else {
      pending_ = false;
    }
    previous_ = std::move(opener);
    return fires;
  }

 private:
  std::string previous_;
  bool pending_ = false;
};

std::vector<std::string_view> adverbs_of(std::string_view sentence) {
  std::vector<std::string_view> adverbs;
  for (substrate::regex::Matches match(adverb_re(), sentence); match.next();) {
    const std::string_view word = match.captures().str(0);
    // The lookup is in lower case, so a capitalised "Early" at the start of a sentence is excluded
    // as well.
    if (!adverb_exclusions().contains(to_lower(word))) adverbs.push_back(word);
  }
  return adverbs;
}

// The length of the first run of three or more listed adjectives, and whether
// it reaches the sentence's end.
struct AdjectiveRun {
  std::size_t length;
  bool at_end;
};

// Shorter runs are forgotten at the next unlisted word. With three listed adjectives and then a
// noun the result is {3, false}; with the same three as the last words it is {3, true}.
std::optional<AdjectiveRun> adjective_run_of(const std::vector<std::string_view>& words) {
  std::size_t run = 0;
  for (const std::string_view word : words) {
    if (purple_adjectives().contains(to_lower(trim_ascii_punctuation(word)))) {
      ++run;
      continue;
    }
    // Judged only when the run ends, so the reported length is that of the full run, not just the
    // minimum of three.
    if (run >= adjective_run) return AdjectiveRun{run, false};
    run = 0;
  }
  if (run >= adjective_run) return AdjectiveRun{run, true};
  return std::nullopt;
}

// Needs at least three words; the caller ensures this through `adverb_run`, which therefore must
// not drop below 3.
std::string first_three_joined(const std::vector<std::string_view>& words) {
  return std::string(words[0]).append(", ").append(words[1]).append(", ").append(words[2]);
}

// `snippet` must already be truncated, as the stored ones are. Long sentences with the same
// truncated form count as the same sentence.
bool holds_purple_example(const Examples& examples, std::size_t scene, std::string_view snippet) {
  return std::ranges::any_of(examples, [&](const ProseExample& example) {
    return example.scene_id == scene && example.issue_type == "purple_prose" && example.snippet == snippet;
  });
}

// The tests are independent, so one sentence can add several examples, in the order of the tests
// below. The caller checks the cap between sentences, not between tests.
void examine_sentence(std::string_view sentence, const std::vector<std::string_view>& words, std::size_t scene,
                      OpenerRun& openers, Examples& examples) {
  const std::size_t count = words.size();
  if (count > overlong_words) {
    add(examples, scene, "overlong_sentence", sentence,
        fill("This {}-word sentence may lose readers. Consider splitting it.", {count}));
  }
  if (count > passive_words && prose_detectors::passive_regex().is_match(sentence)) {
    add(examples, scene, "passive_voice", sentence, "Consider rewriting in active voice for stronger impact.");
  }
  if (const auto adverbs = adverbs_of(sentence); adverbs.size() >= adverb_run) {
    add(examples, scene, "adverb_cluster", sentence,
        fill("Found {} adverbs ({}). Consider removing some.", {adverbs.size(), first_three_joined(adverbs)}));
  }
  const std::string_view first_word = words.empty() ? std::string_view() : words.front();
  // Called for every sentence, whatever the other tests found, because the opener state must see
  // them all in order; a sentence without words passes an empty opener, which breaks the run.
  if (openers.repeats(first_word)) {
    add(examples, scene, "repetitive_opener", sentence,
        fill("Multiple consecutive sentences starting with '{}'. Vary your sentence openings.", {first_word}));
  }
  // Speech is exempt, and only the first filter word of a sentence is reported.
  if (!is_dialogue(sentence) && count > filter_words) {
    if (const auto filter_word = filter_word_matcher().find_first(sentence)) {
      add(examples, scene, "filter_word", sentence,
          fill("Filter word '{}' creates narrative distance. Describe directly instead.",
               {to_lower(filter_word->text)}));
    }
  }
  if (count > purple_words) {
    if (const auto run = adjective_run_of(words)) {
      // A run closing the sentence is reported once per identical sentence of
      // the scene; one followed by another word every time.
      if (!run->at_end || !holds_purple_example(examples, scene, truncate(sentence))) {
        add(examples, scene, "purple_prose", sentence,
            fill("Found {} consecutive adjectives. Trim to 1-2 for stronger prose.", {run->length}));
      }
    }
  }
}

struct SentenceLength {
  std::string_view sentence;
  std::size_t words;
};

// The sentences examined before the cap, with their word counts, for the
// rhythm step.
std::vector<SentenceLength> examine_sentences(std::string_view scene_text, std::size_t scene, Examples& examples) {
  std::vector<SentenceLength> examined;
  OpenerRun openers;
  for (const std::string_view sentence : substrate::sentences::sentence_views(scene_text)) {
    // Checked before the sentence is recorded, so the rhythm step never sees a sentence that was
    // not examined.
    if (examples.size() >= own_cap) break;
    const auto words = substrate::white_space_words::split(sentence);
    examined.push_back({sentence, words.size()});
    examine_sentence(sentence, words, scene, openers, examples);
  }
  return examined;
}

// Phrases are matched in a lower-cased copy; the snippet is the text as
// written around the phrase, so the copy's offsets are taken back to it.
void find_cliches(std::string_view scene_text, std::size_t scene, Examples& examples) {
  // Leaves before the lower-cased copy is made, which would be wasted work once the cap is
  // reached.
  if (examples.size() >= own_cap) return;
  const lowered_text::LoweredText lowered(scene_text);
  cliche_matcher().for_each_non_overlapping(lowered.text(), [&](const substrate::aho_corasick::Match& match) {
    // This return ends one callback, not the search: matches after the cap are still visited but
    // add nothing.
    if (examples.size() >= own_cap) return;
    // Lower-casing can change the byte length of a character, so offsets in the copy cannot index
    // the scene text directly.
    const std::size_t start = lowered.original_start(match.start);
    const std::size_t end = lowered.original_end(match.end);
    // The `min` keeps the unsigned subtraction from wrapping: a phrase at byte 12 gives 0, one at
    // byte 50 gives 30. Rounding down then keeps a character from being cut in half.
    const std::size_t window_start = common::utf8::floor_boundary(scene_text, start - std::min(start, cliche_context));
    // Near the end of the scene this sum exceeds the text size, so `ceil_boundary` must accept an
    // offset past the end.
    const std::size_t window_end = common::utf8::ceil_boundary(scene_text, end + cliche_context);
    add(examples, scene, "cliche", scene_text.substr(window_start, window_end - window_start),
        fill("Cliche '{}' weakens the prose. Find a fresh, specific image.", {cliche_phrases()[match.pattern]}));
  });
}

// Counts lines that open with a quotation mark, whatever follows on the same line. Blank lines
// neither count nor break a run, so five spoken lines with blank lines between them are a run of
// 5; any other line ends it.
void detect_floating_head(std::string_view scene_text, std::size_t scene, Examples& examples) {
  std::size_t run = 0;
  std::string_view first_line;
  const auto close_run = [&] {
    if (run >= dialogue_run && examples.size() < own_cap) {
      add(examples, scene, "floating_head_dialogue", first_line,
          fill("{} consecutive dialogue lines without action beats. Add gestures, movement, or sensory "
               "detail between lines.",
               {run}));
    }
    run = 0;
  };
  std::size_t pos = 0;
  // For the last line `find` gives npos, which is clamped to the text size; `pos` then becomes
  // size + 1 and ends the loop. With `<=`, an empty rest after a final newline is visited once and
  // skipped as blank.
  while (pos <= scene_text.size()) {
    const std::size_t line_end = std::min(scene_text.find('\n', pos), scene_text.size());
    const std::string_view line = common::unicode::trim_white_space(scene_text.substr(pos, line_end - pos));
    pos = line_end + 1;
    if (line.empty()) continue;
    if (is_dialogue(line)) {
      if (run == 0) first_line = line;
      ++run;
    } else {
      close_run();
    }
  }
  // A run that reaches the last line has no narration after it to close it.
  close_run();
}

// Splits the sentences into runs in which each length is close to the one before. Word counts 10,
// 11, 12, 11, 20 break at the 20 (ratio 1.82), leaving a run of 4 with 44 words, reported as ~11
// each. Only neighbours are compared, so a run may drift: 10, 12, 14, 16 is one run.
void detect_monotonous_rhythm(const std::vector<SentenceLength>& sentences, std::size_t scene, Examples& examples) {
  const auto similar = [](std::size_t previous, std::size_t current) {
    // Avoids dividing by zero; two sentences without words count as similar.
    if (previous == 0 || current == 0) return previous == current;
    // The order matters: going from 10 words to 8 gives 0.8 and is similar, going from 8 to 10
    // gives 1.25 and is not.
    const double ratio = static_cast<double>(current) / static_cast<double>(previous);
    return ratio >= similar_low && ratio <= similar_high;
  };
  std::size_t run_start = 0;
  // `run_end` is one past the last sentence of the run and becomes the start of the next one,
  // whether or not an example was added.
  const auto close_run = [&](std::size_t run_end) {
    const std::size_t length = run_end - run_start;
    if (length >= rhythm_run && examples.size() < own_cap) {
      std::size_t words = 0;
      for (std::size_t j = run_start; j < run_end; ++j) words += sentences[j].words;
      add(examples, scene, "monotonous_rhythm", sentences[run_start].sentence,
          fill("{} consecutive sentences average ~{} words each. Vary sentence length for better rhythm.",
               {length, words / length}));
    }
    run_start = run_end;
  };
  if (sentences.size() < rhythm_run) return;
  for (std::size_t j = 1; j < sentences.size(); ++j) {
    if (!similar(sentences[j - 1].words, sentences[j].words)) close_run(j);
  }
  close_run(sentences.size());
}

// The sentence step must come first, since the rhythm step works on the list it returns. Changing
// the order of the others changes which findings get in before the cap.
void examine_scene(std::string_view scene_text, std::size_t scene, Examples& examples) {
  const auto sentences = examine_sentences(scene_text, scene, examples);
  find_cliches(scene_text, scene, examples);
  detect_floating_head(scene_text, scene, examples);
  detect_monotonous_rhythm(sentences, scene, examples);
}

// Excerpts are stored as the detectors deliver them, without going through `truncate`.
void append_issues(const std::vector<prose_detectors::ProseIssue>& issues, Examples& examples) {
  for (const auto& issue : issues) examples.push_back({issue.index, issue.kind, issue.excerpt, issue.message});
}

}  // namespace

// The limit applies before the dots are added, so a result can be 123 bytes long.
std::string truncate(std::string_view text) {
  if (text.size() <= snippet_limit) return std::string(text);
  return std::string(substrate::slices::truncate_str(text, snippet_limit)) + "...";
}

std::vector<ProseExample> collect_prose_examples(const std::vector<std::string_view>& scenes) {
  Examples examples;
  for (std::size_t scene = 0; scene < scenes.size() && examples.size() < own_cap; ++scene) {
    examine_scene(scenes[scene], scene, examples);
  }
  // The cap is tested only here, so a scene that begins at 49 examples still adds all its
  // findings.
  for (std::size_t scene = 0; scene < scenes.size() && examples.size() < collection_cap; ++scene) {
    append_issues(prose_detectors::detect_show_dont_tell(scenes[scene], scene), examples);
    append_issues(prose_detectors::detect_word_echoes(scenes[scene], scene), examples);
  }
  return examples;
}

}  // namespace plotglass::craft::prose_quality
