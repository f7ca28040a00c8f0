#pragma once
// A bare material icon that can be dimmed: its texture is loaded directly
// (from the card folder for holy stones, the item folder otherwise), not
// through the texture pool.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

class DBC_Item;
namespace engine {
class TextureWidget;
}

class GUIMaterialSlot : public engine::Behaviour {
 public:
  engine::Ref<engine::TextureWidget> ItemIcon;
  BOOST_DESCRIBE_CLASS(GUIMaterialSlot, (), (ItemIcon), (), ())

  void SetInfo(const DBC_Item* dbc);
  void SetEmpty();
  // Full alpha while the material is owned, half while it is not.
  void SetMainColor(bool isHave);
};
