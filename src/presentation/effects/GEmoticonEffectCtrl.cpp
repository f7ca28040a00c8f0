/*
 * Turns a quest step into one looping mark attached to the owner. SetQuesState stores the step and
 * UpdateState picks the mark for it, or takes the mark down for a step without one. ShowEffect
 * needs an owner whose model is ready; until then it only clears m_IsSafe, and since CurState is
 * already stored, a later UpdateState can show the mark.
 */
#include "presentation/effects/GEmoticonEffectCtrl.h"

#include "core/GSeams.h"
#include "engine/Transform.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/effects/GHeadupOffsetCtrl.h"
#include "world/objects/GObject.h"
#include "world/objects/GObjectResProxy.h"

void GEmoticonEffectCtrl::SetQuesState(Type_QuestStep state) {
  CurState = state;
  UpdateState();
}

void GEmoticonEffectCtrl::UpdateState() {
  switch (CurState) {
    case Type_QuestStep::StandbyAccept: ShowEffect(kStartMark); break;
    case Type_QuestStep::Progress: ShowEffect(kProgressMark); break;
    case Type_QuestStep::StandbyComplete: ShowEffect(kEndMark); break;
    default: HideEffect(); break;
  }
}

engine::GameObject* GEmoticonEffectCtrl::AttachPoint(GObject* owner) const {
  engine::GameObject* socket = owner->GetSocketObj(Type_Socket::HeadMarkPosition);
  if (!socket) return owner->gameObject();
  // A socket without a head-up anchor for the effect layer carries the mark itself.
  const auto* stack = socket->GetComponent<GHeadupOffsetCtrl>();
  // The effect layer is layer 3, so its content sits at node 2 and is lifted by the heights of
  // layers 1 and 2.
  engine::Transform* anchor = stack ? stack->GetOffsetPos(eHeadupOffsetLayer::Layer_HeadupEffect) : nullptr;
  return anchor ? anchor->gameObject() : socket;
}

void GEmoticonEffectCtrl::ShowEffect(const std::string& effectName) {
  GObject* owner = m_Owner.Get();
  GObjectResProxy* res = owner ? owner->GetObjectRes() : nullptr;
  if (!res || !res->IsSafe()) {
    m_IsSafe = false;
    return;
  }
  m_IsSafe = true;
  GEffectMgr* effects = GEffectMgr::Get();
  if (!effects) return;
  // The old mark has to go before m_Effect is overwritten below, since that reference is the only
  // one kept here; a mark left looping could no longer be ended from this class.
  if (GEffect* mark = m_Effect.Get()) effects->LoopRemove(mark, 0);
  engine::GameObject* point = AttachPoint(owner);
  m_Effect.Reset(effects->Play(effectName, point, engine::Vector3::zero(), point->transform()->lossyScale(), true));
}

void GEmoticonEffectCtrl::HideEffect() {
  GEffect* mark = m_Effect.Get();
  if (mark && GEffectMgr::IsSafe()) GEffectMgr::Get()->LoopRemove(mark, 0);
}
