/*
 * Orders duel candidates and drives the selector that picks the order. The selector keeps a bare
 * pointer to the owner's vector, renewed by Initialize, UpdateSort and SetFirstData; MySort then
 * reorders that vector in place through UsersSort. The choices are string ids wrapped in std::any,
 * and CurrentChoice reads the picked one back from the main button.
 */
#include "ui/social/duel/GSocialDuelSort.h"

#include <algorithm>
#include <any>

using S = Type_UIGameString;

namespace {

// -1, 0 or 1 for a before, equal to or after b.
template <class T>
int Compare(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

void GSocialDuelListSort::UsersSort(Type_UIGameString type, std::vector<NDPvpSuggestUser>& userList) {
  using U = NDPvpSuggestUser;
  std::function<int(const U&, const U&)> order;
  switch (type) {
    case S::Sort_Type_Base: order = [](const U& a, const U& b) { return Compare(a.Name, b.Name); }; break;
    case S::Sort_BTN_SortLevelHigh:
      order = [](const U& a, const U& b) {
        // Swapped arguments make a key descending: for levels a = 30 and b = 20, Compare(20, 30)
        // is -1, so a comes first. A result of 0 falls through to the next key.
        if (int c = Compare(b.Level, a.Level)) return c;
        if (int c = Compare(a.Name, b.Name)) return c;
        return Compare(a.CombatScore, b.CombatScore);
      };
      break;
    case S::Sort_BTN_SortLevelLow:
      order = [](const U& a, const U& b) {
        if (int c = Compare(a.Level, b.Level)) return c;
        if (int c = Compare(a.Name, b.Name)) return c;
        return Compare(a.CombatScore, b.CombatScore);
      };
      break;
    case S::Sort_BTN_SortBPHigh:
      order = [](const U& a, const U& b) {
        if (int c = Compare(b.CombatScore, a.CombatScore)) return c;
        if (int c = Compare(b.Level, a.Level)) return c;
        return Compare(b.Name, a.Name);
      };
      break;
    case S::Sort_BTN_SortBPLow:
      order = [](const U& a, const U& b) {
        if (int c = Compare(a.CombatScore, b.CombatScore)) return c;
        if (int c = Compare(a.Level, b.Level)) return c;
        return Compare(b.Name, a.Name);
      };
      break;
    // Leaves before the sort, since calling the still empty order would throw.
    default: return;
  }
  std::stable_sort(userList.begin(), userList.end(), [&](const U& a, const U& b) { return order(a, b) < 0; });
}

GSocialDuelSort::GSocialDuelSort() {
  m_SlotCount = 5;
  m_Width = 250;
  m_Height = 120;
  m_IsMoveUp = true;
}

void GSocialDuelSort::MyInitData() {
  for (S id : {S::Sort_BTN_SortBPLow, S::Sort_BTN_SortBPHigh, S::Sort_BTN_SortLevelLow, S::Sort_BTN_SortLevelHigh,
               S::Sort_Type_Base})
    AddObject(std::make_shared<std::any>(id));
}

void GSocialDuelSort::CustomUpdate() {
  GUISlot_Slider::CustomUpdate();
  m_ObjectList.clear();
  MyInitData();
}

Type_UIGameString GSocialDuelSort::CurrentChoice() const {
  const GUISlotForSlider* main = m_MainBtn.Get();
  // A missing main button and an id of 0 both count as no choice yet.
  const int32_t id = main ? GUISlotForSlider::ToInt(main->Data) : 0;
  return id == 0 ? S::Sort_Type_Base : static_cast<S>(id);
}

void GSocialDuelSort::Initialize(std::vector<NDPvpSuggestUser>* users, bool isFirst, Action onCompleted) {
  m_Users = users;
  // Once a completion is stored, later calls only renew the list pointer; their isFirst and
  // onCompleted are ignored, which keeps the player's choice.
  if (CompleteAction) return;
  CompleteAction = onCompleted;
  const S current = isFirst ? S::Sort_Type_Base : CurrentChoice();
  m_ObjectList.clear();
  MyInitData();
  int32_t defaultIndex = 0;
  for (size_t i = 0; i < m_ObjectList.size(); ++i) {
    // The pointer form of any_cast gives null on another type instead of throwing. In the order
    // MyInitData adds them, the name order is found at index 4 and battle power low at 0.
    const auto* id = std::any_cast<S>(m_ObjectList[i].get());
    if (id && *id == current) defaultIndex = static_cast<int32_t>(i);
  }
  GUISlot_Slider::Initialize(defaultIndex, std::move(onCompleted), true);
}

void GSocialDuelSort::UpdateSort(std::vector<NDPvpSuggestUser>* users) {
  m_Users = users;
  UpdateData(std::make_shared<std::any>(CurrentChoice()), false);
}

void GSocialDuelSort::SetFirstData(std::vector<NDPvpSuggestUser>* users, Type_UIGameString type) {
  m_Users = users;
  UpdateData(std::make_shared<std::any>(type), false);
}

void GSocialDuelSort::MySort(const GSliderChoice& choice) {
  // The pointer is null until an owner hands over a list.
  if (m_Users) UsersSort(static_cast<S>(GUISlotForSlider::ToInt(choice)), *m_Users);
}
