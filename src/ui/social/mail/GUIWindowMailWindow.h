#pragma once
// The mailbox window: modal, covering the windows below, on the middle layer,
// from the template "Mail_Main". The back key closes it (kept for reuse).

#include <string>

#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"

class GUIMailWindow;

class GUIWindowMailWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Mail_Main";

  engine::Ref<GUIMailWindow> mail;

  void onCreate() override;
  void onShow(const ObjectArray& param) override;
  bool onBack() override;

  void OnReply(const std::string& name);
  // The typed show: the mail window writing to `replyTo`.
  void Begin(const std::string& replyTo);
  void RefreshButton();
  // The content, found among the window's parts on first use.
  GUIMailWindow* Mail();
};
