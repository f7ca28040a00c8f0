/*
 * Turns the calls a current HUD receives into lines of text, so that a test can compare strings.
 * Install puts the component on a new object and points GHUDMgr at it, after which each overridden
 * call appends one line to log. BindFrame works beside that path: it fills the frame registry held
 * in UnitData.
 */
#include "support/RecordingHud.h"

#include "engine/GameObject.h"
#include "net/protocol/GUnitData.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GHudValue.h"
#include "ui/hud/GUIHUD_UnitSerialize.h"
#include "world/UIUnitType.h"

namespace testsupport {

namespace {
std::string Id(uint64_t id) { return std::to_string(id); }
// A null unit is written as "null", so such a registration still leaves a line.
std::string Id(const std::shared_ptr<GUnitData>& unit) { return unit ? Id(unit->ObjectId) : "null"; }
}  // namespace

RecordingHud* RecordingHud::Install() {
  auto* hud = engine::GameObject::Create("RecordingHud")->AddComponent<RecordingHud>();
  // Takes the place of whatever HUD was current; nothing here puts the earlier one back.
  GHUDMgr::Get()->CurHUD.Reset(hud);
  return hud;
}

void RecordingHud::BindFrame(const std::shared_ptr<GUnitData>& unit, GUIHUD_Unit::eType kind) {
  if (!UnitData) UnitData.Reset(gameObject()->AddComponent<GUIHUD_UnitSerialize>());
  engine::GameObject* obj = engine::GameObject::Create(ToString(kind), transform());
  obj->SetActive(false);
  auto* frame = obj->AddComponent<GUIHUD_Unit>();
  frame->InitType(kind);
  // The frame enters the list of its kind before the registry is told to use that kind and bind
  // the unit. The RegisterUI below is the registry's, not the recording override, which is why log
  // stays unchanged.
  UnitData->m_UIDatas[kind].emplace_back(frame);
  UnitData->SetUIType(kind);
  UnitData->RegisterUI(unit, UIUnitType::None, true, nullptr);
}

void RecordingHud::Command(GUIHUD_Command type, const std::any& data) {
  std::string line = "Command " + ToString(type);
  // A command without data ends after its name, with no trailing space.
  if (data.has_value()) line += " " + GHudValue::ToText(data);
  log.push_back(std::move(line));
}

void RecordingHud::RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                              std::function<void()> registCallBack) {
  log.push_back("Register " + ToString(type) + " " + Id(unit) + (isChange ? " change" : ""));
  // Runs after the line is stored, so whatever the callback logs comes later in the list.
  if (registCallBack) registCallBack();
}

void RecordingHud::UnRegisterUI(const std::shared_ptr<GUnitData>& unit) { log.push_back("UnRegister " + Id(unit)); }

void RecordingHud::OnChangeHp(uint64_t objID, const std::any& v, int32_t maxHp) {
  log.push_back("Hp " + Id(objID) + " " + GHudValue::ToText(v) + "/" + std::to_string(maxHp));
}
void RecordingHud::OnChangeMp(uint64_t objID, const std::any& v, int32_t maxMp) {
  log.push_back("Mp " + Id(objID) + " " + GHudValue::ToText(v) + "/" + std::to_string(maxMp));
}
void RecordingHud::OnChangeLv(uint64_t objID, int32_t newLevel) {
  log.push_back("Lv " + Id(objID) + " " + std::to_string(newLevel));
}
void RecordingHud::OnChangeName(uint64_t objID, const std::any& v) {
  log.push_back("Name " + Id(objID) + " " + GHudValue::ToText(v));
}
void RecordingHud::OnChangeExp(uint64_t objID, const std::any& v) {
  log.push_back("Exp " + Id(objID) + " " + GHudValue::ToText(v));
}
void RecordingHud::OnChangeCombatPoint(uint64_t objID, const std::any& v) {
  log.push_back("CombatPoint " + Id(objID) + " " + GHudValue::ToText(v));
}

}  // namespace testsupport
