#pragma once
// The season start notice's content: the player's league emblem fading in
// over 1 s; after that a touch anywhere, the exit button or the back key fades
// it out over 1 s and closes the window. Input during the fade-in is ignored.

#include <boost/describe/class.hpp>

#include "engine/widgets/Sprite.h"
#include "engine/widgets/TweenAlpha.h"
#include "ui/framework/GUIWndBase.h"

class GUIArenaSeasonStart : public GUIWndBase {
 public:
  engine::Ref<engine::Sprite> LeagueIcon;
  engine::Ref<engine::Sprite> LeagueNumIcon;
  engine::Ref<engine::TweenAlpha> Tween;
  BOOST_DESCRIBE_CLASS(GUIArenaSeasonStart, (), (LeagueIcon, LeagueNumIcon, Tween), (), ())

  bool Init = false;
  bool IsEnding = false;

  void onShow(const ObjectArray& Param) override;
  bool onClick(engine::GameObject* go) override;
  void SetInfo();
  void OnShowEnd() { Init = true; }
  void OnExit();
  void OffTween();
  void OnCloseWindow() { CloseWindow(false); }

 private:
  void Play(void (GUIArenaSeasonStart::*finished)(), int curve);
};
