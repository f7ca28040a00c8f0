/*
 * Adds a reset that sets two static hooks of KavraEngine to null.
 */
#include "net/NetHooks.h"

#include "core/GSeams.h"
#include "net/KavraEngine.h"

void RegisterNetHooks() {
  GSeams::AddReset([] {
    KavraEngine::HandlerSource = nullptr;
    KavraEngine::ReceivedObserver = nullptr;
  });
}
