/*
 * Gives each object its id and life record, and hands destruction requests to the current engine.
 */
#include "engine/Object.h"

#include <atomic>

#include "engine/Engine.h"

namespace engine {

namespace {
std::atomic<int32_t> g_nextInstanceId{1};
}  // namespace

Object::Object()
    : m_instanceId(g_nextInstanceId++),
      m_life(std::allocate_shared<detail::ObjectLife>(detail::PoolAllocator<detail::ObjectLife>())) {
  m_life->object = this;
}

Object::~Object() {
  // Balances the count raised by MarkDestroying.
  if (m_destroying) --s_destroying;
  // The engine's queue must not keep a pointer to freed memory.
  if (m_destroySlot != kNotQueued)
    if (Engine* e = Engine::Current()) e->ForgetQueuedDestroy(this);
  // From here on, Refs to this object read as null.
  ReleaseLife();
}

void Object::Destroy(Object* obj) {
  if (!obj || obj->m_destroying) return;
  if (Engine* e = Engine::Current()) e->QueueDestroy(obj);
}

void Object::DestroyImmediate(Object* obj) {
  if (!obj) return;
  if (Engine* e = Engine::Current()) e->DestroyNow(obj);
}

}  // namespace engine
