#pragma once
// The attachment icon of a mail row and of the reading pane, made from the
// template "Mail_ItemSlot": an item, a card pack shown as its card, or a holy
// stone, with the count and the taken mark. Its textures come from the
// texture pool and go back there when it closes.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class TextureWidget;
}
class GUIKavraFont;

class GUIMailItemBase : public GUIWndBase {
 public:
  // The base's Close(bool) stays callable beside this overload.
  using GUIWndBase::Close;
  static constexpr const char* kTemplateName = "Mail_ItemSlot";
  static constexpr int32_t kCardPack = 17;  // Type_Item
  static constexpr int32_t kHolystone = 24;

  engine::Ref<GUIKavraFont> Count;
  engine::Ref<engine::GameObject> Taken;
  engine::Ref<engine::GameObject> ItemGroup;
  engine::Ref<engine::TextureWidget> ItemIcon;
  engine::Ref<engine::GameObject> CardGroup;
  engine::Ref<engine::TextureWidget> CardIcon;
  engine::Ref<engine::GameObject> HolystoneGroup;
  engine::Ref<engine::TextureWidget> HolystoneIcon_Spell;
  engine::Ref<engine::TextureWidget> HolystoneIcon_Holy;
  BOOST_DESCRIBE_CLASS(GUIMailItemBase, (),
                       (Count, Taken, ItemGroup, ItemIcon, CardGroup, CardIcon, HolystoneGroup, HolystoneIcon_Spell,
                        HolystoneIcon_Holy),
                       (), ())

  bool m_Popup = false;
  int32_t m_ItemId = 0;

  // An item without a row changes nothing.
  void SetInfo(int32_t itemId, int32_t count, bool isTaken);
  void SetEmpty();
  // Gives the textures back to the pool.
  void Close();
  void OnSimplePopup();
};
