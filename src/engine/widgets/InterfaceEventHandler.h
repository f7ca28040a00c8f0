#pragma once
// The per-object touch and key callbacks of the widget toolkit. A component
// that wants them derives from InterfaceEventHandler as well; the toolkit calls
// them on the components of the object a touch is about (the touched object,
// the dragged one, the selected one), after the global listener lists
// (InterfaceListeners.h), on behaviours that are active and enabled, in
// component order. A callback may destroy its object, or anything else: the
// remaining components of a destroyed object are skipped.
//
// Values: OnHover/OnPress/OnSelect/OnTooltip true on begin and false on end;
// OnScroll the wheel amount; OnDrag the movement of this frame in screen pixels;
// OnDragOver/OnDragOut/OnDrop the dragged object; OnKey the key.

#include "engine/GUIEvents.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

class InterfaceEventHandler {
 public:
  virtual ~InterfaceEventHandler() = default;
  virtual void OnClick() {}
  virtual void OnDoubleClick() {}
  virtual void OnHover(bool /*isOver*/) {}
  virtual void OnPress(bool /*isPressed*/) {}
  virtual void OnSelect(bool /*selected*/) {}
  virtual void OnScroll(float /*delta*/) {}
  virtual void OnDragStart() {}
  virtual void OnDrag(Vector2 /*delta*/) {}
  virtual void OnDragOver(GameObject* /*dragged*/) {}
  virtual void OnDragOut(GameObject* /*dragged*/) {}
  virtual void OnDragEnd() {}
  virtual void OnDrop(GameObject* /*dragged*/) {}
  virtual void OnKey(KeyCode /*key*/) {}
  virtual void OnTooltip(bool /*show*/) {}
};

}  // namespace engine
