/*
 * Shows and hides the shuffle widget and its completion effect. Init switches the widget on with
 * the effect off, OnCreateSuffleEffect flashes the effect, and OnEnd switches the whole widget
 * off.
 */
#include "ui/hud/GUIShuffle.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Panel.h"
#include "ui/framework/GUIMgr.h"

void GUIShuffle::Init() {
  gameObject()->SetActive(true);
  if (engine::GameObject* fx = m_SuffleCompleteEffect.Get()) fx->SetActive(false);
}

void GUIShuffle::OnCreateSuffleEffect() {
  engine::GameObject* fx = m_SuffleCompleteEffect.Get();
  if (!fx) return;
  fx->SetActive(true);
  // Started on GUIMgr rather than on this component, so the routine does not depend on the object
  // that OnEnd deactivates.
  if (GUIMgr::IsSafe()) GUIMgr::Get()->StartCoroutine(HideEffect(m_SuffleCompleteEffect));
}

engine::Routine GUIShuffle::HideEffect(engine::Ref<engine::GameObject> effect) {
  co_await engine::WaitForSeconds{kEffectSeconds};
  // The effect may have been destroyed during the wait, so the reference is tested again.
  if (effect) effect->SetActive(false);
}

void GUIShuffle::OnEnd() { gameObject()->SetActive(false); }

void GUIShuffle::SetEffectSorting(engine::GameObject* effect) {
  engine::Panel* panel = gameObject()->GetComponent<engine::Panel>();
  if (!panel || !effect) return;
  panel->SetRenderQueue(engine::RenderQueue::StartAt);
  // Read after the switch to StartAt, so the offset counts from the fixed start: a panel starting
  // at 3000 puts the effect's materials at 3002.
  const int queue = panel->startingRenderQueue() + kEffectQueueOffset;
  for (engine::Renderer* renderer : effect->GetComponentsInChildren<engine::Renderer>(true)) {
    if (!renderer) continue;
    for (const auto& material : renderer->materials())
      if (material) material->SetRenderQueue(queue);
  }
}
