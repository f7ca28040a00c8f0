#pragma once
// The touch control of a card in a list or grid (added by the common card's
// Initialize): by the card's slot type it decides whether a press scales the
// card, whether a tap selects it, opens the card zoom or opens card making,
// and which questions come first. The slot type fixes the flags, the side on
// which the zoom opens and whether the card's state marks are shown:
//
//   type            flags                                     zoom   marks
//   Common 1        BaseMovement ClickHitable SelectShow MessageShow  Right  by state
//   Edit 2          BaseMovement ClickHitable                 Right  by state
//   Inventory 3     BaseMovement ClickHitable                 Left   off
//   Enchant 4       BaseMovement ClickHitable SelectShow Swap Right  by state
//   SelectedOnly 5  BaseMovement ClickHitable                 Left   off
//   OnlyShow 6      none                                      Left   off
//   OnlyShowbyMDB 7 BaseMovement ClickHitable                 none   by state
//   CommonSwap 8    Common's flags and Swap                   Right  by state
//
// In the sell and dark-stone tabs a tap selects (JustSelect: the first of
// not available, cannot equip, protected, in a deck that applies answers);
// elsewhere it opens the zoom. The selection is GCardDeckMgr's.

#include <cstdint>
#include <optional>

#include "ui/widgets/GUICtrl_Base.h"

class GCardData;
class GUICardDeck_CommonCard;

class GUICard_SlotCtrl : public GUICtrl_Base {
 public:
enum class eType : int32_t {
    None = 0,
    Common = 1,
    Edit = 2,
    Inventory = 3,
    Enchant = 4,
    SelectedOnly = 5,
    OnlyShow = 6,
    OnlyShowbyMDB = 7,
    CommonSwap = 8,
  };

  // The sides of the card zoom (GUICardDeck_Zoom/ePos).
  enum class eZoomPos : int32_t { None = -1, Left = 0, Right = 1 };

  // The flags of a slot type; none for a type outside 1..8.
  static std::optional<UISlotFlag> FlagsOf(eType type);
  // Where the zoom opens for a slot type.
  static eZoomPos ZoomPosOf(eType type);

  void CopyFromAnother(const GUICtrl_Base& rhs, engine::GameObject* target) override;
  void Clear() override;
  void On_Press() override;
  void On_Click() override;
  void On_LongTap() override;
  virtual void Initialize(eType type, GUICardDeck_CommonCard* owner, Action update, Action click, Action longTap);
  virtual void ClickAction();

  // Opens the card zoom beside the owner card.
  void OnShowDetail();
  // After the zoom changed the selection: the click callback, the owner
  // redrawn, the update callback.
  void CallCallBack();
  bool IsStateOff() const;

  eType CurType() const { return m_CurType; }
  GUICardDeck_CommonCard* Owner() const;

 protected:
  // The press feedback ends and the card is remembered as the last clicked.
  void Base_OnClick();
  // A tap that selects in the multi-select tabs.
  void JustSelect(GCardData& card);
  void RunUpdate();
  void ShowNotAvailable();
  void AskProtected();
  void AskDeck();
  void OnCommonSuccess();
  static void OnCommonFail();

  eType m_CurType = eType::None;
  engine::Ref<GUICardDeck_CommonCard> m_Owner;
};
