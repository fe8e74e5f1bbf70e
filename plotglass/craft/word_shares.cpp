#include "plotglass/craft/word_shares.hpp"

#include <algorithm>
#include <cmath>

namespace plotglass::craft::word_shares {

namespace {

// FNV-1a: words are a few bytes long.
std::uint64_t hash_of(std::string_view word) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  return hash;
}

}  // namespace

std::size_t Vocabulary::slot_of(std::string_view word, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = static_cast<std::size_t>(hash) & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t entry = slots_[slot];
    if (entry == 0 || (hashes_[entry - 1] == hash && views_[entry - 1] == word)) return slot;
  }
}

void Vocabulary::grow() {
  slots_.assign(slots_.empty() ? 1024 : slots_.size() * 2, 0);
  for (std::uint32_t number = 0; number < views_.size(); ++number)
    slots_[slot_of(views_[number], hashes_[number])] = number + 1;
}

std::uint32_t Vocabulary::intern(std::string_view word) {
  // At most half the slots are taken, so every probe ends.
  if (2 * (views_.size() + 1) > slots_.size()) grow();
  const std::uint64_t hash = hash_of(word);
  const std::size_t slot = slot_of(word, hash);
  if (slots_[slot] != 0) return slots_[slot] - 1;
  const auto number = static_cast<std::uint32_t>(views_.size());
  views_.push_back(words_.emplace_back(word));
  hashes_.push_back(hash);
  slots_[slot] = number + 1;
  return number;
}

std::optional<std::uint32_t> Vocabulary::find(std::string_view word) const {
  if (slots_.empty()) return std::nullopt;
  const std::uint32_t entry = slots_[slot_of(word, hash_of(word))];
  if (entry == 0) return std::nullopt;
  return entry - 1;
}

SpeakerShares::SpeakerShares(const substrate::similarity::WordWeights& shares, const Vocabulary& vocabulary) {
  by_word_.reserve(shares.size());
  double squares = 0.0;
  std::uint32_t rank = 0;
  for (const auto& [word, share] : shares) {
    by_word_.push_back({*vocabulary.find(word), rank++, share});
    squares += share * share;
  }
  norm_ = std::sqrt(squares);
  std::ranges::sort(by_word_, {}, &Share::word);
}

double cosine_similarity(const SpeakerShares& a, const SpeakerShares& b, std::vector<double>& scratch) {
  if (a.by_word_.empty() && b.by_word_.empty()) return 0.0;
  // The products of the shared words land at their places in the smaller
  // map's order and are summed in that order; the words the larger lacks add
  // exact zeros to a sum that is never negative.
  const bool a_smaller = a.by_word_.size() <= b.by_word_.size();
  const SpeakerShares& smaller = a_smaller ? a : b;
  const SpeakerShares& larger = a_smaller ? b : a;
  if (scratch.size() < smaller.by_word_.size()) scratch.resize(smaller.by_word_.size());
  auto other = larger.by_word_.begin();
  const auto others_end = larger.by_word_.end();
  for (const SpeakerShares::Share& mine : smaller.by_word_) {
    while (other != others_end && other->word < mine.word) ++other;
    if (other == others_end) break;
    if (other->word == mine.word) scratch[mine.rank] = mine.share * other->share;
  }
  double dot = 0.0;
  for (std::size_t rank = 0; rank < smaller.by_word_.size(); ++rank) {
    dot += scratch[rank];
    scratch[rank] = 0.0;
  }
  const double norms = a.norm_ * b.norm_;
  if (norms < 1e-10) return 0.0;
  return dot / norms;
}

}  // namespace plotglass::craft::word_shares
