#pragma once
// The league list popup: modal, top layer; a touch on its own background or
// the back key closes it.

#include "ui/framework/GUIWindowBase.h"

class GUIWindowArenaRankNotice : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_Arena_LeaguePopup";
  void onCreate() override;
  bool onClick(engine::GameObject* go) override;
  bool onBack() override;
};
