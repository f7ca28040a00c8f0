/*
 * Records client requests by setting the virtual server's capture hook before switching that
 * server on, if one exists.
 */
#include "support/SimulatedServerCapture.h"

#include "tutorial/simulation/GVirtualServer.h"

namespace testsupport {

SimulatedServerCapture::SimulatedServerCapture(Recorder recorder) {
  GVirtualServer::GetKnobs().captureRequests = std::move(recorder);
  SetOn(true);
}

void SimulatedServerCapture::SetOn(bool on) {
  if (GVirtualServer* server = GVirtualServer::Get()) server->SetEnable(on);
}

}  // namespace testsupport
