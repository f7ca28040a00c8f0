#pragma once
// The base of the battle unit frames: the HP bar, the level label and one
// portrait (a template of the interface folder under m_PortraitDummy, made on
// its first show and handed new data on later ones until Clear frees it).

#include <boost/describe/class.hpp>

#include <string>

#include "engine/widgets/Widget.h"
#include "ui/hud/GUIHUD_Unit.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

class GUIGageBase;
class GMonster;
struct GUnitData;

class GUIHUD_BattleUnit : public GUIHUD_Unit {
 public:
  engine::Ref<GUIGageBase> m_Hp;  // optional
  engine::Ref<engine::Widget> m_PortraitDummy;
  BOOST_DESCRIBE_CLASS(GUIHUD_BattleUnit, (GUIHUD_Unit), (m_Hp, m_PortraitDummy), (), ())

  std::string m_PortraitPath;
  GUIPrefab_Ctrl m_PortraitUICtrl;

  void onCreate() override;
  // The data must be the unit's GUnitData: the id, level, HP bar and HP.
  bool Initialize(const std::any& data) override;
  void Clear() override;
  bool IdCheck(uint64_t id) override { return id == m_ObjectID; }
  void OnChangeHp(int32_t newValue, int32_t otherValue) override;
  void OnChangeHpMax(int32_t newValue, int32_t otherValue) override;
  void OnChangeLv(int32_t val, bool isInit) override;
  // The portrait controller's one slot (once).
  virtual void PortraitInit();

  // The monster with the frame's id, or null with a warning.
  GMonster* ToGMonster() const;
  // The unit data a frame is initialised with, or null with the warning.
  static const GUnitData* UnitDataOf(const std::any& data);

 protected:
  // The portrait template shown with the data.
  void ShowPortrait(const ObjectArray& data);
  static std::string PortraitPath(GUIPrefab_Base::eType type);
  // The name label (when there is one) shows the monster's own name.
  void ShowMonsterName();
};
