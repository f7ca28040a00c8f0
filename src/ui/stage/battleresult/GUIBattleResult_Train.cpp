/*
 * Turns a training's result record into the rows that the count-up base class shows. onShow takes
 * the record left by SetNext and gives it to Begin, which copies it into m_Data before starting
 * the frame. The entry methods dereference that copy untested, so a record must be stored before
 * they run.
 */
#include "ui/stage/battleresult/GUIBattleResult_Train.h"

#include <utility>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Field.h"
#include "player/GUserDataMgr.h"

void GUIBattleResult_Train::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Emptying m_Next makes a handed-over record serve one show; the local keeps it alive until
  // Begin has copied it.
  const GResultFrameShow<NDTrainResult> next = std::exchange(m_Next, {});
  Begin(next.Record(), next.stepTime);
}

void GUIBattleResult_Train::Begin(const NDTrainResult* data, float stepTime) {
  // Without a record nothing starts, and m_Data keeps what it held before.
  if (!data) return;
  m_Data = *data;
  BeginFrame(Layout{0.3f, 0.3f, 0.3f, true}, stepTime, data->StarCount, false);
}

void GUIBattleResult_Train::OnClearShown() {
  GUserDataMgr* user = GUserDataMgr::Get();
  if (!user || !DBC_Field::GetById(user->GetCurrentField())) GLog::LogPellan("[TrainResult]DBC Error!");
}

std::vector<GUIBattleResultCountUp::Entry> GUIBattleResult_Train::ClearEntries() const {
  const NDTrainResult& r = *m_Data;
  // One row can feed two labels: a PlayTime of 135 is a single row of value 135, split into 2
  // minutes and 15 seconds.
  return {{r.PlayTime, {{Label_ClearTimeMinute.Get(), r.PlayTime / 60}, {Label_ClearTimeSecond.Get(), r.PlayTime % 60}},
           true},
          {r.BonusScore, {{Label_TimeScore.Get(), r.BonusScore}}},
          {r.OverHitScore, {{Label_OverhitScore.Get(), r.OverHitScore}}},
          {r.Exp, {{Label_GainExp.Get(), r.Exp}}},
          {r.Gold, {{Label_GainGold.Get(), r.Gold}}},
          {r.FamePoint, {{Label_GainHornor.Get(), r.FamePoint}}},
          {r.GainGuildPoint, {{Label_GainGuildPoint.Get(), r.GainGuildPoint}}}};
}

std::vector<GUIBattleResultCountUp::Entry> GUIBattleResult_Train::FailEntries() const {
  const NDTrainResult& r = *m_Data;
  return {{r.Exp, {{Label_FailExp.Get(), r.Exp}}}, {r.Gold, {{Label_FailGold.Get(), r.Gold}}}};
}

// Lists the labels of both outcomes, so a label added to either entry list belongs here too.
std::vector<GUIGoldFlow*> GUIBattleResult_Train::Labels() const {
  return {Label_ClearTimeMinute.Get(), Label_ClearTimeSecond.Get(), Label_TimeScore.Get(),    Label_OverhitScore.Get(),
          Label_GainExp.Get(),         Label_GainGold.Get(),        Label_GainHornor.Get(),   Label_GainGuildPoint.Get(),
          Label_FailExp.Get(),         Label_FailGold.Get()};
}
