#pragma once
// The star reward list: every step of a stage field's star reward or of the
// training reward, with its goal, the reward for the player's class and a mark
// on the steps already received. Top layer, modal, over a black panel, leaving
// the windows below as they are. Shown with { RewardCategoryType, steps
// received, field id }, it fills its list (GUIReward::Begin); shown without
// them it shows the list it holds, which its close empties. The back key
// closes it.

#include "ui/framework/GUIWindowBase.h"

class GUIReward;

class GUIWindowReward : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Star_RewardWindow";

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;

  GUIReward* Reward() const { return GetChildWnd<GUIReward>(); }
};
