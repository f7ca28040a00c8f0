#pragma once
// What the sender files share (private to them): the engine looked up at each
// call, never created, and nothing sent while there is none.
//
// Senders build their records with designated initializers that name the
// members a request sets; leaving out the others, so that they keep their
// defaults, is the point, not an oversight.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"

namespace gtcpsender {

inline void Send(OperationCode opCode) {
  if (KavraEngine* e = KavraEngine::Current()) e->SendData(opCode);
}

template <class T>
void Send(OperationCode opCode, const T& record) {
  if (KavraEngine* e = KavraEngine::Current()) e->SendData(opCode, record);
}

}  // namespace gtcpsender
