#include "plotglass/continuity/world_state_names.hpp"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "plotglass/substrate/regex.hpp"

namespace plotglass::continuity::world_state {
namespace {

// Whether some character outside ASCII changes under case folding; ASCII
// letters the automaton compares case aside itself.
bool folding_changes_beyond_ascii(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const auto [c, length] = common::utf8::decode(text, pos);
    if (common::unicode::simple_fold(c) != c) return true;
    pos += length;
  }
  return false;
}

// A text with every character replaced by its simple case folding, and where
// each folded character came from when a folding changed a length.
struct FoldedText {
  std::string text;
  std::vector<std::size_t> original_at;  // by folded offset; empty when the offsets agree

  static FoldedText of(std::string_view original) {
    FoldedText folded;
    folded.text.reserve(original.size());
    bool mapped = false;
    for (std::size_t pos = 0; pos < original.size();) {
      const auto [c, length] = common::utf8::decode(original, pos);
      const std::size_t before = folded.text.size();
      common::utf8::append(folded.text, common::unicode::simple_fold(c));
      if (!mapped && folded.text.size() - before != length) {
        // The offsets agree up to here.
        folded.original_at.resize(before);
        std::iota(folded.original_at.begin(), folded.original_at.end(), std::size_t{0});
        mapped = true;
      }
      if (mapped) folded.original_at.resize(folded.text.size(), pos);
      pos += length;
    }
    if (mapped) folded.original_at.push_back(original.size());
    return folded;
  }

  std::size_t original(std::size_t offset) const { return original_at.empty() ? offset : original_at[offset]; }
};

std::string folded(std::string_view name) {
  std::string out;
  for (std::size_t pos = 0; pos < name.size();) {
    const auto [c, length] = common::utf8::decode(name, pos);
    common::utf8::append(out, common::unicode::simple_fold(c));
    pos += length;
  }
  return out;
}

}  // namespace

std::vector<std::string_view> names_in_trying_order(const std::vector<std::string>& characters) {
  std::vector<std::string_view> names;
  for (const std::string& name : characters)
    if (!name.empty()) names.push_back(name);
  std::stable_sort(names.begin(), names.end(),
                   [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
  return names;
}

NameFinder::NameFinder(const std::vector<std::string>& characters) {
  std::vector<std::string> patterns;
  for (const std::string_view name : names_in_trying_order(characters)) patterns.push_back(folded(name));
  if (patterns.empty()) return;
  // Folded names hold no ASCII capitals, and the automaton takes either case
  // of an ASCII letter in the text.
  automaton_ = substrate::aho_corasick::AhoCorasick::build(patterns);
  if (!automaton_) throw substrate::regex::CompileError("the character names are too many to search for");
}

std::vector<NameStart> NameFinder::starts_in(std::string_view text) const {
  std::vector<NameStart> starts;
  if (!automaton_) return starts;
  // (start, trying rank, end), every occurrence of every name.
  std::vector<std::tuple<std::size_t, std::size_t, std::size_t>> found;
  if (folding_changes_beyond_ascii(text)) {
    const FoldedText folded_text = FoldedText::of(text);
    automaton_->for_each_overlapping(folded_text.text, [&](const substrate::aho_corasick::Match& match) {
      found.emplace_back(folded_text.original(match.start), match.pattern, folded_text.original(match.end));
    });
  } else {
    automaton_->for_each_overlapping(text, [&](const substrate::aho_corasick::Match& match) {
      found.emplace_back(match.start, match.pattern, match.end);
    });
  }
  std::sort(found.begin(), found.end());
  for (const auto& [start, rank, end] : found) {
    if (starts.empty() || starts.back().start != start) starts.push_back(NameStart{start, {}});
    std::vector<std::size_t>& ends = starts.back().ends;
    if (std::find(ends.begin(), ends.end(), end) == ends.end()) ends.push_back(end);
  }
  return starts;
}

}  // namespace plotglass::continuity::world_state
