#pragma once
// The windows handlers/ asks for (handlers/GHandlerWindows.h), as the interface's
// window manager shows them: each window through its typed show. Without a
// window manager (before it is made, after it is gone) the calls do nothing.
// Bound at start-up by RegisterWidgetHooks.

#include "handlers/GHandlerWindows.h"

class GUIHandlerWindows : public GHandlerWindows {
 public:

  void ShowGuild() override;
  void CloseGuild() override;

  void ShowOtherUserInfo(const NDPlayerDetail& detail) override;
  void ShowMilitaryRank(const NDMilitaryGrow& growth) override;
  bool TellCharacterCreated() override;
  void AnswerMembershipBenefit(int32_t code) override;

  bool IsPvpModeVisible() override;
  bool IsSocialDuelVisible() override;
  void ShowPvpProposal(const NDPvp& proposal) override;
  void PvpModeWaitForEnemy() override;
  void PvpModeStopWaitTimer() override;
  void PvpModeDeclineEnemy() override;
  void SocialDuelWaitForEnemy() override;
  void SocialDuelStopWaitTimer() override;
  void SocialDuelDeclineEnemy() override;
  bool ShowSocialDuelCandidates(const std::vector<NDPvpSuggestUser>& users) override;
  void ShowPvpEntrance(const NDPvpUserInfo& opponent) override;

  void AnswerForgeReinforce(int32_t code) override;
  void AnswerForgePromotion(int32_t code) override;
  void AnswerForgeAddStone(int32_t code) override;
  void AnswerForgeSwapStone(int32_t code) override;
  void AnswerForgeReleaseStone(int32_t code) override;
  void AnswerForgeUpgradeStone(int32_t code) override;
  void ShowExtractBonus(const ExtractBonusArgs& bonus) override;
  void PlayExtractLuckEffect(std::function<void()> onComplete) override;
  void StartExtractBonusEffect(const ExtractBonusArgs& bonus) override;

  void HideItemPopup() override;
  void SelectEquipSet(int32_t equipSetId) override;

  void CloseDailyDungeon() override;

  void ShowSystemMessage(const std::string& text, float seconds) override;
};
