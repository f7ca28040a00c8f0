#pragma once
// The head-up display and the overlays over characters as the world asks for
// them (world/GHudWindows.h): the unit frames and the battle HUD through the
// HUD manager, the head-ups through the head-up overlay, the balloons through
// the balloon window. A character's handle is the head-up or balloon this
// binding handed out. Bound at start-up by RegisterWidgetHooks.

#include "world/GHudWindows.h"

class GUIHudWindows : public GHudWindows {
 public:
  bool RegisterUnit(const HudFrameArgs& frame, std::function<void()> onRegist) override;
  void UnregisterUnit(const std::shared_ptr<GUnitData>& unit) override;
  void ChangeUnitName(uint64_t objID, const std::string& name) override;
  void ChangeUnitHp(uint64_t objID, int32_t hp, int32_t hpMax) override;
  void ChangeUnitHpMax(uint64_t objID, int32_t hpMax, int32_t hp) override;
  void ChangeUnitMp(uint64_t objID, int32_t mp, int32_t mpMax) override;
  void ChangeUnitMpMax(uint64_t objID, int32_t mpMax, int32_t mp) override;
  void ChangeUnitLevel(uint64_t objID, int32_t oldLevel, int32_t newLevel) override;
  void ChangeUnitSchool(uint64_t objID, int32_t school) override;
  void ChangeUnitAuras(uint64_t objID, const std::vector<int32_t>& auras) override;
  void ChangeUnitPortrait(uint64_t objID, int32_t costumeID, int32_t job) override;
  void ChangeUnitExp(uint64_t objID, int32_t exp) override;
  void ChangeUnitCombatPoint(uint64_t objID, int32_t combatPoint) override;
  bool IsAllyNpcFrame(uint64_t objID) override;

  void ShowBattleFrames() override;
  void HideBattleFrames() override;
  void SetMpRegen(int32_t mpRegen) override;
  void SetOppositeName(const std::string& name) override;

  engine::Component* ShowHeadup(GCharacter& owner, const HeadupArgs& args) override;
  void HideHeadup(GCharacter& owner) override;
  void FollowHeadup(GCharacter& owner) override;
  void RefreshHeadup(GCharacter& owner) override;
  void RideHeadupBooster(GCharacter& owner, bool ride) override;
  void ChangeHeadupPartyColor(GCharacter& owner) override;

  engine::Component* ShowChatBalloon(GPlayer& owner, const ChatBalloonArgs& args) override;
  bool FollowChatBalloon(GPlayer& owner) override;
  void EndChatBalloon(GPlayer& owner) override;
};
