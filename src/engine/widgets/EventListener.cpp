/*
 * Gets an object's listener, adding it on first use; a null object gives null.
 */
#include "engine/widgets/EventListener.h"

#include "engine/GameObject.h"

namespace engine {

EventListener* EventListener::Get(GameObject* go) {
  if (!go) return nullptr;
  if (auto* l = go->GetComponent<EventListener>()) return l;
  return go->AddComponent<EventListener>();
}

}  // namespace engine
