#pragma once
// GPartyExceptionHandler: the answer to group replies that carry an error
// code (the invitation popup closes, the server's error text is shown) or no
// body (a warning for the group op codes). Both answer false so that the
// handler stops. Main thread only.

#include <cstdint>

#include "core/GSingletoneByClass.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/OperationCode.h"

class GPartyExceptionHandler : public GSingletoneByClass<GPartyExceptionHandler> {
 public:
  bool PickException(int32_t code);
  bool NullException(OperationCode opCode);

  ErrorCode m_ErrorCode{};

 private:
  friend class GSingletoneByClass<GPartyExceptionHandler>;
  GPartyExceptionHandler() = default;
};
