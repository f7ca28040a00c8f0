#pragma once
// The game-mode manager: the client is always in one game mode (eModeType), the
// current state of the mode state machine it owns (GMainModeCtrl). It changes
// modes behind a loading page, forwards the per-frame callbacks to the current
// mode once a change has finished, answers which mode is current, passes battle
// results and camera-animation events to the mode and frees the world
// (CleanupRes).
//
// A change, in order: the task groups are cleared; with a mode current the
// camera is told and the loading page opens (the first change of a run opens
// none); the state machine makes the new mode current at once and ends the old
// one; once the old mode reports its end, the bar's end share fills and the new
// mode begins; once it reports its begin, the page closes; then the change has
// finished, the new mode's OnModeStart runs, the music hears of the loaded scene
// and the bar resets. From the state machine's switch on, GetCurrentMode names
// the new mode while the old one still ends.
//
// One change at a time: ChangeMode while a change runs is refused (a warning,
// false) and touches nothing; a change to None, Max or a mode without a mode
// object is refused before any page opens. A change the server asks for
// (RequestModeByServer, the field load) that arrives during a change is kept
// and started when the running change has finished; a later request replaces a
// kept one.
//
// Life: a component singleton kept across scene loads, made on first use; it
// owns the state machine, and the state machine every mode object, for the
// whole run. Main thread only.

#include <any>
#include <optional>

#include "core/GExecutionOrder.h"
#include "core/GSingletoneByComponent.h"
#include "masterdata/types/Type_Loading.h"
#include "startup/GMainModeCtrl.h"
#include "startup/eModeType.h"

class GMainModeMgr : public GSingletoneByComponent<GMainModeMgr> {
 public:
  static constexpr int kExecutionOrder = GExecutionOrder::GameMode;

  GMainModeMgr();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  // Starts a change; false (with a warning) when it is refused.
  bool ChangeMode(eModeType newModeType, std::any customData = {});
  // A change asked for by the server: started now, or kept until the running
  // change has finished. False when the mode has no mode object.
  bool RequestModeByServer(eModeType newModeType, std::any customData = {});
  // The steps of a change, used as callbacks.
  void OnLoadingStartFinish();
  void OnStateChangeFinish();
  void OnLoadingEndFinish();
  void OnModeEndComplete();

  bool IsModeChangeFinish() const { return m_isStateChangeFinish; }
  // A change has started and not finished yet.
  bool IsChangingMode() const { return m_isChanging; }
  // The server's change kept for the end of the running one, if any.
  std::optional<eModeType> GetPendingServerMode() const;

  eModeType GetCurrentMode() const;
  eModeType GetOldMode() const { return m_OldModeType; }
  bool IsGameMode() const { return GetCurrentMode() != eModeType::None; }
  bool IsEqualMode(eModeType mode) const { return GetCurrentMode() == mode; }
  bool IsBattleFieldMode() const { return IsEqualMode(eModeType::BattleField); }
  bool IsOpenFieldMode() const { return IsEqualMode(eModeType::OpenField); }
  bool IsTrainFieldMode() const { return IsEqualMode(eModeType::TrainField); }
  bool IsTutorialFieldMode() const { return IsEqualMode(eModeType::TutorialField); }
  // The current mode object is a combat field or the tutorial field.
  bool IsCombatField() const;
  bool CanTouchMove() const { return IsCombatField(); }
  bool IsModePreprocess() const;
  bool IsAllowRevive() const;
  bool CanMove() const;
  bool IsCombatFieldPlay() const;
  // The loading page for the change in progress.
  Type_Loading GetLoadingType() const;

  // Forwarding to the current mode.
  void OnBattleFieldPlay();
  void OnGameResult(const std::any& data);
  void OnStartCameraAnimation();
  void OnEndCameraAnimation();
  void OpenNotificationWindow();

  // Frees the world: the avatar, every world object and what belongs to a field.
  void CleanupRes();

  GMainModeCtrl& GetStateCtrl() { return m_StateCtrl; }
  const GMainModeCtrl& GetStateCtrl() const { return m_StateCtrl; }
  const std::any& GetCustomData() const { return m_customData; }

 private:
  // Whether the mode has a mode object to change into.
  bool HasModeObject(eModeType mode) const;
  void StartPendingServerMode();

  GMainModeCtrl m_StateCtrl;
  eModeType m_OldModeType = eModeType::None;
  eModeType m_NewModeType = eModeType::None;
  std::any m_customData;
  bool m_isStateChangeFinish = false;
  bool m_isChanging = false;
  bool m_hasPending = false;
  eModeType m_pendingMode = eModeType::None;
  std::any m_pendingData;
};
