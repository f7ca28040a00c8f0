/*
 * Looks up the sprite's entry in the active atlas by name on each use and turns it into geometry.
 * OnFill takes the widget's rectangle and the outer and inner texture coordinates, then appends
 * one quad or a grid of up to nine. Without an atlas or entry the lookups return null or zeros and
 * nothing is drawn.
 */
#include "engine/widgets/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Sprite::SetSpriteName(std::string name) {
  // Setting the same name again returns early, so it does not mark the widget as changed.
  if (name == m_spriteName) return;
  m_spriteName = std::move(name);
  MarkAsChanged();
}

Atlas* Sprite::activeAtlas() const {
  if (Atlas* a = atlas.Get()) return a;
  return atlasName.empty() ? nullptr : Atlas::Find(atlasName);
}

const AtlasSprite* Sprite::GetAtlasSprite() const {
  const Atlas* a = activeAtlas();
  return a ? a->GetSprite(m_spriteName) : nullptr;
}

std::shared_ptr<Texture> Sprite::mainTexture() const {
  const Atlas* a = activeAtlas();
  return a ? a->texture : nullptr;
}

Vector2 Sprite::textureSize() const {
  const Atlas* a = activeAtlas();
  return a ? a->textureSize() : Vector2::zero();
}

namespace {
Vector4 ToUV(float x, float y, float w, float h, Vector2 tex) {
  if (tex.x <= 0 || tex.y <= 0) return {};
  // Atlas rectangles count y from the top and texture coordinates from the bottom, hence the flip:
  // y 10 and height 20 in a texture 100 high give v 0.7 to 0.9.
  return {x / tex.x, 1.0f - (y + h) / tex.y, (x + w) / tex.x, 1.0f - y / tex.y};
}
}  // namespace

Vector4 Sprite::outerUV() const {
  const AtlasSprite* s = GetAtlasSprite();
  if (!s) return {};
  return ToUV(s->rect.x, s->rect.y, s->rect.width, s->rect.height, textureSize());
}

Vector4 Sprite::innerUV() const {
  const AtlasSprite* s = GetAtlasSprite();
  if (!s) return {};
  return ToUV(s->rect.x + static_cast<float>(s->borderLeft), s->rect.y + static_cast<float>(s->borderTop),
              s->rect.width - static_cast<float>(s->borderLeft + s->borderRight),
              s->rect.height - static_cast<float>(s->borderTop + s->borderBottom), textureSize());
}

void Sprite::MakePixelPerfect() {
  // Only simple sprites take the atlas size; a sliced one is meant to stretch and keeps its
  // dimensions.
  if (const AtlasSprite* s = GetAtlasSprite(); s && type == SpriteType::Simple)
    SetDimensions(static_cast<int>(std::lround(s->rect.width)), static_cast<int>(std::lround(s->rect.height)));
}

void Sprite::OnFill(WidgetGeometry& g) {
  const AtlasSprite* s = GetAtlasSprite();
  if (!s) return;
  const Color c = drawingColor();
  const Vector4 d = drawingDimensions();
  const Vector4 uv = outerUV();
  auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    // Corners run bottom left, top left, top right, bottom right. The three arrays must grow in
    // step and in this order, since a vertex is matched to its coordinate and colour by index.
    g.verts.insert(g.verts.end(), {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}});
    g.uvs.insert(g.uvs.end(), {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}});
    g.cols.insert(g.cols.end(), {c, c, c, c});
  };
  if (type == SpriteType::Simple || !s->hasBorder()) {
    quad(d.x, d.y, d.z, d.w, uv.x, uv.y, uv.z, uv.w);
    return;
  }
  // Sliced: the borders keep their size (shrunk evenly when the widget is smaller).
  const Vector4 in = innerUV();
  float bl = static_cast<float>(s->borderLeft), br = static_cast<float>(s->borderRight);
  float bb = static_cast<float>(s->borderBottom), bt = static_cast<float>(s->borderTop);
  const float w = d.z - d.x, h = d.w - d.y;
  // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, so the middle column
  // vanishes instead of the borders overlapping.
  if (bl + br > w && bl + br > 0) {
    float f = w / (bl + br);
    bl *= f;
    br *= f;
  }
  if (bb + bt > h && bb + bt > 0) {
    float f = h / (bb + bt);
    bb *= f;
    bt *= f;
  }
  // Four grid lines per axis bound three columns and rows; the position and texture arrays must
  // use the same order.
  const float xs[4] = {d.x, d.x + bl, d.z - br, d.z};
  const float ys[4] = {d.y, d.y + bb, d.w - bt, d.w};
  const float us[4] = {uv.x, in.x, in.z, uv.z};
  const float vs[4] = {uv.y, in.y, in.w, uv.w};
  // Cells without width or height, such as those of a missing border, are skipped.
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      if (xs[x + 1] > xs[x] && ys[y + 1] > ys[y]) quad(xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], vs[y], us[x + 1], vs[y + 1]);
}

}  // namespace engine
