/*
 * Fills the open field's party and avatar frames from a boxed record. Initialize prepares the
 * portrait, unboxes the data, takes the object id and then runs the same OnChange handlers that
 * later serve single changes. The portrait is redrawn as a whole, so costume, job and leader mark
 * are remembered between calls, and OnChangePortrait has to run before a handler that reuses them.
 */
#include "ui/hud/GUIHUD_OpenUnit.h"

#include <memory>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Player_LevelEXP.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/SocialMessages.h"
#include "masterdata/store/GGameConst.h"
#include "ui/hud/GUIHUD_UnitSerialize.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

// --- party member

bool GUIHUD_OpenUnit::Initialize(const std::any& data) {
  // Runs before the first ShowPortrait, which needs the prefab path set here; the call is virtual,
  // so the avatar's frame gets its own path.
  PortraitInit();
  // The pointer form of any_cast gives null for an empty box or another type instead of throwing,
  // and it matches the exact type only.
  const auto* member = std::any_cast<NDGroupMemberInfo>(&data);
  if (!member) {
    GLog::LogWarning("This Data is Null");
    return false;
  }
  m_ObjectID = GUIHUD_UnitSerialize::MemberObjectId(*member);
  OnChangePortrait(member->AvatarArmor, member->Job);
  OnChangeName(&member->Name);
  OnChangeLv(member->Level, true);
  // The leader mark follows as its own change once the frame is registered.
  OnChangeLeaderIcon(false);
  return true;
}

// Back to -1 and false, so the next member bound here does not inherit the last one's costume, job
// or leader mark.
void GUIHUD_OpenUnit::Clear() {
  GUIHUD_Unit::Clear();
  m_PortraitUICtrl.Close();
  m_CostumeId = -1;
  m_Job = -1;
  m_IsLeader = false;
}

void GUIHUD_OpenUnit::OnChangeLv(int32_t val, bool /*isInit*/) {
  if (GUIKavraFont* label = m_MyLevel.Get()) label->SetText(Type_UIGameString::OpenFieldHUD_PartyLevel, val);
}

void GUIHUD_OpenUnit::OnChangePortrait(int32_t costumeItemID, int32_t job) {
  m_CostumeId = costumeItemID;
  m_Job = job;
  ShowPortrait({m_CostumeId, m_Job});
}

void GUIHUD_OpenUnit::OnChangeLeaderIcon(bool isLeader) {
  m_IsLeader = isLeader;
  ShowPortrait({m_CostumeId, m_Job, m_IsLeader});
}

void GUIHUD_OpenUnit::PortraitInit() {
  m_PortraitUICtrl.Initialize(1);
  m_PortraitPath = GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Player_SmallSquare);
}

// The order of the list is fixed: costume, job, leader mark, level. Callers leave off the tail
// they don't set. Without a dummy widget to hang it on, no portrait is shown.
void GUIHUD_OpenUnit::ShowPortrait(const ObjectArray& data) {
  engine::Widget* parent = m_PortraitDummy.Get();
  if (!parent) return;
  m_PortraitUICtrl.Show(m_PortraitPath, parent->gameObject(), false, data);
}

// --- the own avatar

bool GUIHUD_OpenAvatar::Initialize(const std::any& data) {
  PortraitInit();
  // The box has to hold a shared_ptr to GUnitData, not to GPlayerData; the dynamic_cast then turns
  // away units that are not players.
  const auto* unit = std::any_cast<std::shared_ptr<GUnitData>>(&data);
  const auto* player = unit ? dynamic_cast<const GPlayerData*>(unit->get()) : nullptr;
  if (!player) {
    GLog::LogWarning("This Data is Null");
    return false;
  }
  m_ObjectID = player->ObjectId;
  OnChangePortrait(player->AvatarArmor, player->Job);
  OnChangeBattlePoint(player->CombatPoint);
  OnChangeName(&player->Name);
  const AuraList auras = GAvatar::FindAuraIds();
  OnChangeAuras(&auras);
  OnChangeLv(player->Level, true);
  OnChangeExp(0);
  OnChangeLeaderIcon(false);
  return true;
}

// Redraws the portrait from the stored costume, job and leader mark, so Initialize calls it after
// OnChangePortrait.
void GUIHUD_OpenAvatar::OnChangeLv(int32_t val, bool /*isInit*/) { ShowPortrait({m_CostumeId, m_Job, m_IsLeader, val}); }

void GUIHUD_OpenAvatar::OnChangeBattlePoint(int32_t val) {
  if (GUIKavraFont* label = m_BattlePoint.Get()) label->SetText(std::to_string(val));
}

void GUIHUD_OpenAvatar::OnChangeExp(float /*val*/) {
  const GPlayerData* player = GAvatar::FindPlayerData();
  if (!player) {
    GLog::LogWarning("GAvatar doesn't have a playerData");
    return;
  }
  // The required experience depends on the level; without a row for it, the bar and the percentage
  // stay as they were.
  const DBC_Player_LevelEXP* row = DBC_Player_LevelEXP::GetById(player->Level);
  if (!row) {
    GLog::LogWarning("DBC_Player_LevelEXP does not exit Id : {0} %", player->Level);
    return;
  }
  if (GUIGageBase* bar = m_Gage.Get()) bar->UpdateData(player->Exp, true, row->RequireEXP);
  if (GUIKavraFont* label = m_Percent.Get()) {
    // With Exp 250 and RequireEXP 1000 the casts give 0.25, which TostringByPercnet turns into
    // text. Zero experience gets a fixed text and skips the division.
    label->SetText(player->Exp == 0 ? std::string("0.00%")
                                    : GGameConst::TostringByPercnet(static_cast<float>(player->Exp) /
                                                                    static_cast<float>(row->RequireEXP)));
  }
}

void GUIHUD_OpenAvatar::PortraitInit() {
  m_PortraitUICtrl.Initialize(1);
  m_PortraitPath = GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Player_SmallCircle);
}
