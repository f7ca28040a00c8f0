/*
 * Wraps the stage entry body in a window and forwards calls to it. ShowEntry and FadeEntry both
 * lead to Begin, which hands the record to the body before the show runs. Entry looks the body up
 * on first use and caches it, and the forwarding methods do no work on a body that is not found.
 */
#include "ui/stage/entry/GUIEntryCommonWindow.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Npc.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/PrefabName.h"
#include "ui/social/chat/GChatViewTypeSimple.h"
#include "ui/stage/selectlevel/GUISelectLevel.h"

void GUIEntryCommonWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bModal = true;
  m_bCoverLowerWindows = true;
  GPathUtil* paths = GPathUtil::Get();
  m_listPrefabPath = {paths->BuildUIPath(kTemplate),
                      paths->BuildUIPath(std::string(EnumName(PrefabName::Chat_SmallWindow)))};
  GUIWindow::onCreate();
}

void GUIEntryCommonWindow::onInitialize() {
  GUIWindow::onInitialize();
  GUISelectLevel* entry = Entry();
  // m_Chat doubles as the done flag: once the chat view is found, a later initialize does not
  // place it again.
  if (m_Chat) return;
  m_Chat.Reset(GetChildWnd<GChatViewTypeSimple>());
  if (GChatViewTypeSimple* chat = m_Chat.Get(); chat && entry) chat->Begin(entry->ChatPosition.Get());
}

void GUIEntryCommonWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GCUtil::TopBarCtrl(this);
}

GUIEntryCommonWindow* GUIEntryCommonWindow::ShowEntry(const StageEntryArgs& args) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return nullptr;
  return ui->OpenUI<GUIEntryCommonWindow>([args](GUIEntryCommonWindow& wnd) { wnd.Begin(args); });
}

void GUIEntryCommonWindow::FadeEntry(const StageEntryArgs& args) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return;
  // The record is captured by value because the callback may run after the caller's args is gone.
  ui->FadeUIShow([args](const ObjectArray&) -> GUIWindowBase* { return ShowEntry(args); }, {});
}

void GUIEntryCommonWindow::Begin(const StageEntryArgs& args) {
  // The body reads the record in the place of the list when the show reaches it.
  if (GUISelectLevel* entry = Entry()) entry->ShowWith(args);
  onShow({});
}

GUISelectLevel* GUIEntryCommonWindow::Entry() {
  if (!m_Entry.Get()) m_Entry.Reset(GetChildWnd<GUISelectLevel>());
  return m_Entry.Get();
}

bool GUIEntryCommonWindow::onBack() {
  CloseWindow(false);
  return true;
}

void GUIEntryCommonWindow::AutoEntryStop() {
  if (GUISelectLevel* entry = Entry()) entry->AutoEntryStop();
  else GLog::LogWarning("Entry is Null");
}

// The companion picker passes null when no member is chosen, and otherwise a pointer that is valid
// just during this call.
void GUIEntryCommonWindow::ChangeMemberData(const GStageEntryMember* data, int idx) {
  if (GUISelectLevel* entry = Entry()) entry->ChangeMemberData(data, idx);
}

void GUIEntryCommonWindow::MemberChangedbyGroup() {
  if (GUISelectLevel* entry = Entry()) entry->MemberChangedbyGroup();
}

// False without a body or when the body has no Npc, so callers need no check of their own.
bool GUIEntryCommonWindow::isEntryNPC(int npcId) {
  GUISelectLevel* entry = Entry();
  return entry && entry->Npc && entry->Npc->ID == npcId;
}
