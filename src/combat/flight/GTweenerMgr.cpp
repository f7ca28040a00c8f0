/*
 * Steps the running flights and drops those whose data says they have ended. Removal has two
 * halves: Note marks a flight and stores its node, and DropNoted erases the stored nodes. During a
 * walk only the first half runs, so a callback can remove flights, its own included, without
 * breaking the iteration.
 */
#include "combat/flight/GTweenerMgr.h"

#include <algorithm>

#include "combat/flight/GTweener.h"
#include "combat/projectiles/GMovementData.h"
#include "combat/projectiles/GProjectile.h"
#include "engine/Time.h"

GTweenerMgr::GTweenerMgr() { m_Nodes.reserve(64); }

GTweenerMgr::~GTweenerMgr() = default;

void GTweenerMgr::Update() { Step(engine::Time::deltaTime()); }

void GTweenerMgr::Step(float deltaTime) {
  if (m_List.empty()) return;
  m_Walking = true;
  // List iterators stay valid when Add appends, and the end is read anew each time, so a flight
  // added by a callback takes its first step in this same walk.
  for (auto it = m_List.begin(); it != m_List.end(); ++it) {
    GTweener* tweener = it->get();
    // Tested before Data is read, since the data of a removed flight may no longer exist.
    if (tweener->IsRemoved()) continue;
    if (tweener->Data->IsEnded)
      Note(it);
    else
      tweener->Update(deltaTime);
  }
  m_Walking = false;
  DropNoted();
}

void GTweenerMgr::PickDelete() { Step(engine::Time::deltaTime()); }

GTweener* GTweenerMgr::Add(std::unique_ptr<GTweener> tweener) {
  if (!tweener) return nullptr;
  m_List.push_back(std::move(tweener));
  return m_List.back().get();
}

void GTweenerMgr::Note(List::iterator node) {
  (*node)->m_Removed = true;
  m_Nodes.push_back(node);
}

void GTweenerMgr::DropNoted() {
  for (List::iterator node : m_Nodes) m_List.erase(node);
  m_Nodes.clear();
}

void GTweenerMgr::Remove(GTweener* tweener) {
  if (!tweener) return;
  auto it = std::find_if(m_List.begin(), m_List.end(), [&](const auto& t) { return t.get() == tweener; });
  // A flight already noted must not be noted again, or DropNoted would erase its node twice.
  if (it == m_List.end() || tweener->IsRemoved()) return;
  Note(it);
  if (!m_Walking) DropNoted();
}

GTweener* GTweenerMgr::Find(engine::GameObject* sceneObject) const {
  if (!sceneObject) return nullptr;
  for (const auto& t : m_List) {
    if (t->IsRemoved()) continue;
    const GProjectile* actor = t->Data->Actor;
    if (actor && actor->ResourceGo.Get() == sceneObject) return t.get();
  }
  return nullptr;
}

void GTweenerMgr::Remove(engine::GameObject* sceneObject) { Remove(Find(sceneObject)); }

void GTweenerMgr::RemoveAll() {
  for (auto it = m_List.begin(); it != m_List.end(); ++it)
    if (!(*it)->IsRemoved()) Note(it);
  if (!m_Walking) DropNoted();
}
