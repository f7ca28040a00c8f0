#include "engine/BlockPool.h"


namespace engine::detail {

namespace {

constexpr size_t kGranule = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr size_t kLargestPooled = 512;
constexpr size_t kClasses = kLargestPooled / kGranule;
constexpr size_t kChunk = 256 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct Lists {
  FreeBlock* free[kClasses] = {};
  // What is left of the newest chunk; blocks of every size are cut from it in turn.
  char* next = nullptr;
  char* end = nullptr;
};

thread_local Lists t_lists;

size_t ClassOf(size_t size) { return (size + kGranule - 1) / kGranule - 1; }

}  // namespace

void* PoolAllocate(size_t size) {
#ifndef ENGINE_BLOCK_POOL_BYPASSED
  if (size != 0 && size <= kLargestPooled) {
    Lists& lists = t_lists;
    const size_t c = ClassOf(size);
    if (FreeBlock* block = lists.free[c]) {
      lists.free[c] = block->next;
      return block;
    }
    const size_t rounded = (c + 1) * kGranule;
    if (static_cast<size_t>(lists.end - lists.next) < rounded) {
      // The rest of the old chunk is too small: left unused.
      lists.next = static_cast<char*>(::operator new(kChunk));
      lists.end = lists.next + kChunk;
    }
    void* block = lists.next;
    lists.next += rounded;
    return block;
  }
#endif
  return ::operator new(size);
}

void PoolFree(void* block, size_t size) noexcept {
  if (!block) return;
#ifndef ENGINE_BLOCK_POOL_BYPASSED
  if (size != 0 && size <= kLargestPooled) {
    Lists& lists = t_lists;
    const size_t c = ClassOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = lists.free[c];
    lists.free[c] = freed;
    return;
  }
#endif
  ::operator delete(block);
}

}  // namespace engine::detail
