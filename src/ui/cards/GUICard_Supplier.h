#pragma once
// The suppliers of the card lists and grids: a supplier owns the ids to show
// (m_Datas, in display order), lets the card sorter fill and order them, and
// hands them to card faces: to a fixed set of faces it makes itself (these
// classes) or to the items of a recycling scroll view. Windows use the five
// virtual operations (Show, UpdateData, ResetData, CreateInstance, Clear) and
// a few more; which supplier a window carries is its template's choice.
//
//   GUICard_SupplierbyOnePage   the card manager's live selection in its slots
//   GUICard_SupplierbyPage      the owned cards a page at a time (paged, sorted)
//   GUICard_SupplierbyTableShow table cards (not owned) in its slots
//
// Faces come from the template pool ("Card_CardEdit") under the grid and go
// back to it on Clear. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "core/ObjectArray.h"
#include "engine/Math.h"
#include "ui/cards/GUICard_SlotCtrl.h"

class GUICardDeck_CommonCard;
class GUIPageChanger;
class GUISlotCardSorter;
class GUIWndBase;
namespace engine {
class Grid;
class ScrollView;
}  // namespace engine

class GUICard_Supplier : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  enum class eUIState : int32_t { None = 0, Insert = 1, Remove = 2 };
  static constexpr int32_t GRID_REPOS_AMOUNT = 1;

  engine::Ref<engine::Grid> m_Grid;
  BOOST_DESCRIBE_CLASS(GUICard_Supplier, (), (m_Grid), (), ())

  virtual void Show(const ObjectArray& /*param*/) {}
  virtual void UpdateData() {}
  virtual void ResetData(const ObjectArray& /*param*/) { m_Datas.clear(); }
  // Makes `amount` faces under the grid, each prepared for the slot type.
  virtual void CreateInstance(GUICard_SlotCtrl::eType type, int32_t amount, GUIWndBase* owner, Action click,
                              Action longTap, engine::ScrollView* scroll, engine::Vector3 scale, bool isAutoHide);
  // No ids; every face cleared and given back.
  virtual void Clear();

  void AddCard(uint32_t id, bool insertFirst);
  void RemoveCard(uint32_t id);

  std::vector<uint32_t>& Datas() { return m_Datas; }
  eUIState EditState() const { return m_EditState; }
  void SetEditState(eUIState state) { m_EditState = state; }
  const std::vector<engine::Ref<GUICardDeck_CommonCard>>& Slots() const { return m_Slots; }

 protected:
  // Slot i shows owned card list[i] with the faction bonus; the rest hide.
  void FillSlots(const std::vector<uint32_t>& list);

  std::vector<engine::Ref<GUICardDeck_CommonCard>> m_Slots;
  std::vector<uint32_t> m_Datas;
  eUIState m_EditState = eUIState::None;
};

class GUICard_SupplierbyOnePage : public GUICard_Supplier {
 public:
  void Show(const ObjectArray& param) override;
  void UpdateData() override;
  void Clear() override;

 private:
  const std::vector<uint32_t>* m_SelectedDatas = nullptr;
};

class GUICard_SupplierbyPage : public GUICard_Supplier {
 public:
  engine::Ref<GUIPageChanger> m_PageChanger;
  engine::Ref<GUISlotCardSorter> m_Sorter;
  BOOST_DESCRIBE_CLASS(GUICard_SupplierbyPage, (GUICard_Supplier), (m_PageChanger, m_Sorter), (), ())

  // Sorts every owned card the common list allows, then opens the page of
  // the card carried over from a detail window (else the first page).
  void Show(const ObjectArray& param) override;
  void ResetData(const ObjectArray& param) override;
  // The current page's cards into the slots.
  void UpdateData() override;
  void MoveRight();
  void MoveLeft();
  void PageCalcualte();
};

class GUICard_SupplierbyTableShow : public GUICard_Supplier {
 public:
  void Show(const ObjectArray& /*param*/) override { UpdateData(); }
  void UpdateData() override;
  void Clear() override;
  void AddData(int32_t cardId) { m_TableDatas.push_back(cardId); }
  void ResetTable() { m_TableDatas.clear(); }

 private:
  std::vector<int32_t> m_TableDatas;
};
