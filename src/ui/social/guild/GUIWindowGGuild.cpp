/*
 * Sets up the guild window and forwards its calls to the GUIGGuild part inside it. The forwarding
 * calls do nothing while that part is not found.
 */
#include "ui/social/guild/GUIWindowGGuild.h"

#include "masterdata/store/GLocalizeMgr.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/social/guild/GUIGGuild.h"

void GUIWindowGGuild::onCreate() {
  m_bModal = true;
  m_bCoverLowerWindows = true;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplateName));
  GUIWindow::onCreate();
  Guild();
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Guild);
}

GUIGGuild* GUIWindowGGuild::Guild() {
  // An empty result is not remembered as final: the next call searches again.
  if (!m_Guild) m_Guild.Reset(GetChildWnd<GUIGGuild>());
  return m_Guild.Get();
}

void GUIWindowGGuild::onShow(const ObjectArray& param) {
  GUIWindow::onShow(param);
  GCUtil::TopBarCtrl(this);
  Begin();
}

bool GUIWindowGGuild::onBack() {
  GUIGGuild* guild = Guild();
  // False means the part has used up the key and the window stays open. Without the part nothing
  // can hold the window, so it closes.
  const bool done = guild ? guild->OnBack() : true;
  if (done) CloseWindow(false);
  return done;
}

void GUIWindowGGuild::Begin() {
  if (GUIGGuild* g = Guild()) g->Begin();
}

void GUIWindowGGuild::BeginByMenu(GUIGGuildMenuController::GuildMenu menu) {
  if (GUIGGuild* g = Guild()) g->BeginByMenu(menu);
}

void GUIWindowGGuild::ResetWindow() {
  if (GUIGGuild* g = Guild()) g->ResetWindow();
}
