#include "engine/GUIEvents.h"

#include <vector>

#include "engine/GameObject.h"

namespace engine {

bool GUIEvents::Send(Event& e) {
  // Collect first: a listener may create or destroy objects while it handles the event.
  std::vector<Ref<Behaviour>> listeners;
  GameObject::ForEachLoadedObject(false, [&](GameObject* go) {
    for (const auto& c : go->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<GUIEventListener*>(b)) listeners.emplace_back(b);
    return true;
  });
  for (auto& r : listeners) {
    Behaviour* b = r.Get();
    if (!b || b->IsDestroying() || !b->isActiveAndEnabled()) continue;
    dynamic_cast<GUIEventListener*>(b)->OnGUI(e);
    if (e.used) return true;
  }
  return false;
}

}  // namespace engine
