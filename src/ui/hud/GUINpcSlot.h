#pragma once
// One entry of the NPC list: the NPC's icon, colour-tagged type, name and the
// name of the field it stands in; a press reports the slot and the NPC id.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>

#include "engine/GameObject.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

namespace engine {
class TextureWidget;
}
class DBC_Npc;
class GUIKavraFont;

class GUINpcSlot : public GUIScrollViewItem_ItemSlot {
 public:
  using ClickEvent = std::function<void(engine::GameObject* parent, int32_t id)>;

  engine::Ref<engine::TextureWidget> Badge;
  engine::Ref<GUIKavraFont> NpcType;
  engine::Ref<GUIKavraFont> NpcName;
  engine::Ref<GUIKavraFont> NpcArea;
  engine::Ref<engine::GameObject> SelectSprite;
  BOOST_DESCRIBE_CLASS(GUINpcSlot, (), (Badge, NpcType, NpcName, NpcArea, SelectSprite), (), ())

  ClickEvent m_ClickEvent;
  int32_t m_DbcId = 0;

  void SetAction(ClickEvent clickEvent) { m_ClickEvent = std::move(clickEvent); }
  void Click();
  void SetInfo(const DBC_Npc& npc);
  void Select(bool isShow);
  // Back in the list's pool: the badge picture is freed.
  void OnFree() override;
};
