#pragma once
// A fold-out panel: its buttons shown exactly while it is folded out; it
// starts folded in whenever it becomes active.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

class GChatExtension_FoldOut : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ButtonsGroup;
  bool IsFoldOut = false;
  BOOST_DESCRIBE_CLASS(GChatExtension_FoldOut, (), (ButtonsGroup, IsFoldOut), (), ())

  void OnFoldSwitch();
  void FoldIn();
  // Applies IsFoldOut.
  void FoldOut();
  void OnEnable() override { FoldIn(); }
};
