#pragma once
// What the TCP client reports to: every received message and every status
// change, always on the main thread (in the engine's PostedActions phase).

#include "net/StatusCode.h"

class KavraResponse;

class IKavraClientListener {
 public:
  virtual ~IKavraClientListener() = default;
  virtual void OnReceived(const KavraResponse& response) = 0;
  virtual void OnStatusChanged(StatusCode statusCode) = 0;
};
