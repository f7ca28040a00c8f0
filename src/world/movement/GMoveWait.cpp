/*
 * Holds a click destination and sends one request for it; bSendMove stops repeats until OnBegin
 * clears it for the next click.
 */
#include "world/movement/GMoveWait.h"

#include "net/GTCPSender.h"
#include "world/movement/GMoveCtrl.h"
#include "world/objects/GObject.h"

void GMoveWait::OnBegin(GObject* /*unit*/, const GMoveInfo& arg) {
  bSendMove = false;
  m_Owner->SetServerDest(arg.Destination);
}

void GMoveWait::Update(GObject* unit) {
  if (bSendMove || !unit || !unit->CanMove()) return;
  GTCPSender::MoveToLocation(m_Owner->GetCurrentPos(), m_Owner->GetServerDest());
  bSendMove = true;
}
