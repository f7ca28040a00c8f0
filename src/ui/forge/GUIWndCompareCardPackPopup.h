#pragma once
// The "open it now?" popups of newly obtained card packs: one piece per pack
// stacked in one shell, the last pushed on top. Confirming opens the pack
// (CARD_RANDOMBOX) when the card collection has room for all its cards and
// offers the deck menu otherwise; cancel or the back key removes the top
// piece. When the stack empties the shell closes and the new-card-pack notice
// completes. A forced close takes every piece down, the lower ones too, and
// gives each back to the template pool.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "ui/framework/GUIWindowBase.h"

class GItem;
class GUIItemSlot;
class GUIKavraFont;

class GUINewCardPackComaparePopup : public GUIWndBase {
 public:
  engine::Ref<engine::GameObject> ItemIconPos;
  engine::Ref<GUIKavraFont> ItemName;
  BOOST_DESCRIBE_CLASS(GUINewCardPackComaparePopup, (), (ItemIconPos, ItemName), (), ())

  void SetInfo(const std::shared_ptr<GItem>& item);
  // The icon and the piece back to their pools.
  void CloseThis();
  // Bound in the template.
  void OnConfirm();
  void OnCancel();
  void GoToCardDeckEdit();

  const std::shared_ptr<GItem>& Item() const { return m_Item; }

 private:
  std::shared_ptr<GItem> m_Item;
  engine::Ref<GUIItemSlot> ItemIcon;
};

class GUIWndCompareCardPackPopup : public GUIWindow {
 public:
  static constexpr const char* kPieceTemplate = "Com_NewCardpackComparePopup";

  void onCreate() override;
  bool onBack() override;

  // Shows the shell (when needed) and pushes a piece for the pack.
  static void Offer(const std::shared_ptr<GItem>& item);
  // The shell's alpha, when it exists (the notice queue's pause).
  static void SetAlpha(float alpha);

  void ShowPopup(const std::shared_ptr<GItem>& item);
  void WindowClose(bool forceEnd);
  const std::vector<engine::Ref<GUINewCardPackComaparePopup>>& Popups() const { return m_Popup; }

 private:
  std::vector<engine::Ref<GUINewCardPackComaparePopup>> m_Popup;
};
