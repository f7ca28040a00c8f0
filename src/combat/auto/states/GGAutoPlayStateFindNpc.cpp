/*
 * Picks a stage-entry NPC of the selected group and walks the avatar to it. When the timer has run
 * out, Update calls FindNpc; a hit sets m_TargetNpc, which keeps later updates from searching or
 * walking again. The VP check stands between search and walk, and the arrival callback does the
 * rest.
 */
#include "combat/auto/states/GGAutoPlayStateFindNpc.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"
#include "core/GUtil_Random.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/protocol/ObjectGuid.h"
#include "world/avatar/GAvatar.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectMgr.h"

namespace {
constexpr int32_t kStageEntryNpc = 2;
}

void GGAutoPlayStateFindNpc::OnBegin(const std::any&) {
  m_TargetNpc.Reset();
  ReportBegin();
  m_Timer.Start(1.0f);
}

bool GGAutoPlayStateFindNpc::FindNpc() {
  GAutoPlayMgr* mgr = Mgr();
  std::shared_ptr<GAutoPlayMgr::GOpenFieldNpcGroup> group = mgr->GetCurSelectNpcGroup();
  std::vector<GNpc*> kept;
  if (group && GAvatar::IsCreated()) {
    const engine::Vector3 from = GAvatar::Get()->GetPos();
    for (GNpc* npc : GObjectMgr::Get()->GetObjects<GNpc>(ObjectTypeId::Npc)) {
      const DBC_Npc* row = npc ? npc->GetNpcTable() : nullptr;
      if (!row || row->NPCType != kStageEntryNpc || row->ID != group->m_NpcID) continue;
      if (engine::Vector3::Distance(from, npc->GetPos()) < kSearchRange) kept.push_back(npc);
    }
  }
  if (kept.empty()) {
    GLog::Log("Find npc fail.");
    return false;
  }
  // With three NPCs kept the index must be 0 to 2, so this relies on Random leaving out its upper
  // bound.
  m_TargetNpc.Reset(kept[static_cast<size_t>(GUtil::Random(0, static_cast<int>(kept.size())))]);
  m_Timer.Stop();
  return true;
}

void GGAutoPlayStateFindNpc::Update() {
  GGAutoPlayStateBase::Update();
  if (m_TargetNpc || !m_Timer.IsStart() || !m_Timer.IsFinish()) return;
  GAutoPlayMgr* mgr = Mgr();
  if (!FindNpc()) {
    // Started before the change, so a refused change leads to another search and not to a state
    // that waits forever.
    m_Timer.Start(1.0f);
    ChangeTo(eGAutoPlayState::OpenFieldStay);
    return;
  }
  GNpc* npc = m_TargetNpc.Get();
  const DBC_Npc* row = npc->GetNpcTable();
  const DBC_Field* normal = DBC_Field::GetById(row->FieldNormal);
  if (normal && mgr->IsVPShort(*normal)) {
    mgr->StopAutoPlay();
    mgr->SetEndType(GAutoPlayEndType::NotEnoughVP);
    mgr->ShowEndType();
    return;
  }
  // The callback holds a Ref, as the NPC may be gone by the time the avatar arrives.
  engine::Ref<GNpc> target = m_TargetNpc;
  GAvatar::Get()->MoveArrivedEvent(npc->GetPos(), [target] {
    GNpc* reached = target.Get();
    GAutoPlayMgr* auto_ = GAutoPlayMgr::GetIfSafe();
    // A run that was stopped or moved on during the walk must not open the stage entry.
    if (!reached || !auto_ || auto_->GetCurrentState() != eGAutoPlayState::FindNpc) return;
    reached->OnArrivedEvent();
    auto_->ForceClosePopupDiactive();
  });
}
