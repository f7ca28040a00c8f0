/*
 * Remembers every trail and its time once in Awake, then zeroes and restores those times in a
 * coroutine at each enable.
 */
#include "presentation/effects/GTrailRendererHelper.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/fx/TrailRenderer.h"

void GTrailRendererHelper::Awake() {
  for (auto* trail : gameObject()->GetComponentsInChildren<engine::TrailRenderer>(true)) {
    m_Trails.emplace_back(trail);
    // The time is read before any reset has run; read during one, it would be the temporary 0.
    m_Time.push_back(trail->time);
  }
  if (m_Trails.empty()) GLog::LogWarning("This GameObject Don't have TrailRenderers");
}

void GTrailRendererHelper::OnEnable() {
  if (!m_Trails.empty()) StartCoroutine(ResetTrails());
}

engine::Routine GTrailRendererHelper::ResetTrails() {
  for (auto& trail : m_Trails)
    if (trail) trail->time = 0;
  co_await engine::WaitForEndOfFrame{};
  // Both lists are matched by index, so a destroyed trail is skipped and never removed.
  for (size_t i = 0; i < m_Trails.size(); ++i)
    if (m_Trails[i]) m_Trails[i]->time = m_Time[i];
}
