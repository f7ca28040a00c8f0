/*
 * Holds what the battle unit frames share: unpacking the unit data, the HP bar, the level label
 * and one portrait slot. Initialize stores the object id and then calls the virtual change
 * methods, so overrides in derived frames already run during the base setup. Derived frames choose
 * the portrait's path and data, and ShowPortrait puts them on screen.
 */
#include "ui/hud/battle/GUIHUD_BattleUnit.h"

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "net/protocol/GUnitData.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"

std::string GUIHUD_BattleUnit::PortraitPath(GUIPrefab_Base::eType type) { return GUIPrefab_Ctrl::GetPath(type); }

void GUIHUD_BattleUnit::onCreate() {
  GUIHUD_Unit::onCreate();
  GUtil::UGIsNull(m_PortraitDummy, "m_PortraitDummy");
}

const GUnitData* GUIHUD_BattleUnit::UnitDataOf(const std::any& data) {
  // The pointer form of any_cast gives null for a wrong type and does not throw. The type must
  // match exactly: a shared_ptr to a class derived from GUnitData is not accepted.
  const auto* unit = std::any_cast<std::shared_ptr<GUnitData>>(&data);
  if (unit && *unit) return unit->get();
  GLog::LogWarning("This Unit Data is Null");
  return nullptr;
}

void GUIHUD_BattleUnit::ShowMonsterName() {
  GUIKavraFont* label = m_MyName.Get();
  if (!label) return;
  if (GMonster* monster = ToGMonster()) label->SetText(monster->GetName());
}

bool GUIHUD_BattleUnit::Initialize(const std::any& data) {
  const GUnitData* unit = UnitDataOf(data);
  if (!unit) return false;
  const GUnitData& d = *unit;
  // Must come before the calls below, since overrides find their object by this id.
  m_ObjectID = d.ObjectId;
  OnChangeAuras(nullptr);
  OnChangeLv(d.Level, true);
  // Null because the unit data's name is not used here; frames that show a monster's name ignore
  // the argument.
  OnChangeName(nullptr);
  if (!GUtil::UGIsNull(m_Hp, "m_Hp")) m_Hp->Initialize(d.Hp, d.HpMax);
  OnChangeHp(d.Hp, d.HpMax);
  return true;
}

void GUIHUD_BattleUnit::Clear() {
  GUIHUD_Unit::Clear();
  m_PortraitUICtrl.Close();
}

void GUIHUD_BattleUnit::OnChangeHp(int32_t newValue, int32_t otherValue) {
  if (GUIGageBase* bar = m_Hp.Get()) bar->UpdateData(newValue, true, otherValue);
}

// The arguments are the other way round from OnChangeHp: the new value is the maximum and the
// other one the current HP. A maximum raised to 120 at 80 HP calls UpdateData(80, true, 120).
void GUIHUD_BattleUnit::OnChangeHpMax(int32_t newValue, int32_t otherValue) {
  if (GUIGageBase* bar = m_Hp.Get()) bar->UpdateData(otherValue, true, newValue);
}

void GUIHUD_BattleUnit::OnChangeLv(int32_t val, bool /*isInit*/) {
  if (GUIKavraFont* label = m_MyLevel.Get()) label->SetText("LV " + std::to_string(val));
}

void GUIHUD_BattleUnit::PortraitInit() { m_PortraitUICtrl.Initialize(1); }

GMonster* GUIHUD_BattleUnit::ToGMonster() const {
  GMonster* monster = GObjectMgr::IsSafe() ? GObjectMgr::Get()->Find<GMonster>(m_ObjectID) : nullptr;
  if (!monster) GLog::LogWarning("Find Failed in ObjectMgr. ID : {0}", m_ObjectID);
  return monster;
}

// Needs PortraitInit and a set m_PortraitPath beforehand; without a parent widget nothing is
// shown.
void GUIHUD_BattleUnit::ShowPortrait(const ObjectArray& data) {
  engine::Widget* parent = m_PortraitDummy.Get();
  if (!parent) return;
  m_PortraitUICtrl.Show(m_PortraitPath, parent->gameObject(), false, data);
}
