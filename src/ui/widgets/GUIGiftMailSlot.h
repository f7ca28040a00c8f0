#pragma once
// The gift mail row: a mail row that adds nothing of its own.

#include <boost/describe/class.hpp>

#include "ui/social/mail/GUIMailSlotBase.h"

class GUIGiftMailSlot : public GUIMailSlotBase {
 public:
  BOOST_DESCRIBE_CLASS(GUIGiftMailSlot, (GUIMailSlotBase), (), (), ())

  void SetInfo(const GMailMessage* data) override { GUIMailSlotBase::SetInfo(data); }
  void ResetUI() override { GUIMailSlotBase::ResetUI(); }
};
