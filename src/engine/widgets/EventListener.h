#pragma once
// A per-object listener: code adds its handlers to the lists of the events it
// wants (the lists of InterfaceListeners, for this object only); each is called
// with the object and the event's value. Get() adds the listener to an object
// that has none.

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "engine/widgets/InterfaceListeners.h"

namespace engine {

class EventListener : public Behaviour, public InterfaceEventHandler, public InterfaceListeners {
 public:
  // The listener of the object, added when it has none.
  static EventListener* Get(GameObject* go);

  void OnClick() override { onClick(gameObject()); }
  void OnDoubleClick() override { onDoubleClick(gameObject()); }
  void OnHover(bool v) override { onHover(gameObject(), v); }
  void OnPress(bool v) override { onPress(gameObject(), v); }
  void OnSelect(bool v) override { onSelect(gameObject(), v); }
  void OnScroll(float d) override { onScroll(gameObject(), d); }
  void OnDragStart() override { onDragStart(gameObject()); }
  void OnDrag(Vector2 d) override { onDrag(gameObject(), d); }
  void OnDragOver(GameObject* o) override { onDragOver(gameObject(), o); }
  void OnDragOut(GameObject* o) override { onDragOut(gameObject(), o); }
  void OnDragEnd() override { onDragEnd(gameObject()); }
  void OnDrop(GameObject* o) override { onDrop(gameObject(), o); }
  void OnKey(KeyCode k) override { onKey(gameObject(), k); }
  void OnTooltip(bool v) override { onTooltip(gameObject(), v); }
};

}  // namespace engine
