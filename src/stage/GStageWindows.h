#pragma once
// GStageWindows: what the stage subsystem (stage/) asks of the interface's windows (the
// quest steps' dialog and frame, the phase steps' windows, the entry windows,
// the missions' views), one operation per request, with described records for
// parameters; it never names a window's class. The interface layer implements
// it (ui/bind/GUIStageWindows) and binds it at start-up
// (RegisterWidgetHooks). Its own bodies are the neutral default: they do
// nothing and its questions answer "no window".

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>

#include "core/GBoundInterface.h"
#include "masterdata/types/Type_MissionCategory.h"

namespace Quest {
class Quest_Dialog;
}  // namespace Quest
struct NDMissionUpdate;

// The raid's phase title: the raid's row id and the phase (1 to 3).
struct RaidPhaseArgs {
  int32_t raidId = 0;
  int32_t phase = 0;
};
BOOST_DESCRIBE_STRUCT(RaidPhaseArgs, (), (raidId, phase))

// The boss's name banner: the monster row it shows and how long it plays.
struct BossNameArgs {
  int32_t bossId = 0;
  float duration = 0;
};
BOOST_DESCRIBE_STRUCT(BossNameArgs, (), (bossId, duration))

// A party leader's call to a stage: the leader's id (sent back with the
// answer), the leader's name and the stage's field.
struct StageInviteArgs {
  uint32_t leader = 0;
  std::string name;
  int32_t fieldId = 0;
};
BOOST_DESCRIBE_STRUCT(StageInviteArgs, (), (leader, name, fieldId))

class GStageWindows : public GBoundInterface<GStageWindows> {
 public:
  virtual ~GStageWindows() = default;

  // -- the quest steps
  // The quest's dialogue window on the step's line; its buttons answer the
  // step (Quest_Dialog::DialogResult).
  virtual void ShowQuestDialog(Quest::Quest_Dialog* /*step*/) {}
  virtual void CloseQuestDialog() {}
  // The cinema's frame; `onClose` runs when the player closes it.
  virtual void ShowCutsceneFrame(std::function<void()> /*onClose*/) {}
  virtual void CloseCutsceneFrame() {}

  // -- the phase steps
  virtual void ShowRaidPhase(const RaidPhaseArgs& /*args*/) {}
  virtual void CloseRaidPhase() {}
  // The battle's dialogue on the line of the event script `dialogId`.
  virtual void ShowBattleDialog(int32_t /*dialogId*/) {}
  virtual void CloseBattleDialog() {}
  virtual void LoadBattleDialog() {}
  // The boss's name banner (shown by the start-up's boss-name task); it blocks
  // touch input until it is closed (recycled, not destroyed).
  virtual void ShowBossName(const BossNameArgs& /*boss*/) {}
  virtual void CloseBossName() {}
  virtual void LoadBossName() {}

  // -- the stage entry
  // A window is open that a party's or a stage's invitation must not cover
  // (the card menu, a stage's entry, the raid's entry, the training).
  virtual bool CoversPartyInvite() { return false; }
  virtual bool IsStageEntryVisible() { return false; }
  virtual bool IsRaidEntryVisible() { return false; }
  // The entry window, or the raid's, rebuilds its member slots after the
  // party changed (only when it is visible).
  virtual void RefreshStageEntryMembers() {}
  virtual void RefreshRaidEntryMembers() {}
  // Closes the entry's member popup when it is open.
  virtual void CloseEntryPopup() {}
  virtual void ShowStageInvite(const StageInviteArgs& /*args*/) {}
  // Closes the party call when it is open.
  virtual void CloseStageInvite() {}
  // The raid menu, behind the screen's fade.
  virtual void FadeRaidMenu() {}
  // The stage entry window's automatic entry stops (auto play ends).
  virtual void StopStageEntryAuto() {}
  // The training window (made, shown or not): its selected floor's field, 0
  // when none is selected; and its floor's battle started without a touch,
  // false when there is no window.
  virtual int32_t TrainingFieldId() { return 0; }
  virtual bool AutoStartTraining() { return false; }

  // -- the screen, the touches and the HUD (the stage's and the tutorial's steps)
  // The screen fades to black over the seconds.
  virtual void FadeScreenOut(float /*seconds*/) {}
  // A faded screen fades back in over the seconds; nothing when it is not faded.
  virtual void FadeScreenIn(float /*seconds*/) {}
  // The screen fades in from black over the seconds, cutting a fade short.
  virtual void FadeScreenInForcibly(float /*seconds*/) {}
  // The whole interface refuses touches while blocked (the window manager's block).
  virtual void BlockTouches(bool /*block*/) {}
  virtual void HideHud() {}
  virtual void ShowHud() {}
  // The head-ups over the units hide.
  virtual void HideHeadups() {}
  // The HUD's option button shows.
  virtual void ShowOptionButton() {}

  // -- the missions
  // The mission view of the category rebuilds itself from the model.
  virtual void RefreshMissions(Type_MissionCategory /*category*/) {}

  // -- the HUD's quest and mission boxes
  // The open field's quest box shows, or redraws from the quests.
  virtual void ShowQuestPopUp() {}
  virtual void RefreshQuestPopUp() {}
  // The open field's title of the quest that begins.
  virtual void ShowQuestBeginTitle(int32_t /*questId*/) {}
  // The battle's mission box shows or hides.
  virtual void ShowMissionPopUp() {}
  virtual void HideMissionPopUp() {}
  // The open field's mission box after the server's update of the missions.
  virtual void UpdateMissionPopUp(const NDMissionUpdate& /*update*/) {}
  // The battle's clock counts from the mode's time limit, in seconds.
  virtual void SetBattleTimeLimit(float /*seconds*/) {}

  // -- the info book's search
  // The search walks to the NPC group of the NPC row (0: none); once there,
  // the entry of the nearest NPC of the group opens.
  virtual void SeekInfoNpcGroup(int32_t /*npcId*/) {}
  virtual void ReachInfoNpcGroup() {}

  // -- the quest steps' shortcut
  // The window that the row of the UI window table opens (its command).
  virtual void OpenWindowRow(int32_t /*uiWindowId*/) {}
};
