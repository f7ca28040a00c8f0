#pragma once
// The widget toolkit's global listener lists: every touch and key event the
// toolkit dispatches is offered to the list of its kind first, with the object
// it is about (null for a key while nothing is selected) and its value, then to
// the object's own callbacks (InterfaceEventHandler.h). Lists are invoked over a
// copy, so a listener may add or remove listeners, itself included. Reached
// through InterfaceCamera::listeners(); they live with the running engine.

#include "engine/Delegate.h"
#include "engine/GUIEvents.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

struct InterfaceListeners {
  MulticastDelegate<void(GameObject*)> onClick;
  MulticastDelegate<void(GameObject*)> onDoubleClick;
  MulticastDelegate<void(GameObject*, bool)> onHover;
  MulticastDelegate<void(GameObject*, bool)> onPress;
  MulticastDelegate<void(GameObject*, bool)> onSelect;
  MulticastDelegate<void(GameObject*, float)> onScroll;
  MulticastDelegate<void(GameObject*)> onDragStart;
  MulticastDelegate<void(GameObject*, Vector2)> onDrag;
  MulticastDelegate<void(GameObject*, GameObject*)> onDragOver;
  MulticastDelegate<void(GameObject*, GameObject*)> onDragOut;
  MulticastDelegate<void(GameObject*)> onDragEnd;
  MulticastDelegate<void(GameObject*, GameObject*)> onDrop;
  MulticastDelegate<void(GameObject*, KeyCode)> onKey;
  MulticastDelegate<void(GameObject*, bool)> onTooltip;
};

}  // namespace engine
