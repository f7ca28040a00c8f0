#pragma once
// The friends window: not modal, on the middle layer, from the template
// "Social_Friend_Main". Every showing opens the friend list and asks the
// server for it; the back key closes it (kept for reuse) and leaves the key
// to the window below as well.

#include <string>

#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"

class GUIMsn;

class GUIWindowMsn : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Social_Friend_Main";

  engine::Ref<GUIMsn> m_MsnWnd;

  void onCreate() override;
  void onInitialize() override;
  bool onBack() override;
  void ShowMessageBox(const std::string& text);
  GUIMsn* Msn();
};
