#pragma once
// The windows world/ asks for (world/GWorldWindows.h), as the interface's
// window manager shows them: each window through its typed show. Without a
// window manager (before it is made, after it is gone) the calls do nothing.
// Bound at start-up by RegisterWidgetHooks.

#include "world/GWorldWindows.h"

class GUIWorldWindows : public GWorldWindows {
 public:
  void ShowDeath() override;
  int32_t DeathWaitTime() override;
  void ShowLevelUp() override;
  void CloseLevelUp() override;
  void ShowNpcDialog(int32_t script) override;
  void FadeStageEntry(const StageEntryArgs& args) override;
  void AddNpcToMap(const MapNpcArgs& args) override;
  void RemoveNpcFromMap(int32_t npcId) override;
  void ClearNpcsFromMap() override;
  void RefreshAvatarPreview(const GPlayerData& player) override;
  void SetFieldTouch(IGTouchType* type) override;
  IGTouchType* FieldTouch() override;
  engine::Component* ShowNpcButton(GNpc& npc) override;
  void HideNpcButton(GNpc& npc) override;
  void PressNpcButton(int32_t npcId, engine::Component& button) override;
};
