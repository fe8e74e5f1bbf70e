#include "plotglass/craft/grammar.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

#include "common/memory/memory_bytes.hpp"
#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "common/unicode/white_space.hpp"
#include "plotglass/substrate/letters.hpp"
#include "plotglass/substrate/shared_cache.hpp"
#include "plotglass/substrate/wordfreq.hpp"

namespace plotglass::craft::grammar {

namespace {

using substrate::letters::is_letter;
namespace unicode = common::unicode;
namespace utf8 = common::utf8;

struct WordSpan {
  std::string_view text;
  std::size_t start;
  std::size_t end;
};

// A finding located in bytes until the findings are ordered.
struct Located {
  GrammarKind kind;
  std::size_t start;
  std::size_t end;
  std::string message;
  std::vector<std::string> replacements;
};

constexpr char32_t right_single_quote = 0x2019;

bool is_apostrophe(char32_t cp) { return cp == '\'' || cp == right_single_quote; }

// A letter starts a word; letters and apostrophes continue it. Apostrophes
// that close a word with no letter after them (the closing quote of ‘teh’)
// are left out of it.
std::vector<WordSpan> scan_words(std::string_view text) {
  std::vector<WordSpan> words;
  std::size_t start = 0;
  std::size_t last_letter_end = 0;
  bool in_word = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::Decoded decoded = utf8::decode(text, pos);
    const bool letter = is_letter(decoded.code_point);
    if (letter) {
      if (!in_word) start = pos;
      in_word = true;
      last_letter_end = pos + decoded.length;
    } else if (in_word && !is_apostrophe(decoded.code_point)) {
      words.push_back({text.substr(start, last_letter_end - start), start, last_letter_end});
      in_word = false;
    }
    pos += decoded.length;
  }
  if (in_word) words.push_back({text.substr(start, last_letter_end - start), start, last_letter_end});
  return words;
}

bool same_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (common::ascii::to_lower(a[i]) != common::ascii::to_lower(b[i])) return false;
  }
  return true;
}

bool only_white_space(std::string_view text, std::size_t from, std::size_t to) {
  return unicode::skip_white_space(text, from, to) == to;
}

void find_repetitions(std::string_view text, const std::vector<WordSpan>& words, std::vector<Located>& findings) {
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    const WordSpan& first = words[i];
    const WordSpan& second = words[i + 1];
    if (!same_ignoring_ascii_case(first.text, second.text)) continue;
    if (!only_white_space(text, first.end, second.start)) continue;
    findings.push_back({GrammarKind::Repetition, second.start, second.end,
                        "Repeated word \u2018" + std::string(second.text) + "\u2019.", {}});
  }
}

bool worth_spell_checking(std::string_view word) {
  if (word.find('\'') != std::string_view::npos || word.find("\u2019") != std::string_view::npos) return false;
  if (unicode::is_uppercase(utf8::decode(word, 0).code_point)) return false;
  return utf8::char_count(word) >= 3;
}

// The suggestions kept for one unknown word.
struct KeptSuggestions {
  std::vector<std::string> words;
  std::size_t memory_bytes() const { return common::memory::heap_bytes(words); }
};

// Suggestions cost the most of the whole check, and an unknown word gets the
// same ones in every text: they are kept for the process, shared by threads.
// A word kept with its at most 3 suggestions of at most 20 bytes weighs some
// 200 to 400 bytes, so the budget keeps the unknown words of many manuscripts
// (tens of thousands of words). A word of over 88 bytes has over 22
// characters, more than two edits from any table word, so it has no
// suggestions and finds that out quickly: it is not kept.
std::vector<std::string> suggestions_for(const std::string& lower) {
  constexpr std::size_t longest_kept_word = 88;
  constexpr std::size_t budget = std::size_t{16} << 20;
  const auto suggest = [&] { return substrate::wordfreq::spelling_suggestions(lower, 3); };
  if (lower.size() > longest_kept_word) return suggest();
  // Never destroyed: a worker thread may still be in a call at process exit.
  static auto* const kept = new substrate::SharedCache<KeptSuggestions>(budget);
  return kept->get(lower, [&] { return std::make_shared<const KeptSuggestions>(KeptSuggestions{suggest()}); })->words;
}

void find_misspellings(const std::vector<WordSpan>& words, std::vector<Located>& findings) {
  // A manuscript repeats its words: each distinct word is looked up once.
  std::unordered_map<std::string_view, std::optional<std::vector<std::string>>> verdicts;
  for (const WordSpan& word : words) {
    if (!worth_spell_checking(word.text)) continue;
    auto [verdict, first_time] = verdicts.try_emplace(word.text);
    if (first_time) {
      const std::string lower = unicode::to_lower(word.text);
      if (substrate::wordfreq::zipf_frequency(lower) == 0) verdict->second = suggestions_for(lower);
    }
    if (!verdict->second) continue;
    findings.push_back({GrammarKind::Spelling, word.start, word.end,
                        "\u2018" + std::string(word.text) + "\u2019 is not in the local dictionary.",
                        *verdict->second});
  }
}

// Each run of two or more spaces: the spaces after the first one.
void find_space_runs(std::string_view text, std::vector<Located>& findings) {
  for (std::size_t pos = text.find("  "); pos != std::string_view::npos; pos = text.find("  ", pos)) {
    std::size_t end = pos + 2;
    while (end < text.size() && text[end] == ' ') ++end;
    findings.push_back({GrammarKind::Whitespace, pos + 1, end, "Multiple spaces.", {""}});
    pos = end;
  }
}

// UTF-16 offsets of byte offsets given in ascending order, counted as it goes.
class Utf16Counter {
 public:
  explicit Utf16Counter(std::string_view text) : text_(text) {}
  std::uint32_t at(std::size_t byte) {
    while (byte_ < byte) {
      const utf8::Decoded decoded = utf8::decode(text_, byte_);
      units_ += decoded.code_point > 0xFFFF ? 2 : 1;
      byte_ += decoded.length;
    }
    return units_;
  }

 private:
  std::string_view text_;
  std::size_t byte_ = 0;
  std::uint32_t units_ = 0;
};

}  // namespace

std::string_view kind_name(GrammarKind kind) {
  switch (kind) {
    case GrammarKind::Spelling: return "spelling";
    case GrammarKind::Repetition: return "repetition";
    case GrammarKind::Whitespace: return "whitespace";
    case GrammarKind::Capitalization: return "capitalization";
  }
  return "";
}

std::vector<GrammarFinding> check(std::string_view text) {
  if (text.empty()) return {};
  const std::vector<WordSpan> words = scan_words(text);
  std::vector<Located> located;
  find_repetitions(text, words, located);
  find_misspellings(words, located);
  find_space_runs(text, located);
  // Byte order and UTF-16 order agree, so the spans are ordered in bytes.
  std::stable_sort(located.begin(), located.end(), [](const Located& a, const Located& b) {
    return a.start != b.start ? a.start < b.start : a.end < b.end;
  });

  std::vector<GrammarFinding> findings;
  findings.reserve(located.size());
  Utf16Counter starts(text);
  for (Located& finding : located) {
    const std::uint32_t start = starts.at(finding.start);
    Utf16Counter ends(text.substr(finding.start, finding.end - finding.start));
    const std::uint32_t end = start + ends.at(finding.end - finding.start);
    findings.push_back({finding.kind, start, end, std::move(finding.message), std::move(finding.replacements)});
  }
  return findings;
}

}  // namespace plotglass::craft::grammar
