/*
 * Runs the ranking window, its tab bar and the tabs. A click goes from the tab to SetSelectedItem,
 * which asks GRankMgr for the record and switches at once if that returns true, otherwise when the
 * manager's callback reaches ChangeEvent. Both ways end in Switch, which turns tabs and their
 * pages on and off through State. The window's own show calls skip the request and pick a tab by
 * index. A tab's index doubles as its RankType number, so the tab order must match that enum.
 */
#include "ui/social/rank/GUIRankingWindow.h"

#include <any>
#include <limits>
#include <utility>

#include "core/ExtensionsClass.h"
#include "core/GLog.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/protocol/RankType.h"
#include "player/social/GRankMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIParam.h"
#include "ui/widgets/GCUtil.h"
#include "ui/social/rank/GUIWndRankBase.h"

int RankParamIndex(const ObjectArray& Param) {
  int64_t number = 0;
  if (Param.empty() || !GUIParam::ToInt64(Param.front(), number)) return -1;
  // A number too large for an int, such as 3000000000, also gives -1 instead of being cut down to
  // some other index.
  return number < 0 || number > std::numeric_limits<int>::max() ? -1 : static_cast<int>(number);
}

// --- tab ---------------------------------------------------------------------

void GUITabItemRank::Awake() {
  m_ParentTabCtrl.Reset(GetComponentInParent<GUITabCtrlRank>());
  if (!m_ParentTabCtrl) GLog::LogError("NotFound!! [ GUITabCtrlRank ] Component in Parent GameObject");
}

void GUITabItemRank::State(bool bON) {
  for (auto& ref : m_listContent)
    if (engine::GameObject* go = ref.Get()) go->SetActive(bON);
  if (engine::GameObject* on = m_stateON.Get()) on->SetActive(bON);
  if (engine::GameObject* off = m_stateOFF.Get()) off->SetActive(!bON);
  // Only the first content object is searched for a ranking page, and it is already active when
  // Running is called.
  engine::GameObject* first = m_listContent.empty() ? nullptr : m_listContent.front().Get();
  if (GUIWndRankBase* page = first ? first->GetComponent<GUIWndRankBase>() : nullptr) {
    if (bON) page->Running();
    else page->StopRunning();
  }
}

void GUITabItemRank::OnClick() {
  GUITabCtrlRank* parent = m_ParentTabCtrl.Get();
  if (!parent || parent->SelectedItem() == this) return;
  parent->SetSelectedItem(this);
}

// --- tab bar -------------------------------------------------------------------

void GUITabCtrlRank::onInitialize() {
  m_listChildCtrl.clear();
  for (GUITabItemRank* item : gameObject()->GetComponentsInChildren<GUITabItemRank>(true))
    m_listChildCtrl.emplace_back(item);
  GUIWndBase::onInitialize();
}

void GUITabCtrlRank::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // An empty first value means tab 0, but a value that is not a number gives -1 and selects
  // nothing. A tab set by ShowOn wins over both and is used up here, so the next show follows its
  // list again.
  int index = Param.empty() || !Param.front().has_value() ? 0 : RankParamIndex(Param);
  if (m_ShowIndex) index = *std::exchange(m_ShowIndex, std::nullopt);
  if (index >= 0 && static_cast<size_t>(index) < m_listChildCtrl.size())
    SetSelectedItem(m_listChildCtrl[static_cast<size_t>(index)].Get());
}

int GUITabCtrlRank::IndexOf(const GUITabItemRank* item) const {
  if (!item) return -1;
  for (size_t i = 0; i < m_listChildCtrl.size(); ++i)
    if (m_listChildCtrl[i].Get() == item) return static_cast<int>(i);
  return -1;
}

void GUITabCtrlRank::SetSelectedItem(GUITabItemRank* value) {
  // Stored before the request because ChangeEvent reads it when the answer arrives.
  m_NextItem.Reset(value);
  const int kind = IndexOf(value);
  GRankMgr* ranks = GRankMgr::Get();
  if (!ranks) return;
  // The manager keeps this callback for the answer; the tab bar may be gone
  // by then, so it holds the bar by a reference that knows.
  engine::Ref<GUITabCtrlRank> self(this);
  if (ranks->RequestData(static_cast<RankType>(kind), [self] {
        if (GUITabCtrlRank* bar = self.Get()) bar->ChangeEvent();
      }))
    Switch(value);
}

// After clicks on tab 1 and then tab 2, the record of tab 1 finds tab 2 waiting, and nothing
// switches until the record of tab 2 is held.
void GUITabCtrlRank::ChangeEvent() {
  // The manager runs its one kept callback on every record that arrives: the
  // answer to an earlier click, or one after the window closed, must not
  // switch to a tab whose record is not held.
  GUITabItemRank* next = m_NextItem.Get();
  GRankMgr* ranks = GRankMgr::Get();
  if (!isActiveAndEnabled() || !next || !ranks || !ranks->HasData(static_cast<RankType>(IndexOf(next)))) return;
  Switch(next);
}

// The old tab goes off before the new one comes on, so an object listed by both ends up active.
// During the old tab's notices m_SelectedItem still names the old tab. Passing the selected tab
// again stops and restarts its page.
void GUITabCtrlRank::Switch(GUITabItemRank* next) {
  if (GUITabItemRank* old = m_SelectedItem.Get()) {
    old->State(false);
    ExtensionsClass::SendNotifyMsg(old, eNOTIFY_MSG::ChangeSelectedTabItem, {false});
    if (onItemChange) onItemChange(old, false);
  }
  m_SelectedItem.Reset(next);
  if (next) {
    next->State(true);
    ExtensionsClass::SendNotifyMsg(next, eNOTIFY_MSG::ChangeSelectedTabItem, {true});
    if (onItemChange) onItemChange(next, true);
  }
}

int GUITabCtrlRank::SelectedItemByIndex() const { return IndexOf(m_SelectedItem.Get()); }

// Unlike SetSelectedItem, asks for no record and leaves m_NextItem alone.
void GUITabCtrlRank::SetSelectedItemByIndex(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_listChildCtrl.size()) return;
  Switch(m_listChildCtrl[static_cast<size_t>(index)].Get());
}

// Changes only what is shown: the selection stays and no notice is sent. The window uses it to
// start with every tab off.
void GUITabCtrlRank::ChildState(bool on) {
  for (const auto& ref : m_listChildCtrl)
    if (GUITabItemRank* item = ref.Get()) item->State(on);
}

// --- window --------------------------------------------------------------------

void GUIRankingWindow::onCreate() {
  m_bModal = true;
  m_bCoverLowerWindows = true;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplateName));
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Ranking);
  GUIMenuWindow::onCreate();
}

void GUIRankingWindow::onInitialize() {
  GUIMenuWindow::onInitialize();
  m_TabCtrl.Reset(FindComponentInChildrenByName<GUITabCtrlRank>("ButtonList"));
  if (GUITabCtrlRank* tabs = m_TabCtrl.Get()) tabs->ChildState(false);
}

void GUIRankingWindow::onShow(const ObjectArray& Param) {
  GUIMenuWindow::onShow(Param);
  if (Param.size() == 1) {
    // A parameter that is not a usable number arrives as -1, which leaves the selected tab as it
    // is.
    if (GUITabCtrlRank* tabs = m_TabCtrl.Get()) tabs->SetSelectedItemByIndex(RankParamIndex(Param));
  } else {
    GLog::LogUIWarnning("GUIRankingWindow - onShow() : Error");
  }
  GCUtil::TopBarCtrl(this);
}

GUIRankingWindow* GUIRankingWindow::ShowRank(RankType type) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return nullptr;
  return ui->OpenUI<GUIRankingWindow>([type](GUIRankingWindow& wnd) { wnd.Begin(static_cast<int>(type)); });
}

void GUIRankingWindow::FadeRank(RankType type) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return;
  ui->FadeUIShow([type](const ObjectArray&) -> GUIWindowBase* { return ShowRank(type); }, {});
}

void GUIRankingWindow::Begin(int index) {
  GUITabCtrlRank* tabs = m_TabCtrl.Get();
  // The show below passes an empty list, for which the tab bar's onShow would take tab 0. ShowOn
  // comes first so that it takes this index instead.
  if (tabs) tabs->ShowOn(static_cast<RankType>(index));
  GUIMenuWindow::onShow({});
  if (tabs) tabs->SetSelectedItemByIndex(index);
  GCUtil::TopBarCtrl(this);
}

bool GUIRankingWindow::onBack() {
  CloseWindow(false);
  return true;
}

void GUIRankingWindow::onClose() {
  GUIMenuWindow::onClose();
  if (GRankMgr* ranks = GRankMgr::Get()) ranks->ClearData();
}
