/*
 * Prepares the loop's next stage and then walks to it. OnBegin draws a difficulty, fetches the NPC
 * group, looks for a reason to end and starts two timers; Update waits for them, and the arrival
 * at the group leads to FindNpc. m_IsEnd gathers the reasons to end, so that the stop comes only
 * after the begin has been reported.
 */
#include "combat/auto/states/GGAutoPlayStateOpenFieldStay.h"

#include "combat/GCombatWindows.h"
#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Npc.h"
#include "world/avatar/GAvatar.h"

namespace {

int32_t FieldOf(const DBC_Npc& npc, Type_DifficultyBattle difficulty) {
  switch (difficulty) {
    case Type_DifficultyBattle::Hell: return npc.FieldHell;
    case Type_DifficultyBattle::Hard: return npc.FieldHard;
    case Type_DifficultyBattle::Normal: return npc.FieldNormal;
    default: return 0;
  }
}

}  // namespace

void GGAutoPlayStateOpenFieldStay::OnBegin(const std::any& customData) {
  GAutoPlayMgr* mgr = Mgr();
  // Only a redraw keeps the difficulties found without a field; any other entry starts with an
  // empty list.
  if (!std::any_cast<Redraw>(&customData)) m_Lacking.clear();
  mgr->ShowWindow(false, GAutoPlayDisplayType::Openfield, GAutoPlayMode::BattleField, true);
  m_IsEnd = false;
  mgr->SetRandomDifficulty(m_Lacking);
  std::shared_ptr<GAutoPlayMgr::GOpenFieldNpcGroup> group = mgr->GetNpcList();
  if (mgr->m_Flags == GAutoPlayType::FiveTimes && mgr->GetCurRepeatCount() == GAutoPlayMgr::MAX_Repeat_Count) {
    mgr->SetEndType(GAutoPlayEndType::Success_FiveTimes);
    m_IsEnd = true;
  }
  if (group) {
    const DBC_Npc* npc = DBC_Npc::GetById(group->m_NpcID);
    if (!npc) {
      m_IsEnd = true;
    } else {
      const Type_DifficultyBattle drawn = mgr->GetNextRandomDifficulty();
      const DBC_Field* field = DBC_Field::GetById(FieldOf(*npc, drawn));
      if (!field) {
        // Noted before the state is entered again. With Hard and Normal allowed and no row for
        // Hard, the next entry can draw only Normal, and if that has no row either the run stops.
        m_Lacking.push_back(drawn);
        // Reported before the change or the stop, since both move the machine on from inside this
        // OnBegin.
        ReportBegin();
        if (mgr->HasDifficultyToDraw(m_Lacking)) {
          ChangeTo(eGAutoPlayState::OpenFieldStay, Redraw{});
        } else {
          GLog::LogWarning("[AutoPlay] No allowed difficulty of npc {0} has a field.", group->m_NpcID);
          mgr->StopAutoPlay();
        }
        return;
      }
      if (mgr->IsVPShort(*field)) {
        mgr->SetEndType(GAutoPlayEndType::NotEnoughVP);
        m_IsEnd = true;
      }
    }
  }
  GCombatWindows::Get().CloseAdventureMap();
  ReportBegin();
  StartTimers();
  if (m_IsEnd) {
    mgr->StopAutoPlay();
    mgr->ShowEndType();
  }
}

void GGAutoPlayStateOpenFieldStay::StartTimers() {
  // Update clears M_Is_FirstStart when the second timer ends, so the waits that follow take 3 s.
  m_Timer.Start(Mgr()->M_Is_FirstStart ? 1.0f : 3.0f);
  m_SubTimer.Start(1.0f);
}

void GGAutoPlayStateOpenFieldStay::Update() {
  GGAutoPlayStateBase::Update();
  GAutoPlayMgr* mgr = Mgr();
  if (m_Timer.IsStart() && m_Timer.IsFinish()) {
    std::shared_ptr<GAutoPlayMgr::GOpenFieldNpcGroup> group = mgr->GetCurSelectNpcGroup();
    if (!group) {
      m_Timer.Stop();
      mgr->StopAutoPlay();
      return;
    }
    m_Timer.Stop();
    if (GAvatar::IsCreated())
      GAvatar::Get()->MoveArrivedEvent(group->m_Position, [] {
        GAutoPlayMgr* arrived = GAutoPlayMgr::GetIfSafe();
        // The walk can outlast this state, so the arrival counts only while it is still the
        // current one.
        if (arrived && arrived->GetCurrentState() == eGAutoPlayState::OpenFieldStay)
          arrived->m_StateCtrl.Change(eGAutoPlayState::FindNpc);
      });
  }
  if (m_SubTimer.IsStart() && m_SubTimer.IsFinish()) {
    mgr->M_Is_FirstStart = false;
    m_SubTimer.Stop();
  }
}
