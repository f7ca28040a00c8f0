/*
 * Creates the drain component on first demand and forwards its frame update to the Dispatcher. The
 * second test under the lock catches a caller that waited while another created it.
 */
#include "net/KavraDispatcher.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "net/Dispatcher.h"

void KavraDispatcher::Init(IKavraClientListener* /*client*/) {
  if (singleton.Get()) return;
  std::lock_guard lock(singletonLock);
  if (singleton.Get()) return;
  engine::GameObject* go = engine::GameObject::Create("KavraDispatcher");
  singleton.Reset(go->AddComponent<KavraDispatcher>());
  if (engine::Engine* e = engine::Engine::Current()) e->scenes().DontDestroyOnLoad(go);
}

void KavraDispatcher::Update() { Dispatcher::Singleton().Update(); }
