/*
 * Records the server's point, corrects the unit's position if it is too far off, then switches to
 * None from inside OnBegin.
 */
#include "world/movement/GForceStop.h"

#include "world/movement/GMoveCtrl.h"

void GForceStop::OnBegin(GObject* /*unit*/, const GMoveInfo& arg) {
  m_Owner->SetServerDest(arg.Destination);
  if (engine::Vector3::Distance(arg.Destination, m_Owner->GetCurrentPos()) > 1.0f)
    m_Owner->FrocePosition(arg.Destination);
  m_Owner->Change(eMoveType::None);
}
