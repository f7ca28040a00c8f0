// The engine's block pool against the system allocator, in the pattern game
// objects make: the pieces of many objects made together, freed in another
// order, made again.
//
//   BM_PoolChurn/N     making the pieces of N objects, then freeing them in a
//                      shuffled order, from the pool
//   BM_SystemChurn/N   the same with operator new and delete
//   BM_PoolWalk/N      one pass over N objects in the order they were made,
//                      each from its first piece to its last through the
//                      pointer each piece holds to the next (as an object
//                      reaches its transform and components), after rounds of
//                      shuffled frees and remakes (what a long-running game
//                      has behind it)
//   BM_SystemWalk/N    the same over blocks from operator new
//
// Items are objects.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "engine/BlockPool.h"

namespace {

// A game object, its transform and a behaviour with their life records, a
// routine record and its frame.
constexpr size_t kPieceSizes[] = {176, 32, 160, 32, 144, 32, 160, 64};
constexpr size_t kPieces = std::size(kPieceSizes);

struct Pool {
  static void* Make(size_t size) { return engine::detail::PoolAllocate(size); }
  static void Free(void* block, size_t size) { engine::detail::PoolFree(block, size); }
};

struct System {
  static void* Make(size_t size) { return ::operator new(size); }
  static void Free(void* block, size_t size) { ::operator delete(block, size); }
};

template <class A>
struct Objects {
  std::vector<void*> blocks;
  std::vector<size_t> order;
  std::mt19937 rng{1};

  explicit Objects(size_t count) : blocks(count * kPieces), order(count) {
    std::iota(order.begin(), order.end(), size_t{0});
  }
  // Each piece holds the address of the object's next piece; the last, null.
  void MakeAll() {
    for (size_t i = 0; i < order.size(); ++i) {
      for (size_t k = 0; k < kPieces; ++k) blocks[i * kPieces + k] = A::Make(kPieceSizes[k]);
      for (size_t k = 0; k < kPieces; ++k)
        *static_cast<void**>(blocks[i * kPieces + k]) = k + 1 < kPieces ? blocks[i * kPieces + k + 1] : nullptr;
    }
  }
  // Whether every object's chain reaches its last piece and no block was
  // handed out twice (after MakeAll).
  bool Whole() const {
    std::vector<void*> seen(blocks);
    std::sort(seen.begin(), seen.end());
    if (std::adjacent_find(seen.begin(), seen.end()) != seen.end() || (!seen.empty() && !seen.front())) return false;
    for (size_t i = 0; i < order.size(); ++i) {
      size_t n = 0;
      for (void* piece = blocks[i * kPieces]; piece; piece = *static_cast<void**>(piece)) ++n;
      if (n != kPieces) return false;
    }
    return true;
  }
  void FreeAllShuffled() {
    std::shuffle(order.begin(), order.end(), rng);
    for (size_t i : order)
      for (size_t k = 0; k < kPieces; ++k) A::Free(blocks[i * kPieces + k], kPieceSizes[k]);
  }
};

template <class A>
void Churn(benchmark::State& state) {
  Objects<A> objects(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    objects.MakeAll();
    objects.FreeAllShuffled();
  }
  // One more round, checked: the blocks still come out whole and distinct.
  objects.MakeAll();
  if (!objects.Whole()) state.SkipWithError("blocks overlap or a chain broke");
  objects.FreeAllShuffled();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class A>
void Walk(benchmark::State& state) {
  Objects<A> objects(static_cast<size_t>(state.range(0)));
  for (int round = 0; round < 8; ++round) {
    objects.MakeAll();
    objects.FreeAllShuffled();
  }
  objects.MakeAll();
  size_t pieces = 0;
  for (auto _ : state) {
    pieces = 0;
    for (size_t i = 0; i < objects.order.size(); ++i)
      for (void* piece = objects.blocks[i * kPieces]; piece; piece = *static_cast<void**>(piece)) ++pieces;
    benchmark::DoNotOptimize(pieces);
  }
  if (pieces != objects.blocks.size() || !objects.Whole()) state.SkipWithError("the walk missed pieces");
  objects.FreeAllShuffled();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PoolChurn(benchmark::State& state) { Churn<Pool>(state); }
void BM_SystemChurn(benchmark::State& state) { Churn<System>(state); }
void BM_PoolWalk(benchmark::State& state) { Walk<Pool>(state); }
void BM_SystemWalk(benchmark::State& state) { Walk<System>(state); }

}  // namespace

BENCHMARK(BM_PoolChurn)->Arg(1000)->Arg(10000);
BENCHMARK(BM_SystemChurn)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PoolWalk)->Arg(1000)->Arg(10000);
BENCHMARK(BM_SystemWalk)->Arg(1000)->Arg(10000);
