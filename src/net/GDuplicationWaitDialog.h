#pragma once
// The duplicate-login wait of the login page. When the server answers the TCP
// login with a duplicated authentication of the account (611), the page shows
// this dialog and calls StartWait; five seconds of game time later, unless the
// engine is connected again by then, the client logs in over HTTP again with
// the account's login id (GConnectStatus::LogInAgainUnlessConnected). The page
// hides the dialog when it logs in afresh; the dialog itself neither shows nor
// hides anything. Main thread only.

#include <boost/describe/class.hpp>

#include "core/GTimer.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Label;
}

class GDuplicationWaitDialog : public engine::Behaviour {
 public:
  static constexpr float kWaitSeconds = 5.0f;

  // Starts (or starts again) the wait of kWaitSeconds of game time.
  void StartWait();
  // The wait's end: a web login again, unless the engine is connected.
  void StopWait();
  bool IsWaiting() { return m_WaitTimer.IsStart() && !m_WaitTimer.IsFinish(); }

  void Update() override;

  engine::Ref<engine::Label> m_Label;  // its text comes with the page's template
  GTimer m_WaitTimer;

  BOOST_DESCRIBE_CLASS(GDuplicationWaitDialog, (), (m_Label), (), ())
};
