#pragma once
// A widget that shows one sprite of an atlas, chosen by name. A name the atlas
// does not hold stays set (and shows nothing).
//
// Simple sprites fill one quad over their rectangle; sliced sprites nine, the
// borders kept at their pixel size. Subclasses may replace the fill (OnFill);
// the post-fill callback of Widget runs after either. `clipWidget` is a widget
// whose rectangle a replacement fill may clip its geometry to.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/EngineEnum.h"
#include "engine/Object.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Widget.h"

namespace engine {

#define ENGINE_SPRITE_TYPE_VALUES(X) \
  X(Simple, 0)                       \
  X(Sliced, 1)
ENGINE_ENUM(SpriteType, int, ENGINE_SPRITE_TYPE_VALUES)

class Sprite : public Widget {
 public:
  Ref<engine::Atlas> atlas;
  // The atlas by its object's name, used while `atlas` is not set.
  std::string atlasName;
  SpriteType type = SpriteType::Simple;
  Ref<Widget> clipWidget;
  BOOST_DESCRIBE_CLASS(Sprite, (), (atlas, atlasName, type, clipWidget), (), ())

  const std::string& spriteName() const { return m_spriteName; }
  void SetSpriteName(std::string name);
  // The atlas in use: the reference, else the named one.
  Atlas* activeAtlas() const;
  // The atlas entry of the current name, or null.
  const AtlasSprite* GetAtlasSprite() const;
  std::shared_ptr<Texture> mainTexture() const override;
  Vector2 textureSize() const;
  // The sprite's rectangle in texture coordinates (u from the left, v from the
  // bottom): left, bottom, right, top; the inner one leaves out the borders.
  Vector4 outerUV() const;
  Vector4 innerUV() const;

  const void* drawKey() const override { return activeAtlas(); }
  void MakePixelPerfect() override;
  const char* kind() const override { return "Sprite"; }
  std::string dumpText() const override { return m_spriteName; }

 protected:
  void OnFill(WidgetGeometry& geometry) override;

 private:
  std::string m_spriteName;
};

}  // namespace engine
