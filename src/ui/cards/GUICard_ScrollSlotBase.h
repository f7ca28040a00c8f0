#pragma once
// The card items of the recycling card lists. A GUICard_ScrollSlotBase hosts
// one list card ("Card_CardEdit", taken from the pool under the item when the
// scroll view takes the item into use, given back when it recycles it) and
// shows an owned card by instance id. A GUICard_EditSlot (slot type
// Inventory, which hosts no face) draws the card itself as a deck-panel row:
// picture, rarity marks, school, one name line with usage and enchant level,
// mana and definition, and plays the insert effect.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/cards/GUICard_SlotCtrl.h"
#include "ui/widgets/GUIScrollViewItemBase.h"

class DBC_Card;
class GUIActiveMgr;
class GUICardDeck_CommonCard;
class GUIFx;
class GUIKavraFont;
class GUIWndBase;
namespace engine {
class Grid;
class Sprite;
class TextureWidget;
class Widget;
}  // namespace engine

class GUICard_ScrollSlotBase : public GUIScrollViewItemBase {
 public:
  using Action = std::function<void()>;

  GUICard_SlotCtrl::eType m_Type = GUICard_SlotCtrl::eType::Common;
  BOOST_DESCRIBE_CLASS(GUICard_ScrollSlotBase, (), (m_Type), (), ())

  // Param: the card's instance id, whether the faction bonus shows.
  void SetValue(const ObjectArray& Param) override;
  void OnAlloc() override;
  void OnFree() override;
  void SetCallBack(Action act, GUIWndBase* window);
  GUICardDeck_CommonCard* Instance() const;

 protected:
  engine::Ref<GUICardDeck_CommonCard> m_Instance;
  bool m_IsAlloc = false;
};

class GUICard_EditSlot : public GUICard_ScrollSlotBase {
 public:
  engine::Ref<engine::Sprite> m_SprSchool;
  engine::Ref<engine::Grid> m_Grid;
  engine::Ref<engine::TextureWidget> m_SprMainIcon;
  engine::Ref<GUIKavraFont> m_School;
  engine::Ref<GUIKavraFont> m_NameCard;
  engine::Ref<GUIKavraFont> m_Mana;
  engine::Ref<GUIKavraFont> m_Definition;
  engine::Ref<GUIActiveMgr> m_Grade;
  engine::Ref<engine::Widget> m_FxWidget;
  BOOST_DESCRIBE_CLASS(GUICard_EditSlot, (GUICard_ScrollSlotBase),
                       (m_SprSchool, m_Grid, m_SprMainIcon, m_School, m_NameCard, m_Mana, m_Definition, m_Grade,
                        m_FxWidget),
                       (), ())

  GUICard_EditSlot() { m_Type = GUICard_SlotCtrl::eType::Inventory; }

  // Param[0]: the card's instance id; always with the faction bonus.
  void SetValue(const ObjectArray& Param) override;
  void OnFree() override;
  void OnDisable() override { HideFx(); }
  void SetUIFromID(uint32_t cardID, bool active, bool showAdd);
  bool SetUIFromDBC(const DBC_Card* card, bool showAdd);
  void SetLabels(const DBC_Card& card);
  void Clear();
  void ShowFx();
  void HideFx();
  // The row's tap: the card zoom on the left with the table id and the id.
  void OnClick();

  uint32_t GetID() const { return m_ID; }
  int32_t GetTableID() const { return m_TableID; }
  const std::shared_ptr<GUIFx>& Fx() const { return m_Fx; }

 private:
  void _SetUIFromID(uint32_t cardID, bool active);

  bool m_ShowAddoption = false;
  std::shared_ptr<GUIFx> m_Fx;
  uint32_t m_ID = 0;
  int32_t m_TableID = 0;
};
