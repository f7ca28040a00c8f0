/*
 * Runs the marker's bob as two tweens that hand over to each other: FirstStep lowers it and on
 * completion calls NextStep, which raises it and then starts over or closes. SetInfo begins the
 * chain at a new place.
 */
#include "ui/hud/map/GUILocalMapMoveCursor.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

void GUILocalMapMoveCursor::SetInfo(const engine::Vector3& pos) {
  // The old bob has to stop before the marker is placed, or two chains would move it at once.
  engine::Tweens::Kill(transform(), false);
  transform()->SetLocalPosition(pos);
  m_OrigenPos = pos;
  FirstStep();
}

void GUILocalMapMoveCursor::FirstStep() {
  engine::Ref<GUILocalMapMoveCursor> self(this);
  // With m_OrigenPos.y at 50 the marker goes down to 40, and NextStep brings it back to 50.
  engine::Tweens::LocalMove(transform(), engine::Vector3(m_OrigenPos.x, m_OrigenPos.y - kDrop, 0), kStepTime)
      ->OnComplete([self] {
        if (GUILocalMapMoveCursor* c = self.Get()) c->NextStep();
      });
}

void GUILocalMapMoveCursor::NextStep() {
  engine::Ref<GUILocalMapMoveCursor> self(this);
  engine::Tweens::LocalMove(transform(), m_OrigenPos, kStepTime)->OnComplete([self] {
    GUILocalMapMoveCursor* c = self.Get();
    if (!c) return;
    if (c->IsLoop)
      c->FirstStep();
    else
      c->Close();
  });
}

void GUILocalMapMoveCursor::Close() { gameObject()->SetActive(false); }

void GUILocalMapMoveCursor::Update() {
  const engine::GameObject* user = UserTransform.Get();
  if (user && engine::Vector3::Distance(transform()->localPosition(), user->transform()->localPosition()) < kArrival)
    Close();
}
