#include "engine/GUIEvents.h"

#include <vector>

#include "engine/GUI.h"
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
  // The controls of engine::GUI see the event through the whole pass.
  GUI::BeginPass(&e);
  bool used = false;
  for (auto& r : listeners) {
    Behaviour* b = r.Get();
    if (!b || b->IsDestroying() || !b->isActiveAndEnabled()) continue;
    dynamic_cast<GUIEventListener*>(b)->OnGUI(e);
    if (e.used) {
      used = true;
      break;
    }
  }
  GUI::EndPass();
  return used;
}

void GUIEvents::Repaint() {
  Event e{EventType::Repaint};
  Send(e);
}

bool GUIEvents::Click(const Vector2& guiPosition) {
  Event e{EventType::MouseUp};
  e.mousePosition = guiPosition;
  return Send(e);
}

}  // namespace engine
