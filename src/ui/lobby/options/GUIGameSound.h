#pragma once
// The sound page of the options window: empty (the sound settings live on the
// play page).

#include "ui/framework/GUIWndBase.h"

class GUIGameSound : public GUIWndBase {
 public:
  void onCreate() override { GUIWndBase::onCreate(); }
  void onShow(const ObjectArray& Param) override { GUIWndBase::onShow(Param); }
};
