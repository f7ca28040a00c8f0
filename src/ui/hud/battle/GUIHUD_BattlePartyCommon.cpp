/*
 * Keeps a player's battle frame in step with HP, mana, portrait and party leadership. Initialize
 * lets the base store the object id and then reads the player's own data through it, so name,
 * costume and job come from the world object and not from the value passed in. Costume, job and
 * leader flag are kept in members, so that a later change of one can be shown together with the
 * others.
 */
#include "ui/hud/battle/GUIHUD_BattlePartyCommon.h"

#include <algorithm>

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "net/protocol/GPlayerData.h"
#include "ui/framework/GUIWidgetGrayScale.h"
#include "ui/hud/GUISlotEmptyOrFillMgr.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GPlayer.h"

void GUIHUD_BattlePartyCommon::onCreate() {
  GUIHUD_BattleUnit::onCreate();
  GUtil::UGIsNull(m_Mp, "m_Mp");
  m_Widget.Reset(gameObject()->GetComponent<engine::Widget>());
}

bool GUIHUD_BattlePartyCommon::FindPlayer(GPlayer*& player, const GPlayerData*& data) const {
  player = GObjectMgr::IsSafe() ? GObjectMgr::Get()->Find<GPlayer>(m_ObjectID) : nullptr;
  if (!player) {
    GLog::LogWarning("Data Find Failed. ID : {0}", m_ObjectID);
    return false;
  }
  data = player->GetData<GPlayerData>().get();
  if (!data) {
    GLog::LogWarning("Data cast Failed. GPlayerData");
    return false;
  }
  return true;
}

void GUIHUD_BattlePartyCommon::InitMana(const GPlayerData& data) {
  if (GUtil::UGIsNull(m_Mp, "m_Mp")) return;
  m_Mp->Initialize(data.Mp, data.MpMax, MAX_MANA);
  // The second row takes only the mana above MAX_MANA: 13 gives it 3, and 8 gives it 0.
  if (GUISlotEmptyOrFillMgr* over = m_MpOver.Get()) over->Initialize(std::max(0, data.Mp - MAX_MANA), MAX_MANA, MAX_MANA);
}

bool GUIHUD_BattlePartyCommon::Initialize(const std::any& data) {
  PortraitInit();
  if (!GUIHUD_BattleUnit::Initialize(data)) return false;
  GPlayer* player = nullptr;
  const GPlayerData* playerData = nullptr;
  if (!FindPlayer(player, playerData)) return false;
  InitMana(*playerData);
  // The base has already called OnChangeName with null, so the real name must be set after it.
  OnChangeName(&playerData->Name);
  OnChangeFrame();
  OnChangePortrait(playerData->AvatarArmor, playerData->Job);
  const bool leader = GAvatar::IsCreated() && GAvatar::Get()->IsPartyLeader(static_cast<uint32_t>(m_ObjectID));
  // Comes after OnChangePortrait because it sends the costume and job stored there again, with the
  // leader flag added.
  OnChangeLeaderIcon(leader);
  return true;
}

void GUIHUD_BattlePartyCommon::Clear() {
  GUIHUD_BattleUnit::Clear();
  // Takes the grey off, so a frame cleared after its player died does not start grey for the next
  // one.
  GUIWidgetGrayScale::Restore(gameObject(), gameObject());
  if (GUISlotEmptyOrFillMgr* mp = m_Mp.Get()) mp->Clear();
  if (GUISlotEmptyOrFillMgr* over = m_MpOver.Get()) over->Clear();
  m_CostumeId = -1;
  m_Job = -1;
  m_IsLeader = false;
}

// Also reached from the base Initialize through the virtual call, so a player who is already at 0
// HP gets a grey frame from the start.
void GUIHUD_BattlePartyCommon::OnChangeHp(int32_t newValue, int32_t otherValue) {
  GUIHUD_BattleUnit::OnChangeHp(newValue, otherValue);
  if (newValue < 1) {
    GUIWidgetGrayScale::Apply(gameObject(), gameObject(), true, true, kGrayOrder);
    return;
  }
  engine::Widget* widget = m_Widget.Get();
  if (!widget) {
    GLog::LogWarning("m_Widget is Null");
    return;
  }
  // Restores only a frame that is grey now, so ordinary HP changes of a living player skip that
  // work.
  if (widget->grayscale()) GUIWidgetGrayScale::Restore(gameObject(), gameObject());
}

void GUIHUD_BattlePartyCommon::OnChangeMp(int32_t val, int32_t otherVal) {
  if (GUISlotEmptyOrFillMgr* mp = m_Mp.Get()) mp->UpdateData(val, otherVal);
  if (GUISlotEmptyOrFillMgr* over = m_MpOver.Get()) {
    // The second row is updated on both paths: a rise to 12 hands it 2, and a fall to 10 or less
    // must set it back to 0.
    if (val > MAX_MANA)
      over->UpdateData(val - MAX_MANA, otherVal - MAX_MANA);
    else
      over->UpdateData(0, MAX_MANA);
  }
}

// The base Initialize calls this too, once the object id is stored. The level label is updated
// even when the player is not found; the mana rows are then left alone.
void GUIHUD_BattlePartyCommon::OnChangeLv(int32_t val, bool isInit) {
  GUIHUD_BattleUnit::OnChangeLv(val, isInit);
  GPlayer* player = nullptr;
  const GPlayerData* data = nullptr;
  if (!FindPlayer(player, data)) return;
  InitMana(*data);
}

void GUIHUD_BattlePartyCommon::OnChangePortrait(int32_t costumeItemID, int32_t job) {
  m_CostumeId = costumeItemID;
  m_Job = job;
  ShowPortrait({m_CostumeId, m_Job});
}

void GUIHUD_BattlePartyCommon::OnChangeLeaderIcon(bool isLeader) {
  m_IsLeader = isLeader;
  ShowPortrait({m_CostumeId, m_Job, m_IsLeader});
}

void GUIHUD_BattlePartyCommon::PortraitInit() {
  GUIHUD_BattleUnit::PortraitInit();
  m_PortraitPath = PortraitPath(GUIPrefab_Base::eType::Face_Player_SmallSquare);
}
