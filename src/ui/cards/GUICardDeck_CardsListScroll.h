#pragma once
// The scrolling card lists. GUICardDeck_CardsListScroll hands its show
// parameters to a scroll supplier (which keeps the rows' callbacks and asks
// the card sorter for the ids) and keeps the sorter's collected set in step
// with the list when cards are added or taken out. GUICardDeck_CardsEditScroll
// is the card inventory list: four usage tabs, the slot counter with the
// button that buys inventory slots, the auto build of the default deck and
// the awaken and synthesis filters.
//
// Two shells show an edit scroll from the template "Card_Inventory": the
// deck editor's collection list (GUICardDeck_CardsEditScrollWindow, shown
// once per opening of the editor, marks against the default deck) and the
// card list of the growth tabs (GUICardDeck_CardsListScrollWindow).
//
// Show parameters of the list: [slot type, owner part, sort type, click,
// long tap, card scale]; a shorter list keeps the later defaults. Main thread.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "ui/cards/GUICard_SlotCtrl.h"
#include "ui/cards/GUISlotCardSorter.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/scroll/GUIScrollView.h"

class GUICard_SupplierbyScroll;
class GUIKavraFont;
class GUIMenuTap_Manager;

class GUICardDeck_CardsListScroll : public GUIWndBase {
 public:
  using Action = std::function<void()>;

  engine::Ref<GUICard_SupplierbyScroll> m_Supplier;
  std::vector<engine::Ref<GUIKavraFont>> m_Lables;
  BOOST_DESCRIBE_CLASS(GUICardDeck_CardsListScroll, (), (m_Supplier, m_Lables), (), ())

  int32_t m_Amount = 1;
  engine::Ref<GUIWndBase> m_WindowOwner;
  int32_t m_Sorttype = 0;
  GUICard_SlotCtrl::eType m_SlotType = GUICard_SlotCtrl::eType::Common;
  Action m_Click;
  Action m_Longtap;
  engine::Vector3 m_Scale{1, 1, 1};
  bool m_StateLogic = false;
  GUISlotCardSorter::eCategory m_Category = GUISlotCardSorter::eCategory::Category_Common;

  // What the list shows its cards as: the slot type, the window the slots
  // report to, the sort.
  struct Setup {
    GUICard_SlotCtrl::eType slotType = GUICard_SlotCtrl::eType::Common;
    engine::Ref<GUIWndBase> owner;
    int32_t sortType = 0;
  };
  // The setup of the coming show (its shell's Begin hands it over); without
  // one the show reads its parameter list [slot type, owner, sort type,
  // click, long tap, scale], as its window hands it down.
  void SetNext(std::optional<Setup> setup) { m_Next = std::move(setup); }
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void UpdateData() override;
  virtual void _Show(GUICard_SlotCtrl::eType type, int32_t amount, Action click, Action longTap,
                     engine::ScrollView* scroll, engine::Vector3 scale, bool visible);
  virtual void LabelUpdate() {}
  virtual void ResetData();
  // The selection filled up with the lowest cards, then both redrawn.
  virtual void On_Option();

  // False, changing nothing, when the sorter already holds the card or it is not owned.
  bool AddCard(uint32_t cardId, bool insertFirst);
  void RemoveCard(uint32_t cardId);
  void UpdateCards(const std::vector<uint32_t>& cardIds);
  void ChangeSortType(int32_t type) { m_Sorttype = type; }
  void ChangeScrollType(TypeScollReset type);
  void ChangeScrollRefreshType(TypeScollReset type);
  void SetStateUpdateType(bool isEdit) { m_StateLogic = isEdit; }
  GUISlotCardSorter::eCategory Category() const { return m_Category; }
  engine::GameObject* GetScrollitem(int index);
  engine::GameObject* GetScrollbyId(uint32_t cardId);
  // The ids the list shows, in order (none without a supplier).
  const std::vector<uint32_t>& Listed() const;

 protected:
  GUISlotCardSorter* Sorter() const;
  // `click` followed by this list's LabelUpdate.
  Action WithLabelUpdate(Action click);

 private:
  std::optional<Setup> m_Next;
};

class GUICardDeck_CardsEditScroll : public GUICardDeck_CardsListScroll {
 public:
  enum class eType : int32_t { None = 0, Edit = 1, Awaken = 2, Synthesis = 3 };

  engine::Ref<engine::GameObject> m_AddCtrlObj;
  engine::Ref<engine::GameObject> m_Awaken;
  engine::Ref<engine::GameObject> m_Synthesis;
  engine::Ref<GUIMenuTap_Manager> m_MenuTap;
  engine::Ref<engine::GameObject> m_AutoEquipBtn;
  engine::Ref<engine::GameObject> m_AwakeCheck;
  engine::Ref<engine::GameObject> m_SynthesisCheck;
  BOOST_DESCRIBE_CLASS(GUICardDeck_CardsEditScroll, (GUICardDeck_CardsListScroll),
                       (m_AddCtrlObj, m_Awaken, m_Synthesis, m_MenuTap, m_AutoEquipBtn, m_AwakeCheck,
                        m_SynthesisCheck),
                       (), ())

  static constexpr int32_t kNoPrice = 2147483647;

  void onClose() override;
  void _Show(GUICard_SlotCtrl::eType type, int32_t amount, Action click, Action longTap, engine::ScrollView* scroll,
             engine::Vector3 scale, bool visible) override;
  void LabelUpdate() override;
  void ResetData() override;
  virtual void Recv_Failed(int32_t code);

  void ShowAddableUI(eType type) { m_WndType = type; }
  void OverrideScrollItemType(int32_t order);
  void UpdateMenuTap();
  using GUICardDeck_CardsListScroll::UpdateData;
  // The tab callback: the category of the tab, the list rebuilt for it.
  void UpdateData(int tab);
  void OnAwaken();
  void OnSynthesis();
  void OnAutoEquip();
  void AutoEquip();
  void OnAddSlot();
  void Send_AddSlot();
  void MoveToShop();
  void Recv_Success(const std::any& obj);
  void IsExceptSelected(bool flag);
  void SortUpdate();

  eType WndType() const { return m_WndType; }
  void SetWndType(eType type) { m_WndType = type; }
  bool ActiveAwakenSort() const { return isActiveAwaken; }
  bool ActiveSynthesis() const { return isActiveSynthesis; }
  int32_t ReqCrystal() const { return m_ReqCrystal; }
  int32_t CurIdx() const { return m_CurIdx; }

 private:
  std::shared_ptr<ObjectArray> m_MenuTapData = std::make_shared<ObjectArray>();
  int32_t m_ReqCrystal = kNoPrice;
  int32_t m_CurIdx = -1;
  eType m_WndType = eType::None;
  bool isActiveAwaken = false;
  bool isActiveSynthesis = false;
};

// What both shells of an edit scroll share: the template "Card_Inventory" on
// the middle layer, the back key left to the window below, and the child edit
// scroll bound on first use (every call does nothing without one).
class GUICardDeck_CardsScrollShell : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  bool onBack() override;

  // The typed show: the list's slots of `slotType`, reporting to `owner`,
  // in the sort.
  void Begin(GUICard_SlotCtrl::eType slotType, GUIWndBase* owner, int32_t sortType = 0);
  void ShowAddableUI(GUICardDeck_CardsEditScroll::eType type);
  void ResetData();
  engine::GameObject* GetScrollitem(int index);
  GUICardDeck_CardsEditScroll* GetScript() { return Bind() ? m_Script.Get() : nullptr; }

 protected:
  // True when the child edit scroll is bound.
  bool Bind();

  engine::Ref<GUICardDeck_CardsEditScroll> m_Script;
};

// The deck editor's collection list: only the first show of an opening goes through.
class GUICardDeck_CardsEditScrollWindow : public GUICardDeck_CardsScrollShell {
 public:
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  // The card's visible slot plays the equip effect.
  void UpdateRemove(uint32_t cardId);

 private:
  bool m_IsClose = true;
};

// The card list of the growth tabs.
class GUICardDeck_CardsListScrollWindow : public GUICardDeck_CardsScrollShell {
 public:
  void SetStateUpdateType(bool isEdit);
  bool GetAwakeSort();
  bool GetSynthesisSort();
  void LabelUpdate();
  void ChangeSortType(int32_t type);
  void ChangeScrollType(TypeScollReset type);
  void ChangeScrollRefreshType(TypeScollReset type);
  void OverrideScrollItemType(int32_t order);
  void IsExceptSelected(bool flag);
  void SortUpdate();
};
