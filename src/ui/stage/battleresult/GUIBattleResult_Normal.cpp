/*
 * Hands a stage result to the count-up base: onShow takes the record left by SetNext, Show stores
 * a copy, and the entry, label and success overrides read that copy.
 */
#include "ui/stage/battleresult/GUIBattleResult_Normal.h"

#include <utility>

void GUIBattleResult_Normal::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // The exchange empties m_Next, so each record serves one show.
  const GResultFrameShow<NDGameResult> next = std::exchange(m_Next, {});
  Show(next.Record(), next.stepTime);
}

void GUIBattleResult_Normal::Show(const NDGameResult* data, float stepTime) {
  if (!data) return;
  // Stored before BeginFrame because Success() and both entry lists read m_Data.
  m_Data = *data;
  BeginFrame(Layout{0.6f, 0.4f, 0.3f, true}, stepTime, data->StarCount, true);
}

std::vector<GUIBattleResultCountUp::Entry> GUIBattleResult_Normal::ClearEntries() const {
  const NDGameResult& r = *m_Data;
  // A PlayTime of 125 is split into 2 minutes and 5 seconds, under one entry.
  return {{r.PlayTime, {{Label_ClearTimeMinute.Get(), r.PlayTime / 60}, {Label_ClearTimeSecond.Get(), r.PlayTime % 60}},
           true},
          {r.BonusScore, {{Label_TimeScore.Get(), r.BonusScore}}},
          {r.OverHitScore, {{Label_OverhitScore.Get(), r.OverHitScore}}},
          {r.Exp, {{Label_GainExp.Get(), r.Exp}}},
          {r.Gold, {{Label_GainGold.Get(), r.Gold}}}};
}

std::vector<GUIBattleResultCountUp::Entry> GUIBattleResult_Normal::FailEntries() const {
  const NDGameResult& r = *m_Data;
  return {{r.Exp, {{Label_FailExp.Get(), r.Exp}}}, {r.Gold, {{Label_FailGold.Get(), r.Gold}}}};
}

// Labels of both panels, whichever outcome is shown.
std::vector<GUIGoldFlow*> GUIBattleResult_Normal::Labels() const {
  return {Label_ClearTimeMinute.Get(), Label_ClearTimeSecond.Get(), Label_TimeScore.Get(), Label_OverhitScore.Get(),
          Label_GainExp.Get(),         Label_GainGold.Get(),        Label_FailExp.Get(),   Label_FailGold.Get()};
}
