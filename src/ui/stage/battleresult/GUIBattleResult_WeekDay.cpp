/*
 * Supplies the count-up base class with a weekday dungeon's rows. A show consumes the record left
 * by SetNext, and Begin stores it in m_Data, which the entry methods then read without a test of
 * their own.
 */
#include "ui/stage/battleresult/GUIBattleResult_WeekDay.h"

#include <utility>

void GUIBattleResult_WeekDay::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  const GResultFrameShow<NDWeekDayResult> next = std::exchange(m_Next, {});
  Begin(next.Record(), next.stepTime);
}

void GUIBattleResult_WeekDay::Begin(const NDWeekDayResult* data, float stepTime) {
  // A show without a record leaves the frame unstarted and the earlier m_Data in place.
  if (!data) return;
  m_Data = *data;
  // Starts only after the copy, because Success and the entry methods read m_Data.
  BeginFrame(Layout{0.6f, 0.3f, 0.3f, true}, stepTime, data->StarCount, false);
}

std::vector<GUIBattleResultCountUp::Entry> GUIBattleResult_WeekDay::ClearEntries() const {
  const NDWeekDayResult& r = *m_Data;
  // The clear time is one row over two labels: 200 seconds give 3 minutes and 20 seconds.
  return {{r.PlayTime, {{Label_ClearTimeMinute.Get(), r.PlayTime / 60}, {Label_ClearTimeSecond.Get(), r.PlayTime % 60}},
           true},
          {r.BonusScore, {{Label_TimeScore.Get(), r.BonusScore}}},
          {r.OverHitScore, {{Label_OverhitScore.Get(), r.OverHitScore}}},
          {r.Gold, {{Label_GainGold.Get(), r.Gold}}},
          {r.FamePoint, {{Label_GainHornor.Get(), r.FamePoint}}},
          {r.GuildPoint, {{Label_GuildPoint.Get(), r.GuildPoint}}}};
}

std::vector<GUIBattleResultCountUp::Entry> GUIBattleResult_WeekDay::FailEntries() const {
  const NDWeekDayResult& r = *m_Data;
  return {{r.Gold, {{Label_FailGold.Get(), r.Gold}}}};
}

// Covers the clear and the failure labels together, whichever outcome is shown.
std::vector<GUIGoldFlow*> GUIBattleResult_WeekDay::Labels() const {
  return {Label_ClearTimeMinute.Get(), Label_ClearTimeSecond.Get(), Label_TimeScore.Get(), Label_OverhitScore.Get(),
          Label_GainGold.Get(),        Label_GainHornor.Get(),      Label_GuildPoint.Get(), Label_FailGold.Get()};
}
