#pragma once
// The button bar of an item information popup: the item its buttons act on
// and the kind of button set the caller chose. The bar here keeps what the
// popups around it need (the item, the kind, the refresh for a changed item);
// its buttons and item actions are the item windows' part of it.

#include <cstdint>
#include <memory>

#include "engine/Component.h"

class GItem;

class GUIPopupButtonCtrl : public engine::Behaviour {
 public:
  enum class Type_PopupButton : int32_t { Default = 0, Custom = 1, Max = 2 };

  // The bar acts on `item` with the button set of `type`.
  void SetInfo(Type_PopupButton type, const std::shared_ptr<GItem>& item);
  // The popup's refresh: the item shown changed.
  void SetUpdate(const std::shared_ptr<GItem>& item);

  const std::shared_ptr<GItem>& GetItem() const { return m_Item; }
  Type_PopupButton GetButtonType() const { return m_Type; }

 private:
  std::shared_ptr<GItem> m_Item;
  Type_PopupButton m_Type = Type_PopupButton::Default;
};
