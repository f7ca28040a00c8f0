#pragma once
// The arena window: middle layer, covering the windows below, in the top bar
// while shown. Making it also makes (hidden) the entrance window. The back key
// closes it.

#include "ui/framework/GUIWindowBase.h"

class GUIWindowArena : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_Arena";
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
};
