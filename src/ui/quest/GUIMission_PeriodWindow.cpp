/*
 * Runs the tabbed mission lists, with one base class for the flow and subclasses that supply
 * category, captions and tab details. onShow gives the tab strip its captions and a callback; the
 * callback leads to UpdateTab, which turns the index into a detail, fetches the sorted missions,
 * lets OnTab act and passes the list to GUIWindow::onShow. The base show is therefore reached
 * through UpdateTab and not from onShow itself. Captions, DetailOf and SetNewNotice of a subclass
 * must agree on the tab order.
 */
#include "ui/quest/GUIMission_PeriodWindow.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "player/badges/GNewMarkUI_Mission.h"
#include "stage/missions/GMissionMgr.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabPathCollector.h"
#include "ui/quest/GUIMission_CommonSlot.h"
#include "ui/quest/GUIMission_ScrollUpdaterPeriod.h"
#include "ui/quest/GUIMission_WindowTab.h"
#include "ui/widgets/tabs/GUIMenuTap_Manager.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/widgets/scroll/GUI_Scroller.h"

namespace {

constexpr const char* kDefaultCase = "Default..............Case";

// Texts are resolved here, so the tabs receive finished strings and not ids. Without a
// GLocalizeMgr each id still yields an empty string, which keeps the number of tabs unchanged.
std::shared_ptr<ObjectArray> UITexts(std::initializer_list<Type_UIGameString> ids) {
  auto texts = std::make_shared<ObjectArray>();
  GLocalizeMgr* lang = GLocalizeMgr::Get();
  for (Type_UIGameString id : ids) texts->emplace_back(lang ? lang->FormatByUIString(id) : std::string());
  return texts;
}

using eType = GNewMarkUI_Mission::eType;

}  // namespace

// ---- the list windows

void GUIMission_ScrollWindowBase::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(TemplateName()));
  GUIWindow::onCreate();
}

void GUIMission_ScrollWindowBase::onInitialize() {
  GUIWindow::onInitialize();
  m_Scroll.Reset(GetChildWnd<GUI_Scroller>());
  GUI_Scroller* scroller = m_Scroll.Get();
  // The general and event windows share one template, so the row prefab is chosen here from the
  // collector by RowOrder. The cast needs GUIMenuWindow::eIndex and GPrefabPathCollector::eOrder
  // to keep matching numbers.
  if (const auto* paths = gameObject()->GetComponentInChildren<GPrefabPathCollector>(true); paths && scroller)
    if (GUIScrollView* list = scroller->m_Scroll.Get()) {
      list->onClose();
      list->OverridePath(paths->GetPath(static_cast<GPrefabPathCollector::eOrder>(RowOrder())));
    }
  m_Tab.Reset(FindTab());
  // GUIMission_ScrollUpdaterPeriod serves all the list windows, not just the period one, as it
  // depends only on the mission records.
  if (scroller) scroller->SetUpdater(std::make_shared<GUIMission_ScrollUpdaterPeriod>());
}

void GUIMission_ScrollWindowBase::onShow(const ObjectArray&) {
  m_MenuTapData = Captions();
  GUIMenuTap_Manager* tab = m_Tab.Get();
  if (!tab) return;
  // The tab strip keeps the callback, so it captures a Ref and tests it on every call; once the
  // window is gone a click does nothing.
  engine::Ref<GUIMission_ScrollWindowBase> self(this);
  tab->Initialize(
      [self](int index) {
        if (GUIMission_ScrollWindowBase* wnd = self.Get()) wnd->UpdateTab(index);
      },
      m_MenuTapData, 0);
}

GMissionsData* GUIMission_ScrollWindowBase::Datas() const {
  GMissionsData* data = GMissionMgr::IsSafe() ? GMissionMgr::Get()->GetTypeRef(Category()) : nullptr;
  if (!data) GLog::LogWarning("Must Have Some Data");
  return data;
}

// Both checks come before anything is changed, so missing data or an index beyond the tabs leaves
// the shown list as it was.
void GUIMission_ScrollWindowBase::UpdateTab(int index) {
  GMissionsData* data = Datas();
  if (!data) return;
  const int32_t detail = DetailOf(index);
  if (detail < 0) {
    GLog::LogWarning(kDefaultCase);
    return;
  }
  m_MissionDatas = data->GetSortList(Category(), detail);
  // The subclass sets up its extra parts before the list is shown; the period window fills or
  // hides its fixed slot here.
  OnTab(*data, detail);
  SetNewNotice();
  // The any must hold exactly a std::vector<const GMissionInfo*>, because the updater's SetData
  // casts to that type and ignores everything else.
  GUIWindow::onShow({m_MissionDatas});
  // The call above received its own copy of the vector, so clearing this one only makes sure that
  // no model pointers stay in the window.
  m_MissionDatas.clear();
}

void GUIMission_ScrollWindowBase::UpdateData() {
  // A hidden window can skip the refresh because its next onShow starts the tabs again.
  if (!IsVisible()) return;
  GUIWindow::UpdateData();
  SetNewNotice();
  // Passing the current index keeps the player on the open tab, where onShow would start again at
  // tab 0.
  if (GUIMenuTap_Manager* tab = m_Tab.Get()) tab->UpdateData(tab->CurIndex());
}

bool GUIMission_ScrollWindowBase::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return false;
}

// ---- period

void GUIMission_PeriodWindow::onInitialize() {
  GUIMission_ScrollWindowBase::onInitialize();
  m_ScrollFixed.Reset(gameObject()->GetComponentInChildren<GUIMission_ScrollSlot>(true));
  // The fixed slot is part of the window's own hierarchy and not taken from the recycler, so it
  // has no pool parent, and onClose resets it instead of freeing it.
  if (GUIMission_ScrollSlot* slot = m_ScrollFixed.Get())
    slot->Initialize(static_cast<int32_t>(Type_MissionCategory::PeriodMission), nullptr);
}

void GUIMission_PeriodWindow::onClose() {
  if (GUIMission_ScrollSlot* slot = m_ScrollFixed.Get()) slot->Reset();
  GUIMission_ScrollWindowBase::onClose();
}

std::shared_ptr<ObjectArray> GUIMission_PeriodWindow::Captions() const {
  return UITexts({Type_UIGameString::Mission_PeriodTapName_Daily, Type_UIGameString::Mission_PeriodTapName_Weekly,
                  Type_UIGameString::Mission_PeriodTapName_Monthly});
}

// Tabs 0, 1 and 2 give details 1, 2 and 3; index 3 or a negative one gives -1, which UpdateTab
// rejects with a warning.
int32_t GUIMission_PeriodWindow::DetailOf(int index) const { return index >= 0 && index < 3 ? index + 1 : -1; }

void GUIMission_PeriodWindow::OnTab(GMissionsData& data, int32_t detail) {
  GUIMission_ScrollSlot* slot = m_ScrollFixed.Get();
  if (!slot) return;
  const GMissionInfo* first = data.GetFirstOrder(Type_MissionCategory::PeriodMission, detail);
  // The slot is switched on again as well as off, since the tab shown before may have had no such
  // mission.
  slot->gameObject()->SetActive(first != nullptr);
  if (!first) return;
  // The slot is given a pointer, so the copy lives in a member: it outlasts this call and does not
  // depend on the model keeping its record. The next tab with such a mission overwrites it.
  m_FixedData = first->NDData;
  slot->UpdateData({&m_FixedData, true});
}

// The indices follow the order of Captions; moving a caption without moving its line here would
// put the badge on the wrong tab.
void GUIMission_PeriodWindow::SetNewNotice() {
  if (GUIMenuTap_Manager* tab = m_Tab.Get()) {
    tab->ChangeNewType(0, eType::DailyTimeMission);
    tab->ChangeNewType(1, eType::WeeklyTimeMission);
    tab->ChangeNewType(2, eType::MonthlyTimeMission);
  }
}

GUIMenuTap_Manager* GUIMission_PeriodWindow::FindTab() const {
  return gameObject()->GetComponentInChildren<GUIMenuTabMission_Manager>(true);
}

// ---- general

std::shared_ptr<ObjectArray> GUIMission_GeneralWindow::Captions() const {
  return UITexts({Type_UIGameString::Mission_GeneralTapName_Battle, Type_UIGameString::Mission_GeneralTapName_Card,
                  Type_UIGameString::Mission_GeneralTapName_Equip, Type_UIGameString::Mission_GeneralTapName_Social});
}

// General details follow on from the period ones: tabs 0 to 3 give 4 to 7, and index 4 gives -1.
int32_t GUIMission_GeneralWindow::DetailOf(int index) const { return index >= 0 && index < 4 ? index + 4 : -1; }

void GUIMission_GeneralWindow::SetNewNotice() {
  if (GUIMenuTap_Manager* tab = m_Tab.Get()) {
    tab->ChangeNewType(0, eType::CombatGeneralMission);
    tab->ChangeNewType(1, eType::CardGeneralMission);
    tab->ChangeNewType(2, eType::ItemGeneralMission);
    tab->ChangeNewType(3, eType::SocialGeneralMission);
  }
}

GUIMenuTap_Manager* GUIMission_GeneralWindow::FindTab() const {
  return gameObject()->GetComponentInChildren<GUIMenuTabMission_Manager>(true);
}

// ---- event

std::shared_ptr<ObjectArray> GUIMission_EventWindow::Captions() const {
  return std::make_shared<ObjectArray>(
      ObjectArray{std::string("[ TempUIStr ]일반"), std::string("[ TempUIStr ]상급")});
}

// These values are matched against the mission detail in GetSortList, so a new tab needs a case
// here as well as a caption.
int32_t GUIMission_EventWindow::DetailOf(int index) const {
  switch (index) {
    case 0: return 35;
    case 1: return 36;
    default: return -1;
  }
}

// Any tab strip will do here, because this window keeps the empty SetNewNotice; the other two look
// for GUIMenuTabMission_Manager, whose ChangeNewType sets the badges.
GUIMenuTap_Manager* GUIMission_EventWindow::FindTab() const {
  return gameObject()->GetComponentInChildren<GUIMenuTap_Manager>(true);
}
