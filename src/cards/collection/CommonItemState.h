#pragma once
// The flag state that card data derives from.

#include "cards/collection/ItemSlotFlag.h"

class CommonItemState {
 public:
  ItemSlotFlag m_State = ItemSlotFlag::None;

  ItemSlotFlag CurState() const { return m_State; }
  void SetCurState(ItemSlotFlag state) { m_State = state; }
  // Clears the bits when all of them are set, sets them otherwise.
  void ChangeFlag(ItemSlotFlag flag) {
    if (gflags::HasAll(m_State, flag))
      m_State &= ~flag;
    else
      m_State |= flag;
  }
};
