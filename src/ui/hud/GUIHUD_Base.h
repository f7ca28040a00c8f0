#pragma once
// The base of every head-up display part (the battle HUDs, the open-field
// HUD): one shape that GHUDMgr drives without knowing which HUD is current.
// Commands arrive through Command with a boxed argument (a HUD ignores the
// commands it does not list); unit frames are registered with and routed by
// the HUD's frame registry, UnitData (set in the template); End clears every
// frame and stops the mode clock. The part is made with its window from the
// template and reused: shown (frames refreshed, the opening animation),
// hidden or closed by the window manager, ended when its mode ends.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/framework/GUIWndBase.h"
#include "ui/hud/GUIHUD_Command.h"
#include "ui/hud/GUIHUD_Unit.h"

class GUIHUD_UnitSerialize;
struct GUnitData;
struct NDGroupMemberInfo;
enum class UIUnitType : int32_t;

class GUIHUD_Base : public GUIWndBase {
 public:
  engine::Ref<GUIHUD_UnitSerialize> UnitData;
  BOOST_DESCRIBE_CLASS(GUIHUD_Base, (), (UnitData), (), ())

  bool m_IsResLoad = false;

  // --- window-part slots ---
  void onInitialize() override;
  // Frames bound to a unit shown, the others hidden; then the opening animation.
  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  // --- the HUD's own operations, in slot order ---
  virtual void Initialize() {}
  virtual void Command(GUIHUD_Command type, const std::any& data);
  virtual void End();
  virtual void Hide();
  virtual void BeginGUITween() {}
  virtual void RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                          std::function<void()> registCallBack);
  virtual void UnRegisterUI(const std::shared_ptr<GUnitData>& unit);
  virtual void RegisterUI(const NDGroupMemberInfo* unit, UIUnitType type, bool isChange);
  virtual void UnRegisterUI(const NDGroupMemberInfo* unit);

  // --- forwarded to the registry (virtual, so that a HUD may watch them) ---
  GUIHUD_Unit::eType GetUITypeFromID(uint64_t id) const;
  int32_t GetTypeCount(GUIHUD_Unit::eType type) const;
  void ClearUnitByType(UIUnitType type);
  void ClearUnitByID(uint64_t id, UIUnitType type);
  virtual void OnChangeHp(uint64_t objID, const std::any& newValue, int32_t maxHp);
  virtual void OnChangeHpMax(uint64_t objID, const std::any& newValue, int32_t hp);
  virtual void OnChangeMp(uint64_t objID, const std::any& newValue, int32_t maxMp);
  virtual void OnChangeMpMax(uint64_t objID, const std::any& newValue, int32_t mp);
  virtual void OnChangeAuras(uint64_t objID, const GUIHUD_Unit::AuraList* auras);
  virtual void OnChangeLv(uint64_t objID, int32_t newLevel);
  virtual void OnChangeName(uint64_t objID, const std::any& newValue);
  virtual void OnChangeSchool(uint64_t objID, const std::any& newValue);
  virtual void OnChangePortrait(uint64_t objID, int32_t costumeID, int32_t job);
  virtual void OnChangePortrait(uint64_t objID);
  virtual void OnChangeFrame(uint64_t objID);
  virtual void OnChangeExp(uint64_t objID, const std::any& newValue);
  virtual void OnChangeLeaderIcon(uint64_t objID, bool isLeader);
  virtual void OnChangeCombatPoint(uint64_t objID, const std::any& newValue);
  void LevelUpNotice(const std::any& /*data*/) {}
};
