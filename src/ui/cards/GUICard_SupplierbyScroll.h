#pragma once
// The suppliers of the recycling card lists. GUICard_SupplierbyScroll lists
// the owned cards a card sorter selects and orders, with the card marks of
// the default deck (deck editing) or of the card menu's open tab; its first
// refresh after Show places the list by the reset type given, later ones by
// the refresh type. GUICard_SupplierbySelectedScroll (the deck panel) lists
// the default deck's cards, always from the top, and lets the first row play
// the insert effect after a card was put at the head.
//
// Show takes [sort type, deck-editing flag, reset type, category]: with the
// category the sorter is rebuilt for it, without it the current collection is
// sorted again. Main thread only.

#include <boost/describe/class.hpp>

#include "ui/cards/GUICard_Supplier.h"
#include "ui/widgets/scroll/GUIScrollView.h"

class GPrefabPathCollector;
class GUICard_Scroller;

class GUICard_SupplierbyScroll : public GUICard_Supplier {
 public:
  engine::Ref<GUISlotCardSorter> m_Sorter;
  engine::Ref<GUICard_Scroller> m_Scroller;
  engine::Ref<GPrefabPathCollector> m_Collector;
  BOOST_DESCRIBE_CLASS(GUICard_SupplierbyScroll, (GUICard_Supplier), (m_Sorter, m_Scroller, m_Collector), (), ())

  void Show(const ObjectArray& param) override;
  // [sort type, category]: the sorter rebuilt, the list placed at the top.
  void ResetData(const ObjectArray& param) override;
  void UpdateData() override;
  // The scroll view makes its own items: only the click and the owner are kept.
  void CreateInstance(GUICard_SlotCtrl::eType type, int32_t amount, GUIWndBase* owner, Action click, Action longTap,
                      engine::ScrollView* scroll, engine::Vector3 scale, bool isAutoHide) override;
  void Clear() override;

  TypeScollReset ScrollResetType() const { return m_ScrollType; }
  void SetScrollResetType(TypeScollReset type) { m_ScrollType = type; }
  TypeScollReset ScrollRefreshType() const { return m_ScrollRefresh; }
  void SetScrollRefreshType(TypeScollReset type) { m_ScrollRefresh = type; }
  void UpdateCards(const std::vector<uint32_t>& list) { m_Datas = list; }
  engine::GameObject* GetScrollbyId(uint32_t id);
  engine::GameObject* GetScrollitem(int index);
  // The scroll view's item template becomes the collector's path of `order`.
  void SetScrollItemType(int32_t order);

 protected:
  void StateUpdate() const;
  // The sorter rebuilt over `source` (none: every owned card) and sorted with
  // its current choice; the completion redraws.
  void Resort(int32_t sortType, const std::vector<uint32_t>* source, int32_t category);

  TypeScollReset m_ScrollType = TypeScollReset::Top;
  TypeScollReset m_ScrollRefresh = TypeScollReset::Top;
  bool m_UpdateEdit = false;
};

class GUICard_SupplierbySelectedScroll : public GUICard_SupplierbyScroll {
 public:
  // [sort type]: the default deck's cards.
  void Show(const ObjectArray& param) override;
  void ResetData(const ObjectArray& param) override;
  void UpdateData() override;
};
