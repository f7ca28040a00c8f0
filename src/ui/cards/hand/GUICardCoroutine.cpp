/*
 * Looks for the runner in order of cost: the stored reference first, then a scene search, and only
 * then a new object.
 */
#include "ui/cards/hand/GUICardCoroutine.h"

#include "engine/GameObject.h"

GUICardCoroutine* GUICardCoroutine::Get() {
  if (_instance) return _instance.Get();
  if (auto* found = engine::GameObject::FindObjectOfType<GUICardCoroutine>(true)) {
    _instance.Reset(found);
    return found;
  }
  engine::GameObject* go = engine::GameObject::Create("GUICardCoroutine");
  _instance.Reset(go->AddComponent<GUICardCoroutine>());
  return _instance.Get();
}
