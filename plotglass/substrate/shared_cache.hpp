#pragma once
// A process-wide cache of immutable values built from a text key, for work
// that call after call repeats on the same input (patterns compiled for a list
// of names). Bounded: each value weighs what its caller says, the weights held
// add up to at most the capacity, and the cache is emptied whole before a value
// that would pass it goes in; a value heavier than the capacity is built and
// returned but never held. Thread-safe: values are built outside the lock, so
// two threads that miss together both build, and the later one is kept.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace plotglass::substrate {

template <typename Value>
class SharedCache {
 public:
  explicit SharedCache(std::size_t capacity) : capacity_(capacity) {}

  // The value for `key`, from the cache or made by `build()` (which returns a
  // std::shared_ptr<const Value>) and cached with `weight`. What `build`
  // throws passes through, and nothing is cached then.
  template <typename Build>
  std::shared_ptr<const Value> get(std::string key, std::size_t weight, Build&& build) {
    {
      const std::lock_guard lock(mutex_);
      if (const auto found = values_.find(key); found != values_.end()) return found->second.value;
    }
    std::shared_ptr<const Value> value = build();
    if (weight > capacity_) return value;
    const std::lock_guard lock(mutex_);
    if (const auto found = values_.find(key); found != values_.end()) {
      held_ -= found->second.weight;
      values_.erase(found);
    }
    if (held_ + weight > capacity_) {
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

 private:
  struct Entry {
    std::shared_ptr<const Value> value;
    std::size_t weight;
  };

  const std::size_t capacity_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Entry> values_;
  std::size_t held_ = 0;
};

}  // namespace plotglass::substrate
