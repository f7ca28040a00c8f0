#pragma once
// The sort of the duel candidates list and its fold-out selector.
//
// GSocialDuelListSort orders a candidate list in place by one of five choices
// (interface-string ids): by name; by level high or low, ties by name then
// battle power, both ascending; by battle power high or low, ties by level in
// the same direction, then by name descending. Entries equal in every key keep
// their order. An unknown choice leaves the list as it is. Names compare by
// their bytes.
//
// GSocialDuelSort is the selector: it is set up once per instance (the first
// list it is given starts on the name order), keeps its choice across new
// lists, and sorts the owner's list when a choice is picked, then runs the
// owner's completion. The owner's list must outlive the selector's use of it.
// Main thread only.

#include <functional>
#include <vector>

#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/records/GuildMessages.h"
#include "ui/cards/GUISlot_Slider.h"

class GSocialDuelListSort {
 public:
  static void UsersSort(Type_UIGameString type, std::vector<NDPvpSuggestUser>& userList);
};

class GSocialDuelSort : public GUISlot_Slider {
 public:
  GSocialDuelSort();

  Action CompleteAction;
  GSocialDuelListSort m_ListSort;

  void Initialize(std::vector<NDPvpSuggestUser>* users, bool isFirst, Action onCompleted);
  // Sorts the list by the current choice; no completion.
  void UpdateSort(std::vector<NDPvpSuggestUser>* users);
  void SetFirstData(std::vector<NDPvpSuggestUser>* users, Type_UIGameString type);
  void UsersSort(Type_UIGameString type, std::vector<NDPvpSuggestUser>& usersList) const {
    m_ListSort.UsersSort(type, usersList);
  }

  void CustomUpdate() override;
  void MyInitData() override;
  void MySort(const GSliderChoice& choice) override;

  std::vector<NDPvpSuggestUser>* Users() const { return m_Users; }
  // The current choice (the name order before any).
  Type_UIGameString CurrentChoice() const;

 private:
  std::vector<NDPvpSuggestUser>* m_Users = nullptr;
};
