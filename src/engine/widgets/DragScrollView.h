#pragma once
// Put on a touchable object inside a scroll view: pressing and dragging it
// drags the scroll view. Bound to `scrollView`, or to the nearest one above
// when it starts without one.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

class DragScrollView : public Behaviour, public InterfaceEventHandler {
 public:
  Ref<ScrollView> scrollView;
  BOOST_DESCRIBE_CLASS(DragScrollView, (), (scrollView), (), ())

  void Start() override;
  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;
};

}  // namespace engine
