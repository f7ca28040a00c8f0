#pragma once
// The NPC list's window (the map window's third tab; also opened by the
// challenge window). Middle layer, covering; named as the challenge content
// while shown. The back key closes it and is kept.

#include "ui/framework/GUIWindowBase.h"

class GUIWndNPCList : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Map_NPCList";

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
};
