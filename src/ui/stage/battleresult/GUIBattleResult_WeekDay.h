#pragma once
// The weekday dungeon's result frame: clear time, bonus and over-hit scores,
// gold, fame and guild points counting up 0.3 s apart with the stars of a
// clear, or the gold of a failure. Its shell begins it on the NDWeekDayResult
// and the step time.

#include <optional>
#include <utility>

#include <boost/describe/class.hpp>

#include "ui/stage/battleresult/GResultFrameParams.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/stage/battleresult/GUIBattleResultCountUp.h"
#include "ui/widgets/GUIGoldFlow.h"

class GUIBattleResult_WeekDay : public GUIBattleResultCountUp {
 public:
  engine::Ref<GUIGoldFlow> Label_ClearTimeMinute;
  engine::Ref<GUIGoldFlow> Label_ClearTimeSecond;
  engine::Ref<GUIGoldFlow> Label_TimeScore;
  engine::Ref<GUIGoldFlow> Label_OverhitScore;
  engine::Ref<GUIGoldFlow> Label_GainGold;
  engine::Ref<GUIGoldFlow> Label_GainHornor;
  engine::Ref<GUIGoldFlow> Label_GuildPoint;
  engine::Ref<GUIGoldFlow> Label_FailGold;
  BOOST_DESCRIBE_CLASS(GUIBattleResult_WeekDay, (GUIBattleResultCountUp), (Label_ClearTimeMinute, Label_ClearTimeSecond, Label_TimeScore, Label_OverhitScore,
                        Label_GainGold, Label_GainHornor, Label_GuildPoint, Label_FailGold), (), ())

  std::optional<NDWeekDayResult> m_Data;

  // The record and step time of the coming show (its shell's Begin hands
  // them over).
  void SetNext(GResultFrameShow<NDWeekDayResult> next) { m_Next = std::move(next); }
  void onShow(const ObjectArray& Param) override;
  void Begin(const NDWeekDayResult* data, float stepTime);

 protected:
  bool Success() const override { return m_Data && m_Data->Success; }
  std::vector<Entry> ClearEntries() const override;
  std::vector<Entry> FailEntries() const override;
  std::vector<GUIGoldFlow*> Labels() const override;

 private:
  GResultFrameShow<NDWeekDayResult> m_Next;
};
