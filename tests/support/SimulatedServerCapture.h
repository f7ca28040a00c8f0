#pragma once
// The battle tutorial's simulated server switched on in capture mode: what the
// client hands it is recorded instead of handled, so a test sees the requests
// a window or manager sends without a connection. On from construction; Off
// sends requests to the connection again.

#include <functional>
#include <string>

enum class OperationCode : int32_t;

namespace testsupport {

class SimulatedServerCapture {
 public:
  using Recorder = std::function<void(OperationCode, const std::string&)>;
  explicit SimulatedServerCapture(Recorder recorder);
  void SetOn(bool on);
};

}  // namespace testsupport
