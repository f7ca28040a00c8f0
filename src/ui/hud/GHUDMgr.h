#pragma once
// The head-up display's one entry point: which HUD window belongs to the
// current game mode, its loading, showing, hiding and end, the HUD commands,
// the unit frames and the units' value changes by 64-bit object id, and the
// running stage's time limit for the battle clock.
//
// Contract:
// - A plain singleton for the whole run. It owns no window: the window manager
//   owns them; CurWindow and CurHUD are handles that read as null once their
//   objects are gone. Every operation runs on the main thread and returns at
//   once; a missing HUD is logged and the call does nothing (RegisterUI then
//   answers false).
// - LoadRes loads the mode's window hidden and takes its HUD part, so frames
//   registered while the mode loads land on the hidden HUD. Without a HUD the
//   own avatar's, party and enemy players' frames wait in m_Reserves and are
//   replayed at the next Show (the party leader first); the others are
//   dropped, and so is a waiting frame whose unit is removed before the Show.
// - EndMode ends the HUD once: a second call finds none.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "engine/Object.h"
#include "ui/hud/GUIHUD_Command.h"
#include "ui/hud/GUIHUD_Unit.h"
#include "world/UIUnitType.h"

class GUIHUD_Base;
class GUIWindow;
class GUIWindowBase;
struct GUnitData;
struct NDGroupMemberInfo;
enum class eModeType : int32_t;

class GHUDMgr : public GSingletoneByClass<GHUDMgr> {
 public:
  // One queued registration.
  struct ReservationData {
    std::function<void()> CallBack;
    std::shared_ptr<GUnitData> Unit;
    UIUnitType UnitType = UIUnitType::None;
    bool IsChangeForcibly = false;
  };

  engine::Ref<GUIHUD_Base> CurHUD;
  engine::Ref<GUIWindow> CurWindow;

  // --- mode life cycle ---
  void LoadRes(eModeType mode);
  void Show();
  void Hide();
  void Close();
  void EndMode(eModeType mode);

  // --- commands ---
  void Command(GUIHUD_Command type, const std::any& data = {});

  // --- unit frames ---
  bool RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                  std::function<void()> registCallBack);
  void RegisterUI(const NDGroupMemberInfo* unit, UIUnitType type, bool isChange);
  void UnRegisterUI(const std::shared_ptr<GUnitData>& unit);
  void UnRegisterUI(const NDGroupMemberInfo* unit);
  GUIHUD_Unit::eType GetUITypeFromID(uint64_t id) const;
  int32_t GetTypeCount(GUIHUD_Unit::eType type) const;

  // --- unit value changes, by object id ---
  void OnChangeHp(uint64_t objID, const std::any& newValue, int32_t maxHp);
  void OnChangeHpMax(uint64_t objID, const std::any& newValue, int32_t hp);
  void OnChangeMp(uint64_t objID, const std::any& newValue, int32_t maxMp);
  void OnChangeMpMax(uint64_t objID, const std::any& newValue, int32_t mp);
  // Null shows no aura.
  void OnChangeAuras(uint64_t objID, const GUIHUD_Unit::AuraList* auras);
  // Only a rise reaches the frames; the own avatar's also sends LevelUpMessage.
  void OnChangeLv(uint64_t objID, const std::any& oldValue, const std::any& newValue);
  void OnChangeName(uint64_t objID, const std::any& newValue);
  void OnChangeSchool(uint64_t objID, const std::any& newValue);
  void OnChangePortrait(uint64_t objID, int32_t costumeID, int32_t job);
  void OnChangePortrait(uint64_t objID);
  void OnChangeFrame(uint64_t objID);
  void OnChangeExp(uint64_t objID, const std::any& newValue);
  void OnChangeLeaderIcon(uint64_t objID, bool isLeader);
  void OnChangeCombatPoint(uint64_t objID, const std::any& newValue);

  // --- mode time ---
  float CurModeInitTime() const { return m_CurModeInitTime; }
  void SetCurModeInitTime(float seconds) { m_CurModeInitTime = seconds; }
  void TimmerStart();
  float GetAccruedTime() const;

  // --- store badge ---
  void CheckStoreNew();
  void ShowStoreNew(const std::any& empty);

  const std::vector<ReservationData>& Reserves() const { return m_Reserves; }

 private:
  // The HUD part among the window's parts (those of an object of its own that
  // is active), or null.
  static GUIHUD_Base* FindHud(GUIWindowBase* window);
  template <class T>
  void ShowHud();
  void ReplayReserves();

  float m_CurModeInitTime = 0;
  std::vector<ReservationData> m_Reserves;
  float m_AccruedTime = 0;
};
