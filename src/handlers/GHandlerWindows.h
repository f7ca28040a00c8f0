#pragma once
// GHandlerWindows: what the message handlers (handlers/) ask of the
// interface's windows (the system notice, the guild, another player's
// information, the military rank, the duel windows, the forge, the extraction's
// bonus, the item popup, the equipment sets, the membership screen, the
// character creation, the daily dungeon), one operation per request, with
// described records or the protocol's records for parameters; it never names a
// window's class. The interface layer implements it (GUIHandlerWindows) and
// binds it at start-up (RegisterWidgetHooks). Its own bodies are the neutral
// default: they do nothing and its questions answer "no window".

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GBoundInterface.h"

struct NDMilitaryGrow;
struct NDPlayerDetail;
struct NDPvp;
struct NDPvpSuggestUser;
struct NDPvpUserInfo;

// An extraction's rewards, one entry per extracted item: the reward counts,
// the bonus counts and whether the item was a lucky one.
struct ExtractBonusArgs {
  std::vector<int32_t> rewardCounts;
  std::vector<int32_t> bonusCounts;
  std::vector<bool> lucky;
};
BOOST_DESCRIBE_STRUCT(ExtractBonusArgs, (), (rewardCounts, bonusCounts, lucky))

class GHandlerWindows : public GBoundInterface<GHandlerWindows> {
 public:
  virtual ~GHandlerWindows() = default;

  // --- notices
  // The system message's line shows the text for the seconds.
  virtual void ShowSystemMessage(const std::string& /*text*/, float /*seconds*/) {}

  // --- guild
  // The guild window, on the start page its own show picks.
  virtual void ShowGuild() {}
  virtual void CloseGuild() {}

  // --- players
  // Another player's information, filled with the server's record of them.
  virtual void ShowOtherUserInfo(const NDPlayerDetail& /*detail*/) {}
  // The military rank page, drawn from a growth's answer.
  virtual void ShowMilitaryRank(const NDMilitaryGrow& /*growth*/) {}
  // The character creation window hears that its character was made (it
  // closes when shown); false when that window was never made.
  virtual bool TellCharacterCreated() { return false; }
  // The membership screen hears the answer to a benefit's claim (0: granted).
  virtual void AnswerMembershipBenefit(int32_t /*code*/) {}

  // --- duels
  // Whether the duel request window, or the duel candidates window, is shown.
  virtual bool IsPvpModeVisible() { return false; }
  virtual bool IsSocialDuelVisible() { return false; }
  // The popup of a duel proposed to this player.
  virtual void ShowPvpProposal(const NDPvp& /*proposal*/) {}
  // The duel request window's frame waits for the opponent, stops its wait, or
  // hears the opponent decline (nothing while the window is not shown).
  virtual void PvpModeWaitForEnemy() {}
  virtual void PvpModeStopWaitTimer() {}
  virtual void PvpModeDeclineEnemy() {}
  // The same for the duel candidates window.
  virtual void SocialDuelWaitForEnemy() {}
  virtual void SocialDuelStopWaitTimer() {}
  virtual void SocialDuelDeclineEnemy() {}
  // The duel candidates window lists these players; false when it is not shown.
  virtual bool ShowSocialDuelCandidates(const std::vector<NDPvpSuggestUser>& /*users*/) { return false; }
  // The entrance of an accepted duel, against that opponent.
  virtual void ShowPvpEntrance(const NDPvpUserInfo& /*opponent*/) {}

  // --- the forge: each reply's return code, to the page that sent it
  virtual void AnswerForgeReinforce(int32_t /*code*/) {}
  virtual void AnswerForgePromotion(int32_t /*code*/) {}
  virtual void AnswerForgeAddStone(int32_t /*code*/) {}
  virtual void AnswerForgeSwapStone(int32_t /*code*/) {}
  virtual void AnswerForgeReleaseStone(int32_t /*code*/) {}
  virtual void AnswerForgeUpgradeStone(int32_t /*code*/) {}
  // The extraction's bonus window with its rewards. A lucky extraction plays
  // the effect window's flash first (the bonus window made meanwhile; nothing
  // runs without a window manager) and, when it ends, shows the bonus window
  // with its own luck effect and the top-most front flash.
  virtual void ShowExtractBonus(const ExtractBonusArgs& /*bonus*/) {}
  virtual void PlayExtractLuckEffect(std::function<void()> /*onComplete*/) {}
  virtual void StartExtractBonusEffect(const ExtractBonusArgs& /*bonus*/) {}

  // --- items
  virtual void HideItemPopup() {}
  // The equipment set window marks that set as the worn one.
  virtual void SelectEquipSet(int32_t /*equipSetId*/) {}

  // --- stages
  virtual void CloseDailyDungeon() {}
};
