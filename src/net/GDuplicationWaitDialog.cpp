/*
 * Update polls the timer that StartWait sets and, once it has run out, stops it before handing
 * over to StopWait.
 */
#include "net/GDuplicationWaitDialog.h"

#include "net/GConnectStatus.h"

void GDuplicationWaitDialog::StartWait() { m_WaitTimer.Start(kWaitSeconds, 0); }

void GDuplicationWaitDialog::Update() {
  if (m_WaitTimer.IsStart() && m_WaitTimer.IsFinish()) {
    m_WaitTimer.Stop();
    StopWait();
  }
}

void GDuplicationWaitDialog::StopWait() { GConnectStatus::LogInAgainUnlessConnected(); }
