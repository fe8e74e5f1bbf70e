#pragma once
// Working buffers kept for the thread's next call. A call over a long text
// fills buffers as large as the text; made and freed on every call, they
// come back as fresh pages from the system each time (the heap gives its top
// back once that passes its trim threshold, and the largest blocks are mapped
// apart), which costs a page fault every 4 KiB and kernel time to clear them.
// Kept, the next call writes into memory the process holds already.
#include <cstddef>
#include <utility>

#include "common/memory/memory_bytes.hpp"

namespace common::memory {

// One `Buffers` per thread, lent to one holder at a time; a holder made while
// another holds them (a nested use) gets buffers of its own. The holder fills
// them as it needs: they come with whatever the last holder left in them.
// They are given back when the holder ends, unless `room_bytes(buffers)`
// (found next to `Buffers`) is above `most_kept_bytes`, so that one huge call
// does not hold its memory for the rest of the thread's life.
template <typename Buffers, std::size_t most_kept_bytes>
class ThreadSpare {
 public:
  ThreadSpare() {
    Slot& slot = this_thread();
    if (slot.lent) return;
    slot.lent = true;
    borrowed_ = true;
    buffers_ = std::move(slot.buffers);
  }
  ~ThreadSpare() {
    if (!borrowed_) return;
    Slot& slot = this_thread();
    slot.lent = false;
    if (room_bytes(buffers_) <= most_kept_bytes) slot.buffers = std::move(buffers_);
  }
  ThreadSpare(const ThreadSpare&) = delete;
  ThreadSpare& operator=(const ThreadSpare&) = delete;

  Buffers& operator*() { return buffers_; }
  const Buffers& operator*() const { return buffers_; }
  Buffers* operator->() { return &buffers_; }
  const Buffers* operator->() const { return &buffers_; }

 private:
  struct Slot {
    Buffers buffers;
    bool lent = false;
  };
  static Slot& this_thread() {
    thread_local Slot slot;
    return slot;
  }

  Buffers buffers_;
  bool borrowed_ = false;
};

}  // namespace common::memory
