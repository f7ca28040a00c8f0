#pragma once
// Field auto play: repeats content for the player without touches. Started
// from the auto-play window in the open field, it runs the battle-field loop
// (walk to the nearest open-field NPC group listed in the monster book, walk
// to one of its stage-entry NPCs, let its entry window enter a stage at a
// drawn difficulty, play it with the auto spell AI, come back, again) or the
// training loop (wait, let the training window start, play, come back,
// again). A run ends after five won repeats (FiveTimes), when the VP no
// longer covers the next entry, when a stage is lost, or at the player's
// stop; the reason is shown once the player is back in the open field.
//
// Contract: one instance for the run (scene-object singleton); the machine
// steps with the manager. Every state completes its begin before it stops the
// run, so a stop is never refused. It reaches the auto-play window through
// the combat window interface, and the stage entry and training windows
// through the stage's. Stopping does not stop the auto spell AI. Main thread
// only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "combat/auto/GAutoPlayType.h"
#include "combat/auto/GGAutoPlayStateCtrl.h"
#include "core/GSingletoneByComponent.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "masterdata/types/Type_DifficultyBattle.h"

class DBC_Field;
enum class eModeType : int32_t;

class GAutoPlayMgr : public GSingletoneByComponent<GAutoPlayMgr> {
 public:
  class GOpenFieldNpcGroup {
   public:
    int32_t m_NpcID = 0;
    engine::Vector3 m_Position;
    bool m_IsCanDiffMode = true;
  };
  using RefreshEvent = engine::Delegate<void(bool)>;

  static constexpr int32_t M_STAY_TIME = 5;
  static constexpr int32_t MAX_Repeat_Count = 5;
  static constexpr float kGroupRange = 20.0f;

  GGAutoPlayStateCtrl m_StateCtrl;
  std::vector<std::shared_ptr<GOpenFieldNpcGroup>> m_OpenFieldNpcGroupList;
  std::map<Type_DifficultyBattle, bool> m_SelectDiff;
  std::shared_ptr<GOpenFieldNpcGroup> m_SelectNpc;
  GAutoPlayMode m_PlayMode = GAutoPlayMode::BattleField;
  engine::MulticastDelegate<void(bool)> m_ButtonEvent;
  GAutoPlayEndType m_EndType = GAutoPlayEndType::None;
  Type_DifficultyBattle m_NextStageRandomDifficulty = Type_DifficultyBattle::None;
  int32_t m_CurRepeatCount = 0;
  eGAutoPlayState m_OldState = eGAutoPlayState::None;
  GAutoPlayType m_Flags = GAutoPlayType::FiveTimes;
  bool IsAutoRevive = false;
  bool M_Is_FirstStart = false;

  void OnCreateInstance() override;
  void OnDestroyInstance() override;
  void Update() override;

  // Refused, with a warning and nothing changed, outside the open field.
  void StartAutoPlay(GAutoPlayType Flags, GAutoPlayMode Mode, bool isAutoRevive);
  // Nothing while not running.
  void StopAutoPlay();
  bool IsStart() const { return GetCurrentState() != eGAutoPlayState::None; }
  // Auto play exists and runs (it is not made by asking).
  static bool IsRunning() { return IsSafe() && Get()->IsStart(); }
  // Auto play exists and revives the avatar by itself (read by the death window).
  static bool AutoRevives() { return IsSafe() && Get()->IsAutoRevive; }
  eGAutoPlayState GetCurrentState() const { return m_StateCtrl.GetCurrentStateType(); }
  void OnModeChangeType(eGAutoPlayState state);
  eGAutoPlayState GetOldState() const;
  void OnModeChange(eModeType modeType);

  // The nearest listed group within 20 units of the avatar (else the previous
  // selection), its m_IsCanDiffMode set from the allowed difficulties.
  std::shared_ptr<GOpenFieldNpcGroup> GetNpcList();
  std::shared_ptr<GOpenFieldNpcGroup> GetCurSelectNpcGroup() const { return m_SelectNpc; }
  bool IsExistMonsterNpc() const { return !m_OpenFieldNpcGroupList.empty(); }
  void ClearOpenFieldNpcGroup() { m_OpenFieldNpcGroupList.clear(); }
  // Only NPCs with a row listed in the monster book are added.
  void AddOpenFieldNpcGroup(int32_t id, const engine::Vector3& position);

  // Draws one allowed difficulty (None when none is allowed).
  void SetRandomDifficulty() { SetRandomDifficulty({}); }
  // The same, leaving out the difficulties given.
  void SetRandomDifficulty(const std::vector<Type_DifficultyBattle>& except);
  // Whether an allowed difficulty is left outside those given.
  bool HasDifficultyToDraw(const std::vector<Type_DifficultyBattle>& except) const;
  Type_DifficultyBattle GetNextRandomDifficulty() const { return m_NextStageRandomDifficulty; }

  void SetCurRepeatCount() { m_CurRepeatCount = 0; }
  void SetRepeatCountIncrease() { ++m_CurRepeatCount; }
  int32_t GetCurRepeatCount() const { return m_CurRepeatCount; }

  void SetEndType(GAutoPlayEndType type) { m_EndType = type; }
  // Shows the pending end message (none for None) and forgets it.
  void ShowEndType();
  void SetStartReadyCount(int32_t time);
  void ForceClosePopupDiactive();
  void AddRefreshEvent(const RefreshEvent& listener) { m_ButtonEvent.Add(listener); }
  void RemoveRefreshEvent(const RefreshEvent& listener) { m_ButtonEvent.Remove(listener); }
  void RefreshButton();
  void ShowMoveToOtherOpenfield() {}

  // The player's VP is below the field's need after the VP reduction.
  bool IsVPShort(const DBC_Field& field) const;
  // The auto-play window (shown, or only made) with its control begun in the
  // display type and mode and its touch blocker on or off; a warning when
  // the control is missing.
  void ShowWindow(bool show, GAutoPlayDisplayType displayType, GAutoPlayMode mode, bool activeCollider);

 private:
  std::vector<Type_DifficultyBattle> Allowed(const std::vector<Type_DifficultyBattle>& except) const;
};
