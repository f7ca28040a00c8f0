#pragma once
// The training's result frame: clear time, bonus and over-hit scores,
// experience, gold, fame and guild points counting up 0.3 s apart with the
// stars of a clear, or the experience and gold of a failure. Its shell
// begins it on the NDTrainResult and the step time.

#include <optional>
#include <utility>

#include <boost/describe/class.hpp>

#include "ui/stage/battleresult/GResultFrameParams.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/stage/battleresult/GUIBattleResultCountUp.h"
#include "ui/widgets/GUIGoldFlow.h"

class GUIBattleResult_Train : public GUIBattleResultCountUp {
 public:
  engine::Ref<GUIGoldFlow> Label_ClearTimeMinute;
  engine::Ref<GUIGoldFlow> Label_ClearTimeSecond;
  engine::Ref<GUIGoldFlow> Label_TimeScore;
  engine::Ref<GUIGoldFlow> Label_OverhitScore;
  engine::Ref<GUIGoldFlow> Label_GainExp;
  engine::Ref<GUIGoldFlow> Label_GainGold;
  engine::Ref<GUIGoldFlow> Label_GainHornor;
  engine::Ref<GUIGoldFlow> Label_GainGuildPoint;
  engine::Ref<GUIGoldFlow> Label_FailExp;
  engine::Ref<GUIGoldFlow> Label_FailGold;
  BOOST_DESCRIBE_CLASS(GUIBattleResult_Train, (GUIBattleResultCountUp), (Label_ClearTimeMinute, Label_ClearTimeSecond, Label_TimeScore, Label_OverhitScore,
                        Label_GainExp, Label_GainGold, Label_GainHornor, Label_GainGuildPoint, Label_FailExp,
                        Label_FailGold), (), ())

  std::optional<NDTrainResult> m_Data;

  // The record and step time of the coming show (its shell's Begin hands
  // them over).
  void SetNext(GResultFrameShow<NDTrainResult> next) { m_Next = std::move(next); }
  void onShow(const ObjectArray& Param) override;
  void Begin(const NDTrainResult* data, float stepTime);

 protected:
  bool Success() const override { return m_Data && m_Data->Success; }
  std::vector<Entry> ClearEntries() const override;
  std::vector<Entry> FailEntries() const override;
  std::vector<GUIGoldFlow*> Labels() const override;
  void OnClearShown() override;

 private:
  GResultFrameShow<NDTrainResult> m_Next;
};
