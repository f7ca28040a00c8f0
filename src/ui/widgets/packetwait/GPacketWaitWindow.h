#pragma once
// The network-wait window: top-most and modal without the black panel (every
// touch is blocked, the screen is not dimmed), its content the
// "Com_NetworkWait" template with its GPacketWaitUi part. Shown by the wait
// manager (GPacketWaitUiMgr) with the op code sent.

#include "net/protocol/OperationCode.h"
#include "ui/framework/GUIWindowBase.h"

class GPacketWaitWindow : public GUIWindow {
 public:
  void onCreate() override;
  // Shows the window naming the request awaited.
  void Begin(OperationCode sendOpCode);
};
