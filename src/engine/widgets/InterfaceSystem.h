#pragma once
// The widget toolkit's state in the running engine: the enabled panels, touch
// colliders and tween components, the touch and key dispatch, and the work the
// toolkit adds to the frame:
//   Input       touches and keys of the frame reach the widgets (InterfaceInput)
//   Tweens      tween components advance (after the library's tweens)
//   LateUpdate  after every LateUpdate: panels refresh (geometry, draw calls,
//               render queues)
// Made on first use and gone with the engine; without an engine, an inert one.

#include <memory>
#include <vector>

namespace engine {

class InterfaceCamera;
class InterfaceInput;
class Panel;
class Tweener;
class Widget;
class WidgetCollider;

class InterfaceSystem {
 public:
  InterfaceSystem();
  ~InterfaceSystem();
  InterfaceSystem(const InterfaceSystem&) = delete;
  InterfaceSystem& operator=(const InterfaceSystem&) = delete;

  static InterfaceSystem& Current();

  // Registries: enabled components, in the order they were enabled. Walks copy
  // the list first, so a callback may enable or disable components.
  std::vector<InterfaceCamera*> cameras;
  std::vector<Panel*> panels;
  std::vector<Widget*> widgets;  // in no particular order
  std::vector<WidgetCollider*> colliders;
  std::vector<Tweener*> tweeners;
  bool panelsSorted = false;
  // Which widgets the enabled panels draw may have changed wholesale (a panel
  // enabled or disabled): the next refresh lists every panel's widgets again.
  bool widgetsMoved = true;
  // Widgets enabled (or told to find their panel again) since the last
  // refresh: it adds each to the list of the panel that draws it. A widget
  // disabled leaves its panel's list at once.
  std::vector<Widget*> pendingWidgets;
  int panelWalks = 0;  // refreshes under way (a widget leaving a list then empties its entry)

  InterfaceInput& input() { return *m_input; }

  // The tween phase's work for the tween components.
  void AdvanceTweeners();

 private:
  std::unique_ptr<InterfaceInput> m_input;
  std::vector<int> m_work;
};

}  // namespace engine
