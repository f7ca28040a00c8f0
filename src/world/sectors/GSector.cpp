/*
 * Builds a sector's box by walking its transform tree, and tells the sector manager when the
 * sector is destroyed. CalculationBounds resets the box first, since AddChildren only ever grows
 * it.
 */
#include "world/sectors/GSector.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "world/sectors/GSectorMgr.h"

void GSector::CalculationBounds() {
  ResetBounds();
  AddChildren(transform());
}

void GSector::ResetBounds() {
  rendererBounds = engine::Bounds();
  hasRenderBounds = false;
}

void GSector::AddChildren(engine::Transform* t) {
  // An inactive object cuts off its whole branch; a disabled renderer below only leaves out
  // itself.
  if (!t || !t->gameObject() || !t->gameObject()->activeSelf()) return;
  engine::Renderer* renderer = t->gameObject()->GetComponent<engine::Renderer>();
  if (renderer && renderer->enabled() && !dynamic_cast<engine::ParticleSystemRenderer*>(renderer)) {
    // The first box replaces the default one instead of growing it: renderers spanning x 10 to 12
    // and 15 to 20 give 10 to 20, without the default box stretching the result.
    if (!hasRenderBounds) {
      rendererBounds = renderer->bounds();
      hasRenderBounds = true;
    } else {
      rendererBounds.Encapsulate(renderer->bounds());
    }
  }
  for (int i = 0; i < t->childCount(); ++i) AddChildren(t->GetChild(i));
}

bool GSector::IsIntersects(const engine::Bounds& bounds) const { return rendererBounds.Intersects(bounds); }

void GSector::OnDestory() {
  // Get() would make a new manager while the scene is being torn down, so existence is checked
  // first.
  if (GSectorMgr::IsCreated()) GSectorMgr::Get()->RemoveSector(this);
}
