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
#include <string>

#include "ui/cards/GUICard_SlotCtrl.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class DBC_Card;
class GUIActiveMgr;
class GUICardDeck_CommonCard;
class GUIFx;
class GUIGageBase;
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
  // Takes a list card from the pool under `parent`, once per allocation.
  void AllocFace(engine::GameObject* parent);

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

// A row of the card-making list: the card that can be made, its material's
// name and icon, the owned and required material counts and a gauge.
class GUICardDeck_CardCreateScrollItem : public GUICard_ScrollSlotBase {
 public:
  engine::Ref<GUIKavraFont> m_MaterialName;
  engine::Ref<GUIKavraFont> m_Count;
  engine::Ref<GUIGageBase> m_Gage;
  engine::Ref<engine::GameObject> m_Dummy;
  engine::Ref<engine::GameObject> m_RewardDummy;
  BOOST_DESCRIBE_CLASS(GUICardDeck_CardCreateScrollItem, (GUICard_ScrollSlotBase),
                       (m_MaterialName, m_Count, m_Gage, m_Dummy, m_RewardDummy), (), ())

  static constexpr int32_t kNoIcon = -1;

  // Param[0]: the DBC_Card row to show.
  void SetValue(const ObjectArray& Param) override;
  void OnAlloc() override;
  void OnFree() override;
  void UpdateData(int32_t maxCount, int32_t valueCount, const std::string& name, int32_t matId);
  void CloseItem();
  // The card-making window gets ready to make this row's card.
  void ClickAction();

  int32_t CardID() const { return m_CardID; }
  int32_t SlotsIndex() const { return m_SlotsIndex; }

 private:
  int32_t m_CardID = 0;
  int32_t m_SlotsIndex = kNoIcon;
};
