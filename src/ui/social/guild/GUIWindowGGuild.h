#pragma once
// The guild window: modal, covering, on the middle layer, from the template
// "Guild_Main". Every show begins again from the start page (the info page
// inside a guild, the find page without one). The back key closes the open
// page's popup first, then the window.

#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/social/guild/GUIGGuildMenuController.h"

class GUIGGuild;

class GUIWindowGGuild : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Guild_Main";

  engine::Ref<GUIGGuild> m_Guild;

  void onCreate() override;
  void onShow(const ObjectArray& param) override;
  bool onBack() override;

  void Begin();
  void BeginByMenu(GUIGGuildMenuController::GuildMenu menu);
  void ResetWindow();
  // The guild part, found among the window's parts on first use.
  GUIGGuild* Guild();
};
