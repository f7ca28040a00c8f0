#include "engine/BlockPool.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>

namespace engine::detail {

#ifndef ENGINE_BLOCK_POOL_BYPASSED
namespace {

constexpr size_t kGranule = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr size_t kLargestPooled = 512;
constexpr size_t kClasses = kLargestPooled / kGranule;
// Blocks of one size live in chunks of their own, aligned to the chunk size so
// that a block finds its chunk from its address. Chunks are cut from regions.
constexpr size_t kChunk = 64 * 1024;
constexpr size_t kRegion = 2 * 1024 * 1024;
constexpr size_t kBitsPerWord = 64;
constexpr size_t kMaxWords = kChunk / kGranule / kBitsPerWord;

struct FreeBlock {
  FreeBlock* next;
};

struct Chunk {
  uint64_t owner;   // the thread whose lists hold the chunk
  Chunk* next;      // the owner's next chunk of this size, by address
  uint32_t blockSize;
  uint32_t capacity;  // blocks
  uint32_t used;      // blocks handed out, less those freed by the owner
  uint32_t lowWord;   // no word below it has a free block
  uint32_t words;     // words of `freeBits` in use
  uint32_t reciprocal;  // 2^32 / blockSize + 1: a block's index without a division
  // Blocks freed on other threads, taken back by the owner when it runs short.
  std::atomic<FreeBlock*> remote;
  uint64_t freeBits[kMaxWords];  // a set bit: that block is free
};
constexpr size_t kHeader = (sizeof(Chunk) + 63) / 64 * 64;

char* BlocksOf(Chunk* chunk) { return reinterpret_cast<char*>(chunk) + kHeader; }

Chunk* ChunkOf(void* block) {
  return reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(block) & ~(uintptr_t{kChunk} - 1));
}

struct SizeList {
  Chunk* first = nullptr;   // every chunk of the size, lowest address first
  Chunk* lowest = nullptr;  // no chunk before it has a free block (null: none known)
};

// Trivially destructible on purpose: blocks may be freed while the thread's
// other objects go away, after its lists would have been destroyed.
struct Lists {
  uint64_t id = 0;
  SizeList sizes[kClasses];
  char* regionNext = nullptr;  // what is left of the newest region
  char* regionEnd = nullptr;
};

thread_local Lists t_lists;
std::atomic<uint64_t> g_nextThreadId{1};

size_t ClassOf(size_t size) { return (size + kGranule - 1) / kGranule - 1; }

uint64_t ThreadId(Lists& lists) {
  if (lists.id == 0) lists.id = g_nextThreadId.fetch_add(1, std::memory_order_relaxed);
  return lists.id;
}

// The lowest free block of the chunk, or null when it has none.
void* TakeFrom(Chunk* chunk) {
  if (chunk->used == chunk->capacity) return nullptr;
  for (uint32_t w = chunk->lowWord; w < chunk->words; ++w) {
    if (uint64_t bits = chunk->freeBits[w]) {
      const auto bit = static_cast<uint32_t>(std::countr_zero(bits));
      chunk->freeBits[w] = bits & (bits - 1);
      chunk->lowWord = w;
      ++chunk->used;
      return BlocksOf(chunk) + (size_t{w} * kBitsPerWord + bit) * chunk->blockSize;
    }
  }
  chunk->lowWord = chunk->words;
  return nullptr;
}

void MarkFree(Chunk* chunk, void* block) {
  // Exact for every offset inside a chunk (offset * blockSize stays below 2^32).
  const auto offset = static_cast<uint64_t>(static_cast<char*>(block) - BlocksOf(chunk));
  const auto index = static_cast<uint32_t>((offset * chunk->reciprocal) >> 32);
  const uint32_t w = index / kBitsPerWord;
  chunk->freeBits[w] |= uint64_t{1} << (index % kBitsPerWord);
  if (w < chunk->lowWord) chunk->lowWord = w;
  --chunk->used;
}

// Takes back what other threads freed in the chunks of one size.
bool TakeBackRemote(SizeList& list) {
  bool any = false;
  for (Chunk* chunk = list.first; chunk; chunk = chunk->next) {
    if (!chunk->remote.load(std::memory_order_relaxed)) continue;
    for (FreeBlock* b = chunk->remote.exchange(nullptr, std::memory_order_acquire); b;) {
      FreeBlock* next = b->next;
      MarkFree(chunk, b);
      b = next;
    }
    if (!list.lowest || chunk < list.lowest) list.lowest = chunk;
    any = true;
  }
  return any;
}

Chunk* NewChunk(Lists& lists, size_t blockSize) {
  if (lists.regionNext == lists.regionEnd) {
    // The system's memory, kept for the life of the process (freed blocks are
    // reused, never handed back).
    lists.regionNext = static_cast<char*>(::operator new(kRegion, std::align_val_t{kChunk}));
    lists.regionEnd = lists.regionNext + kRegion;
  }
  auto* chunk = new (lists.regionNext) Chunk;
  lists.regionNext += kChunk;
  chunk->owner = ThreadId(lists);
  chunk->next = nullptr;
  chunk->blockSize = static_cast<uint32_t>(blockSize);
  chunk->capacity = static_cast<uint32_t>((kChunk - kHeader) / blockSize);
  chunk->reciprocal = static_cast<uint32_t>((uint64_t{1} << 32) / blockSize + 1);
  chunk->used = 0;
  chunk->lowWord = 0;
  chunk->words = static_cast<uint32_t>((chunk->capacity + kBitsPerWord - 1) / kBitsPerWord);
  chunk->remote.store(nullptr, std::memory_order_relaxed);
  for (uint32_t w = 0; w < chunk->words; ++w) {
    const uint32_t inWord = std::min<uint32_t>(kBitsPerWord, chunk->capacity - w * kBitsPerWord);
    chunk->freeBits[w] = inWord == kBitsPerWord ? ~uint64_t{0} : (uint64_t{1} << inWord) - 1;
  }
  return chunk;
}

void Insert(SizeList& list, Chunk* chunk) {
  Chunk** at = &list.first;
  while (*at && *at < chunk) at = &(*at)->next;
  chunk->next = *at;
  *at = chunk;
}

// The slow path: the next chunk with a free block, what other threads gave
// back, or a new chunk.
void* AllocateSlow(Lists& lists, SizeList& list, size_t c) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (Chunk* chunk = list.lowest ? list.lowest : list.first; chunk; chunk = chunk->next)
      if (void* block = TakeFrom(chunk)) {
        list.lowest = chunk;
        return block;
      }
    list.lowest = nullptr;
    if (attempt == 0 && !TakeBackRemote(list)) break;
  }
  Chunk* chunk = NewChunk(lists, (c + 1) * kGranule);
  Insert(list, chunk);
  list.lowest = chunk;
  return TakeFrom(chunk);
}

}  // namespace
#endif

void* PoolAllocate(size_t size) {
#ifndef ENGINE_BLOCK_POOL_BYPASSED
  if (size != 0 && size <= kLargestPooled) {
    Lists& lists = t_lists;
    const size_t c = ClassOf(size);
    SizeList& list = lists.sizes[c];
    if (list.lowest)
      if (void* block = TakeFrom(list.lowest)) return block;
    return AllocateSlow(lists, list, c);
  }
#endif
  return ::operator new(size);
}

void PoolFree(void* block, [[maybe_unused]] size_t size) noexcept {
  if (!block) return;
#ifndef ENGINE_BLOCK_POOL_BYPASSED
  if (size != 0 && size <= kLargestPooled) {
    Lists& lists = t_lists;
    Chunk* chunk = ChunkOf(block);
    if (chunk->owner == lists.id) {
      MarkFree(chunk, block);
      SizeList& list = lists.sizes[ClassOf(size)];
      if (!list.lowest || chunk < list.lowest) list.lowest = chunk;
      return;
    }
    // Another thread's chunk: handed back through its list of remote frees.
    auto* freed = static_cast<FreeBlock*>(block);
    FreeBlock* head = chunk->remote.load(std::memory_order_relaxed);
    do {
      freed->next = head;
    } while (!chunk->remote.compare_exchange_weak(head, freed, std::memory_order_release, std::memory_order_relaxed));
    return;
  }
#endif
  ::operator delete(block);
}

}  // namespace engine::detail
