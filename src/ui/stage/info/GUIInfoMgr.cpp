/*
 * Carries an NPC search over a change of field and opens the stage entry when the avatar arrives.
 * SearchNpc starts the move at once in the current field, or stores it through SetAutoMove for
 * AutoMoveExec to run later. Separately, SetNpcGroup keeps an NPC id for the arrival methods, and
 * OnArrivalEvent_ShowNpcEntry resets it to 0 after use.
 */
#include "ui/stage/info/GUIInfoMgr.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"
#include "world/GWorldWindows.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"

void GUIInfoMgr::SetAutoMove(bool isAuto, int32_t npcID, bool hasCallBack) {
  m_AutoSearch = isAuto;
  m_ID = npcID;
  m_HasCallBack = hasCallBack;
}

void GUIInfoMgr::AutoMoveExec() {
  if (m_AutoSearch) Phase::GPhaseFrameMgr::Get()->OnMonsterBookGroupMove(m_ID, m_HasCallBack);
  m_AutoSearch = false;
  m_ID = 0;
  m_HasCallBack = false;
}

void GUIInfoMgr::SetNpcGroup(const DBC_Npc* npc) { m_NpcId = npc ? npc->ID : 0; }

const DBC_Npc* GUIInfoMgr::Npc() const { return m_NpcId ? DBC_Npc::GetById(m_NpcId) : nullptr; }

void GUIInfoMgr::OnArrivalEvent_FindNpc() {
  const GObject* avatar = GAvatar::IsCreated() ? GAvatar::Get() : nullptr;
  const bool found = GObjectMgr::IsSafe() && GObjectMgr::Get()->FindNearestObjectByNpc(m_NpcId, avatar);
  // This exit leaves m_NpcId set, as the reset is done in OnArrivalEvent_ShowNpcEntry.
  if (!found) {
    GLog::LogWarning("Can't Find PortalDBC. ID : {0}", m_NpcId);
    return;
  }
  OnArrivalEvent_ShowNpcEntry();
}

void GUIInfoMgr::OnArrivalEvent_ShowNpcEntry() {
  GEntryCommonStageMgr* entry = GEntryCommonStageMgr::Get();
  Type_DifficultyBattle diff = entry ? entry->ReservedLv() : Type_DifficultyBattle::None;
  if (diff == Type_DifficultyBattle::None) diff = Type_DifficultyBattle::Normal;
  if (const DBC_Npc* npc = Npc()) GUIEntryCommonWindow::FadeEntry(StageEntryArgs{.npc = npc, .difficulty = diff});
  m_NpcId = 0;
}

bool GUIInfoMgr::SearchNpc(int32_t npcId, bool showEntry) {
  const DBC_Npc* npc = DBC_Npc::GetById(npcId);
  if (!npc) return false;
  GUserDataMgr* user = GUserDataMgr::Get();
  // Without user data the current field is unknown, so the search takes the stored route.
  if (user && user->GetCurrentField() == npc->OpenFiedID) {
    Phase::GPhaseFrameMgr::Get()->OnMonsterBookGroupMove(npcId, showEntry);
    return true;
  }
  // Stored before the server is asked, so the request is already in place when the new field's
  // start calls AutoMoveExec.
  Get()->SetAutoMove(true, npcId, showEntry);
  GTCPSender::MoveOpenField(npc->OpenFiedID);
  return true;
}
