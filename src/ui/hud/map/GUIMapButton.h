#pragma once
// A HUD corner that switches between the minimap and a row of map buttons;
// its handlers are bound in the layout.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {
class TextureWidget;
}
class GUIKavraFont;

class GUIMapButton : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> MiniMap;
  engine::Ref<engine::GameObject> BackButton;
  engine::Ref<engine::GameObject> ButtonRoot;
  engine::Ref<engine::GameObject> LocalMapButton;
  engine::Ref<engine::GameObject> WorldMapButton;
  engine::Ref<engine::GameObject> FindNPCButton;
  engine::Ref<GUIKavraFont> FieldName;
  engine::Ref<engine::TextureWidget> MinimapTexture;
  engine::Ref<engine::TextureWidget> LocalmapTexture;
  BOOST_DESCRIBE_CLASS(GUIMapButton, (),
                       (MiniMap, BackButton, ButtonRoot, LocalMapButton, WorldMapButton, FindNPCButton, FieldName,
                        MinimapTexture, LocalmapTexture),
                       (), ())

  // Back to the minimap; the field's StageName in FieldName.
  void OnEnable() override;
  void Back();
  void Minimap();
  void WorldMap();
  void LocalMap();
  void FindNPC() {}
};
