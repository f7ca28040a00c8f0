#pragma once
// The raid's result frame: defences, raid score (twice: the score and its
// gain), contribution and guild points counting up 0.3 s apart, or the
// defences and score of a failure; no stars. Its shell begins it on the
// NDRaidResult and the step time.

#include <optional>
#include <utility>

#include <boost/describe/class.hpp>

#include "ui/stage/battleresult/GResultFrameParams.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/stage/battleresult/GUIBattleResultCountUp.h"
#include "ui/widgets/GUIGoldFlow.h"

class GUIBattleResult_Raid : public GUIBattleResultCountUp {
 public:
  engine::Ref<GUIGoldFlow> Label_DefSuccess;
  engine::Ref<GUIGoldFlow> Label_RaidScore;
  engine::Ref<GUIGoldFlow> Label_GainScore;
  engine::Ref<GUIGoldFlow> Label_ContributeScore;
  engine::Ref<GUIGoldFlow> Label_GainGuildPoint;
  engine::Ref<GUIGoldFlow> Label_FailDefSuccess;
  engine::Ref<GUIGoldFlow> Label_FailRaidScore;
  BOOST_DESCRIBE_CLASS(GUIBattleResult_Raid, (GUIBattleResultCountUp), (Label_DefSuccess, Label_RaidScore, Label_GainScore, Label_ContributeScore, Label_GainGuildPoint,
                        Label_FailDefSuccess, Label_FailRaidScore), (), ())

  std::optional<NDRaidResult> m_Data;

  // The record and step time of the coming show (its shell's Begin hands
  // them over).
  void SetNext(GResultFrameShow<NDRaidResult> next) { m_Next = std::move(next); }
  void onShow(const ObjectArray& Param) override;
  void Begin(const NDRaidResult* data, float stepTime);

 protected:
  bool Success() const override { return m_Data && m_Data->Success; }
  std::vector<Entry> ClearEntries() const override;
  std::vector<Entry> FailEntries() const override;
  std::vector<GUIGoldFlow*> Labels() const override;

 private:
  GResultFrameShow<NDRaidResult> m_Next;
};
