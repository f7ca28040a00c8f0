/*
 * Turns a title about x with one tween at a time: TurnTo kills the running one before starting the
 * next under the component's instance id, so opposite turns do not fight over the transform.
 */
#include "ui/cards/hand/GUICardTitle.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

void GUICardTitle::TurnTo(float x) {
  engine::Tweens::KillById(m_TweenID, false);
  m_TweenID = GetInstanceID();
  engine::Tweens::LocalRotate(transform(), {x, 0, 0}, 0.5f)->SetId(m_TweenID);
}

void GUICardTitle::Rotate() { TurnTo(-31.8f); }

void GUICardTitle::ResetRotate() { TurnTo(0.0f); }

void GUICardTitle::DefaultTitleRotaion() {
  engine::Tweens::KillById(m_TweenID, false);
  transform()->SetLocalEulerAngles({0, 0, 0});
}

void GUICardTitle::KillTween(bool complate) { engine::Tweens::KillById(m_TweenID, complate); }
