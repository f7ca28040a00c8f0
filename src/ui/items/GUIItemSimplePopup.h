#pragma once
// The content of the simple item popup: a medium item icon (taken from the
// icon pool on the first fill, given back when the part closes), the grade and
// the name in the grade's colour, and the description. A fill makes the part
// the selected object, so that the next selection elsewhere closes the window.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>

#include "ui/framework/GUIWndBase.h"

class DBC_Item;
class GItem;
class GUIItemSlot;
class GUIKavraFont;

class GUIItemSimplePopup : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> ItemIconDummy;
  engine::Ref<GUIKavraFont> ItemName;
  engine::Ref<GUIKavraFont> ItemComment;
  BOOST_DESCRIBE_CLASS(GUIItemSimplePopup, (), (ItemIconDummy, ItemName, ItemComment), (), ())

  engine::Ref<GUIItemSlot> ItemIcon;

  void SetInfo(const std::shared_ptr<GItem>& data);
  void SetInfo(const DBC_Item* data) { SetData(data); }
  void SetInfo(int32_t itemId);
  // The close button.
  void OnExit();
  void onClose() override;

 private:
  void SetData(const DBC_Item* data);
};
