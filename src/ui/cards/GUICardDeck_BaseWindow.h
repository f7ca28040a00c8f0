#pragma once
// The frame of the card menu's growth tabs. A tab window (GUICardDeck_BaseWindow)
// holds a selection page (a GUICardDeck_SelectedCardsList) and opens the card
// list window GUICardDeck_CardsListScrollWindow beside itself as a sub-window:
// the player picks cards in the list, the picks live in the card manager's
// selection, and the page shows them. Every show starts with an empty
// selection, but for the one card a card detail window carried over.
//
//   tab        template          list refresh  except selected  row   filters    slot type   sort
//   enchant    "Card_Enchant"    Top           yes              4th   none       Enchant     Card_Reinforce
//   awaken     "Card_Awaken"     Top           yes              8th   awaken     CommonSwap  Card_Common
//   synthesis  "Card_Synthesis"  Top           yes              8th   synthesis  CommonSwap  Card_Common
//   sell       "Card_Sell"       Stay          no               1st   none       Common      Card_Common
//
// The sell tab does not re-sort its list on a refresh. The result-window
// shells swallow the back key until their result part allows it.

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/cards/GUICardDeck_CardsListScroll.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"

class GUICard_Supplier;
class GUIKavraFont;
class GUIResult_Window;
struct NDCardUpgrade;
namespace engine {
class Sprite;
class TextureWidget;
}  // namespace engine

// The selection page base: the row of selected-card slots.
class GUICardDeck_SelectedCardsList : public GUIWndBase {
 public:
  engine::Ref<GUICard_Supplier> m_Supplier;
  std::vector<engine::Ref<GUIKavraFont>> m_Labels;
  std::vector<engine::Ref<engine::Sprite>> m_Sprites;
  std::vector<engine::Ref<engine::TextureWidget>> m_Textures;
  int32_t m_Amount = 6;
  float m_CardScale = 1.0f;
  BOOST_DESCRIBE_CLASS(GUICardDeck_SelectedCardsList, (), (m_Supplier, m_Labels, m_Sprites, m_Textures, m_Amount,
                                                           m_CardScale),
                       (), ())

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void UpdateData() override;
};

class GUICardDeck_BaseWindow : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void UpdateData() override;
  bool onBack() override;

  void PreShow();
  void ResetData();
  bool GetAwakeSort();
  bool GetSynthesisSort();

  GUICardDeck_CardsListScrollWindow* ListScroll() const { return m_ListScroll.Get(); }
  // The page: the first child part that is a selection page.
  GUICardDeck_SelectedCardsList* Page() const { return m_Script.Get(); }

 protected:
  // How a tab configures its list.
  struct TabSetup {
    const char* prefab;
    bool autoSort;
    TypeScollReset refresh;
    bool exceptSelected;
    int32_t cardType;  // GPrefabPathCollector::eOrder
    GUICardDeck_CardsEditScroll::eType wndType;
    GUICard_SlotCtrl::eType slotType;
    GUISlotCardSorter::eType sortType;
    bool withSortType = true;  // the list is shown with the sort type
  };
  explicit GUICardDeck_BaseWindow(const TabSetup& setup) : m_Setup(setup) {}
  // The list configured, the selection limit set, the window shown, the list opened.
  void ShowTab(const ObjectArray& Param);

  std::string m_PrefabName;
  engine::Ref<GUICardDeck_CardsListScrollWindow> m_ListScroll;
  int32_t m_CardType = 0;
  GUICardDeck_CardsEditScroll::eType m_WndType = GUICardDeck_CardsEditScroll::eType::None;
  bool m_AutoSort = true;
  engine::Ref<GUICardDeck_SelectedCardsList> m_Script;

 private:
  TabSetup m_Setup;
};

class GUICardDeck_CardEnchantWindow : public GUICardDeck_BaseWindow {
 public:
  GUICardDeck_CardEnchantWindow();
  void onShow(const ObjectArray& Param) override { ShowTab(Param); }
  engine::GameObject* GetScrollitem(int index);
};

class GUICardDeck_AwakenWindow : public GUICardDeck_BaseWindow {
 public:
  GUICardDeck_AwakenWindow();
  void onShow(const ObjectArray& Param) override { ShowTab(Param); }
};

class GUICardDeck_MultiplyWindow : public GUICardDeck_BaseWindow {
 public:
  GUICardDeck_MultiplyWindow();
  void onShow(const ObjectArray& Param) override { ShowTab(Param); }
  // With the list's synthesis toggle on, one or two picked cards list only the
  // first card's rarity; otherwise every synthesis candidate (toggle off: every card).
  void UpdateData() override;
};

class GUICardDeck_SellWindow : public GUICardDeck_BaseWindow {
 public:
  GUICardDeck_SellWindow();
  void onShow(const ObjectArray& Param) override { ShowTab(Param); }
};

// A timed result part that is not a common result window: it says itself
// when the back key may close its screen.
class GUICardDeck_ResultPart : public GUIWndBase {
 public:
  bool CanBack() const { return m_CanBack; }
  // The screen's close button: closes it once back is allowed.
  void OnCloseButton() {
    if (m_CanBack) CloseWindow(false);
  }

 protected:
  bool m_CanBack = false;
};

// The result windows of the growth tabs and of card making (top layer, modal).
// Their part is a common result window or a GUICardDeck_ResultPart.
class GUICardDeck_ResultShell : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  // Swallowed (true) while the result part does not allow it yet.
  bool onBack() override;

  GUIWndBase* Part() const { return m_Script.Get(); }
  // True when the part allows the back key (also without a part).
  bool PartAllowsBack() const;

 protected:
  GUICardDeck_ResultShell(const char* prefab, bool blackPanel, bool topBar = false)
      : m_Prefab(prefab), m_BlackPanel(blackPanel), m_TopBar(topBar) {}

  engine::Ref<GUIWndBase> m_Script;

 private:
  const char* m_Prefab;
  bool m_BlackPanel;
  bool m_TopBar;  // the top bar takes the window on show
};

class GUICardDeck_CardEnchantResWindow : public GUICardDeck_ResultShell {
 public:
  GUICardDeck_CardEnchantResWindow() : GUICardDeck_ResultShell("Card_EnchantRes", true) {}
  // The typed show: the result of the enchantment's answer.
  void Begin(const NDCardUpgrade& reply);
};

class GUICardDeck_CardAwakeResWindow : public GUICardDeck_ResultShell {
 public:
  GUICardDeck_CardAwakeResWindow() : GUICardDeck_ResultShell("Card_AwakenRes", false) {}
  // The typed show: the awakening's result, the card row it made.
  void Begin(int32_t madeCard);
};

class GUICardDeck_CardSynthesisResWindow : public GUICardDeck_ResultShell {
 public:
  GUICardDeck_CardSynthesisResWindow() : GUICardDeck_ResultShell("Card_SynthesisRes", true) {}
  // The typed show: the two material cards and the card made.
  void Begin(const std::array<int32_t, 3>& cards);
};
