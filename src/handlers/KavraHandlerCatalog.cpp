#include "net/KavraHandlerCatalog.h"

// One line per handler class, in the order of the classes in the code:
//   handlers.push_back(std::make_unique<Handler_LoginResult>());
std::vector<std::unique_ptr<KavraHandler>> CreateKavraHandlers() {
  std::vector<std::unique_ptr<KavraHandler>> handlers;
  return handlers;
}
