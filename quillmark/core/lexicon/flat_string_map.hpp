#pragma once
// A hash map from strings to small values for the word tables built on every
// call: keys are copied once into one shared buffer and the slots sit in one
// power-of-two array probed linearly, so building a table of thousands of
// words costs a few allocations instead of one per word, and a lookup costs
// one short hash and no division.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quillmark/core/lexicon/string_hash.hpp"

namespace quillmark::core::lexicon {

template <class Value>
class FlatStringMap {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Room for `count` keys without growing.
  void reserve(std::size_t count) {
    if (slots_for(count) > slots_.size()) regrow(slots_for(count));
  }

  const Value* find(std::string_view key) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[position(key, hash_of(key))];
    return slot.hash == 0 ? nullptr : &slot.value;
  }
  Value* find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

  // The value held for `key`, inserting `value` first when the key is new;
  // the flag tells whether it was inserted.
  std::pair<Value*, bool> try_emplace(std::string_view key, Value value) {
    const std::size_t hash = hash_of(key);
    Slot& slot = slot_for_insert(key, hash);
    if (slot.hash != 0) return {&slot.value, false};
    fill(slot, hash, key, std::move(value));
    return {&slot.value, true};
  }

  void insert_or_assign(std::string_view key, Value value) {
    const std::size_t hash = hash_of(key);
    Slot& slot = slot_for_insert(key, hash);
    if (slot.hash != 0) {
      slot.value = std::move(value);
    } else {
      fill(slot, hash, key, std::move(value));
    }
  }

  // Calls visit(key, value) for every entry, in no particular order.
  template <class Visit>
  void for_each(Visit&& visit) const {
    for (const Slot& slot : slots_) {
      if (slot.hash != 0) visit(key_of(slot), slot.value);
    }
  }

 private:
  struct Slot {
    std::size_t hash = 0;  // 0 marks a free slot; hash_of never gives 0
    std::size_t offset = 0;
    std::size_t length = 0;
    Value value{};
  };

  static std::size_t hash_of(std::string_view key) {
    const std::size_t hash = StringHash{}(key);
    return hash == 0 ? 1 : hash;
  }

  // At most half the slots in use, so every probe meets a free slot.
  static std::size_t slots_for(std::size_t count) {
    std::size_t slots = 16;
    while (slots < 2 * count) slots *= 2;
    return slots;
  }

  std::string_view key_of(const Slot& slot) const { return std::string_view(keys_).substr(slot.offset, slot.length); }

  // The slot holding `key`, or the free slot where it belongs.
  std::size_t position(std::string_view key, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].hash != 0 && !(slots_[at].hash == hash && key_of(slots_[at]) == key)) at = (at + 1) & mask;
    return at;
  }

  // The slot holding `key`, or the free slot where it goes once the table has
  // grown to take one more key.
  Slot& slot_for_insert(std::string_view key, std::size_t hash) {
    if (slots_for(size_ + 1) > slots_.size()) regrow(slots_for(size_ + 1));
    return slots_[position(key, hash)];
  }

  void fill(Slot& slot, std::size_t hash, std::string_view key, Value value) {
    slot = {hash, keys_.size(), key.size(), std::move(value)};
    keys_.append(key);
    ++size_;
  }

  void regrow(std::size_t slot_count) {
    std::vector<Slot> old(slot_count);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (Slot& slot : old) {
      if (slot.hash == 0) continue;
      std::size_t at = slot.hash & mask;
      while (slots_[at].hash != 0) at = (at + 1) & mask;
      slots_[at] = std::move(slot);
    }
  }

  std::vector<Slot> slots_;
  std::string keys_;  // every key, back to back
  std::size_t size_ = 0;
};

// A set of strings over the same table.
class FlatStringSet {
 public:
  std::size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  bool contains(std::string_view key) const { return keys_.find(key) != nullptr; }
  // Whether the key was new.
  bool insert(std::string_view key) { return keys_.try_emplace(key, Present{}).second; }

 private:
  struct Present {};
  FlatStringMap<Present> keys_;
};

}  // namespace quillmark::core::lexicon
