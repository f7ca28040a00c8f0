/*
 * Runs the raid entry step from the chosen NPC and field to the party popup. onShow resolves both
 * ids to table rows and prepares the entry manager and the left panel. Accept checks the cost,
 * sends the ready request and leaves a callback that opens the popup on the manager's update.
 * Closing drops the rows, so the window needs a new onShow before Accept can pass again.
 */
#include "ui/stage/raid/GUISelectLevelRaid.h"

#include <any>

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/protocol/GPlayerData.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/entry/GUIEntryCommonPopUpWindow.h"
#include "ui/stage/selectlevel/GUISelectLvLeft.h"
#include "world/avatar/GAvatar.h"

namespace {
// A value of another type reads as 0, which onShow treats as a missing id.
int32_t IdOf(const std::any& a) {
  if (const int32_t* i = std::any_cast<int32_t>(&a)) return *i;
  return 0;
}
}  // namespace

void GUISelectLevelRaid::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  const int32_t npcId = Param.size() >= 2 ? IdOf(Param[0]) : 0;
  const int32_t fieldId = Param.size() >= 2 ? IdOf(Param[1]) : 0;
  // Both ids are needed; if either is 0, Npc and Field keep their values and neither the manager
  // nor the panel is set up.
  if (npcId == 0 || fieldId == 0) {
    GLog::LogWarning("Data is Empty");
    return;
  }
  Npc = DBC_Npc::GetById(npcId);
  Field = DBC_Field::GetById(fieldId);
  if (GEntryCommonStageMgr* lobby = GEntryCommonStageMgr::Get()) lobby->InitLeader(Npc, eModeType::RaidField);
  if (GUISelectLvLeft* left = m_Left.Get(); left && Npc) left->Initialize(Npc);
}

bool GUISelectLevelRaid::IsCostEnough() const {
  // Without a field there is no cost to compare, so this fails with a log entry and no message
  // box.
  if (!Field) {
    GLog::LogWarning("Field is Null");
    return false;
  }
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  // Missing player data takes the same path as too little VP: the box appears, and its callback
  // leads to the shop's Expendable tab.
  if (avatar && avatar->Vp >= GCUtil::GetFinalVPCount(Field->VitalPowerCount)) return true;
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Warning, Type_UIGameString::EntryStage_Entry_VitalPower_PopUp,
              [] { GCUtil::MoveShop(Type_ShopTab::Expendable); });
  return false;
}

void GUISelectLevelRaid::Accept() {
  if (!IsCostEnough()) return;
  GEntryCommonStageMgr* lobby = GEntryCommonStageMgr::Get();
  if (!lobby) return;
  lobby->Send_Ready();
  lobby->UpdateAct = [this] { CallPopUpUI(); };
}

void GUISelectLevelRaid::CallPopUpUI() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIEntryCommonPopUpWindow>();
}

void GUISelectLevelRaid::ChangeMemberData(const GStageEntryMember* data, int idx) {
  if (GUISelectLvLeft* left = m_Left.Get()) left->ChangeMemberData(data, idx);
}

void GUISelectLevelRaid::onClose() {
  GUIWndBase::onClose();
  Npc = nullptr;
  Field = nullptr;
  if (GUISelectLvLeft* left = m_Left.Get()) left->End();
}
