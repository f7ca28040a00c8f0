#include "tutorial/TutorialHooks.h"

#include "core/GSeams.h"
#include "net/GFrameDetour.h"
#include "net/GNetBindings.h"
#include "tutorial/GTutorialMgr.h"
#include "tutorial/simulation/GVirtualServer.h"

void RegisterTutorialHooks() {
  GSeams::AddReset([] { GVirtualServer::GetKnobs() = {}; });
  // While the simulated server is on, the client's requests go to it.
  GFrameDetour::Route route;
  route.isOn = &GVirtualServer::IsServerOn;
  route.send = [](OperationCode opCode, std::string json) {
    if (GVirtualServer* server = GVirtualServer::Get()) server->ClientToServer(opCode, std::move(json));
  };
  GFrameDetour::Bind(route);
  // The login's log of the tutorials done.
  NetBindings().initTutorialLog = [](const std::vector<int32_t>& log) { GTutorialMgr::Get()->InitTutorialData(log); };
}
