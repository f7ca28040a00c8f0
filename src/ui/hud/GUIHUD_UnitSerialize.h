#pragma once
// The frame registry of a head-up display: the unit frames of the HUD's
// template grouped by kind (m_UIDatas, filled in the template; each list in
// the order frames are handed out) and the bindings of units to them by
// 64-bit object id.
//
// Contract:
// - It never makes or destroys frames: it binds, shows, hides and clears the
//   frames of its template. An object id is bound to at most one frame; a
//   frame whose ObjectID is 0 is free.
// - The kind a registration binds is UIType, set by the HUD right before it.
//   Without isChange a unit takes the first free frame of its kind and keeps
//   a frame it has; with isChange it takes the frames of the list over in
//   turn and ends in the last one. A target (Battle_Monster) is not shown
//   while a boss frame is active; a boss hides the target frames.
// - Changes are routed by id to the bound frame (CurHudData is the frame of
//   the last look-up); an unbound id is ignored. Main thread only.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "ui/hud/GUIHUD_Unit.h"

struct GUnitData;
struct NDGroupMemberInfo;
class GUnit;
enum class UIUnitType : int32_t;

class GUIHUD_UnitSerialize : public engine::Behaviour {
 public:
  using eType = GUIHUD_Unit::eType;

  std::map<eType, std::vector<engine::Ref<GUIHUD_Unit>>> m_UIDatas;
  BOOST_DESCRIBE_CLASS(GUIHUD_UnitSerialize, (), (m_UIDatas), (), ())

  std::map<uint64_t, engine::Ref<GUIHUD_Unit>> m_Datas;
  engine::Ref<GUIHUD_Unit> CurHudData;

  eType UIType() const { return m_UIType; }
  void SetUIType(eType type) { m_UIType = type; }

  // --- registration and removal ---
  // The unit's object id with its data (`type` is not read: the kind is UIType).
  void RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                  std::function<void()> registCallBack);
  // A party member: the player id with the player high part, no callback.
  void RegisterUI(const NDGroupMemberInfo* unit, UIUnitType type, bool isChange);
  void UnRegisterUI(const std::shared_ptr<GUnitData>& unit);
  void UnRegisterUI(const NDGroupMemberInfo* unit);
  void RemoveUnit(uint64_t objectID);
  // The frame that now holds the id, or null.
  GUIHUD_Unit* AddUnitHUD(uint64_t id, GUIHUD_Unit* hud, bool isChange, std::function<void()> registCallBack);

  // --- clearing, showing, hiding ---
  void ClearUintByType(eType type);
  void ClearUnitDataByType(UIUnitType type);
  void ClearAll(eType excepttype);
  void ClearUnitByID(uint64_t id, UIUnitType type);
  void End();
  // Bound frames shown, free frames hidden.
  void Show();
  // Every frame hidden; bindings stay.
  void Hide();

  // --- queries ---
  GUIHUD_Unit* FindFirstByType(eType type) const;
  int32_t GetTypeCount(eType type) const;
  eType GetUITypeFromID(uint64_t id) const;
  // The unit from the object registry, or null with a warning.
  GUnit* FindUnit(uint64_t objectID) const;
  // The frame bound to the id (also kept as CurHudData), or null.
  GUIHUD_Unit* Find(uint64_t id);

  // --- routing of changes by id ---
  void OnChangeHp(uint64_t id, const std::any& newValue, int32_t otherVal);
  void OnChangeHpMax(uint64_t id, const std::any& newValue, int32_t otherVal);
  void OnChangeMp(uint64_t id, const std::any& newValue, int32_t otherVal);
  void OnChangeMpMax(uint64_t id, const std::any& newValue, int32_t otherVal);
  void OnChangeAuras(uint64_t id, const GUIHUD_Unit::AuraList* auras);
  void OnChangeLv(uint64_t id, int32_t newValue);
  void OnChangeName(uint64_t id, const std::any& newValue);
  void OnChangeLeaderIcon(uint64_t id, bool isLeader);
  void OnChangeCombatPoint(uint64_t id, const std::any& newValue);
  void OnChangeSchool(uint64_t id, const std::any& newValue);
  void OnChangePortrait(uint64_t id);
  void OnChangePortrait(uint64_t id, int32_t costumeID, int32_t job);
  void OnChangeFrame(uint64_t id);
  void OnChangeExp(uint64_t id, const std::any& newValue);
  // To the frame of the own avatar.
  void OnChangeMpRegen(const std::any& value);

  // The object id of a party member's record.
  static uint64_t MemberObjectId(const NDGroupMemberInfo& member);

 private:
  void Bind(uint64_t objectID, const std::any& data, bool isChange, std::function<void()> registCallBack);
  eType m_UIType = eType::None;
};
