/*
 * Replaces a sprite's geometry with a weighted polygon. SetPolygonCount stores the weights and
 * starts or skips the growth, OnUpdate advances the common growth factor and requests a rebuild,
 * and OnFill builds the vertices, lets the post-fill hook see them and clips last. Both the
 * weights and the growth factor scale a corner's distance from the centre.
 */
#include "ui/widgets/GUIPolygons.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void GUIPolygons::SetPolygonCount(int nCount, bool anim, const std::vector<float>* Param) {
  if (Param && static_cast<int>(Param->size()) != nCount) return;
  if (nCount < 0) return;
  m_listWeight = Param ? *Param : std::vector<float>(static_cast<size_t>(nCount), 1.0f);
  if (anim) {
    AniStart();
  } else {
    // Nothing is marked changed on this path, so the new shape appears with the next rebuild.
    m_bStartAni = false;
    m_fWeightForAni = 1;
  }
}

void GUIPolygons::OnUpdate() {
  engine::Sprite::OnUpdate();
  if (!m_bStartAni) return;
  // A rate of 3 per second: steps of 0.1 s give 0.3, 0.6, 0.9 and then 1.2, which is cut to 1 and
  // ends the growth.
  m_fWeightForAni += engine::Time::deltaTime() * 3;
  MarkAsChanged();
  if (m_fWeightForAni > 1) {
    m_fWeightForAni = 1;
    m_bStartAni = false;
  }
}

void GUIPolygons::OnFill(engine::WidgetGeometry& geometry) {
  if (!mainTexture() || !GetAtlasSprite()) return;
  const engine::Vector4 outer = outerUV(), inner = innerUV();
  // Taken before building, so the hook learns where this sprite's own vertices begin.
  const int offset = static_cast<int>(geometry.size());
  BuildPolygon(geometry, inner);
  if (onPostFill) onPostFill(this, offset, geometry.verts, geometry.uvs, geometry.cols);
  if (clipWidget) Clip(geometry, outer);
}

void GUIPolygons::BuildPolygon(engine::WidgetGeometry& g, const engine::Vector4& uv) const {
  const int n = static_cast<int>(m_listWeight.size());
  if (n < 3) return;
  const float halfW = static_cast<float>(width()) / 2, halfH = static_cast<float>(height()) / 2;
  // A 100 by 100 widget has half sizes 50 and 47. Both are scaled by the corner's weight, so at
  // 0.5 the points lie at 25 and 23.5 and the rim narrows too. The lower bound of 0 keeps tiny
  // widgets from turning inside out.
  const float innerW = std::max(0.0f, halfW - 3), innerH = std::max(0.0f, halfH - 3);
  const engine::Vector2 uvCentre{(uv.x + uv.z) / 2, (uv.y + uv.w) / 2};
  const float uvHalfW = (uv.z - uv.x) / 2, uvHalfH = (uv.w - uv.y) / 2;
  const engine::Color c = drawingColor();
  engine::Color c5 = c;
  c5.a = 5.0f / 255.0f;

  std::vector<engine::Vector3> outerPts(static_cast<size_t>(n)), innerPts(static_cast<size_t>(n));
  std::vector<engine::Vector2> uvs(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float theta = static_cast<float>(i) * 360.0f / static_cast<float>(n) * engine::Mathf::Deg2Rad;
    const float r = m_listWeight[static_cast<size_t>(i)] * m_fWeightForAni;
    // Sine for x and cosine for y put corner 0 at the top and go clockwise: with four corners,
    // corner 1 is at 90 degrees, on the right.
    const float dx = std::sin(theta) * r, dy = std::cos(theta) * r;
    outerPts[static_cast<size_t>(i)] = {halfW * dx, halfH * dy, 0};
    innerPts[static_cast<size_t>(i)] = {innerW * dx, innerH * dy, 0};
    uvs[static_cast<size_t>(i)] = {uvCentre.x + uvHalfW * dx, uvCentre.y + uvHalfH * dy};
  }
  auto add = [&](const engine::Vector3& v, const engine::Vector2& t, const engine::Color& col) {
    g.verts.push_back(v);
    g.uvs.push_back(t);
    g.cols.push_back(col);
  };
  for (int i = 0; i < n; ++i) {
    const size_t a = static_cast<size_t>(i), b = static_cast<size_t>((i + 1) % n);
    // Vertices go out in groups of four. The sector is a triangle, so its last corner is sent
    // twice to fill the group; the rim quad follows.
    add({0, 0, 0}, uvCentre, c);
    add(innerPts[a], uvs[a], c);
    add(innerPts[b], uvs[b], c);
    add(innerPts[b], uvs[b], c);
    add(innerPts[b], uvs[b], c);
    add(outerPts[b], uvs[b], c5);
    add(outerPts[a], uvs[a], c5);
    add(innerPts[a], uvs[a], c);
  }
}

void GUIPolygons::Clip(engine::WidgetGeometry& g, const engine::Vector4& uv) const {
  const engine::Widget* clip = clipWidget.Get();
  if (!clip) return;
  // Only the clip widget's position is converted to local space; its dimensions are added
  // unscaled, so both widgets need the same scale and rotation.
  const engine::Vector3 at = transform()->InverseTransformPoint(clip->transform()->position());
  const engine::Vector4 cd = clip->drawingDimensions();
  const float left = cd.x + at.x, bottom = cd.y + at.y, right = cd.z + at.x, top = cd.w + at.y;
  const engine::Vector4 own = drawingDimensions();
  const auto corners = localCorners();
  const float cx = (corners[0].x + corners[2].x) / 2, cy = (corners[0].y + corners[2].y) / 2;
  const float w = own.z - own.x, h = own.w - own.y;
  // The clip edge as a fraction of the widget's size, 0 for a zero size. For a widget from -50 to
  // 50 centred on 0, a left edge at -25 gives 25 / 100 = 0.25.
  auto frac = [](float v, float size) { return size != 0 ? engine::Mathf::Clamp01(v / size) : 0.0f; };
  const float uLeft = engine::Mathf::Lerp(uv.x, uv.z, frac(left - (own.x + cx), w));
  const float uRight = engine::Mathf::Lerp(uv.x, uv.z, frac(right - (own.x + cx), w));
  const float vBottom = engine::Mathf::Lerp(uv.y, uv.w, frac(bottom - (own.y + cy), h));
  const float vTop = engine::Mathf::Lerp(uv.y, uv.w, frac(top - (own.y + cy), h));
  // Outside vertices are pulled onto the border and none are removed, so the groups of four stay
  // whole.
  for (engine::Vector3& v : g.verts) {
    v.x = std::min(std::max(v.x, left), right);
    v.y = std::min(std::max(v.y, bottom), top);
  }
  for (engine::Vector2& t : g.uvs) {
    t.x = std::min(std::max(t.x, uLeft), uRight);
    t.y = std::min(std::max(t.y, vBottom), vTop);
  }
}
