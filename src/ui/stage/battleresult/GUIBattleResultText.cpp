/*
 * Slides the frame in and raises IsEnd at the slide's end or when m_Timer, polled in onUpdate,
 * runs out; ResetUI has to come before both, since it clears the flag and stops the timer.
 */
#include "ui/stage/battleresult/GUIBattleResultText.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

int GUIBattleResultText::Rate(int win, int lose) {
  const int games = win + lose;
  // Dividing by 1 without games avoids 0/0, whose NaN has no defined int value. Two wins and one
  // loss give 66.67, cut to 66.
  const float divisor = games == 0 ? 1.0f : static_cast<float>(games);
  return static_cast<int>(static_cast<float>(win) / divisor * 100.0f);
}

void GUIBattleResultText::ResetUI() {
  IsEnd = false;
  m_Timer.Stop();
  for (auto* go : {WinDeco.Get(), LoseDeco.Get(), ConfirmButton.Get()})
    if (go) go->SetActive(false);
}

void GUIBattleResultText::SlideIn() {
  engine::Transform* t = transform();
  engine::Tweens::Kill(t);
  t->SetLocalPosition(engine::Vector3{1280, 0, 0});
  engine::Tweens::LocalMove(t, engine::Vector3{0, 0, 0}, 0.3f)->OnComplete([this] { OnEnd(); });
}

void GUIBattleResultText::ShowDeco(bool isWin, float stepTime) {
  if (engine::GameObject* deco = (isWin ? WinDeco : LoseDeco).Get()) deco->SetActive(true);
  m_Timer.Start(stepTime);
}

void GUIBattleResultText::onUpdate() {
  GUIWndBase::onUpdate();
  if (m_Timer.IsStart() && m_Timer.IsFinish()) IsEnd = true;
}
