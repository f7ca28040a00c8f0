#pragma once
// The title of battle control: what to touch for the running guide (by the
// battle-control type and the number of targets still to choose), faded in
// on show and out at the end, shaken on an invalid touch; and the click
// decals of the ground guides, lying flat where the finger touched, given
// back to the global pool when the title closes.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ObjectArray.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "masterdata/types/Type_BattleControl.h"
#include "ui/framework/GUIWndBase.h"
#include "world/animation/GAnimCurveMgr.h"

class GUIKavraFont;
namespace engine {
class GameObject;
class TweenAlpha;
}  // namespace engine

class GBattleControlHUD : public GUIWndBase {
 public:
  static constexpr const char* kClickPointEffect = "EF_Ui_Decal_SelectTarget";

  engine::Ref<GUIKavraFont> SystemMessage;
  engine::Ref<engine::TweenAlpha> Alpha;
  std::vector<engine::Ref<engine::GameObject>> m_GroundDecalList;
  float Shakeamount = 10.0f;
  float Shakeduration = 0.3f;
  int32_t Vibrato = 20;
  BOOST_DESCRIBE_CLASS(GBattleControlHUD, (), (SystemMessage, Alpha, Shakeamount, Shakeduration, Vibrato), (), ())

  void onClose() override;

  void BeginTitle(Type_BattleControl Type, int32_t targetCount, const std::string& strCustomText);
  void ON();
  void TweenSetting(GAnimCurveMgr::eType curveType);
  void Shake();
  void ShowClickPoint(const engine::Vector3& pos);
  void EndClickPoint();
  void End();

 private:
  engine::Transform* Title() const;
};
