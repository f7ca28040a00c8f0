/*
 * BeginTitle picks the text for the guide and calls ON, which centres the title and starts the
 * alpha tween; End starts the same tween with the inverse curve and asks the window to close.
 * Shake moves only the title's transform, so it works independently of the fade. Click decals are
 * collected in m_GroundDecalList as they are shown, and onClose stops the shake and gives them all
 * back.
 */
#include "ui/hud/GBattleControlHUD.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/tween/ShakePositionTween.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/TweenAlpha.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "startup/GGlobalPool.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GUIKavraFont.h"

void GBattleControlHUD::BeginTitle(Type_BattleControl Type, int32_t targetCount, const std::string& strCustomText) {
  GUIKavraFont* title = SystemMessage.Get();
  // A count of 1 or less takes the fixed single text; 3 takes the text formatted with 3.
  const bool many = targetCount > 1;
  auto set = [&](Type_UIGameString id) {
    if (title) title->SetText(GLocalizeMgr::Get()->FindByUIString(id));
  };
  auto format = [&](Type_UIGameString id) {
    if (title) title->SetText(GLocalizeMgr::Get()->FormatByUIString(id, targetCount));
  };
  switch (Type) {
    case Type_BattleControl::AllyTab:
      many ? format(Type_UIGameString::Battle_BattleControl_AllyTab_Many)
           : set(Type_UIGameString::Battle_BattleControl_AllyTab_Single);
      break;
    case Type_BattleControl::EnemyTab:
      many ? format(Type_UIGameString::Battle_BattleControl_EnemyTab_Many)
           : set(Type_UIGameString::Battle_BattleControl_EnemyTab_Single);
      break;
    case Type_BattleControl::SummonTab:
      many ? format(Type_UIGameString::Battle_BattleControl_SummonTab_Many)
           : set(Type_UIGameString::Battle_BattleControl_SummonTab_Single);
      break;
    case Type_BattleControl::GroundTab:
      set(Type_UIGameString::Battle_BattleControl_GroundTab);
      break;
    case Type_BattleControl::GroundFlick:
      set(Type_UIGameString::Battle_BattleControl_GroundFlick);
      break;
    case Type_BattleControl::ChargingHold:
      set(Type_UIGameString::Battle_BattleControl_ChargingHold);
      break;
    case Type_BattleControl::MultipleEnemyTab:
      // This guide has no single form, so the number is put in even when it is 1.
      format(Type_UIGameString::Battle_BattleControl_MultipleEnemyTab);
      break;
    // Max carries the caller's own text instead of a localised one.
    case Type_BattleControl::Max:
      if (title) title->SetText(strCustomText);
      break;
    // An unlisted type keeps the former text, but the title is still shown by ON below.
    default:
      break;
  }
  ON();
}

engine::Transform* GBattleControlHUD::Title() const {
  GUIKavraFont* title = SystemMessage.Get();
  return title ? title->transform() : nullptr;
}

void GBattleControlHUD::ON() {
  // A shake may have left the title off its origin.
  if (engine::Transform* title = Title()) title->SetLocalPosition(engine::Vector3{});
  TweenSetting(GAnimCurveMgr::eType::Linear);
}

void GBattleControlHUD::TweenSetting(GAnimCurveMgr::eType curveType) {
  engine::TweenAlpha* alpha = Alpha.Get();
  if (!alpha) return;
  const GAnimCurveMgr* curves = GAnimCurveMgr::Get();
  const engine::AnimationCurve* curve = curves ? curves->GetData(curveType) : nullptr;
  // The lambda holds a bare pointer, so the curve data must outlive the tween's use of it. Without
  // data the curve is cleared, or the one from the previous fade would stay in use.
  if (curve)
    alpha->curve = [curve](float t) { return curve->Evaluate(t); };
  else
    alpha->curve = nullptr;
  alpha->duration = 1.0f;
  // The tween is reused for both directions, so it has to be rewound before it is enabled again.
  alpha->ResetToBeginning();
  alpha->SetEnabled(true);
}

void GBattleControlHUD::End() {
  TweenSetting(GAnimCurveMgr::eType::InverseLinear);
  CloseWindow(false);
}

void GBattleControlHUD::onClose() {
  GUIWndBase::onClose();
  // The shake runs on the title's transform and is stopped here so that it does not go on moving a
  // closed title.
  if (engine::Transform* title = Title()) engine::Tweens::Kill(title);
  EndClickPoint();
}

void GBattleControlHUD::Shake() {
  engine::Transform* title = Title();
  if (!title) return;
  // Stopping the old shake and going back to the origin first keeps quick repeated shakes from
  // starting at a displaced position and drifting away.
  engine::Tweens::Kill(title);
  title->SetLocalPosition(engine::Vector3{});
  engine::ShakePositionTween::Start(title, Shakeduration, engine::Vector3::up() * Shakeamount, Vibrato, 0.0f, false,
                                    true);
}

void GBattleControlHUD::ShowClickPoint(const engine::Vector3& pos) {
  GGlobalPool* pool = GGlobalPool::Get();
  GPathUtil* paths = GPathUtil::Get();
  if (!pool || !paths) return;
  engine::GameObject* decal = pool->AllocItem(paths->BuildEffectPath(kClickPointEffect), nullptr);
  if (!decal) return;
  decal->transform()->SetPosition(pos);
  // Pooled objects are reused, so scale and rotation are set each time and not assumed. The 90
  // degrees about x lay the decal flat on the ground.
  decal->transform()->SetLocalScale(engine::Vector3::one());
  decal->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  m_GroundDecalList.emplace_back(decal);
}

void GBattleControlHUD::EndClickPoint() {
  // The pool may already be gone at shutdown; the decals are then only switched off.
  GGlobalPool* pool = GGlobalPool::GetIfSafe();
  for (const engine::Ref<engine::GameObject>& decal : m_GroundDecalList) {
    engine::GameObject* go = decal.Get();
    // The list holds handles, and a decal destroyed elsewhere reads as null.
    if (!go) continue;
    go->SetActive(false);
    if (pool) pool->FreeItem(go);
  }
  m_GroundDecalList.clear();
}
