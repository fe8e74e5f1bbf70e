// The lookup forms of the word lists and their builders.
#include <algorithm>
#include <charconv>
#include <system_error>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "quillmark/core/lexicon/lexicon.hpp"
#include "quillmark/core/text/list_lines.hpp"
#include "quillmark/core/text/tokenize.hpp"
#include "common/unicode/white_space.hpp"

namespace quillmark::core::lexicon {
namespace {

// The pieces of `text` between runs of White_Space.
Phrase split_at_white_space(std::string_view text) {
  // `word_start` is the byte offset of the word being read, or npos between words, so a run of
  // spaces adds no empty word: "a  b" gives {"a", "b"}.
  Phrase words;
  std::size_t word_start = std::string_view::npos;
  for (std::size_t pos = 0; pos < text.size();) {
    const common::utf8::Decoded c = common::utf8::decode(text, pos);
    if (common::unicode::is_white_space(c.code_point)) {
      if (word_start != std::string_view::npos) words.emplace_back(text.substr(word_start, pos - word_start));
      word_start = std::string_view::npos;
    } else if (word_start == std::string_view::npos) {
      word_start = pos;
    }
    pos += c.length;
  }
  // A word that reaches the end of the text has no white space after it to close it.
  if (word_start != std::string_view::npos) words.emplace_back(text.substr(word_start));
  return words;
}

void add_normalized_phrase(PhraseList& list, std::string_view normalized) {
  Phrase words = split_at_white_space(normalized);
  if (!words.empty()) list.add(std::move(words));
}

// The whole of `text` as a decimal floating-point number.
std::optional<double> read_decimal(std::string_view text) {
  double value = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so the end is checked as well: "2.5
  // extra" would otherwise read as 2.5. It skips no white space either, so a space before the
  // number makes the read fail.
  if (error != std::errc() || rest != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void PhraseList::add(Phrase phrase) {
  if (phrase.empty()) return;
  // The joined text identifies the phrase in `held`. It is unambiguous as long as no word contains
  // a space, which holds for words from split_at_white_space.
  std::string joined = phrase.front();
  for (auto word = phrase.begin() + 1; word != phrase.end(); ++word) {
    joined.push_back(' ');
    joined += *word;
  }
  if (!held.insert(joined)) return;
  // try_emplace copies the first word into the table's own buffer before the phrase is moved into
  // its group. The returned pointer is used at once because a later insertion may move the groups.
  by_first_word.try_emplace(phrase.front(), {}).first->add(std::move(phrase));
}

void add_phrase_text(PhraseList& list, std::string_view text) {
  add_normalized_phrase(list, text::normalize_word(text));
}

// Compares bytes as given: the caller passes the normal form, with the spacing of the list line.
const std::string* Nominalization::verb_for(std::string_view phrase) const {
  return verbs.find(phrase);
}

std::optional<double> FrequencyBaseline::lookup(std::string_view word) const {
  const double* found = per_million.find(word);
  if (found == nullptr) return std::nullopt;
  return *found;
}

WordSet word_set_from_text(std::string_view text) {
  WordSet set;
  text::for_each_list_line(text, [&](std::string_view line) { set.words.insert(text::normalize_word(line)); });
  return set;
}

PhraseList phrase_list_from_text(std::string_view text) {
  PhraseList list;
  text::for_each_list_line(text, [&](std::string_view line) { add_phrase_text(list, line); });
  return list;
}

Nominalization nominalizations_from_text(std::string_view text) {
  Nominalization nominalization;
  text::for_each_list_line(text, [&](std::string_view line) {
    const std::size_t tab = line.find('\t');
    // The line arrives trimmed and a tab is White_Space, so a phrase followed by a tab and no verb
    // has already lost its tab and is skipped here.
    if (tab == std::string_view::npos) return;
    std::string phrase = text::normalize_word(line.substr(0, tab));
    add_normalized_phrase(nominalization.phrases, phrase);
    std::string verb(common::unicode::trim_white_space(line.substr(tab + 1)));
    // A repeated phrase gets its new verb here, while PhraseList::add ignores the second copy.
    nominalization.verbs.insert_or_assign(phrase, std::move(verb));
  });
  return nominalization;
}

FrequencyBaseline frequency_baseline_from_text(std::string_view text) {
  FrequencyBaseline baseline;
  // Line feeds plus one bounds the number of entries, as the last line may lack a line feed, so
  // the table doesn't grow while it is filled.
  baseline.per_million.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  text::for_each_list_line(text, [&](std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return;
    const std::optional<double> value = read_decimal(line.substr(tab + 1));
    if (!value) return;
    baseline.per_million.insert_or_assign(line.substr(0, tab), *value);
  });
  return baseline;
}

}  // namespace quillmark::core::lexicon
