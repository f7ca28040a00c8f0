#pragma once
// The first frame of a stage result: the clear panel (clear time, bonus and
// over-hit scores, experience and gold counting up 0.4 s apart, one to three
// stars flying in) or the failure panel (experience and gold), then the
// confirm button. Its shell begins it on the NDGameResult and the step time; an empty record
// leaves the frame as it is.

#include <optional>
#include <utility>

#include <boost/describe/class.hpp>

#include "ui/stage/battleresult/GResultFrameParams.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/stage/battleresult/GUIBattleResultCountUp.h"
#include "ui/widgets/GUIGoldFlow.h"

class GUIBattleResult_Normal : public GUIBattleResultCountUp {
 public:
  // The base's Show() stays callable beside this overload.
  using GUIBattleResultCountUp::Show;
  engine::Ref<GUIGoldFlow> Label_ClearTimeMinute;
  engine::Ref<GUIGoldFlow> Label_ClearTimeSecond;
  engine::Ref<GUIGoldFlow> Label_TimeScore;
  engine::Ref<GUIGoldFlow> Label_OverhitScore;
  engine::Ref<GUIGoldFlow> Label_GainExp;
  engine::Ref<GUIGoldFlow> Label_GainGold;
  engine::Ref<GUIGoldFlow> Label_FailExp;
  engine::Ref<GUIGoldFlow> Label_FailGold;
  BOOST_DESCRIBE_CLASS(GUIBattleResult_Normal, (GUIBattleResultCountUp),
                       (Label_ClearTimeMinute, Label_ClearTimeSecond, Label_TimeScore, Label_OverhitScore,
                        Label_GainExp, Label_GainGold, Label_FailExp, Label_FailGold),
                       (), ())

  std::optional<NDGameResult> m_Data;

  // The record and step time of the coming show (its shell's Begin hands
  // them over).
  void SetNext(GResultFrameShow<NDGameResult> next) { m_Next = std::move(next); }
  void onShow(const ObjectArray& Param) override;
  void Show(const NDGameResult* data, float stepTime);

 protected:
  bool Success() const override { return m_Data && m_Data->Success; }
  std::vector<Entry> ClearEntries() const override;
  std::vector<Entry> FailEntries() const override;
  std::vector<GUIGoldFlow*> Labels() const override;

 private:
  GResultFrameShow<NDGameResult> m_Next;
};
