/*
 * Runs a spell's aiming guide around the avatar, from the card's use to the end of the selection.
 * ServerCardUse picks a guide by control type and target count and brings up the circle, camera
 * mode, title and colour; Update drives that guide and keeps this object on the avatar; End takes
 * everything down. m_ActiveGuide is the guide being driven, null when there is none.
 * m_SelectObject remembers the units outlined by the last OnCheckRadius so that their outlines can
 * be removed.
 */
#include "combat/battle/GBattleControl.h"

#include <algorithm>

#include "cards/hand/GHandWindows.h"
#include "combat/GCombatWindows.h"
#include "combat/battle/GGuideColorChanger.h"
#include "combat/battle/GHighlighter.h"
#include "combat/battle/GTargetManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "masterdata/enumtables/DBC_Type_BattleControl.h"
#include "masterdata/tables/DBC_Spell.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GPathUtil.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"
#include "world/touch/GTouchCtrl.h"

namespace {

GAvatar* Avatar() { return GAvatar::IsCreated() ? GAvatar::Get() : nullptr; }

}  // namespace

void GBattleControl::Update() {
  if (!m_ActiveGuide) return;
  m_ActiveGuide->Update();
  FollowAvatar();
}

void GBattleControl::OnDestroy() {
  // The guides' touch callbacks point into this object.
  if (m_ActiveGuide && m_ActiveGuide != &m_IdleGuide && GTouchCtrl::IsSafe()) GTouchCtrl::Get()->End();
  m_ActiveGuide = nullptr;
}

void GBattleControl::FollowAvatar() {
  if (GAvatar* avatar = Avatar()) transform()->SetPosition(avatar->GetPos());
}

void GBattleControl::ServerCardUse(const DBC_Spell* spell) {
  if (!spell || !GMainModeMgr::IsSafe() || !GMainModeMgr::Get()->IsCombatField()) return;
  const auto type = static_cast<Type_BattleControl>(spell->BattleControl);
  // These two types leave the hand and a running guide untouched.
  if (type == Type_BattleControl::None || type == Type_BattleControl::SelfCast) return;
  GHandWindows::Get().OnSignalOut();
  PlayControlSound(type);
  // Values outside 1 to 7 start no guide; End also signals the hand back in, which answers the
  // OnSignalOut above.
  if (spell->BattleControl < 1 || spell->BattleControl > 7) {
    End();
    return;
  }
  // Moved to the avatar before the guide begins, since ranges are measured from this object's
  // position.
  FollowAvatar();
  m_ActiveGuide = BeginGuide(*spell);
  SetGuideHUD(type, spell->MaxTarget);
  BeginEffect(spell->BattelContorolRange);
  SetGuideColor(type);
}

GGuideBase* GBattleControl::BeginGuide(const DBC_Spell& spell) {
  // A MaxTarget of 0 or 1 takes the single-target guide, 2 or more the multi-target one;
  // GroundFlick and ChargingHold ignore it.
  const bool multi = spell.MaxTarget > 1;
  switch (static_cast<Type_BattleControl>(spell.BattleControl)) {
    case Type_BattleControl::AllyTab:
      return multi ? static_cast<GGuideBase*>(m_AllyMulti.Begin(spell)) : m_Ally.Begin(spell);
    case Type_BattleControl::EnemyTab:
    case Type_BattleControl::MultipleEnemyTab:
      return multi ? static_cast<GGuideBase*>(m_EnemyMulti.Begin(spell)) : m_Enemy.Begin(spell);
    case Type_BattleControl::SummonTab:
      return multi ? static_cast<GGuideBase*>(m_SummonMulti.Begin(spell)) : m_Summon.Begin(spell);
    case Type_BattleControl::GroundTab:
      return multi ? static_cast<GGuideBase*>(m_GroundMulti.Begin(spell)) : m_Ground.Begin(spell);
    case Type_BattleControl::GroundFlick:
      return m_GroundFlick.Begin(spell);
    case Type_BattleControl::ChargingHold:
      return m_Hold.Begin(spell);
    default:
      return nullptr;
  }
}

void GBattleControl::PlayControlSound(Type_BattleControl type) {
  const DBC_Type_BattleControl* row = DBC_Type_BattleControl::GetById(static_cast<int32_t>(type));
  if (!row || row->EffectSound.empty()) return;
  GSoundMgr::Get()->Play(GPathUtil::Get()->BuildSoundVoice(row->EffectSound), false, -1.0f);
}

void GBattleControl::SetGuideColor(Type_BattleControl type) {
  const DBC_Type_BattleControl* row = DBC_Type_BattleControl::GetById(static_cast<int32_t>(type));
  if (row && m_ColorChanger) m_ColorChanger->SetColor(row->Ref_Color);
}

void GBattleControl::BeginEffect(float Radius) {
  OnBeginCameraAction();
  OnActiveEffect();
  if (!Effect) return;
  engine::Transform* circle = Effect->transform();
  // A tween left from an earlier use would go on scaling the circle against the new one.
  engine::Tweens::Kill(circle);
  circle->SetLocalPosition(engine::Vector3{});
  // The radius becomes a diameter: 4 gives a scale of 8 on each axis.
  const float size = 2.0f * Radius;
  // The tween can outlive this object, so its callback holds a Ref and tests it instead of
  // capturing a bare this.
  engine::Ref<GBattleControl> self(this);
  engine::Tweens::LocalScale(circle, engine::Vector3{size, size, size}, kEffectTime)->OnComplete([self] {
    if (self) self->OnBeginEffectComplete();
  });
}

void GBattleControl::OnBeginEffectComplete() {
  if (CallBackFunc.empty()) return;
  CallBackFunc.Invoke("OnBeginEffectComplete", ObjectArray{this});
}

void GBattleControl::OnBeginCameraAction() {
  if (!Avatar() || !GGameCameraManager::IsSafe()) return;
  GGameCameraManager* camera = GGameCameraManager::Get();
  // A card used over a running guide finds a camera mode still held; ending it first gives each
  // start its end.
  if (m_CameraModeInfo) camera->EndSkillGuide(m_CameraModeInfo, kCameraFade);
  m_CameraModeInfo = camera->StartSkillGuide(kCameraFade);
}

void GBattleControl::OnEndCameraAction() {
  // Needs m_ActiveGuide still set, which is why End calls this before it clears the guide.
  if (!m_ActiveGuide || !Avatar() || !m_CameraModeInfo) return;
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->EndSkillGuide(m_CameraModeInfo, kCameraFade);
  m_CameraModeInfo.reset();
}

void GBattleControl::OnActiveEffect() {
  if (Effect) Effect->SetActive(true);
}

void GBattleControl::OnDisActiveEffect() {
  if (Effect) Effect->SetActive(false);
}

void GBattleControl::EndEffect() {
  if (Effect && Effect->activeSelf()) {
    engine::Tweens::Kill(Effect->transform());
    OnDisActiveEffect();
  }
  // Outlines go even if the circle is already off. The list is kept, and the next OnCheckRadius
  // ends these outlines once more before clearing it.
  for (const engine::Ref<GUnit>& unit : m_SelectObject) GHighlighter::End(unit.Get());
}

// Rebuilds m_SelectObject from the units of the wanted kind within Radius and outlines them, green
// for summons and allies, red for enemies. Without an object manager it only removes the old
// outlines.
void GBattleControl::OnCheckRadius(float Radius, HighlightOption HighlightType) {
  // The outline of the last list goes first: a card used over a running guide
  // would leave the old guide's units outlined for good.
  for (const engine::Ref<GUnit>& unit : m_SelectObject) GHighlighter::End(unit.Get());
  m_SelectObject.clear();
  GObjectMgr* objects = GObjectMgr::GetIfSafe();
  GAvatar* avatar = Avatar();
  engine::Color color{0, 0, 0, 1};
  std::vector<GUnit*> candidates;
  switch (HighlightType) {
    case HighlightOption::Summoner:
      color = engine::Color{0, 1, 0, 1};
      if (objects) candidates = objects->GetObjects<GUnit>(ObjectTypeId::Minion);
      break;
    case HighlightOption::Ally:
      color = engine::Color{0, 1, 0, 1};
      if (objects) candidates = objects->GetAllys<GUnit>(avatar);
      break;
    case HighlightOption::Enemy:
      color = engine::Color{1, 0, 0, 1};
      if (objects) candidates = objects->GetEnemys<GUnit>(avatar);
      break;
  }
  const engine::Vector3 center = GetPos();
  for (GUnit* unit : candidates) {
    // A unit exactly on the edge counts: with a Radius of 5, a distance of 5 is kept and 5.1 is
    // skipped.
    if (engine::Vector3::Distance(center, unit->GetPos()) > Radius) continue;
    m_SelectObject.emplace_back(unit);
    GHighlighter::Begin(unit, color);
  }
}

engine::Vector3 GBattleControl::GetPos() const { return transform()->position(); }

// Can be called with no active guide, as ServerCardUse may do for a type that starts none; the
// hand, the touch control and the title are reset either way.
void GBattleControl::End() {
  OnEndCameraAction();
  EndEffect();
  if (m_ActiveGuide) {
    m_ActiveGuide->ForceEnd();
    m_ActiveGuide = nullptr;
  }
  if (GTouchCtrl::IsSafe()) GTouchCtrl::Get()->End();
  ClearSelectObject();
  GHandWindows::Get().OnSignalIn();
  GCombatWindows::Get().EndBattleControlTitle();
  if (Effect) engine::Tweens::Kill(Effect->transform());
}

// Pause and release go to the running guide and do nothing when there is none.
void GBattleControl::SetControlPause() {
  if (m_ActiveGuide) m_ActiveGuide->SetControlPause();
}

void GBattleControl::SetControlRelease() {
  if (m_ActiveGuide) m_ActiveGuide->SetControlRelease();
}

void GBattleControl::Initialize() {
  OnDisActiveEffect();
  if (m_ColorChanger) m_ColorChanger->Initialize();
}

void GBattleControl::ShakeBattleControlHUD() { GCombatWindows::Get().ShakeBattleControlTitle(); }

void GBattleControl::SetGuideHUD(Type_BattleControl type, int32_t maxTarget) {
  GCombatWindows::Get().ShowBattleControlTitle(BattleControlTitleArgs{type, maxTarget});
}

void GBattleControl::ShowClickPoint(const engine::Vector3& pos) { GCombatWindows::Get().ShowBattleControlClickPoint(pos); }

// Chosen targets are kept by GTargetManager; m_SelectObject here holds only the outlined units in
// range.
void GBattleControl::SetSelectObject(uint64_t unitId, int32_t clickedIndex) {
  if (GTargetManager* targets = GTargetManager::Get()) targets->SetSelectObject(unitId, clickedIndex);
}

void GBattleControl::ClearSelectObject() {
  if (GTargetManager::IsSafe()) GTargetManager::Get()->ClearSelectObject();
}
