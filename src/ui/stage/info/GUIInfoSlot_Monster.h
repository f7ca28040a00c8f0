#pragma once
// The monster face of the face templates: the monster's icon, its school, its
// level, the name of its rank and the frame of its rank (normal, elite, boss).
// Filled with one entry, a DBC_Monster id. The icon and school shown are
// remembered, so an update with the same monster loads nothing again; Clear
// forgets them and gives the texture back to the pool. Any widget may be
// missing in a template.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Object.h"
#include "engine/SerializationCallbacks.h"
#include "ui/widgets/GUIPrefab_Base.h"

namespace engine {
class GameObject;
class Sprite;
class TextureWidget;
}  // namespace engine
class GUIKavraFont;

class GUIInfoSlot_Monster : public GUIPrefab_Base, public engine::SerializationCallbackReceiver {
 public:
  engine::Ref<engine::TextureWidget> m_Icon;
  engine::Ref<engine::Sprite> m_SchoolIcon;
  engine::Ref<GUIKavraFont> m_Level;
  engine::Ref<GUIKavraFont> m_Type;
  engine::Ref<engine::GameObject> m_Elite;
  engine::Ref<engine::GameObject> m_Normal;
  engine::Ref<engine::GameObject> m_Boss;
  BOOST_DESCRIBE_CLASS(GUIInfoSlot_Monster, (), (m_Icon, m_SchoolIcon, m_Level, m_Type, m_Elite, m_Normal, m_Boss), (),
                       ())

  int32_t m_SchoolType = -1;

  // At creation: a template whose picture widget holds a picture already is warned of.
  void OnAfterDeserialize() override;
  void OnBeforeSerialize() override {}
  void UpdateData(const ObjectArray& obj) override;
  void Clear() override;
  void ActiveElite(bool active);
  void ActiveNormal(bool active);
  void ActiveBoss(bool active);
};
