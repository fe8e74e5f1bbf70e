#pragma once
// Values computed from a text key, kept for later calls and shared by all
// threads. Its memory is bounded: it keeps at most `max_entries` values,
// forgetting them all once full, and never keeps a key longer than
// `max_key_bytes`; the value type must be bounded in size itself.
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plotglass::substrate {

template <typename Value>
class BoundedCache {
 public:
  BoundedCache(std::size_t max_entries, std::size_t max_key_bytes)
      : max_entries_(max_entries), max_key_bytes_(max_key_bytes) {}

  // The value kept for `key`, or else `compute()`, kept when the key is short
  // enough. `compute` runs outside the lock, so two threads may both compute
  // a value that neither found; they compute the same.
  template <typename Compute>
  Value get(std::string_view key, Compute compute) {
    if (key.size() > max_key_bytes_) return compute();
    {
      const std::lock_guard lock(mutex_);
      if (const auto found = values_.find(key); found != values_.end()) return found->second;
    }
    Value value = compute();
    const std::lock_guard lock(mutex_);
    if (values_.size() >= max_entries_) values_.clear();
    values_.try_emplace(std::string(key), value);
    return value;
  }

  std::size_t size() const {
    const std::lock_guard lock(mutex_);
    return values_.size();
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  const std::size_t max_entries_;
  const std::size_t max_key_bytes_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
};

}  // namespace plotglass::substrate
