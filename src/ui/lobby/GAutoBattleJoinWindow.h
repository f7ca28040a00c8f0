#pragma once
// The reconnection window of a lost connection: a modal window on the top-most
// layer built from the template "System_AutoReConnect"; its body
// (GAutoBattleJoinWnd) has no behaviour of its own. The automatic
// reconnection shows and closes it.

#include "ui/framework/GUIWindowBase.h"

class GAutoBattleJoinWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "System_AutoReConnect";
  void onCreate() override;
};

class GAutoBattleJoinWnd : public GUIWndBase {};
