/*
 * Draws a sliced sprite without its middle and moves the inner edges from the sprite's own
 * rectangle to a target. SetTargetWidget restarts the weight, OnUpdate advances it and reports the
 * end, and OnFill turns the current weight into vertices. Whatever changes the weight must also
 * mark the widget changed, or the old hole stays on screen.
 */
#include "ui/tutorial/GUIFocusing.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

void GUIFocusing::SetTargetWidget(const engine::Vector4& vTarget, std::function<void()> callback) {
  m_vTarget = vTarget;
  m_bStartAni = true;
  MarkAsChanged();
  const bool zero = vTarget.x == 0 && vTarget.y == 0 && vTarget.z == 0 && vTarget.w == 0;
  m_fWeight = zero ? 1.0f : 0.0f;
  ShowBox(!zero);
  m_Callback = std::move(callback);
}

void GUIFocusing::SetWeight(float weight) {
  m_fWeight = weight;
  MarkAsChanged();
}

engine::Routine GUIFocusing::__Done() {
  co_await engine::WaitForSeconds{1.0f};
  if (m_Callback) m_Callback();
  ShowBox(false);
}

void GUIFocusing::Start() {
  engine::Sprite::Start();
  ShowBox(false);
}

void GUIFocusing::OnUpdate() {
  engine::Sprite::OnUpdate();
  if (!m_bStartAni) return;
  // At 0.02 s a frame this adds 0.06, so the 17th update passes 1 and ends the move.
  m_fWeight += 3.0f * engine::Time::unscaledDeltaTime();
  MarkAsChanged();
  if (m_fWeight <= 1.0f) return;
  m_fWeight = 1.0f;
  m_bStartAni = false;
  if (m_Callback) m_Callback();
}

void GUIFocusing::ShowBox(bool show) {
  if (engine::Sprite* box = m_RectWidget.Get()) box->gameObject()->SetActive(show);
}

void GUIFocusing::OnFill(engine::WidgetGeometry& geometry) {
  if (!mainTexture() || !GetAtlasSprite()) return;
  // Where this sprite's vertices begin, so the post-fill hook can leave earlier ones alone.
  const int offset = static_cast<int>(geometry.verts.size());
  CustomFill(geometry, outerUV(), innerUV());
  if (onPostFill) onPostFill(this, offset, geometry.verts, geometry.uvs, geometry.cols);
}

void GUIFocusing::CustomFill(engine::WidgetGeometry& geometry, const engine::Vector4& outer,
                             const engine::Vector4& inner) {
  const engine::Color c = drawingColor();
  const engine::Vector4 d = drawingDimensions();
  const engine::Transform* t = transform();
  // The target is in world space while the drawing rectangle is local, so both corners are
  // converted before mixing.
  const engine::Vector3 t0 = t->InverseTransformPoint({m_vTarget.x, m_vTarget.y, 0});
  const engine::Vector3 t1 = t->InverseTransformPoint({m_vTarget.z, m_vTarget.w, 0});
  const float w = std::clamp(m_fWeight, 0.0f, 1.0f);
  auto lerp = [w](float a, float z) { return a + (z - a) * w; };
  // Only the two inner edges move: with d.x = -100, t0.x = -20 and w = 0.5, the left one lies at
  // -60.
  const float X[4] = {d.x, lerp(d.x, t0.x), lerp(d.z, t1.x), d.z};
  const float Y[4] = {d.y, lerp(d.y, t0.y), lerp(d.w, t1.y), d.w};
  const float U[4] = {outer.x, inner.x, inner.z, outer.z};
  const float V[4] = {outer.y, inner.y, inner.w, outer.w};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      if (i == 1 && j == 1) continue;
      geometry.verts.insert(geometry.verts.end(), {{X[i], Y[j], 0}, {X[i], Y[j + 1], 0}, {X[i + 1], Y[j + 1], 0},
                                                   {X[i + 1], Y[j], 0}});
      geometry.uvs.insert(geometry.uvs.end(), {{U[i], V[j]}, {U[i], V[j + 1]}, {U[i + 1], V[j + 1]}, {U[i + 1], V[j]}});
      geometry.cols.insert(geometry.cols.end(), {c, c, c, c});
    }
}
