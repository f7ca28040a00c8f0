#pragma once
// The duel's result frame: the winning streak, the best streak, the record,
// the win rate and the score gained. Its shell begins it on the NDPvpResult and
// the step time.

#include <utility>

#include <boost/describe/class.hpp>

#include "ui/stage/battleresult/GResultFrameParams.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/stage/battleresult/GUIBattleResultText.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIBattleResult_PvP : public GUIBattleResultText {
 public:
  engine::Ref<GUIKavraFont> KeepWin;
  engine::Ref<GUIKavraFont> MaxKeepWin;
  engine::Ref<GUIKavraFont> Record;
  engine::Ref<GUIKavraFont> Rate;
  engine::Ref<GUIKavraFont> GainScore;
  BOOST_DESCRIBE_CLASS(GUIBattleResult_PvP, (GUIBattleResultText), (KeepWin, MaxKeepWin, Record, Rate, GainScore),
                       (), ())

  // The record and step time of the coming show (its shell's Begin hands
  // them over).
  void SetNext(GResultFrameShow<NDPvpResult> next) { m_Next = std::move(next); }
  void onShow(const ObjectArray& Param) override;
  void Begin(const NDPvpResult* data, float stepTime);

 private:
  GResultFrameShow<NDPvpResult> m_Next;
};
