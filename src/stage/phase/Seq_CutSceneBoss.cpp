/*
 * Stages the boss's entrance from several parts that run side by side: the boss's own direction,
 * which reports back through OnCutScene, and delayed routines for the name title and the fade.
 * GPhaseFrameMgr's boss index picks both the monster and the name shown. The end does not wait for
 * the parts; it stops the title routines and releases the hand and the targeting control.
 */
#include "stage/phase/Seq_CutSceneBoss.h"

#include "cards/hand/GHandWindows.h"
#include "combat/battle/GBattleControl.h"
#include <memory>

#include "core/GLog.h"
#include "core/GTaskGroup.h"
#include "core/GTaskMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "player/GUserDataMgr.h"
#include "presentation/sound/GBgmMgr.h"
#include "stage/GStageWindows.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "startup/GPathUtil.h"
#include "startup/GTask_StageBossName.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"

namespace Phase {

namespace {

GMonster* FirstBoss() {
  GObjectMgr* objects = GObjectMgr::Get();
  if (!objects) return nullptr;
  const std::vector<GMonster*> bosses = objects->FindMonster(GPhaseFrameMgr::Get()->GetBossIndex());
  return bosses.empty() ? nullptr : bosses.front();
}
}  // namespace

void Seq_CutSceneBoss::OnStateBegin() {
  GUserDataMgr* user = GUserDataMgr::Get();
  const DBC_Field* field = user ? DBC_Field::GetById(user->GetCurrentField()) : nullptr;
  // Without a user or a field row the whole begin is skipped, so the hand and the targeting
  // control are not set aside either.
  if (!field) return;
  if (!field->BossBGM.empty())
    if (GBgmMgr* bgm = GBgmMgr::Get()) bgm->Play(GPathUtil::Get()->BuildSoundBGM(field->BossBGM), true);
  if (GMonster* boss = FirstBoss()) {
    m_Boss.Reset(boss);
    // The callback may run after this step is gone, so it captures a Ref and tests it instead of
    // holding a bare this.
    engine::Ref<Seq_CutSceneBoss> self(this);
    boss->PhaseDirectionStart([self] {
      if (Seq_CutSceneBoss* step = self.Get()) step->OnCutScene();
    });
  } else {
    GLog::LogWarning("보스를 찾을수 없습니다");
    OnCutScene();
  }
  if (m_ShowBossName) {
    m_ShowNameRoutine = StartCoroutine(ShowName(m_BeginName));
    // Both delays count from the begin: with m_BeginName 1 and m_NameDuration 1.5 the title is due
    // at 1 s and closes at 2.5 s.
    m_EndNameRoutine = StartCoroutine(EndName(m_BeginName + m_NameDuration));
  }
  if (m_FadeIn) StartCoroutine(FadeIn(m_WaitFade));
  if (GBattleControl::IsSafe()) GBattleControl::Get()->End();
  GHandWindows& hand = GHandWindows::Get();
  hand.OnResetCard();
  hand.SetTouchEnable(false);
  hand.OnVisible(false);
  if (GBattleControl::IsSafe()) GBattleControl::Get()->SetControlPause();
}

void Seq_CutSceneBoss::OnStateEnd() {
  StopCoroutine(m_ShowNameRoutine);
  StopCoroutine(m_EndNameRoutine);
  // Closed here as well, because stopping EndName before its delay has run out would leave the
  // title open.
  GStageWindows::Get().CloseBossName();
  GHandWindows::Get().SetTouchEnable(true);
  GHandWindows::Get().OnVisible(true);
  if (GBattleControl::IsSafe()) GBattleControl::Get()->SetControlRelease();
}

void Seq_CutSceneBoss::PreLoad() { GStageWindows::Get().LoadBossName(); }

void Seq_CutSceneBoss::OnCutScene() {
  if (GMonster* boss = m_Boss.Get()) boss->PhaseDirectionEnd();
}

engine::Routine Seq_CutSceneBoss::ShowName(float delay) {
  co_await engine::WaitForSeconds{delay};
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup("Seq_Seq_CutSceneBoss_ShowName", nullptr);
  // Without a group that can begin, the title is left out and the rest of the entrance goes on.
  if (!group || !group->Begin()) co_return;
  group->AddTaskAtLast(std::make_shared<GTask_StageBossName>(GPhaseFrameMgr::Get()->GetBossIndex(), m_NameDuration));
  group->Play(nullptr);
}

engine::Routine Seq_CutSceneBoss::EndName(float delay) {
  co_await engine::WaitForSeconds{delay};
  GStageWindows::Get().CloseBossName();
}

engine::Routine Seq_CutSceneBoss::FadeIn(float delay) {
  co_await engine::WaitForSeconds{delay};
  GStageWindows::Get().FadeScreenIn(m_FadeDuration);
}

}  // namespace Phase
