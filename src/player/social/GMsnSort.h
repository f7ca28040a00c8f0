#pragma once
// GMsnSort: the sort choice of a friend window (a drop-up list of four
// choices with a main button showing the current one) and the list it sorts.
// The first showing of a window starts with the name order; later showings of
// the same window keep the choice last made, re-applied to each fresh list.

#include <functional>
#include <memory>
#include <vector>

#include "masterdata/types/Type_UIGameString.h"
#include "player/social/GMsnListSort.h"

class GMsnSort {
 public:
  using List = std::vector<GMsnListSort::Friend>;

  // Friends := list; when no completion callback is held yet, keeps this one,
  // builds the choices and picks the default (the name order when isFirst,
  // else the current choice).
  void Initialize(std::shared_ptr<List> list, bool isFirst, std::function<void()> completion);
  // Re-applies the current choice to the list, without the completion callback.
  void UpdateSort(std::shared_ptr<List> list);
  void SetFirstData(std::shared_ptr<List> list, Type_UIGameString choice);
  void MyInitData();
  void MySort(Type_UIGameString choice);
  // A choice made in the selector: applied, then the completion callback runs.
  void Choose(Type_UIGameString choice);
  void CustomUpdate() { MyInitData(); }
  static void FriendSort(Type_UIGameString choice, List& list) { GMsnListSort::FriendSort(choice, list); }

  Type_UIGameString GetCurrentChoice() const { return m_Current; }
  const std::vector<Type_UIGameString>& GetChoices() const { return m_Choices; }
  const std::shared_ptr<List>& Friends() const { return m_Friends; }

 private:
  std::function<void()> CompleteAction;
  std::shared_ptr<List> m_Friends;
  std::vector<Type_UIGameString> m_Choices;
  Type_UIGameString m_Current = Type_UIGameString::Sort_Type_Base;
};
