/*
 * Wraps the common level select for raid entry. onCreate asks for two prefabs, the raid frame and
 * the small chat view. onInitialize links the chat to the level select, and Begin passes the entry
 * record on before showing the window. Member changes and the stop of the automatic entry are
 * forwarded to the level select found by Entry.
 */
#include "ui/stage/raid/GUIRaidEntryWindow.h"

#include "core/GLog.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/PrefabName.h"
#include "ui/social/chat/GChatViewTypeSimple.h"
#include "ui/stage/selectlevel/GUISelectLevel.h"

void GUIRaidEntryWindow::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bModal = true;
  m_bCoverLowerWindows = true;
  GPathUtil* paths = GPathUtil::Get();
  m_listPrefabPath = {paths->BuildUIPath(kTemplate),
                      paths->BuildUIPath(std::string(EnumName(PrefabName::Chat_SmallWindow)))};
  GUIWindow::onCreate();
}

void GUIRaidEntryWindow::onInitialize() {
  GUIWindow::onInitialize();
  GUISelectLevel* entry = Entry();
  // A reference already set means an earlier initialisation began the chat, so it is not begun
  // again.
  if (m_Chat) return;
  m_Chat.Reset(GetChildWnd<GChatViewTypeSimple>());
  if (GChatViewTypeSimple* chat = m_Chat.Get(); chat && entry) chat->Begin(entry->ChatPosition.Get());
}

void GUIRaidEntryWindow::onShow(const ObjectArray& Param) {
  GCUtil::TopBarCtrl(this);
  GUIWindow::onShow(Param);
}

void GUIRaidEntryWindow::Begin(const StageEntryArgs& args) {
  // The body reads the record in the place of the list when the show reaches it.
  if (GUISelectLevel* entry = Entry()) entry->ShowWith(args, eModeType::RaidField);
  onShow({});
}

bool GUIRaidEntryWindow::onBack() {
  // The base's answer is not used: the window closes and reports the key as handled in either
  // case.
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}

GUISelectLevel* GUIRaidEntryWindow::Entry() {
  if (!m_Entry.Get()) m_Entry.Reset(GetChildWnd<GUISelectLevel>());
  return m_Entry.Get();
}

void GUIRaidEntryWindow::MemberChangedbyGroup() {
  if (GUISelectLevel* entry = Entry()) entry->MemberChangedbyGroup();
}

void GUIRaidEntryWindow::ChangeMemberData(const GStageEntryMember* member, int idx) {
  if (GUISelectLevel* entry = Entry()) entry->ChangeMemberData(member, idx);
}

void GUIRaidEntryWindow::AutoEntryStop() {
  if (GUISelectLevel* entry = Entry())
    entry->AutoEntryStop();
  else
    GLog::LogWarning("Entry is Null");
}
