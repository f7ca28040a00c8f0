/*
 * Hands a raid result to the count-up base: Begin stores or clears the record, and the success,
 * entry and label overrides read it.
 */
#include "ui/stage/battleresult/GUIBattleResult_Raid.h"

#include <utility>

void GUIBattleResult_Raid::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  const GResultFrameShow<NDRaidResult> next = std::exchange(m_Next, {});
  Begin(next.Record(), next.stepTime);
}

void GUIBattleResult_Raid::Begin(const NDRaidResult* data, float stepTime) {
  // Clearing keeps an earlier raid's result from showing again; Success() is then false and
  // FailEntries() gives an empty list.
  if (data) m_Data = *data;
  else m_Data.reset();
  BeginFrame(Layout{0.3f, 0.3f, 0.3f, false}, stepTime, 0, false);
}

// Needs a stored record, which Success() being true guarantees.
std::vector<GUIBattleResultCountUp::Entry> GUIBattleResult_Raid::ClearEntries() const {
  const NDRaidResult& r = *m_Data;
  // Score feeds two labels, so it makes two separate entries.
  return {{r.SuccessCount, {{Label_DefSuccess.Get(), r.SuccessCount}}},
          {r.Score, {{Label_RaidScore.Get(), r.Score}}},
          {r.Score, {{Label_GainScore.Get(), r.Score}}},
          {r.ContributePoint, {{Label_ContributeScore.Get(), r.ContributePoint}}},
          {r.GainGuildPoint, {{Label_GainGuildPoint.Get(), r.GainGuildPoint}}}};
}

std::vector<GUIBattleResultCountUp::Entry> GUIBattleResult_Raid::FailEntries() const {
  // Begin starts the frame even without a record, so this list has to cope with none.
  if (!m_Data) return {};
  const NDRaidResult& r = *m_Data;
  return {{r.SuccessCount, {{Label_FailDefSuccess.Get(), r.SuccessCount}}},
          {r.Score, {{Label_FailRaidScore.Get(), r.Score}}}};
}

std::vector<GUIGoldFlow*> GUIBattleResult_Raid::Labels() const {
  return {Label_DefSuccess.Get(),     Label_RaidScore.Get(),      Label_GainScore.Get(),    Label_ContributeScore.Get(),
          Label_GainGuildPoint.Get(), Label_FailDefSuccess.Get(), Label_FailRaidScore.Get()};
}
