#pragma once
// The head-up display's answer to callers that still reach it through the
// seam ledger: the stage steps' commands, show and hide, the targeting
// code's frame registration and frame kind (GHUDMgr), and the card hand's shuffle widget and combo banner (GUIShuffle,
// GUICombo on the hand's objects); and the floating-text window for the
// floating-text manager (GUIWndFontAnimation). Bound at start-up.

#include "core/GSeams.h"

class GHudSeamImpl : public GHUDSeam {
 public:
  void Command(int32_t command) override;
  void Command(int32_t command, const std::string& data) override;
  void Command(int32_t command, float data) override;
  void Show() override;
  void Hide() override;
  bool RegisterUI(const std::shared_ptr<GUnitData>& unitData, UIUnitType type, bool isChange,
                  std::function<void()> registCallBack) override;
  // The unit kind of the frame bound to the object; None without one.
  UIUnitType GetUITypeFromID(uint64_t objID) override;
  GUICardNode* GetShuffleNode(engine::GameObject* shuffle, int32_t path) override;
  void OnCreateSuffleEffect(engine::GameObject* shuffle) override;
  void ShowCombo(engine::GameObject* combo, int32_t count) override;
};

class GHudWindowSeamImpl : public GHudWindowSeam {
 public:
  void LoadFontAnimationWindow() override;
  void ShowFontAnimationWindow() override;
  engine::GameObject* ShowFontAnimation(int32_t type, GObject* targetUnit, engine::GameObject* targetSocket,
                                        const std::string& value) override;
};
