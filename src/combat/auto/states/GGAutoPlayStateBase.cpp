/*
 * Gives the field auto play states their manager, their change requests and a shared reaction to a
 * loaded mode, which carries the loops across the loads between open field and battle. What a mode
 * means depends on the state it meets, so a battle field moves StageSelect on and leaves the
 * others as they are.
 */
#include "combat/auto/states/GGAutoPlayStateBase.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "startup/eModeType.h"

GAutoPlayMgr* GGAutoPlayStateBase::Mgr() const {
  return GetStateCtrl() ? GetStateCtrl()->GetOwner<GAutoPlayMgr>() : nullptr;
}

bool GGAutoPlayStateBase::ChangeTo(eGAutoPlayState state, std::any data) {
  return GetStateCtrl() && GetStateCtrl()->Change(state, std::move(data));
}

void GGAutoPlayStateBase::OnModeChange(eModeType modeType) {
  GAutoPlayMgr* mgr = Mgr();
  const eGAutoPlayState current = GetTypeID();
  switch (modeType) {
    case eModeType::OpenField:
      if (!mgr->IsStart()) return;
      if (current == eGAutoPlayState::StageResult) {
        // Counted before the change, because the stay state compares the count with its maximum as
        // it begins.
        mgr->SetRepeatCountIncrease();
        ChangeTo(eGAutoPlayState::OpenFieldStay);
      } else if (current == eGAutoPlayState::TrainResult) {
        mgr->SetRepeatCountIncrease();
        ChangeTo(eGAutoPlayState::TrainStay);
      } else {
        mgr->StopAutoPlay();
      }
      return;
    case eModeType::BattleField:
      if (current == eGAutoPlayState::StageSelect) ChangeTo(eGAutoPlayState::StagePlay);
      return;
    case eModeType::TrainField:
      if (current == eGAutoPlayState::TrainSelect) ChangeTo(eGAutoPlayState::TrainPlay);
      return;
    default:
      return;
  }
}
