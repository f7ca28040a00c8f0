/*
 * Fills the shared record pool when the singleton is made and empties it before the base class is
 * torn down.
 */
#include "combat/spells/GSpellDataPool.h"

void GSpellDataPool::OnCreateInstance() {
  GSingletoneByClass::OnCreateInstance();
  m_Pool.Create(std::make_shared<GSpellData>(), nullptr, 2);
}

void GSpellDataPool::OnDestroyInstance() {
  m_Pool.Destroy();
  GSingletoneByClass::OnDestroyInstance();
}

size_t GSpellDataPool::FreeCount() { return m_Pool.GetUnuseItems().size(); }
