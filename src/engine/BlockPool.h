#pragma once
// Small blocks for the engine's many short-lived pieces (game objects and
// components, their life records, routine records and routine frames), in
// chunks of one block size each. A chunk marks its free blocks in a bitmap and
// hands out the lowest free block of the lowest chunk that has one, so blocks
// made one after another lie in address order however often objects came and
// went before: a walk over many objects reads each kind of piece as one run of
// memory. Making and destroying many objects reaches the system allocator once
// per 2 MB region.
//
// Each thread has its own chunks. A block freed on another thread than the one
// that made it goes back to its chunk, which that thread takes back when it
// runs short. Regions are kept for the life of the process (freed blocks are
// reused, never handed back); the chunks of a thread that has ended stay with
// the blocks still in use in them. Builds with AddressSanitizer use the system
// allocator, so that it sees every block.

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_BLOCK_POOL_BYPASSED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_BLOCK_POOL_BYPASSED 1
#endif
#endif

namespace engine::detail {

#ifdef ENGINE_BLOCK_POOL_BYPASSED
inline constexpr bool kBlockPoolInUse = false;
#else
inline constexpr bool kBlockPoolInUse = true;
#endif

void* PoolAllocate(size_t size);
void PoolFree(void* block, size_t size) noexcept;

// For std::allocate_shared.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}
  T* allocate(size_t n) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    return static_cast<T*>(PoolAllocate(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) noexcept { PoolFree(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine::detail
