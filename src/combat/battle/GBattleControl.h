#pragma once
// Battle control: the player's choice of a target for a confirmed card use.
// ServerCardUse picks the guide of the spell's battle-control type (one
// instance of each, reused), shows the range circle around the avatar tinted
// with the type's colour, outlines the units that may be chosen, moves the
// card hand out, switches the camera to its skill-guide mode, plays the
// type's voice and shows the title window. The guide answers the server
// itself and every way out of it ends in End, which takes all of that down.
//
// Contract: a scene-object singleton kept for the whole run (its range circle
// and colour changer come with the template "Manager/GBattleControl"). A
// second card use over a running guide starts the new guide over the old one.
// End may be called at any time, also twice: what is missing (guide, title,
// card hand, avatar) is skipped. A guide does not time out while no avatar
// exists (the hold guide does). Units are held weakly. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "combat/battle/GGuideBase.h"
#include "combat/battle/GGuide_AllyTap.h"
#include "combat/battle/GGuide_AllyTap_Multi.h"
#include "combat/battle/GGuide_ChargingHold.h"
#include "combat/battle/GGuide_EnemyTap.h"
#include "combat/battle/GGuide_EnemyTap_Multi.h"
#include "combat/battle/GGuide_GroundFlick.h"
#include "combat/battle/GGuide_GroundTap.h"
#include "combat/battle/GGuide_GroundTap_Multi.h"
#include "combat/battle/GGuide_SummonTap.h"
#include "combat/battle/GGuide_SummonTap_Multi.h"
#include "core/GSingletoneAttribute.h"
#include "core/GSingletoneByComponent.h"
#include "core/ObjectArray.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "masterdata/types/Type_BattleControl.h"
#include "presentation/camera/GGameCameraModeInfo.h"

class DBC_Spell;
class GGuideColorChanger;
class GUnit;
namespace engine {
class GameObject;
}

enum class HighlightOption : int32_t { Enemy = 0, Ally = 1, Summoner = 2 };

class GBattleControl : public GSingletoneByComponent<GBattleControl> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "Manager/GBattleControl", true)
 public:
  using OnCallBackFunc = engine::MulticastDelegate<void(const std::string& CallBackEvent, const ObjectArray& Param)>;
  static constexpr float kEffectTime = 0.5f;
  static constexpr float kCameraFade = 0.5f;

  GGuideBase* m_ActiveGuide = nullptr;
  engine::Ref<GGuideColorChanger> m_ColorChanger;
  OnCallBackFunc CallBackFunc;
  GGameCameraModeHandle m_CameraModeInfo;
  engine::Ref<engine::GameObject> Effect;
  GGuide_GroundTap m_Ground;
  GGuide_GroundTap_Multi m_GroundMulti;
  GGuide_EnemyTap m_Enemy;
  GGuide_EnemyTap_Multi m_EnemyMulti;
  GGuide_SummonTap m_Summon;
  GGuide_SummonTap_Multi m_SummonMulti;
  GGuide_AllyTap m_Ally;
  GGuide_AllyTap_Multi m_AllyMulti;
  GGuide_ChargingHold m_Hold;
  GGuide_GroundFlick m_GroundFlick;
  std::vector<engine::Ref<GUnit>> m_SelectObject;
  BOOST_DESCRIBE_CLASS(GBattleControl, (), (m_ColorChanger, Effect), (), ())

  GBattleControl() { m_ActiveGuide = &m_IdleGuide; }

  void Update() override;
  void OnDestroy() override;

  void ServerCardUse(const DBC_Spell* spell);
  void End();
  void SetControlPause();
  void SetControlRelease();
  void Initialize();
  bool IsStart() const { return m_ActiveGuide != nullptr; }
  void OnCheckRadius(float Radius, HighlightOption HighlightType);
  engine::Vector3 GetPos() const;
  void ShakeBattleControlHUD();
  void SetGuideHUD(Type_BattleControl type, int32_t maxTarget);
  void ShowClickPoint(const engine::Vector3& pos);
  void SetSelectObject(uint64_t unitId, int32_t clickedIndex);
  void ClearSelectObject();

  void BeginEffect(float Radius);
  void EndEffect();
  void OnActiveEffect();
  void OnDisActiveEffect();
  void OnBeginEffectComplete();
  void OnBeginCameraAction();
  void OnEndCameraAction();
  void SetGuideColor(Type_BattleControl type);
  void PlayControlSound(Type_BattleControl type);

 private:
  // The guide the table names for a type from 1 to 7 and the spell's targets.
  GGuideBase* BeginGuide(const DBC_Spell& spell);
  void FollowAvatar();

  GGuideBase m_IdleGuide;
};
