#include "plotglass/craft/word_shares.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory_resource>
#include <unordered_map>

namespace plotglass::craft::word_shares {

namespace {

std::uint64_t load32(const char* bytes) {
  std::uint32_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

std::uint64_t load64(const char* bytes) {
  std::uint64_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Words of up to eight bytes: their bytes, read as two overlapping halves or
// as first, middle and last byte. With the length, that key is the word.
constexpr std::size_t short_word = 8;

// The key of a word: its bytes when short (see above), otherwise a hash of
// its eight-byte pieces, the last one overlapping the one before.
std::uint64_t key_of(std::string_view word) {
  const char* bytes = word.data();
  const std::size_t length = word.size();
  if (length >= 4 && length <= short_word) return load32(bytes) | load32(bytes + length - 4) << 32;
  if (length < 4) {
    if (length == 0) return 0;
    return static_cast<unsigned char>(bytes[0]) | std::uint64_t{static_cast<unsigned char>(bytes[length / 2])} << 8 |
           std::uint64_t{static_cast<unsigned char>(bytes[length - 1])} << 16;
  }
  std::uint64_t hash = 0;
  for (std::size_t at = 0; at + short_word < length; at += short_word)
    hash = (hash ^ load64(bytes + at)) * 0x9E3779B97F4A7C15u;
  return (hash ^ load64(bytes + length - short_word)) * 0xC2B2AE3D27D4EB4Fu;
}

// Where a key's probe starts, among `mask + 1` slots.
std::size_t first_slot(std::uint64_t key, std::size_t length, std::size_t mask) {
  // A word's first bytes are the key's low bits: mix the high ones down.
  std::uint64_t mixed = (key ^ length) * 0x9E3779B97F4A7C15u;
  mixed ^= mixed >> 32;
  mixed *= 0xC2B2AE3D27D4EB4Fu;
  mixed ^= mixed >> 29;
  return static_cast<std::size_t>(mixed) & mask;
}

}  // namespace

std::size_t Vocabulary::slot_of(std::string_view word, std::uint64_t key) const {
  const std::size_t mask = slots_.size() - 1;
  const std::size_t length = word.size();
  for (std::size_t slot = first_slot(key, length, mask);; slot = (slot + 1) & mask) {
    const Slot& probed = slots_[slot];
    if (probed.entry == 0) return slot;
    if (probed.key == key && probed.length == static_cast<std::uint32_t>(length) &&
        (length <= short_word || views_[probed.entry - 1] == word))
      return slot;
  }
}

void Vocabulary::grow() {
  slots_.assign(slots_.empty() ? 1024 : slots_.size() * 2, Slot{});
  for (std::uint32_t number = 0; number < views_.size(); ++number) {
    const std::string_view word = views_[number];
    slots_[slot_of(word, keys_[number])] = {keys_[number], static_cast<std::uint32_t>(word.size()), number + 1};
  }
}

std::uint32_t Vocabulary::intern(std::string_view word) {
  // At most half the slots are taken, so every probe ends.
  if (2 * (views_.size() + 1) > slots_.size()) grow();
  const std::uint64_t key = key_of(word);
  const std::size_t slot = slot_of(word, key);
  if (slots_[slot].entry != 0) return slots_[slot].entry - 1;
  const auto number = static_cast<std::uint32_t>(views_.size());
  views_.push_back(words_.emplace_back(word));
  keys_.push_back(key);
  slots_[slot] = {key, static_cast<std::uint32_t>(word.size()), number + 1};
  return number;
}

SpeakerShares::SpeakerShares(const Vocabulary& vocabulary, const std::vector<WordShare>& in_entry_order) {
  // A map of the same kind, filled in the same order, iterates in the same
  // order: a word-weight map keyed by views, hashed as the strings are, with
  // its nodes in one arena, tells that order without a string copy or an
  // allocation per word.
  std::pmr::monotonic_buffer_resource arena;
  std::pmr::unordered_map<std::string_view, std::uint32_t> entries(&arena);
  for (std::uint32_t index = 0; index < in_entry_order.size(); ++index)
    entries.emplace(vocabulary.word(in_entry_order[index].word), index);
  in_map_order_.reserve(in_entry_order.size());
  double squares = 0.0;
  for (const auto& entry : entries) {
    const WordShare& word_share = in_entry_order[entry.second];
    in_map_order_.push_back(word_share);
    words_end_ = std::max(words_end_, word_share.word + 1);
    squares += word_share.share * word_share.share;
  }
  norm_ = std::sqrt(squares);
}

double cosine_similarity(const SpeakerShares& a, const SpeakerShares& b, std::vector<double>& scratch) {
  if (a.in_map_order_.empty() && b.in_map_order_.empty()) return 0.0;
  // The larger map's shares are laid out by word, and the smaller one's words
  // look theirs up in its order; a word the larger lacks adds an exact zero to
  // a sum that is never negative.
  const bool a_smaller = a.in_map_order_.size() <= b.in_map_order_.size();
  const SpeakerShares& smaller = a_smaller ? a : b;
  const SpeakerShares& larger = a_smaller ? b : a;
  if (scratch.size() < std::max(a.words_end_, b.words_end_)) scratch.resize(std::max(a.words_end_, b.words_end_));
  for (const WordShare& other : larger.in_map_order_) scratch[other.word] = other.share;
  double dot = 0.0;
  for (const WordShare& mine : smaller.in_map_order_) dot += mine.share * scratch[mine.word];
  for (const WordShare& other : larger.in_map_order_) scratch[other.word] = 0.0;
  const double norms = a.norm_ * b.norm_;
  if (norms < 1e-10) return 0.0;
  return dot / norms;
}

}  // namespace plotglass::craft::word_shares
