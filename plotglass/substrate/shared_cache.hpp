#pragma once
// A process-wide cache of immutable values built from a text key, for work
// that call after call repeats on the same input (patterns compiled for a list
// of names). Bounded by memory: each entry weighs the bytes it holds (the
// value's own, its key's text and the cache's bookkeeping), the weights held
// add up to at most the budget, and the cache is emptied whole before an
// entry that would pass it goes in; a value heavier than the whole budget is
// built and returned but never held. Thread-safe: values are built outside
// the lock, so two threads that miss together both build, and the later one
// is kept.
#include <concepts>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "common/memory/memory_bytes.hpp"

namespace plotglass::substrate {

// A value that tells the heap bytes it holds beyond its own object.
template <typename Value>
concept TellsMemory = requires(const Value& value) {
  { value.memory_bytes() } -> std::convertible_to<std::size_t>;
};

template <TellsMemory Value>
class SharedCache {
  struct Entry {
    std::shared_ptr<const Value> value;
    std::size_t weight;
  };
  using Map = std::unordered_map<std::string, Entry>;

 public:
  // What an entry weighs beside its value's memory_bytes() and its key's
  // text: the map's node and bucket pointer, and the shared block that holds
  // the value behind its table pointer and its two counts.
  static constexpr std::size_t entry_bytes =
      common::memory::node_bytes<Map> + sizeof(void*) + 2 * sizeof(void*) + sizeof(Value);

  explicit SharedCache(std::size_t budget_bytes) : budget_(budget_bytes) {}

  // The value for `key`, from the cache or made by `build()` (which returns a
  // std::shared_ptr<const Value>) and cached if it fits the budget. What
  // `build` throws passes through, and nothing is cached then.
  template <typename Build>
  std::shared_ptr<const Value> get(std::string key, Build&& build) {
    {
      const std::lock_guard lock(mutex_);
      if (const auto found = values_.find(key); found != values_.end()) return found->second.value;
    }
    std::shared_ptr<const Value> value = build();
    const std::size_t weight = entry_bytes + common::memory::heap_bytes(key) + value->memory_bytes();
    if (weight > budget_) return value;
    const std::lock_guard lock(mutex_);
    if (const auto found = values_.find(key); found != values_.end()) {
      held_ -= found->second.weight;
      values_.erase(found);
    }
    if (held_ + weight > budget_) {
      values_.clear();
      held_ = 0;
    }
    values_.emplace(std::move(key), Entry{value, weight});
    held_ += weight;
    return value;
  }

  // How many values the cache holds now.
  std::size_t size() const {
    const std::lock_guard lock(mutex_);
    return values_.size();
  }

  // What the values held now weigh together.
  std::size_t held_bytes() const {
    const std::lock_guard lock(mutex_);
    return held_;
  }

 private:
  const std::size_t budget_;
  mutable std::mutex mutex_;
  Map values_;
  std::size_t held_ = 0;
};

}  // namespace plotglass::substrate
