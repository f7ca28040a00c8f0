/*
 * Prepares one effect instance, then places, times and moves it for each play. CreateNew attaches
 * the component and calls Initialize, which makes the play data that every SetData writes through,
 * so it has to come first. SetData clears the last use with BeginUse, fills in the start placement
 * and final scale, then calls ApplyTransform and Begin. From then on Update advances the clock
 * and, while the duration lasts, follows the signal's target or else the bone.
 */
#include "presentation/effects/GEffect.h"

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "presentation/effects/GEffectInfo.h"
#include "presentation/effects/TextureSheetAnimControl.h"
#include "presentation/signals/GSignal_EffectData.h"
#include "world/objects/GObject.h"

namespace {
constexpr const char* kIsEnd = "IsEnd";
}

GEffect* GEffect::CreateNew(engine::GameObject* newObj) {
  if (!newObj) return nullptr;
  auto* effect = newObj->AddComponent<GEffect>();
  auto* info = newObj->GetComponent<GEffectInfo>();
  // Without the info the play data keeps its default duration of 1000000, so a one-shot play is
  // ended by the manager's m_ExpiredTime instead.
  if (!info)
    GLog::LogWarning("{0} has no GEffectInfo: it needs one, unless it is a looping effect.", newObj->GetName());
  effect->Initialize(info);
  return effect;
}

// Must run once per instance, since the piece lists are appended to and not cleared first. The
// instance is left inactive, and SetData does not activate it.
void GEffect::Initialize(const GEffectInfo* info) {
  m_Data = std::make_unique<GFxData>();
  if (info) m_Data->m_Duration = info->m_Duration;
  m_TemplateRot = transform()->rotation();
  m_Data->m_OriginalRot = m_TemplateRot;
  engine::GameObject* go = gameObject();
  for (auto* p : go->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    m_Particles.emplace_back(p);
    m_AuthoredLoops.push_back(p->loop);
  }
  for (auto* r : go->GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) m_ParticleSystemRenders.emplace_back(r);
  for (auto* t : go->GetComponentsInChildren<TextureSheetAnimControl>(true)) m_TexAnims.emplace_back(t);
  for (auto* a : go->GetComponentsInChildren<engine::Animator>(true)) m_Animators.emplace_back(a);
  go->SetActive(false);
}

void GEffect::Begin() {
  m_Timer.Initialize(1);
  m_CurTime = 0;
  const bool loop = IsLoop();
  // m_AuthoredLoops runs parallel to m_Particles. A system authored as looping loops again here
  // even in a one-shot play, after LetEndByItself had cleared its flag.
  for (size_t i = 0; i < m_Particles.size(); ++i)
    if (auto* p = m_Particles[i].Get()) p->loop = loop || m_AuthoredLoops[i];
  if (!loop) return;
  for (auto& t : m_TexAnims)
    if (t) t->isPlaying = true;
  for (auto& a : m_Animators)
    if (a && a->hasController() && a->HasParameter(kIsEnd)) a->SetBool(kIsEnd, false);
}

// Only asks the pieces to finish. The wrap mode stays Loop, so the manager's expiry still passes
// the effect over and handing it back is left to DelayedRemove.
void GEffect::LetEndByItself() {
  for (auto& p : m_Particles)
    if (p) p->loop = false;
  for (auto& t : m_TexAnims)
    if (t) t->isPlaying = false;
  if (!IsLoop()) return;
  for (auto& a : m_Animators) {
    if (!a || !a->hasController()) continue;
    if (a->HasParameter(kIsEnd))
      a->SetBool(kIsEnd, true);
    else
      GLog::LogWarning("{0} : its animator has no \"IsEnd\" parameter to end the loop.", gameObject()->GetName());
  }
}

void GEffect::Reset() {
  m_Timer.Reset(1);
  m_CurTime = 0;
}

void GEffect::Hide() { gameObject()->SetActive(false); }

void GEffect::Show() { gameObject()->SetActive(true); }

void GEffect::BeginUse(bool isLoop) {
  m_Data->m_WrapMode = isLoop ? eWrapMode::Loop : eWrapMode::Once;
  m_Data->m_SocketBone.Reset();
  m_Data->m_SocketOffset = engine::Vector3::zero();
  m_Data->m_SignalEffect.reset();
  m_Data->m_SignalDummy.Reset();
  m_Data->m_SignalSocket.Reset();
  m_Data->m_OriginalRot = m_TemplateRot;
}

void GEffect::ApplyTransform() {
  engine::Transform* t = transform();
  t->SetLocalScale(m_FinalScale);
  t->SetPosition(m_Data->m_StartPos);
  t->SetRotation(m_Data->m_StartRot);
}

void GEffect::SetData(engine::GameObject* targetObj, const engine::Vector3& offset, const engine::Vector3& scale,
                      bool isLoop) {
  BeginUse(isLoop);
  if (GUtil::UGIsNull(targetObj, "DummyObject")) return;
  m_FinalScale = scale;
  m_Data->m_SocketOffset = offset;
  m_Data->m_SocketBone.Reset(targetObj);
  m_Data->m_StartPos = targetObj->transform()->position() + offset;
  m_Data->m_StartRot = targetObj->transform()->rotation();
  ApplyTransform();
  Begin();
}

void GEffect::SetData(const engine::Vector3& pos, const engine::Quaternion& rot, const engine::Vector3& scale,
                      bool isLoop) {
  // This clears the signal record and the bone, so Update finds nothing to follow and the effect
  // stays put.
  BeginUse(isLoop);
  m_FinalScale = scale;
  m_Data->m_StartPos = pos;
  m_Data->m_StartRot = rot;
  ApplyTransform();
  Begin();
}

void GEffect::SetData(const GSignal_EffectData& data, const engine::Vector3& scale, bool isLoop) {
  BeginUse(isLoop);
  m_Data->m_WrapMode = data.m_Signal->m_WrapMode;
  m_Data->m_Scale = scale;
  m_Data->m_SignalEffect = data.m_Effect;
  m_Data->m_SignalDummy = data.m_Dummy.m_Target;
  m_Data->m_SignalSocket = data.m_SocketObj;
  const EffectData& effect = *data.m_Effect;
  GObject* owner = data.Onwer();
  m_FinalScale = owner ? m_Data->m_Scale * owner->GetScale() : m_Data->m_Scale;
  // The active skill scale replaces the owner's general scale instead of adding to it, and works
  // axis by axis: a scale of (1, 2, 1) with (2, 2, 3) gives (2, 4, 3).
  if (effect.m_UseActiveSkillScale && owner)
    m_FinalScale = engine::Vector3::Scale(m_Data->m_Scale, owner->GetActiveSpellScale());
  engine::GameObject* start = m_Data->m_SignalSocket ? m_Data->m_SignalSocket.Get() : m_Data->m_SignalDummy.Get();
  if (start) {
    m_Data->m_StartPos = start->transform()->position();
    if (effect.m_MyRot != engine::Vector3::zero()) {
      m_Data->m_StartRot = m_Data->m_OriginalRot = engine::Quaternion::Euler(effect.m_MyRot);
    } else {
      m_Data->m_StartRot = start->transform()->rotation();
    }
  } else {
    GLog::LogWarning("Signal Dummy is Null. Name :{0}", gameObject()->GetName());
  }
  ApplyTransform();
  Begin();
}

void GEffect::CalDummyPos() {
  const EffectData& effect = *m_Data->m_SignalEffect;
  // A socket that is unset or gone gives way to the dummy; with m_UseDynamicSocket the dummy is
  // followed even if there is a socket.
  engine::GameObject* target = (effect.m_UseDynamicSocket || !m_Data->m_SignalSocket) ? m_Data->m_SignalDummy.Get()
                                                                                          : m_Data->m_SignalSocket.Get();
  if (!target) {
    GLog::LogWarning("Signal Dummy is Null. Name :{0}", gameObject()->GetName());
    return;
  }
  using eUseDummy = GSignal_EffectDataTypes::eUseDummy;
  const engine::Quaternion targetRot = target->transform()->rotation();
  const engine::Vector3 targetPos = target->transform()->position();
  engine::Vector3 offset = engine::Vector3::zero();
  if (effect.m_OffsetPos != engine::Vector3::zero()) {
    // None and FollowPos keep the start rotation, so their offset is turned by it; the other modes
    // use the target's current one. The scale comes after the turn, along world axes: (0, 0, 2)
    // turned half round y is (0, 0, -2), and a scale of (1, 1, 3) makes it (0, 0, -6).
    const bool startFrame = effect.m_UseDummy == eUseDummy::None || effect.m_UseDummy == eUseDummy::FollowPos;
    offset = engine::Vector3::Scale((startFrame ? m_Data->m_StartRot : targetRot) * effect.m_OffsetPos, m_FinalScale);
  }
  engine::Transform* t = transform();
  switch (effect.m_UseDummy) {
    case eUseDummy::None:
      t->SetPosition(m_Data->m_StartPos + offset);
      t->SetRotation(m_Data->m_StartRot);
      break;
    case eUseDummy::FollowBoth:
      t->SetPosition(targetPos + offset);
      t->SetRotation(targetRot);
      break;
    case eUseDummy::FollowPos:
      t->SetPosition(targetPos + offset);
      break;
    case eUseDummy::FollowRot:
      t->SetPosition(m_Data->m_StartPos + offset);
      t->SetRotation(targetRot);
      break;
    case eUseDummy::FollowOrigRot:
      t->SetPosition(targetPos + offset);
      t->SetRotation(m_Data->m_OriginalRot);
      break;
    case eUseDummy::FollowOrigRotRot:
      t->SetPosition(targetPos + offset);
      // The original rotation is applied first and the target's on top, so it acts as a fixed turn
      // within the target's frame.
      t->SetRotation(targetRot * m_Data->m_OriginalRot);
      break;
  }
}

void GEffect::CalSocketPos() {
  engine::GameObject* bone = m_Data->m_SocketBone.Get();
  if (!bone) return;
  transform()->SetRotation(bone->transform()->rotation());
  // The offset is not turned with the bone: at (1, 0, 0) with an offset of (0, 2, 0) the effect
  // sits at (1, 2, 0) whichever way the bone faces.
  transform()->SetPosition(bone->transform()->position() + m_Data->m_SocketOffset);
}

void GEffect::Update() {
  m_CurTime = m_Timer.Update();
  if (!m_Data) return;
  if (m_CurTime <= m_Data->m_Duration) {
    if (m_Data->m_SignalEffect)
      CalDummyPos();
    else if (m_Data->m_SocketBone)
      CalSocketPos();
  } else if (IsLoop()) {
    // Winding the clock back starts the next round of a loop. A one-shot play is left past its
    // duration, which is what GEffectMgr::Update looks for before taking the instance back.
    Reset();
  }
}
