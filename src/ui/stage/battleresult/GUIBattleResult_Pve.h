#pragma once
// The arena's result frame: the winning streak, the best streak, the record,
// the win rate and the arena, guild and total scores. Its shell
// begins it on the NDArenaResult and the step time.

#include <utility>

#include <boost/describe/class.hpp>

#include "ui/stage/battleresult/GResultFrameParams.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/stage/battleresult/GUIBattleResultText.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIBattleResult_Pve : public GUIBattleResultText {
 public:
  engine::Ref<GUIKavraFont> CurKeepWin;
  engine::Ref<GUIKavraFont> MaxKeepWin;
  engine::Ref<GUIKavraFont> Record;
  engine::Ref<GUIKavraFont> WinRate;
  engine::Ref<GUIKavraFont> GainArenaScore;
  engine::Ref<GUIKavraFont> GuildPoint;
  engine::Ref<GUIKavraFont> ArenaScore;
  BOOST_DESCRIBE_CLASS(GUIBattleResult_Pve, (GUIBattleResultText),
                       (CurKeepWin, MaxKeepWin, Record, WinRate, GainArenaScore, GuildPoint, ArenaScore), (), ())

  // The record and step time of the coming show (its shell's Begin hands
  // them over).
  void SetNext(GResultFrameShow<NDArenaResult> next) { m_Next = std::move(next); }
  void onShow(const ObjectArray& Param) override;
  void Begin(const NDArenaResult* data, float stepTime);

 private:
  GResultFrameShow<NDArenaResult> m_Next;
};
