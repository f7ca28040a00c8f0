#pragma once
// Touch and key dispatch of the widget toolkit, run in the engine's input phase.
//
// Hit testing: a screen point is tested against the enabled touch colliders
// (WidgetCollider) of active objects, through every enabled interface camera
// whose view holds the point, highest camera depth first, on the layers the
// camera draws. A collider whose panel (or a clipping panel above it) clips the
// point away is missed. Of the colliders hit, the one of the higher panel depth
// wins, then the higher widget depth (the widget on the collider's object, else
// the lowest of the widgets below it), then the nearer one.
//
// A touch, frame by frame (each event goes to the global listeners, then to the
// object's callbacks; see InterfaceEventHandler.h):
//   down     Hover(true) and Press(true) on the touched object, which becomes
//            the selected object (Select(false) on the old one, Select(true) on
//            the new one).
//   hold     after `tooltipDelay` seconds without a drag: Tooltip(true).
//   move     once the touch has moved `dragThreshold` pixels from where it went
//            down: DragStart on the pressed object (now the dragged one), then
//            DragOver on the object under the touch; later, when that object
//            changes: DragOut on the old one, DragOver on the new one; every
//            move of a drag: Drag with the frame's movement. Leaving the pressed
//            object ends its hover; coming back starts it again.
//   up       Tooltip(false) if shown; when dragging: DragOut on the object under
//            the touch, DragEnd on the dragged one; Press(false) and Hover(false)
//            on the pressed object; then, without a drag and over the pressed
//            object: Click, and DoubleClick when it is the second click on that
//            object within `doubleClickTime` seconds; after a drag, over another
//            object: Drop on it with the dragged object.
//   cancel   as up, without Click and Drop.
// Keys that went down this frame: Key on the selected object (the global list
// also while nothing is selected). A scroll: Scroll on the object under it.
//
// Objects that are destroyed meanwhile (by any callback) get no further events.

#include <vector>

#include "engine/EngineEnum.h"
#include "engine/GUIEvents.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/InterfaceListeners.h"

namespace engine {

class Camera;
class GameObject;
class InterfaceCamera;
class WidgetCollider;

#define ENGINE_INTERFACE_EVENT_VALUES(X) \
  X(Click, 0)                            \
  X(DoubleClick, 1)                      \
  X(Hover, 2)                            \
  X(Press, 3)                            \
  X(Select, 4)                           \
  X(Scroll, 5)                           \
  X(DragStart, 6)                        \
  X(Drag, 7)                             \
  X(DragOver, 8)                         \
  X(DragOut, 9)                          \
  X(DragEnd, 10)                         \
  X(Drop, 11)                            \
  X(Key, 12)                             \
  X(Tooltip, 13)
ENGINE_ENUM(InterfaceEvent, int, ENGINE_INTERFACE_EVENT_VALUES)
// The enumerator's name; "?" for a value the list does not name.
const char* ToString(InterfaceEvent e);

// The value an event carries (only the member of its kind is meaningful).
struct InterfaceEventValue {
  bool state = false;
  float scroll = 0;
  Vector2 delta = Vector2::zero();
  GameObject* other = nullptr;
  KeyCode key = KeyCode::None;
};

struct InterfaceHit {
  GameObject* object = nullptr;
  WidgetCollider* collider = nullptr;
  InterfaceCamera* camera = nullptr;
  Vector3 point;  // world
  float distance = 0;
};

// One finger on the screen, as the dispatcher follows it.
struct InterfaceTouch {
  int fingerId = 0;
  Vector2 position;
  Vector2 delta;       // this frame
  Vector2 totalDelta;  // since it went down
  Ref<GameObject> pressed, current, last, dragged;
  Ref<InterfaceCamera> camera;
  bool dragStarted = false;
  bool hovering = false;
  bool tooltipShown = false;
  double pressTime = 0;
};

class InterfaceInput {
 public:
  InterfaceListeners listeners;

  // The closest collider under a screen point; false when none.
  bool Raycast(Vector2 screen, InterfaceHit& hit) const;

  GameObject* selectedObject() const { return m_selected.Get(); }
  void SetSelectedObject(GameObject* go);
  Vector3 lastWorldPosition() const { return m_lastWorldPosition; }
  Vector2 lastTouchPosition() const { return m_lastTouchPosition; }
  // The touch being dispatched (null outside a dispatch).
  const InterfaceTouch* currentTouch() const { return m_current; }
  bool inputHasFocus() const;
  // Events dispatched since the engine started (for tests and benchmarks).
  uint64_t dispatchCount() const { return m_dispatched; }

  // Offers an event to the global list of its kind, then to the object's own
  // callbacks. Nothing for a destroyed object (except Key's global list).
  void Notify(InterfaceEvent kind, GameObject* go, const InterfaceEventValue& value = {});

  // The input phase: applies this frame's touches, scroll and keys.
  void ProcessFrame();

 private:
  InterfaceTouch& TouchFor(int fingerId);
  void Press(InterfaceTouch& t);
  void Move(InterfaceTouch& t);
  void Release(InterfaceTouch& t, bool canceled);
  void Hold(InterfaceTouch& t);
  GameObject* HitObject(Vector2 screen, InterfaceTouch* t);
  const InterfaceCamera* Settings() const;

  std::vector<InterfaceTouch> m_touches;
  const InterfaceTouch* m_current = nullptr;
  Ref<GameObject> m_selected;
  Ref<GameObject> m_lastClicked;
  double m_lastClickTime = -1000;
  Vector3 m_lastWorldPosition;
  Vector2 m_lastTouchPosition;
  uint64_t m_dispatched = 0;
};

}  // namespace engine
