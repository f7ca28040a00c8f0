/*
 * Plays one alpha tween twice, first to show the emblem and then to hide it, with the finish
 * callback deciding what follows. OnShowEnd sets Init, which opens the way for OnExit, and
 * OnCloseWindow ends the notice.
 */
#include "ui/stage/arena/GUIArenaSeasonStart.h"

#include "masterdata/enumtables/DBC_Type_League.h"
#include "stage/entry/GArenaMgr.h"
#include "world/animation/GAnimCurveMgr.h"

void GUIArenaSeasonStart::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  SetInfo();
}

void GUIArenaSeasonStart::Play(void (GUIArenaSeasonStart::*finished)(), int curve) {
  engine::TweenAlpha* tween = Tween.Get();
  if (!tween) return;
  tween->SetOnFinished(engine::Action::Bind(this, finished));
  const engine::AnimationCurve* shape =
      GAnimCurveMgr::IsSafe() ? GAnimCurveMgr::Get()->GetData(static_cast<GAnimCurveMgr::eType>(curve)) : nullptr;
  // Without a curve the tween keeps the one it already has.
  if (shape) tween->curve = [shape](float t) { return shape->Evaluate(t); };
  tween->duration = 1.0f;
  tween->ResetToBeginning();
  tween->SetEnabled(true);
}

void GUIArenaSeasonStart::SetInfo() {
  Play(&GUIArenaSeasonStart::OnShowEnd, static_cast<int>(GAnimCurveMgr::eType::Linear));
  // Reset on every show, because a notice shown again would otherwise accept input during its
  // fade-in.
  Init = false;
  IsEnding = false;
  const DBC_Type_League* league = DBC_Type_League::GetById(GArenaMgr::Get()->GetMyLeague());
  if (!league) return;
  if (engine::Sprite* icon = LeagueIcon.Get()) icon->SetSpriteName(league->LeagueIcon);
  if (engine::Sprite* num = LeagueNumIcon.Get()) num->SetSpriteName(league->LeagueNumIcon);
}

bool GUIArenaSeasonStart::onClick(engine::GameObject*) {
  OnExit();
  return true;
}

void GUIArenaSeasonStart::OnExit() {
  // IsEnding keeps a second touch from restarting the fade-out.
  if (Init && !IsEnding) OffTween();
}

void GUIArenaSeasonStart::OffTween() {
  IsEnding = true;
  // The tween runs forward again; only the inverse curve turns it into a fade-out.
  Play(&GUIArenaSeasonStart::OnCloseWindow, static_cast<int>(GAnimCurveMgr::eType::InverseLinear));
}
