#pragma once
// A unit frame of a head-up display: a window part laid out in the HUD
// window's template and bound to one unit by its 64-bit object id through the
// HUD's frame registry (GUIHUD_UnitSerialize), which routes every later
// change of the unit to it. The base shows the name and hands the aura set to
// the aura bar; the battle and open-field frames say what else they show.
//
// A frame is free while ObjectID is 0. Subclasses' Initialize binds the data
// (a GUnitData record or a party member's record, boxed) and sets ObjectID;
// Clear frees the frame again.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/EngineEnum.h"
#include "ui/framework/GUIWndBase.h"

class GUIHUD_BattleAura;
class GUIKavraFont;
enum class Type_School : int32_t;

// The kinds of frame, by where they show (GUIHUD_Unit::eType).
#define G_HUD_UNIT_KIND_VALUES(X) \
  X(None, 0)                      \
  X(Battle_Avatar, 1)             \
  X(Battle_Party, 2)              \
  X(Battle_Monster, 3)            \
  X(Battle_MonsterBoss, 4)        \
  X(Battle_Alliance_Npc, 5)       \
  X(Battle_Alliance_Minion, 6)    \
  X(Battle_PlayerEnemy, 7)        \
  X(Open_Avatar, 8)               \
  X(Open_Party, 9)                \
  X(Max, 10)
G_ENUM(eHUDUnitKind, int32_t, G_HUD_UNIT_KIND_VALUES)
// Templates name the kinds (the registry's frame lists are keyed by them).
ENGINE_ENUM_DESCRIBE(eHUDUnitKind G_HUD_UNIT_KIND_VALUES(ENGINE_ENUM_X_NAME))

class GUIHUD_Unit : public GUIWndBase {
 public:
  using eType = eHUDUnitKind;
  // The aura table ids of a unit's active auras, in the set's order.
  using AuraList = std::vector<int32_t>;

  // Set in the template; each may be missing.
  engine::Ref<GUIHUD_BattleAura> m_Auras;
  engine::Ref<GUIKavraFont> m_MyName;
  engine::Ref<GUIKavraFont> m_MyLevel;
  BOOST_DESCRIBE_CLASS(GUIHUD_Unit, (), (m_Auras, m_MyName, m_MyLevel), (), ())

  // The completion callback of the registration that bound the frame.
  std::function<void()> m_RegistOnCompleted;

  // --- the frame's operations, in slot order ---
  virtual bool Initialize(const std::any& data);
  // Frees the frame: ObjectID 0, the aura bar closed, the callback forgotten.
  virtual void Clear();
  virtual bool IdCheck(uint64_t id);
  virtual void OnChangeRegen(int32_t newValue);
  virtual void OnChangeHp(int32_t newValue, int32_t otherValue);
  virtual void OnChangeHpMax(int32_t newValue, int32_t otherValue);
  // Null hides every aura.
  virtual void OnChangeAuras(const AuraList* auras);
  virtual void OnChangeLv(int32_t val, bool isInit);
  // Null leaves the name label as it is.
  virtual void OnChangeName(const std::string* name);
  virtual void OnChangeMp(int32_t val, int32_t otherValue);
  virtual void OnChangeMpMax(int32_t val, int32_t otherValue);
  virtual void OnChangeSchool(Type_School school);
  virtual void OnChangePortrait();
  virtual void OnChangeFrame();
  virtual void OnChangeVip(int32_t val);
  virtual void OnChangePortrait(int32_t costumeItemID, int32_t job);
  virtual void OnChangeBattlePoint(int32_t val);
  virtual void OnChangeTitle(int32_t val);
  virtual void OnChangeExp(float val);
  virtual void OnChangeLeaderIcon(bool isLeader);

  // --- plain members ---
  eType Type() const { return m_Type; }
  void SetType(eType type) { m_Type = type; }
  uint64_t ObjectID() const { return m_ObjectID; }
  void SetObjectID(uint64_t id) { m_ObjectID = id; }
  void InitType(eType type) { m_Type = type; }
  void AddCallBack(std::function<void()> callback) { m_RegistOnCompleted = std::move(callback); }
  // Runs the registration's completion callback, when set, and keeps it.
  void Callback();

 protected:
  eType m_Type = eType::None;
  uint64_t m_ObjectID = 0;
};
