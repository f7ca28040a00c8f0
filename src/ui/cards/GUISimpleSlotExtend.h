#pragma once
// A simple icon slot that can be locked (the boss slot lock): open, it shows a
// table row as the simple slot does and takes touches; locked, its frame,
// background and icon are hidden, its collider is off and the lock mark shows.

#include <boost/describe/class.hpp>

#include "ui/items/GUIISimpleSlot.h"

class GUISimpleSlotExtend : public GUIISimpleSlot {
 public:
  engine::Ref<engine::GameObject> BossSlotLock;
  BOOST_DESCRIBE_CLASS(GUISimpleSlotExtend, (GUIISimpleSlot), (BossSlotLock), (), ())

  // The collider of the slot's own object, then the simple slot's set-up.
  void Initialize(int32_t IconSize, int32_t BGSize, bool canClick) override;
  // Open: the row shown, the lock hidden.
  void SetInfo(eType type, int32_t tableID, int32_t itemCount, bool active);
  // Locked: the icon parts hidden, the lock shown.
  void SetLock();
  // The collider, the frame, background and icon and the lock mark, all alike.
  void ActiveUI(bool isShow);
};
