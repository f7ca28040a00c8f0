/*
 * Handles a server stop by leaving the state straight away and then correcting the position if it
 * is too far off.
 */
#include "world/movement/GStop.h"

#include "world/movement/GMoveCtrl.h"

void GStop::OnBegin(GObject* unit, const GMoveInfo& arg) {
  m_Owner->SetServerDest(arg.Destination);
  // The callback is stored before Change, because ending the state runs OnEnd, which invokes it.
  m_Callback = arg.Callback;
  m_Owner->Change(eMoveType::None);
  FixupPosition(unit, arg.Destination);
}

void GStop::OnEnd(GObject* /*unit*/) { InvokeCallback(true); }

void GStop::FixupPosition(GObject* /*unit*/, const engine::Vector3& pos) {
  const engine::Vector3 ground = m_Owner->GetFixupHeight(pos);
  if (engine::Vector3::Distance(m_Owner->GetCurrentPos(), ground) > 1.5f) m_Owner->FrocePosition(ground);
}
