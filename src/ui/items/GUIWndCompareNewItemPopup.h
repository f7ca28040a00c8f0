#pragma once
// The new-item compare popup: a stack of cards, one per newly obtained item
// that beats what is worn in its slot, the last shown on top. Each card shows
// the item's big icon and its gain (attack, defence or a better grade), with an
// equip button (wears it, or swaps it with the worn piece) and a close button;
// either removes the top card, and the last one closes the window and lets the
// notice queue go on.
//
// However the window closes, its cards and icons go back to their pools and
// the queued compare notice is completed.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/GUIWindowBase.h"

class GItem;
class GUIItemSlot;
class GUIKavraFont;

class GUINewItemComaparePopup : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> Dummy;
  engine::Ref<GUIKavraFont> AttackLabel;
  engine::Ref<GUIKavraFont> DefenceLabel;
  engine::Ref<GUIKavraFont> GradeLabel;
  BOOST_DESCRIBE_CLASS(GUINewItemComaparePopup, (), (Dummy, AttackLabel, DefenceLabel, GradeLabel), (), ())

  std::shared_ptr<GItem> m_Item;
  engine::Ref<GUIItemSlot> m_Slot;

  void SetInfo(const std::shared_ptr<GItem>& item);
  void ShowDetailinfo(const std::shared_ptr<GItem>& compareItem);
  // The card's buttons.
  void ConfirmButton();
  void CancelButton();
  // The icon and the card back to their pools.
  void CloseThis();
};

class GUIWndCompareNewItemPopup : public GUIWindow {
 public:
  static constexpr const char* kCardTemplate = "Com_NewItemComparePopup";

  void onCreate() override;
  void onClose() override;
  bool onBack() override;

  // Shows the window with a card for each item, the i-th at offset i (from 1).
  static void ShowItems(const std::vector<std::shared_ptr<GItem>>& items);
  // The window's alpha, when it exists (the notice queue's pause).
  static void SetAlpha(float alpha);
  static void Close();

  // Adds a card drawn `panelOffset` above the window (1, 2, ...).
  void ShowPopup(const std::shared_ptr<GItem>& item, int32_t panelOffset);
  // Removes the top card; after the last the window closes.
  void CloseWindow();
  using GUIWindow::CloseWindow;  // the window's own close stays callable beside it
  const std::vector<engine::Ref<GUINewItemComaparePopup>>& Cards() const { return m_Popup; }

 private:
  void ReleaseCards();
  std::vector<engine::Ref<GUINewItemComaparePopup>> m_Popup;
};
