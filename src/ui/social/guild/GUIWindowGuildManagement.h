#pragma once
// The guild management window: modal on the middle layer, from the template
// "Guild_Management", opened by the info page. The back key closes an open
// popup first, then the window; closing it shows the guild window again.

#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"

class GUIGGuildManagement;

class GUIWindowGuildManagement : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Guild_Management";

  engine::Ref<GUIGGuildManagement> m_Management;

  void onCreate() override;
  bool onBack() override;
  GUIGGuildManagement* Management();
};
