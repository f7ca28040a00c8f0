#pragma once
// The base of every message handler. One instance of each handler class is made
// at start-up and kept for the whole run, so a handler may keep state between
// messages. OnHandle runs on the main thread, one message at a time; it reads
// response.ReturnCode (0 success) and, for a message with a record, parses
// response.Buffer with response.Parsing<Record>(). An exception escaping it (a
// body that does not parse) is reported on the console as an error, as every
// main-thread action's is; the failing message is lost, the rest are handled.

#include "net/KavraResponse.h"
#include "net/TCPCommandAttribute.h"

class KavraClient;

class KavraHandler {
 public:
  virtual ~KavraHandler() = default;

  bool HandlePacket(KavraClient* peer, const KavraResponse& response) { return OnHandle(peer, response); }

  // Declared by TCP_COMMAND_ATTRIBUTE in each handler class.
  virtual TCPCommandAttribute GetTCPCommandAttribute() const = 0;

 protected:
  virtual bool OnHandle(KavraClient* peer, const KavraResponse& response) = 0;
};
