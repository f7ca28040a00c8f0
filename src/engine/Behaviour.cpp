#include "engine/Behaviour.h"

#include <stdexcept>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Guarded.h"

namespace engine {

Behaviour::~Behaviour() { RoutineScheduler::Forget(*this); }

void Behaviour::SetEnabled(bool value) {
  if (m_enabled == value) return;
  m_enabled = value;
  Transition(LifeEvent::Refresh);
}

void Behaviour::SetExecutionOrder(int order) {
  if (m_executionOrder == order) return;
  m_executionOrder = order;
  // Listed already: it keeps its place for the rest of this frame.
  Engine* e = Engine::Current();
  if (e && m_slot != SIZE_MAX) {
    e->m_resortBehaviours = true;
    e->MergeAddedBehaviours();
  }
}

bool Behaviour::Transition(LifeEvent event) {
  Engine* engine = Engine::Current();
  GameObject* go = m_gameObject;
  if (!engine || !go || m_life == LifeState::Destroyed) return true;
  // Whether a callback can free it: not during a walk of the tree, when
  // immediate destruction waits (the destruction of a tree runs these
  // callbacks in one), which spares a reference per callback.
  const WeakWhenFreeable<Behaviour> self(this, !engine->InTreeWalk());
  switch (event) {
    case LifeEvent::Refresh: {
      if (go->m_constructing) return true;  // its builder sets fields first
      // A behaviour whose destruction is pending counts as gone.
      auto pending = [&] { return IsDestroying() || go->IsDestroying(); };
      if (m_life == LifeState::Fresh && go->activeInHierarchy() && !pending()) {
        m_life = LifeState::Awake;
        Guarded("Awake", [&] { Awake(); });
        if (!self) return false;  // Awake destroyed it (or its object) at once
        if (m_life == LifeState::Destroyed) return true;
      }
      const bool want = go->activeInHierarchy() && m_enabled && !pending() && m_life != LifeState::Fresh;
      if (want && (m_life == LifeState::Awake || m_life == LifeState::Disabled)) {
        const bool first = m_life == LifeState::Awake;
        m_life = first ? LifeState::Enabled : LifeState::Started;
        if (first) engine->QueueStart(this);
        Guarded("OnEnable", [&] { OnEnable(); });
      } else if (!want && isActiveAndEnabled()) {
        m_life = m_life == LifeState::Enabled ? LifeState::Awake : LifeState::Disabled;
        Guarded("OnDisable", [&] { OnDisable(); });
      }
      return static_cast<bool>(self);
    }
    case LifeEvent::Start:
      if (m_life != LifeState::Enabled || IsDestroying() || go->IsDestroying()) return true;
      m_life = LifeState::Started;
      Guarded("Start", [&] { Start(); });
      return static_cast<bool>(self);
    case LifeEvent::Disable:
      engine->routines().StopAll(this);
      if (isActiveAndEnabled()) {
        m_life = m_life == LifeState::Enabled ? LifeState::Awake : LifeState::Disabled;
        Guarded("OnDisable", [&] { OnDisable(); });
      }
      return static_cast<bool>(self);
    case LifeEvent::Destroy: {
      if (isActiveAndEnabled() && !Transition(LifeEvent::Disable)) return false;
      if (m_life == LifeState::Destroyed) return true;
      const bool woke = m_life != LifeState::Fresh;
      m_life = LifeState::Destroyed;
      if (woke) Guarded("OnDestroy", [&] { OnDestroy(); });
      if (!self) return false;
      engine->routines().StopAll(this);  // routines started by OnDisable or OnDestroy
      return true;
    }
  }
  return true;
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  Engine* e = Engine::Current();
  if (!m_gameObject || !m_gameObject->activeInHierarchy() || !e) {
    Console::Warning("Coroutine couldn't be started because the game object '" + GetName() + "' is inactive!");
    return {};
  }
  return e->routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
  Engine* e = Engine::Current();
  if (e && routine.Record() && routine.Record()->owner == this) e->routines().Stop(routine.Record());
}

void Behaviour::StopAllCoroutines() {
  if (Engine* e = Engine::Current()) e->routines().StopAll(this);
}

}  // namespace engine
