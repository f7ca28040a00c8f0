/*
 * Shares its list with the caller and sorts that same object. Initialize only stores the list;
 * sorting happens in UpdateSort, SetFirstData and Choose.
 */
#include "player/social/GMsnSort.h"

void GMsnSort::MyInitData() {
  m_Choices = {Type_UIGameString::Sort_BTN_SortLastConnectTime, Type_UIGameString::Sort_BTN_SortLevelLow,
               Type_UIGameString::Sort_BTN_SortLevelHigh, Type_UIGameString::Sort_Type_Base};
}

void GMsnSort::Initialize(std::shared_ptr<List> list, bool isFirst, std::function<void()> completion) {
  m_Friends = std::move(list);
  // A held callback marks the setup as done. An empty completion leaves no such mark, so the steps
  // below, with the isFirst reset, run again on the next call.
  if (CompleteAction) return;
  CompleteAction = std::move(completion);
  MyInitData();
  if (isFirst) m_Current = Type_UIGameString::Sort_Type_Base;
}

void GMsnSort::MySort(Type_UIGameString choice) {
  if (m_Friends) FriendSort(choice, *m_Friends);
}

void GMsnSort::UpdateSort(std::shared_ptr<List> list) {
  m_Friends = std::move(list);
  MySort(m_Current);
}

void GMsnSort::SetFirstData(std::shared_ptr<List> list, Type_UIGameString choice) {
  m_Friends = std::move(list);
  m_Current = choice;
  MySort(choice);
}

void GMsnSort::Choose(Type_UIGameString choice) {
  m_Current = choice;
  MySort(choice);
  CustomUpdate();
  if (CompleteAction) CompleteAction();
}
