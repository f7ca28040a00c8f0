/*
 * Draws one texture as a single quad and, for pooled content, hands the texture back when the
 * widget is destroyed. Setting a different texture marks the widget changed, so its next geometry
 * update runs OnFill again.
 */
#include "engine/widgets/TextureWidget.h"

#include "engine/widgets/ContentTexturePool.h"

namespace engine {

void TextureWidget::SetMainTexture(std::shared_ptr<Texture> texture) {
  if (texture == m_texture) return;
  m_texture = std::move(texture);
  MarkAsChanged();
}

void TextureWidget::MakePixelPerfect() {
  if (m_texture && m_texture->width > 0 && m_texture->height > 0)
    SetDimensions(static_cast<int>(static_cast<float>(m_texture->width) * uvRect.width),
                  static_cast<int>(static_cast<float>(m_texture->height) * uvRect.height));
}

void TextureWidget::OnDestroy() {
  if (!m_isContent || !m_texture) return;
  // The pool gets the texture before the reset below drops this widget's reference.
  if (ContentTexturePool* pool = ContentTexturePool::Current()) pool->ReleaseContent(m_texture);
  m_texture.reset();
}

void TextureWidget::OnFill(WidgetGeometry& g) {
  if (!m_texture) return;
  const Color c = drawingColor();
  const Vector4 d = drawingDimensions();
  // Corners run bottom left, top left, top right, bottom right; the uvs below must follow the same
  // order.
  g.verts.insert(g.verts.end(), {Vector3{d.x, d.y, 0}, Vector3{d.x, d.w, 0}, Vector3{d.z, d.w, 0}, Vector3{d.z, d.y, 0}});
  g.uvs.insert(g.uvs.end(), {Vector2{uvRect.xMin(), uvRect.yMin()}, Vector2{uvRect.xMin(), uvRect.yMax()},
                             Vector2{uvRect.xMax(), uvRect.yMax()}, Vector2{uvRect.xMax(), uvRect.yMin()}});
  g.cols.insert(g.cols.end(), {c, c, c, c});
}

}  // namespace engine
