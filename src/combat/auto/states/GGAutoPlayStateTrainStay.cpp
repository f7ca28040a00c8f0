/*
 * Checks on entry whether the training run is over and otherwise counts down to the next training.
 * Update changes to TrainSelect when the main timer ends, while the second timer clears the
 * first-start flag.
 */
#include "combat/auto/states/GGAutoPlayStateTrainStay.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "stage/GStageWindows.h"

void GGAutoPlayStateTrainStay::OnBegin(const std::any&) {
  GAutoPlayMgr* mgr = Mgr();
  mgr->ShowWindow(true, GAutoPlayDisplayType::Openfield, GAutoPlayMode::TrainField, true);
  m_IsEnd = false;
  if (mgr->m_Flags == GAutoPlayType::UntilEmptyVP) {
    const DBC_Field* train = DBC_Field::GetById(GStageWindows::Get().TrainingFieldId());
    if (train && mgr->IsVPShort(*train)) {
      mgr->SetEndType(GAutoPlayEndType::NotEnoughVP);
      m_IsEnd = true;
    }
  }
  if (mgr->m_Flags == GAutoPlayType::FiveTimes && mgr->GetCurRepeatCount() == GAutoPlayMgr::MAX_Repeat_Count) {
    mgr->SetEndType(GAutoPlayEndType::Success_FiveTimes);
    m_IsEnd = true;
  }
  // Reported before the stop, which changes the machine again.
  ReportBegin();
  if (m_IsEnd) {
    mgr->StopAutoPlay();
    mgr->ShowEndType();
    return;
  }
  m_Timer.Start(static_cast<float>(GAutoPlayMgr::M_STAY_TIME));
  m_SubTimer.Start(1.0f);
  // The window gets the same M_STAY_TIME as m_Timer, so the display and the real start agree.
  mgr->SetStartReadyCount(GAutoPlayMgr::M_STAY_TIME);
}

void GGAutoPlayStateTrainStay::OnEnd() {
  // Stopped on leaving, so an entry that ends the run at once finds no old countdown.
  m_Timer.Stop();
  ReportEnd();
}

void GGAutoPlayStateTrainStay::Update() {
  GGAutoPlayStateBase::Update();
  GAutoPlayMgr* mgr = Mgr();
  if (m_Timer.IsStart() && m_Timer.IsFinish()) {
    m_Timer.Stop();
    ChangeTo(eGAutoPlayState::TrainSelect);
    return;
  }
  if (m_SubTimer.IsStart() && m_SubTimer.IsFinish()) {
    mgr->M_Is_FirstStart = false;
    m_SubTimer.Stop();
  }
}
