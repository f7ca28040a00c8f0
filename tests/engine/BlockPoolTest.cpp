// The engine's block pool: blocks of any size stay apart and keep what is
// written to them while others come and go, freed blocks are reused, and a block
// may be freed on another thread than the one that made it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "engine/BlockPool.h"

using namespace engine::detail;

namespace {

struct Block {
  unsigned char* at;
  size_t size;
  unsigned char fill;
};

bool Intact(const Block& b) {
  return std::all_of(b.at, b.at + b.size, [&](unsigned char c) { return c == b.fill; });
}

}  // namespace

TEST(BlockPoolTest, BlocksOfMixedSizesStayApartAndIntactWhileOthersAreFreedAndReused) {
  std::mt19937 rng(7);
  std::vector<Block> live;
  auto make = [&](size_t size) {
    auto* at = static_cast<unsigned char*>(PoolAllocate(size));
    ASSERT_EQ(reinterpret_cast<uintptr_t>(at) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
    const auto fill = static_cast<unsigned char>(rng());
    std::memset(at, fill, size);
    live.push_back({at, size, fill});
  };
  // Sizes across every list, the largest pooled one and past it (the system's).
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 3000; ++i) make(1 + rng() % 700);
    std::shuffle(live.begin(), live.end(), rng);
    for (size_t i = 0; i < live.size() / 2; ++i) {
      ASSERT_TRUE(Intact(live.back()));
      PoolFree(live.back().at, live.back().size);
      live.pop_back();
    }
  }
  std::vector<Block> sorted = live;
  std::sort(sorted.begin(), sorted.end(), [](const Block& a, const Block& b) { return a.at < b.at; });
  for (size_t i = 0; i + 1 < sorted.size(); ++i) ASSERT_LE(sorted[i].at + sorted[i].size, sorted[i + 1].at);
  for (const Block& b : live) {
    EXPECT_TRUE(Intact(b));
    PoolFree(b.at, b.size);
  }
  PoolFree(nullptr, 64);  // nothing to do
}

TEST(BlockPoolTest, FreedBlocksComeBackLowestAddressFirst) {
  if (!kBlockPoolInUse) GTEST_SKIP() << "the system allocator serves every block in this build";
  void* first = PoolAllocate(40);
  PoolFree(first, 40);
  EXPECT_EQ(PoolAllocate(48), first);  // the same size: sizes round up to 16 bytes
  PoolFree(first, 48);
  // However the blocks were freed, those made next lie in address order, as a
  // walk over many objects reads best, and are the same blocks again.
  std::vector<void*> made;
  for (int i = 0; i < 5000; ++i) made.push_back(PoolAllocate(64));
  std::mt19937 rng(3);
  for (int round = 0; round < 4; ++round) {
    std::shuffle(made.begin(), made.end(), rng);
    for (void* p : made) PoolFree(p, 64);
    std::vector<void*> again;
    for (size_t i = 0; i < made.size(); ++i) again.push_back(PoolAllocate(64));
    EXPECT_TRUE(std::is_sorted(again.begin(), again.end()));
    // The first round may fill lower blocks left free before (a chunk made
    // after another can lie below it); from then on nothing else is free below.
    if (round > 0) {
      std::sort(made.begin(), made.end());
      EXPECT_EQ(again, made);
    }
    made = again;
  }
  for (void* p : made) PoolFree(p, 64);
}

TEST(BlockPoolTest, BlocksFreedOnAnotherThreadGoBackToTheThreadThatMadeThem) {
  // Each round the main thread makes blocks and another thread frees them; the
  // main thread takes them back, so its blocks stay few however many rounds run.
  std::set<void*> seen;
  std::vector<void*> made;
  for (int round = 0; round < 50; ++round) {
    made.clear();
    for (int i = 0; i < 1000; ++i) made.push_back(PoolAllocate(96));
    seen.insert(made.begin(), made.end());
    std::thread([&] {
      for (void* p : made) PoolFree(p, 96);
      // That thread makes and frees blocks of its own meanwhile.
      std::vector<void*> own;
      for (int i = 0; i < 100; ++i) own.push_back(PoolAllocate(96));
      EXPECT_EQ(std::set<void*>(own.begin(), own.end()).size(), own.size());
      for (void* p : own) PoolFree(p, 96);
    }).join();
  }
  if (kBlockPoolInUse) {
    EXPECT_LE(seen.size(), 2000u);
  }
}
