#pragma once
// The base of the map parts (area maps, world map, NPC list): the map picture
// and the current field's row.

#include <boost/describe/class.hpp>

#include "ui/framework/GUIWndBase.h"

namespace engine {
class TextureWidget;
}
class DBC_Field;

class GUIMapBase : public GUIWndBase {
 public:
  engine::Ref<engine::TextureWidget> MapTexture;
  BOOST_DESCRIBE_CLASS(GUIMapBase, (), (MapTexture), (), ())

  const DBC_Field* m_CurField = nullptr;

  // m_CurField = the row of the user's current field; none without one.
  virtual void UpdateField();
};
