/*
 * Passes unit registration, removal and value changes from the HUD's callers to the frame registry
 * in UnitData. Without a registry the forwarding calls do nothing and the two queries return None
 * and 0, so callers need not know whether the template has one. Showing refreshes the frames and
 * then starts the opening animation; End clears the frames, ends the registry and stops the mode
 * clock.
 */
#include "ui/hud/GUIHUD_Base.h"

#include "startup/GModeTimeMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIHUD_UnitSerialize.h"
#include "world/UIUnitType.h"

void GUIHUD_Base::onInitialize() {
  // GUIHUD_OpenBase tests this flag in OnEnable and OnDisable and does just the base work until it
  // is set. Setting it ahead of the base call lets code run by that call see it already.
  m_IsResLoad = true;
  GUIWndBase::onInitialize();
}

void GUIHUD_Base::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // The frames are brought up to date before the animation starts, so it does not begin on old
  // contents.
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->Show();
  BeginGUITween();
}

void GUIHUD_Base::onClose() { GUIWndBase::onClose(); }

// Accepts any command without effect, so a HUD that handles none needs no override.
void GUIHUD_Base::Command(GUIHUD_Command /*type*/, const std::any& /*data*/) {}

void GUIHUD_Base::End() {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) {
    // The frames are cleared while the registry is still running; its own End comes after.
    units->ClearAll(GUIHUD_Unit::eType::None);
    units->End();
  }
  // Outside the registry test, so the mode clock is stopped even for a HUD without unit frames.
  if (GModeTimeMgr::IsSafe()) GModeTimeMgr::Get()->End();
}

void GUIHUD_Base::Hide() {
  // The close goes through the window manager, not through onClose directly; without a manager
  // nothing happens.
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI(this, false);
}

void GUIHUD_Base::RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                             std::function<void()> registCallBack) {
  // The callback is moved on to the registry. Without a registry it is dropped and not called, so
  // a caller must not rely on it to finish its own work.
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->RegisterUI(unit, type, isChange, std::move(registCallBack));
}

void GUIHUD_Base::UnRegisterUI(const std::shared_ptr<GUnitData>& unit) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->UnRegisterUI(unit);
}

void GUIHUD_Base::RegisterUI(const NDGroupMemberInfo* unit, UIUnitType type, bool isChange) {
  // This form has no callback, and the member pointer is passed on as it is; nothing here copies
  // or owns the record.
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->RegisterUI(unit, type, isChange);
}

void GUIHUD_Base::UnRegisterUI(const NDGroupMemberInfo* unit) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->UnRegisterUI(unit);
}

GUIHUD_Unit::eType GUIHUD_Base::GetUITypeFromID(uint64_t id) const {
  const GUIHUD_UnitSerialize* units = UnitData.Get();
  // None is also the answer when there is no registry, so it does not prove that the id was looked
  // up.
  return units ? units->GetUITypeFromID(id) : GUIHUD_Unit::eType::None;
}

int32_t GUIHUD_Base::GetTypeCount(GUIHUD_Unit::eType type) const {
  const GUIHUD_UnitSerialize* units = UnitData.Get();
  return units ? units->GetTypeCount(type) : 0;
}

void GUIHUD_Base::ClearUnitByType(UIUnitType type) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->ClearUnitDataByType(type);
}

void GUIHUD_Base::ClearUnitByID(uint64_t id, UIUnitType type) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->ClearUnitByID(id, type);
}

void GUIHUD_Base::OnChangeHp(uint64_t objID, const std::any& newValue, int32_t maxHp) {
  // The new value stays boxed and its type is not checked here. The current value is the boxed one
  // and the maximum is plain; OnChangeHpMax has them the other way round, and the Mp pair follows
  // the same pattern.
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangeHp(objID, newValue, maxHp);
}

void GUIHUD_Base::OnChangeHpMax(uint64_t objID, const std::any& newValue, int32_t hp) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangeHpMax(objID, newValue, hp);
}

void GUIHUD_Base::OnChangeMp(uint64_t objID, const std::any& newValue, int32_t maxMp) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangeMp(objID, newValue, maxMp);
}

void GUIHUD_Base::OnChangeMpMax(uint64_t objID, const std::any& newValue, int32_t mp) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangeMpMax(objID, newValue, mp);
}

void GUIHUD_Base::OnChangeAuras(uint64_t objID, const GUIHUD_Unit::AuraList* auras) {
  // The list is borrowed and forwarded without a null test, so a null list reaches the registry.
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangeAuras(objID, auras);
}

void GUIHUD_Base::OnChangeLv(uint64_t objID, int32_t newLevel) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangeLv(objID, newLevel);
}

void GUIHUD_Base::OnChangeName(uint64_t objID, const std::any& newValue) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangeName(objID, newValue);
}

void GUIHUD_Base::OnChangeSchool(uint64_t objID, const std::any& newValue) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangeSchool(objID, newValue);
}

void GUIHUD_Base::OnChangePortrait(uint64_t objID, int32_t costumeID, int32_t job) {
  // Carries the costume and job along with the id; the overload below sends the id alone.
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangePortrait(objID, costumeID, job);
}

void GUIHUD_Base::OnChangePortrait(uint64_t objID) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangePortrait(objID);
}

void GUIHUD_Base::OnChangeFrame(uint64_t objID) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangeFrame(objID);
}

void GUIHUD_Base::OnChangeExp(uint64_t objID, const std::any& newValue) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangeExp(objID, newValue);
}

void GUIHUD_Base::OnChangeLeaderIcon(uint64_t objID, bool isLeader) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangeLeaderIcon(objID, isLeader);
}

void GUIHUD_Base::OnChangeCombatPoint(uint64_t objID, const std::any& newValue) {
  if (GUIHUD_UnitSerialize* units = UnitData.Get()) units->OnChangeCombatPoint(objID, newValue);
}
