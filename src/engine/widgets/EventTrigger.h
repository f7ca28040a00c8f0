#pragma once
// Template bindings of every per-object event: each list holds method bindings
// (EventDelegate) that are called with the object and the event's value, for
// example {"onPress": [{"target": {"$ref": 7}, "method": "onPress"}]} calls
// onPress(GameObject*, bool) of component 7 on every press and release.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/EventDelegate.h"
#include "engine/widgets/InterfaceEventHandler.h"

namespace engine {

class EventTrigger : public Behaviour, public InterfaceEventHandler {
 public:
  std::vector<EventDelegate> onClick;        // (object)
  std::vector<EventDelegate> onDoubleClick;  // (object)
  std::vector<EventDelegate> onHover;        // (object, bool)
  std::vector<EventDelegate> onPress;        // (object, bool)
  std::vector<EventDelegate> onSelect;       // (object, bool)
  std::vector<EventDelegate> onScroll;       // (object, float)
  std::vector<EventDelegate> onDragStart;    // (object)
  std::vector<EventDelegate> onDrag;         // (object, Vector2)
  std::vector<EventDelegate> onDragOver;     // (object, dragged object)
  std::vector<EventDelegate> onDragOut;      // (object, dragged object)
  std::vector<EventDelegate> onDragEnd;      // (object)
  std::vector<EventDelegate> onDrop;         // (object, dragged object)
  std::vector<EventDelegate> onKey;          // (object, KeyCode)
  std::vector<EventDelegate> onTooltip;      // (object, bool)
  BOOST_DESCRIBE_CLASS(EventTrigger, (),
                       (onClick, onDoubleClick, onHover, onPress, onSelect, onScroll, onDragStart, onDrag, onDragOver,
                        onDragOut, onDragEnd, onDrop, onKey, onTooltip), (), ())

  void OnClick() override { EventDelegate::Execute(onClick, gameObject()); }
  void OnDoubleClick() override { EventDelegate::Execute(onDoubleClick, gameObject()); }
  void OnHover(bool v) override { EventDelegate::Execute(onHover, gameObject(), v); }
  void OnPress(bool v) override { EventDelegate::Execute(onPress, gameObject(), v); }
  void OnSelect(bool v) override { EventDelegate::Execute(onSelect, gameObject(), v); }
  void OnScroll(float d) override { EventDelegate::Execute(onScroll, gameObject(), d); }
  void OnDragStart() override { EventDelegate::Execute(onDragStart, gameObject()); }
  void OnDrag(Vector2 d) override { EventDelegate::Execute(onDrag, gameObject(), d); }
  void OnDragOver(GameObject* o) override { EventDelegate::Execute(onDragOver, gameObject(), o); }
  void OnDragOut(GameObject* o) override { EventDelegate::Execute(onDragOut, gameObject(), o); }
  void OnDragEnd() override { EventDelegate::Execute(onDragEnd, gameObject()); }
  void OnDrop(GameObject* o) override { EventDelegate::Execute(onDrop, gameObject(), o); }
  void OnKey(KeyCode k) override { EventDelegate::Execute(onKey, gameObject(), k); }
  void OnTooltip(bool v) override { EventDelegate::Execute(onTooltip, gameObject(), v); }
};

}  // namespace engine
