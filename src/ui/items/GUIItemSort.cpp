/*
 * Feeds a slot slider with the sort choices of one item kind and sorts the owner's list when a
 * choice is applied. Initialize records position, list and kind, rebuilds the choices and finds
 * the start entry from the stored sort. A choice arrives in MySort, which stores it and then sorts
 * through the borrowed list pointer.
 */
#include "ui/items/GUIItemSort.h"

#include <any>
#include <string_view>

#include "core/EnumNames.h"
#include "core/GLog.h"

using S = Type_UIGameString;

GUIItemSort::GUIItemSort() {
  m_SlotCount = 8;
  m_Width = 250;
  m_Height = 120;
  m_IsMoveUp = true;
}

std::vector<Type_UIGameString> GUIItemSort::Choices(ContentsType type) {
  std::vector<S> out;
  switch (type) {
    case ContentsType::Avatar:
    case ContentsType::AccessoryMenu:
    case ContentsType::Store: out = {S::Sort_BTN_SortParts}; break;
    case ContentsType::HolyStone: out = {S::Sort_BTN_Name}; break;
    case ContentsType::WeaponMenu: out = {S::Sort_BTN_SortAttackLow, S::Sort_BTN_SortAttackHigh}; break;
    case ContentsType::DefenceMenu:
      out = {S::Sort_BTN_SortParts, S::Sort_BTN_SortDiffenceLow, S::Sort_BTN_SortDiffenceHigh};
      break;
    case ContentsType::Consumeable: out = {S::Sort_BTN_SortMaterial, S::Sort_BTN_SortUsable}; break;
    // Returns before the shared entries are appended, so such a kind has an empty menu. Avatar, in
    // contrast, gets four entries: parts, then grade low, grade high and basic.
    default: return out;  // no choices
  }
  out.insert(out.end(), {S::Sort_BTN_SortGradeLow, S::Sort_BTN_SortGradeHigh, S::Sort_BTN_SortBasic});
  return out;
}

void GUIItemSort::MyInitData() {
  if (m_Type == ContentsType::HolyStone) GLog::LogPellan("!!!!!!!!!!!!!!! Not Exist SortType !!!!!!!!!!!!!!!!!!");
  for (S id : Choices(m_Type)) AddObject(std::make_shared<std::any>(id));
}

void GUIItemSort::CustomUpdate() {
  GUISlot_Slider::CustomUpdate();
  // MyInitData only appends, so without this clear each update would double the choices.
  m_ObjectList.clear();
  MyInitData();
}

void GUIItemSort::Initialize(std::vector<ItemPtr>* items, ContentsType contentType, GLocalSortType sortContents,
                             Action onCompleted) {
  m_SortPosition = sortContents;
  GLocalSortMgr* sorts = GLocalSortMgr::Get();
  const S stored = sorts ? sorts->GetTypeInfo(m_SortPosition) : S::Sort_BTN_SortBasic;
  m_Items = items;
  m_Type = contentType;
  m_ObjectList.clear();
  MyInitData();
  // The stored choice by its name: a choice the kind does not offer starts on its first.
  const std::string_view storedName = EnumName(stored);
  int32_t defaultIndex = 0;
  for (size_t i = 0; i < m_ObjectList.size(); ++i) {
    const auto* id = std::any_cast<S>(m_ObjectList[i].get());
    // An empty stored name must match nothing, which leaves index 0. For WeaponMenu a stored
    // Sort_BTN_SortGradeHigh gives index 3, after the two attack sorts and grade low.
    if (id && !storedName.empty() && EnumName(*id) == storedName) {
      defaultIndex = static_cast<int32_t>(i);
      break;
    }
  }
  // Copied first, because the next line moves onCompleted away.
  CompleteAction = onCompleted;
  GUISlot_Slider::Initialize(defaultIndex, std::move(onCompleted), true);
}

void GUIItemSort::UpdateSort(std::vector<ItemPtr>* items) {
  m_Items = items;
  GUISlotForSlider* main = m_MainBtn.Get();
  UpdateData(main ? main->Data : nullptr, false);
}

void GUIItemSort::SetFirstData(std::vector<ItemPtr>* items, Type_UIGameString type, ContentsType contentType) {
  m_Items = items;
  // Changes the kind without rebuilding the choices; they follow at the next MyInitData.
  m_Type = contentType;
  UpdateData(std::make_shared<std::any>(type), false);
}

void GUIItemSort::MySort(const GSliderChoice& choice) {
  const auto id = static_cast<S>(GUISlotForSlider::ToInt(choice));
  // The choice is stored even when no list is set.
  if (GLocalSortMgr* sorts = GLocalSortMgr::Get()) sorts->SetTypeInfo(m_SortPosition, id);
  if (m_Items) m_ListSort.ItemSort(id, *m_Items);
}
