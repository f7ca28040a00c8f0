#pragma once
// The base of every window part: a component on an object inside a window's
// templates. This is the part of it that receives interface notifications: the
// touch callbacks (each returns true when it handled the touch, so that the
// notification stops travelling up) and NotifyMsgDispense, which unpacks a
// notification's parameters and calls the callback of its kind. The window life
// cycle grows here with the window manager.

#include <string_view>

#include "core/ObjectArray.h"
#include "engine/Component.h"
#include "engine/GUIEvents.h"
#include "engine/Math.h"
#include "ui/framework/eNOTIFY_MSG.h"

namespace engine {
class GameObject;
}
class GUITabItem;

class GUIWndBase : public engine::Behaviour {
 public:
  // Set once the part has finished its start.
  bool m_bInit = false;

  // Active and enabled and initialised.
  bool IsVisible() const { return isActiveAndEnabled() && m_bInit; }

  // Hands a notification about `go` to the callback of its kind:
  //   Select, Press, ToolTip   first parameter as a flag
  //   Key                      first parameter as an integer key code
  //   Drop, DragOver, DragOut  first parameter as a scene object (may be none)
  //   Drag                     first parameter as a 2D vector
  //   ChangeSelectedTabItem    the tab of `go` and the first parameter as a flag
  //   the others               no parameter
  // and returns its result. Max and unknown kinds, and a parameter that is
  // missing or of the wrong kind (logged), give false.
  bool NotifyMsgDispense(engine::GameObject* go, eNOTIFY_MSG msg, const ObjectArray& Param);

  virtual bool onClick(engine::GameObject* /*go*/) { return false; }
  virtual bool onDoubleClick(engine::GameObject* /*go*/) { return false; }
  virtual bool onPress(engine::GameObject* /*go*/, bool /*bPress*/) { return false; }
  virtual bool onSelect(engine::GameObject* /*go*/, bool /*bSelect*/) { return false; }
  virtual bool onToolTip(engine::GameObject* /*go*/, bool /*bON*/) { return false; }
  virtual bool onKey(engine::GameObject* /*go*/, engine::KeyCode /*Key*/) { return false; }
  virtual bool onChange(engine::GameObject* /*go*/) { return false; }
  virtual bool onDrop(engine::GameObject* /*go*/, engine::GameObject* /*DropObj*/) { return false; }
  virtual bool onChangeSelectedTabItem(GUITabItem* /*Item*/, bool /*bSelect*/) { return false; }
  virtual bool onDrag(engine::GameObject* /*go*/, engine::Vector2 /*delta*/) { return false; }
  virtual bool onDragStart(engine::GameObject* /*go*/) { return false; }
  virtual bool onDragOver(engine::GameObject* /*go*/, engine::GameObject* /*obj*/) { return false; }
  virtual bool onDragOut(engine::GameObject* /*go*/, engine::GameObject* /*obj*/) { return false; }
  virtual bool onDragEnd(engine::GameObject* /*go*/) { return false; }
};
