#pragma once
// The deck editor, the card menu's first tab: the deck panel (GUICard_Inventory)
// lists the default deck, the collection list (GUICardDeck_CardsEditScrollWindow,
// a sub-window) the owned cards outside it by usage tab. The card manager owns
// the decks; after each deck answer the editor brings both lists in line with
// the default deck it holds: VerifyUpdate after one card went in or out,
// AutoUpdate after the automatic build replaced the deck. A reconciliation
// that finds no single added or removed card logs "Update Failed" and leaves
// both lists as they were. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/GUIWindowBase.h"

class GUICard_Inventory;
class GUICardDeck_CardsEditScrollWindow;

class GUICardDeck_EditWindow : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onBack() override;

  void LabelUpdate();
  void UpdateCards(const std::vector<uint32_t>& cardIds);
  void VerifyUpdate();
  void AutoUpdate();

  GUICard_Inventory* DeckPanel() const { return m_Script.Get(); }
  GUICardDeck_CardsEditScrollWindow* ListScroll() const { return m_ListScroll.Get(); }

 private:
  bool Bind();
  // The collection list's cards brought in line with the default deck's card list.
  void ReconcileList(const std::vector<uint32_t>& deck);
  void PlayRemoved();

  std::string m_PrefabName;
  engine::Ref<GUICardDeck_CardsEditScrollWindow> m_ListScroll;
  engine::Ref<GUICard_Inventory> m_Script;
  bool m_IsClose = true;
  std::vector<uint32_t> m_RemovedCard;
};
