#pragma once
// The arena's league change frame, after the arena frame when the league
// changed: the new league's icons and the rise or fall text fade in over 1 s;
// a touch, the back key or the end of the step time fades it out over 1 s,
// then the frame closes its window and sets its end flag. Missing league rows
// close it at once. Its shell begins it on the NDArenaResult and
// the step time.

#include <utility>

#include <boost/describe/class.hpp>

#include "ui/stage/battleresult/GResultFrameParams.h"
#include "core/GTimer.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenAlpha.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIBattleResult_Pve_LeagueChange : public GUIWndBase {
 public:
  engine::Ref<engine::Sprite> LeagueIcon;
  engine::Ref<engine::Sprite> LeagueNumIcon;
  engine::Ref<GUIKavraFont> CommentLabel;
  engine::Ref<GUIKavraFont> ExitLabel;
  engine::Ref<engine::TweenAlpha> Tween;
  BOOST_DESCRIBE_CLASS(GUIBattleResult_Pve_LeagueChange, (),
                       (LeagueIcon, LeagueNumIcon, CommentLabel, ExitLabel, Tween), (), ())

  GTimer m_Timer;
  bool IsEnd = false;
  bool IsEnding = false;

  // The record and step time of the coming show (its shell's Begin hands
  // them over).
  void SetNext(GResultFrameShow<NDArenaResult> next) { m_Next = std::move(next); }
  void onShow(const ObjectArray& Param) override;
  void onUpdate() override;
  bool onSelect(engine::GameObject* go, bool bSelect) override;
  void Begin(const NDArenaResult* data, float stepTime);
  void OnEnd();
  void OnExit();
  void OnCloseWindow() { OnEnd(); }

 private:
  void ResetUI();
  bool SetData(const NDArenaResult& data);
  void Fade(int curveType, bool closeAtEnd);

 private:
  GResultFrameShow<NDArenaResult> m_Next;
};
