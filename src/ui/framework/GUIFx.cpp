/*
 * Places a particle effect among the widgets by render queue and keeps it in step with its target.
 * Create regroups the target with an effect panel, or takes a layer panel as it is, and collects
 * the effect's renderers. UpdateEffect compares the panel's queue with the last one written and
 * rewrites the materials when it differs. Destroy ends a move and hands the instance back.
 */
#include "ui/framework/GUIFx.h"

#include "core/GUtil_Random.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "presentation/effects/GEffectInfo.h"
#include "ui/framework/ease/GEaseMoveMgr.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIPoolMgr.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// With no offset and unit scale, the panel does not shift the objects that are put under it with
// their local placement.
void ResetPlacement(GameObject* panelObject, int layer) {
  Transform* t = panelObject->transform();
  t->SetLocalPosition(Vector3::zero());
  t->SetLocalScale(Vector3::one());
  panelObject->SetLayer(layer);
}

}  // namespace

// Gathers what later updates need: the renderers whose materials get the queue, and the info with
// wrap mode and duration.
void GUIFx::Collect(GameObject* fx) {
  m_FxRenderers.clear();
  for (engine::Renderer* r : fx->GetComponentsInChildren<engine::Renderer>(true)) m_FxRenderers.emplace_back(r);
  m_FxParticles.clear();
  for (auto* r : fx->GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) m_FxParticles.emplace_back(r);
  m_FxInfo.Reset(fx->GetComponentInChildren<GEffectInfo>(true));
}

// Each failure returns before `resFxObj` is taken over, so the caller still has to give the
// instance back.
bool GUIFx::Create(GameObject* targetObject, GameObject* resFxObj, bool bRenderBack, bool bAttach,
                   engine::Panel* LayerPanel) {
  if (!targetObject || !resFxObj) return false;
  const Vector3 targetPos = targetObject->transform()->position();
  if (LayerPanel) {
    m_Panel.Reset(LayerPanel);
  } else {
    GUIFxMgr* mgr = GUIFxMgr::Get();
    if (!mgr) return false;
    const std::string name = "TULVO_PANEL_" + targetObject->GetName() + (bRenderBack ? "_Back" : "_Front");
    bool created = false;
    engine::Panel* panel = nullptr;
    // Behind: the panel becomes the parent of the target. The effect draws one queue before the
    // panel, hence under the target.
    if (bRenderBack) {
      panel = mgr->CreatePanel(targetObject, name, false, created);
      if (!panel) return false;
      ResetPlacement(panel->gameObject(), targetObject->layer());
      targetObject->transform()->SetParent(panel->transform(), false);
    } else {
      // In front: the children move under a panel inside the target. The list is taken before
      // CreatePanel, so a new panel is not in it; a reused one is, and the check below skips it.
      const std::vector<Transform*> children = targetObject->transform()->children();
      panel = mgr->CreatePanel(targetObject, name, true, created);
      if (!panel) return false;
      ResetPlacement(panel->gameObject(), targetObject->layer());
      for (Transform* child : children)
        if (child != panel->transform()) child->SetParent(panel->transform(), false);
    }
    m_Panel.Reset(panel);
    engine::Panel* parent = panel->ParentHasChanged();
    panel->SetStartingRenderQueue(parent ? parent->startingRenderQueue() + 1 : engine::Panel::kFirstRenderQueue);
    panel->SetRenderQueue(engine::RenderQueue::Tulvo_FX);
    if (parent) {
      // Above the parent, in the parent's depth range.
      panel->RebaseDepth(parent->depthBase());
      // For a parent at depth 10 the panel gets 11, and an inner panel at 3 gets 5.
      panel->SetDepth(parent->depth() + 1);
      for (engine::Panel* inner : panel->gameObject()->GetComponentsInChildren<engine::Panel>(true)) {
        if (inner == panel) continue;
        inner->ParentHasChanged();
        inner->SetDepth(inner->depth() + 2);
      }
    }
    // The regrouping may have put widgets under another panel, so they look it up again.
    for (engine::Widget* w : panel->gameObject()->GetComponentsInChildren<engine::Widget>(true)) w->FindPanel();
  }
  resFxObj->transform()->SetPosition(targetPos);
  Collect(resFxObj);
  m_Anim.Reset(resFxObj->GetComponentInChildren<engine::Animator>(true));
  m_FxObject.Reset(resFxObj);
  m_bAttachParent = bAttach;
  m_TargetObject.Reset(targetObject);
  m_bDestory = false;
  // Holds the start time, not a span; UpdateEffect subtracts it from the current time.
  m_ElipsedTime = engine::Time::time();
  m_IsEnd = false;
  // Reset here, so a one-shot has to be marked after creation.
  m_IsOnce = false;
  return true;
}

bool GUIFx::CreateFX_AttachToPanel(const Vector3& vPos, GameObject* resFxObj, engine::Panel* LayerPanel,
                                   bool /*bRenderBack*/) {
  if (!resFxObj) return false;
  m_Panel.Reset(LayerPanel);
  resFxObj->transform()->SetPosition(vPos);
  Collect(resFxObj);
  m_FxObject.Reset(resFxObj);
  m_bAttachParent = false;
  m_TargetObject.Reset();
  m_bDestory = false;
  m_ElipsedTime = engine::Time::time();
  m_IsEnd = false;
  m_IsOnce = false;
  return true;
}

void GUIFx::Destroy() {
  // A panel destroyed with its widget still lets the effect go back to the pool.
  if (m_bDestory) return;
  m_bDestory = true;
  m_Panel.Reset();
  // The move ends first, so that it no longer drives an instance already back in the pool.
  SetMove(nullptr);
  if (GameObject* fx = m_FxObject.Get(); fx && GUIPoolMgr::IsSafe()) GUIPoolMgr::Get()->FreeUI(fx, false);
  m_FxObject.Reset();
}

void GUIFx::UpdateEffect() {
  engine::Panel* panel = m_Panel.Get();
  if (!panel) return;
  GameObject* fx = m_FxObject.Get();
  const GEffectInfo* info = m_FxInfo.Get();
  const bool playsOnce = info && info->m_WrapMode == eWrapMode::Once;
  // A one-shot of duration 2 made at time 10 ends at the first update from time 12 on; m_IsEnd
  // then keeps it hidden.
  if (m_IsOnce && ((playsOnce && engine::Time::time() - m_ElipsedTime >= info->m_Duration) || m_IsEnd)) {
    m_IsEnd = true;
    if (fx && fx->activeSelf()) fx->SetActive(false);
    return;
  }
  GameObject* target = m_TargetObject.Get();
  if (target && fx && fx->activeSelf() != target->activeInHierarchy()) {
    fx->SetActive(target->activeInHierarchy());
    // A one-shot whose visibility had to change counts as ended, so it does not come back with its
    // widget.
    if (m_IsOnce && playsOnce) m_IsEnd = true;
  }
  // The effect draws one queue before its panel: a panel starting at 3001 puts the materials at
  // 3000.
  if (panel->startingRenderQueue() - 1 != m_LastRenderQueue) UpdateRenderQueue();
  if (m_bAttachParent && target && fx) {
    fx->transform()->SetPosition(target->transform()->position());
    fx->transform()->SetRotation(target->transform()->rotation());
  }
}

void GUIFx::UpdateRenderQueue() {
  engine::Panel* panel = m_Panel.Get();
  if (!panel) return;
  m_LastRenderQueue = panel->startingRenderQueue() - 1;
  auto write = [this](engine::Renderer* r) {
    if (!r) return;
    for (const auto& m : r->materials())
      if (m) m->SetRenderQueue(m_LastRenderQueue);
  };
  for (const auto& r : m_FxRenderers) write(r.Get());
  for (const auto& r : m_FxParticles) write(r.Get());
}

void GUIFx::SetActive(bool value) {
  if (GameObject* fx = m_FxObject.Get()) fx->SetActive(value);
}

void GUIFx::SetMove(std::shared_ptr<GEaseMoveBase> move) {
  // The old move is taken out of the manager, so that two moves do not go on driving one effect.
  if (m_MoveInfo && GEaseMoveMgr::IsSafe()) GEaseMoveMgr::Get()->Remove(m_MoveInfo.get());
  m_MoveInfo = std::move(move);
}

void GUIFx::MoveTo(Transform* target, float durationTime) {
  GameObject* fx = m_FxObject.Get();
  GEaseMoveMgr* movers = GEaseMoveMgr::Get();
  if (!fx || !target || !movers) return;
  SetMove(movers->AddLinear(fx->transform(), target, durationTime, engine::Ease::Linear));
}

void GUIFx::MoveTo(Transform* target, Transform* pos1, Transform* pos2, float durationTime) {
  GameObject* fx = m_FxObject.Get();
  GEaseMoveMgr* movers = GEaseMoveMgr::Get();
  if (!fx || !target || !pos1 || !pos2 || !movers) return;
  SetMove(movers->AddBezier(fx->transform(), pos1->localPosition(), pos2->localPosition(), target, durationTime,
                            engine::Ease::InQuart));
}

void GUIFx::MoveToRandomBezier(Transform* target, float durationTime) {
  GameObject* fx = m_FxObject.Get();
  GEaseMoveMgr* movers = GEaseMoveMgr::Get();
  if (!fx || !target || !movers) return;
  const Vector3 end = target->position();
  Vector3 start = fx->transform()->position();
  // Start and control points take the target's z, so the curve stays in one plane.
  start.z = end.z;
  fx->transform()->SetPosition(start);
  const Vector3 dir = (end - start).normalized();
  const float d = Vector3::Distance(start, end);
  const float r1 = GUtil::Random(0.2f, 0.3f);
  const float r2 = GUtil::Random(0.2f, 0.3f);
  // The path first backs away from the target: from x 0 to x 10, with r1 0.2 and r2 0.3, the
  // control points lie at -2 and 3.
  Vector3 curve1 = start - dir * d * r1;
  Vector3 curve2 = start + dir * d * r2;
  curve1.z = end.z;
  curve2.z = end.z;
  SetMove(movers->AddBezier(fx->transform(), curve1, curve2, target, durationTime, engine::Ease::InQuart));
}
