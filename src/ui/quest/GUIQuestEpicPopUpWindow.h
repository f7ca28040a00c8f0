#pragma once
// The two quest popups: the information popup (start or continue the current
// quest) and the reward popup (pick one of three rewards). Both are modal on
// the top layer and close with the back key; they always show the current
// quest, whatever they are opened with. Closing the reward popup lets the
// queued new-item popups follow it.

#include <cstdint>

#include "ui/framework/GUIWindowBase.h"

class GUIQuest_RewardPopUp;

class GUIQuestEpicPopUpWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Quest_InfoPopUp";

  void onCreate() override;
  bool onBack() override;
};

class GUIQuestEpicResultWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Quest_ResultPopUp";

  engine::Ref<GUIQuest_RewardPopUp> m_WndBase;

  void onCreate() override;
  void onInitialize() override;
  void onClose() override;
  bool onBack() override;

  engine::GameObject* GetFocusObject(int32_t job) const;
};
