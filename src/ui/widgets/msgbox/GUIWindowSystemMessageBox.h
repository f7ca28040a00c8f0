#pragma once
// The system message window: top-most, not modal (it blocks no touch and has
// no black panel), its content the "Popup_SimpleMessage" template with its
// GUISystemMessageBox part. The back key passes it by.

#include <string>

#include "ui/framework/GUIWindowBase.h"

class GUISystemMessageBox;

class GUIWindowSystemMessageBox : public GUIWindow {
 public:
  engine::Ref<GUISystemMessageBox> m_SMB;

  void onCreate() override;
  void onInitialize() override;
  void ShowMsg(const std::string& msg, int showTime);
  bool onBack() override { return false; }
};
