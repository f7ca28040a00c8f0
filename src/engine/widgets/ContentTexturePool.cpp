/*
 * Keeps one bare pointer per engine, without owning the pool; a later Register simply replaces the
 * earlier pool.
 */
#include "engine/widgets/ContentTexturePool.h"

#include "engine/Engine.h"

namespace engine {

namespace {
struct PoolSlot {
  ContentTexturePool* pool = nullptr;
};
}  // namespace

ContentTexturePool* ContentTexturePool::Current() { return Engine::CurrentServiceState<PoolSlot>().pool; }

void ContentTexturePool::Register(ContentTexturePool* pool) { Engine::CurrentServiceState<PoolSlot>().pool = pool; }

}  // namespace engine
