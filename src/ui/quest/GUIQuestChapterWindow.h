#pragma once
// The chapter title's window: modal on the top-most layer without a black
// panel; the queued notice popups wait while it is shown, and the back key is
// consumed without closing it.

#include "ui/framework/GUIWindowBase.h"

class DBC_Quest;

class GUIQuestChapterWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Quest_Chapter";

  void onCreate() override;
  // Shows the title of the quest's chapter (a warning and no title without a quest).
  void Begin(const DBC_Quest* quest);
  void onShow(const ObjectArray& param) override;
  void onClose() override;
  bool onBack() override { return true; }
};
