#pragma once
// The star reward list: every step of a stage field's star reward or of the
// training reward, with its goal, the reward for the player's class and a mark
// on the steps already received. Top layer, modal, over a black panel, leaving
// the windows below as they are. Its Begin (the reward's category, the steps
// received, the field id) fills its list (GUIReward::Begin); shown without a
// Begin it shows the list it holds, which its close empties. The back key
// closes it.

#include <cstdint>

#include "ui/framework/GUIWindowBase.h"

class GUIReward;
enum class RewardCategoryType : int32_t;

class GUIWindowReward : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Star_RewardWindow";

  void onCreate() override;
  // Shows the steps of `category` (of the field `fieldId`), the first
  // `received` of them marked as received.
  void Begin(RewardCategoryType category, int32_t received, int32_t fieldId);
  bool onBack() override;

  GUIReward* Reward() const { return GetChildWnd<GUIReward>(); }
};
