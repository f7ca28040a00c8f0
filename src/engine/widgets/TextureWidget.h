#pragma once
// A widget that shows a whole texture (or the part `uvRect` of it).
//
// With `IsContent` set the texture belongs to the texture pool: when the widget
// is destroyed while it shows one, the texture goes back to the registered pool
// (ContentTexturePool, if one exists) and the widget's texture is cleared.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Asset.h"
#include "engine/render/Material.h"
#include "engine/widgets/Widget.h"

namespace engine {

class TextureWidget : public Widget {
 public:
  Rect uvRect{0, 0, 1, 1};
  // The widget's own material (keywords and values its shader reads); null
  // draws with the panel's default.
  std::shared_ptr<Material> material;
  BOOST_DESCRIBE_CLASS(TextureWidget, (), (uvRect, material), (), ())

  std::shared_ptr<Texture> mainTexture() const override { return m_texture; }
  void SetMainTexture(std::shared_ptr<Texture> texture);
  bool IsContent() const { return m_isContent; }
  void SetIsContent(bool value) { m_isContent = value; }

  const void* drawKey() const override { return m_texture.get(); }
  void MakePixelPerfect() override;
  const char* kind() const override { return "Texture"; }
  std::string dumpText() const override { return m_texture ? m_texture->name : std::string(); }
  void OnDestroy() override;

 protected:
  void OnFill(WidgetGeometry& geometry) override;

 private:
  std::shared_ptr<Texture> m_texture;
  bool m_isContent = false;
};

}  // namespace engine
