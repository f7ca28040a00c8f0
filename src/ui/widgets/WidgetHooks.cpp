#include "ui/widgets/WidgetHooks.h"

#include "net/GNetBindings.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GPacketWaitWindow.h"

void RegisterWidgetHooks() {
  GNetBindings& net = NetBindings();
  net.showPacketWait = [](OperationCode sendOpCode) {
    if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GPacketWaitWindow>({sendOpCode});
  };
  net.closePacketWait = [] {
    if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GPacketWaitWindow>(false);
  };
}
