/*
 * Sorter, scroller and supplier work on one vector: the sorter is given the address of m_Datas to
 * fill, the scroller the same address to show. Show and ResetData start a sort, whose completion
 * callback runs UpdateData to refresh the rows. In the base form m_ScrollType places the next
 * refresh only and then falls back to m_ScrollRefresh; the selected-cards form sorts the default
 * deck and refreshes from the top.
 */
#include "ui/cards/GUICard_SupplierbyScroll.h"

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "startup/GPrefabPathCollector.h"
#include "ui/cards/GUICard_ScrollSlotBase.h"
#include "ui/cards/GUICard_Scroller.h"
#include "ui/cards/GUISlotCardSorter.h"
#include "ui/framework/GUIParam.h"

namespace {

// An integer parameter given as a number or as one of the list enumerations.
int32_t IntOf(const ObjectArray& param, size_t index, int32_t fallback) {
  if (index >= param.size()) return fallback;
  const std::any& v = param[index];
  // std::any_cast matches the exact stored type, so an enumeration value has to be asked for by
  // its own type before the plain number conversion is tried. A missing or unreadable entry gives
  // the fallback.
  if (const auto* e = std::any_cast<TypeScollReset>(&v)) return static_cast<int32_t>(*e);
  if (const auto* e = std::any_cast<GUISlotCardSorter::eType>(&v)) return static_cast<int32_t>(*e);
  if (const auto* e = std::any_cast<GUISlotCardSorter::eCategory>(&v)) return static_cast<int32_t>(*e);
  int64_t value = 0;
  return GUIParam::ToInt64(v, value) ? static_cast<int32_t>(value) : fallback;
}

}  // namespace

void GUICard_SupplierbyScroll::StateUpdate() const {
  if (m_UpdateEdit)
    GCardDeckMgr::Get()->UI_DefaultStateUpdate();
  else
    GCardDeckMgr::Get()->UI_SearchUsedCards();
}

void GUICard_SupplierbyScroll::Resort(int32_t sortType, const std::vector<uint32_t>* source, int32_t category) {
  GUISlotCardSorter* sorter = m_Sorter.Get();
  if (!sorter) return;
  // The callback calls the virtual UpdateData, so a sort started for the selected-cards form
  // refreshes through its override.
  sorter->Initialize(&m_Datas, [this] { UpdateData(); }, static_cast<GUISlotCardSorter::eType>(sortType), source,
                     static_cast<GUISlotCardSorter::eCategory>(category));
  sorter->UpdateData(sorter->m_MainBtn.Get() ? sorter->m_MainBtn->Data : nullptr, true);
}

void GUICard_SupplierbyScroll::Show(const ObjectArray& param) {
  if (param.size() < 3) {
    GLog::LogWarning("SupplierScroll Show Error");
    return;
  }
  // The reset type is stored before a sort starts, because UpdateData reads it when the sort
  // completes.
  m_ScrollType = static_cast<TypeScollReset>(IntOf(param, 2, static_cast<int32_t>(TypeScollReset::Top)));
  GUIParam::ToBool(param[1], m_UpdateEdit);
  StateUpdate();
  if (GUICard_Scroller* scroller = m_Scroller.Get()) scroller->Init(&m_Datas);
  GUISlotCardSorter* sorter = m_Sorter.Get();
  if (!sorter) return;
  if (param.size() == 4) {
    Resort(IntOf(param, 0, 0), nullptr, IntOf(param, 3, 0));
    return;
  }
  sorter->UpdateData(sorter->m_MainBtn.Get() ? sorter->m_MainBtn->Data : nullptr, true);
}

void GUICard_SupplierbyScroll::ResetData(const ObjectArray& param) {
  GUICard_Supplier::ResetData(param);
  m_ScrollType = TypeScollReset::Top;
  StateUpdate();
  Resort(IntOf(param, 0, 0), nullptr, IntOf(param, 1, 0));
}

void GUICard_SupplierbyScroll::UpdateData() {
  StateUpdate();
  if (GUICard_Scroller* scroller = m_Scroller.Get()) scroller->UpdateData(m_ScrollType);
  m_ScrollType = m_ScrollRefresh;
}

void GUICard_SupplierbyScroll::CreateInstance(GUICard_SlotCtrl::eType /*type*/, int32_t /*amount*/, GUIWndBase* owner,
                                              Action click, Action /*longTap*/, engine::ScrollView* /*scroll*/,
                                              engine::Vector3 /*scale*/, bool /*isAutoHide*/) {
  if (GUICard_Scroller* scroller = m_Scroller.Get()) scroller->SetOwner_Click(std::move(click), owner);
}

void GUICard_SupplierbyScroll::Clear() {
  m_ScrollType = TypeScollReset::Top;
  // The scroller was given the address of m_Datas in Init, so it is cleared before the base
  // empties that list. m_ScrollRefresh and m_UpdateEdit keep their values.
  if (GUICard_Scroller* scroller = m_Scroller.Get()) scroller->Clear();
  GUICard_Supplier::Clear();
}

engine::GameObject* GUICard_SupplierbyScroll::GetScrollbyId(uint32_t id) {
  GUICard_Scroller* scroller = m_Scroller.Get();
  return scroller ? scroller->GetCardFxByID(id, true) : nullptr;
}

engine::GameObject* GUICard_SupplierbyScroll::GetScrollitem(int index) {
  GUICard_Scroller* scroller = m_Scroller.Get();
  return scroller ? scroller->GetScrollitem(index, true) : nullptr;
}

// The order must be a value of GPrefabPathCollector::eOrder, as the cast checks nothing. Without a
// collector, scroller or scroll view the current item template stays.
void GUICard_SupplierbyScroll::SetScrollItemType(int32_t order) {
  const GPrefabPathCollector* collector = m_Collector.Get();
  GUICard_Scroller* scroller = m_Scroller.Get();
  if (!collector || !scroller || !scroller->m_Scroll.Get()) return;
  scroller->m_Scroll->OverridePath(collector->GetPath(static_cast<GPrefabPathCollector::eOrder>(order)));
}

void GUICard_SupplierbySelectedScroll::Show(const ObjectArray& param) {
  if (param.empty()) return;
  // An Insert state left from an earlier edit would make the first refresh play the insert effect,
  // so it is dropped before the sort.
  m_EditState = eUIState::None;
  if (GUICard_Scroller* scroller = m_Scroller.Get()) scroller->Init(&m_Datas);
  m_ScrollType = TypeScollReset::Top;
  ResetData(param);
}

void GUICard_SupplierbySelectedScroll::ResetData(const ObjectArray& param) {
  if (param.empty() || !m_Sorter.Get()) return;
  const GCardDeckData* deck = GCardDeckMgr::Get()->Deck_GetDefault();
  const std::vector<uint32_t> none;
  // A missing deck is passed as an empty list and not as null, because Resort takes null to mean
  // every owned card.
  Resort(IntOf(param, 0, 0), deck ? &deck->Cards : &none, 0);
}

void GUICard_SupplierbySelectedScroll::UpdateData() {
  GUICard_Scroller* scroller = m_Scroller.Get();
  if (!scroller) return;
  scroller->UpdateData(TypeScollReset::Top);
  // Reading the state does not clear it: until Show, RemoveCard or SetEditState changes it,
  // further refreshes play the effect on row 0 again.
  if (m_EditState != eUIState::Insert) return;
  engine::GameObject* first = scroller->GetScrollitem(0, false);
  GUICard_EditSlot* slot = first ? first->GetComponent<GUICard_EditSlot>() : nullptr;
  if (!slot) {
    GLog::LogWarning("Card GetScrollitem Null");
    return;
  }
  slot->ShowFx();
}
