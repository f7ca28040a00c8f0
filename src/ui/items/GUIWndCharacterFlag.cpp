/*
 * Switches one window between three contents and keeps the tab bar in step. A tab press shows the
 * owner window again with a PrefabName, onShow closes the old content, and SetContent opens the
 * new one and marks its tab. The equipment and storage windows are held in m_PrevWnd and attached
 * as sub-windows, while the rank window is tracked only by a flag, so CloseContent has to handle
 * both kinds.
 */
#include "ui/items/GUIWndCharacterFlag.h"

#include <any>
#include <utility>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "player/badges/GNewMarkMgr.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIEquipment.h"
#include "ui/items/GUIStoreHouse.h"
#include "ui/social/rank/GUIWindowMilitaryRank.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"

namespace {


void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

void HidePopups() {
  if (GItemPopupMgr* popups = GItemPopupMgr::Get()) popups->HideItemPopup();
}

// The owner window shown again with the content.
void ShowOwner(GUIWndBase* part, PrefabName content) {
  GUIMgr* ui = GUIMgr::Get();
  // A part whose owner is another kind of window gives null here, and the tab press then does
  // nothing.
  auto* wnd = dynamic_cast<GUIWndCharacterFlag*>(part->owner());
  if (ui && wnd) ui->ShowUI(wnd, {}, ObjectArray{content});
}

}  // namespace

void GUICharacterFlag::ShowFlag(CharFlag flag) {
  // Each tab is a pair of objects of which one is active, the _A one when selected. For Store,
  // StoreButton is hidden and StoreButton_A shown, while the other two tabs show their plain
  // object.
  SetShown(EquipmentButton, flag != CharFlag::Equipment);
  SetShown(EquipmentButton_A, flag == CharFlag::Equipment);
  SetShown(RankButton, flag != CharFlag::MilitaryRank);
  SetShown(RankButton_A, flag == CharFlag::MilitaryRank);
  SetShown(StoreButton, flag != CharFlag::Store);
  SetShown(StoreButton_A, flag == CharFlag::Store);
}

void GUICharacterFlag::onClose() {
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->ClearInfo(NewMarkType::Item);
  GUIWndBase::onClose();
}

void GUICharacterFlag::Equip() { ShowOwner(this, PrefabName::Char_Equipment); }
void GUICharacterFlag::Rank() { ShowOwner(this, PrefabName::Char_MilitaryRank); }
void GUICharacterFlag::Store() { ShowOwner(this, PrefabName::Char_StoreHouse); }

void GUICharacterFlag::Back() {
  if (auto* wnd = dynamic_cast<GUIWindowBase*>(owner())) wnd->onBack();
}

void GUIWndCharacterFlag::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bModal = true;
  m_bUseBlackPanel = false;
  m_bCoverLowerWindows = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Char_Menu"));
  GUIWindow::onCreate();
  m_Flag.Reset(GetChildWnd<GUICharacterFlag>());
  if (GLocalizeMgr* loc = GLocalizeMgr::Get())
    WindowName = loc->FindByUIString(Type_UIGameString::TopBar_ContentsName_UserInfo);
}

void GUIWndCharacterFlag::onInitialize() {
  GUIWindow::onInitialize();
  // Loads two of the three contents ahead of their first show; the rank window is left until its
  // tab is chosen.
  if (GUIMgr* ui = GUIMgr::Get()) {
    ui->LoadUI<GUIWndEquipment>();
    ui->LoadUI<GUIWndStore>();
  }
}

void GUIWndCharacterFlag::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  // A content left by Begin wins over Param. The exchange empties m_NextContent, so a later show
  // without Begin does not repeat it. With neither, or with a parameter of another type, the
  // content stays None.
  PrefabName content = PrefabName::None;
  if (m_NextContent)
    content = *std::exchange(m_NextContent, std::nullopt);
  else if (!Param.empty())
    if (const auto* p = std::any_cast<PrefabName>(&Param[0])) content = *p;
  if (m_Flag.Get()) {
    // The old content must go first: SetContent overwrites m_PrevWnd, and the previous window
    // could then no longer be closed from here.
    CloseContent();
    SetContent(content);
  } else {
    GLog::LogWarning("Can not find Component");
  }
  GCUtil::TopBarCtrl(this);
}

void GUIWndCharacterFlag::Begin(PrefabName content) {
  m_NextContent = content;
  onShow({});
}

// Clears both records of what is open, so a second call in a row finds nothing to close.
void GUIWndCharacterFlag::CloseContent() {
  if (GUIWindowBase* wnd = m_PrevWnd.Get())
    if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(wnd, false);
  m_PrevWnd.Reset();
  if (m_MilitaryRankShown)
    if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWindowMilitaryRank>(false);
  m_MilitaryRankShown = false;
}

void GUIWndCharacterFlag::SetContent(PrefabName content) {
  GUICharacterFlag* flag = m_Flag.Get();
  if (!flag) {
    GLog::LogWarning("Can not find Component");
    return;
  }
  HidePopups();
  switch (content) {
    case PrefabName::Char_Equipment:
      if (GUIMgr* ui = GUIMgr::Get()) m_PrevWnd.Reset(ui->ShowUI<GUIWndEquipment>());
      flag->ShowFlag(GUICharacterFlag::CharFlag::Equipment);
      break;
    case PrefabName::Char_MilitaryRank:
      m_MilitaryRankShown = true;
      if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUIWindowMilitaryRank>();
      flag->ShowFlag(GUICharacterFlag::CharFlag::MilitaryRank);
      break;
    case PrefabName::Char_StoreHouse:
      if (GUIMgr* ui = GUIMgr::Get()) m_PrevWnd.Reset(ui->ShowUI<GUIWndStore>());
      flag->ShowFlag(GUICharacterFlag::CharFlag::Store);
      break;
    // None and other values open nothing and leave the tabs marked as they were.
    default: break;
  }
  // Hidden a second time so that an item popup opened while the content was being shown does not
  // stay over it.
  HidePopups();
  // Empty after the rank case, since CloseContent reset it before the switch, so that window is
  // not attached.
  if (GUIWindowBase* wnd = m_PrevWnd.Get()) AddSubWindow(wnd);
}

void GUIWndCharacterFlag::onClose() {
  GUIWindow::onClose();
  CloseContent();
  HidePopups();
}

bool GUIWndCharacterFlag::onBack() {
  GUIWindow::onBack();
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  return true;
}
