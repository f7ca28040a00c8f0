#pragma once
// The gift mail row: a mail row that adds nothing of its own.

#include "ui/social/GUIMailSlotBase.h"

class GUIGiftMailSlot : public GUIMailSlotBase {
 public:
  void SetInfo(const GMailMessage* data) override { GUIMailSlotBase::SetInfo(data); }
  void ResetUI() override { GUIMailSlotBase::ResetUI(); }
};
