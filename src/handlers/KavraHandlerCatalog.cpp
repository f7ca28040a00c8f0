#include "net/KavraHandlerCatalog.h"

#include "handlers/LoginHandlers.h"

// One line per handler class, in the order of their op codes. Where two
// classes declare one op code, the one listed later keeps it (the network
// engine hands the table this list last first).
std::vector<std::unique_ptr<KavraHandler>> CreateKavraHandlers() {
  std::vector<std::unique_ptr<KavraHandler>> handlers;
  auto add = [&handlers]<class T>() { handlers.push_back(std::make_unique<T>()); };
  add.operator()<Handler_Test>();
  add.operator()<Handler_CurrencyLog>();
  add.operator()<Handler_GameExit>();
  add.operator()<Handler_GameLogout>();
  add.operator()<Handler_LoginResult>();
  add.operator()<Handler_PlayerList>();
  add.operator()<Handler_PlayerSelect>();
  add.operator()<Handler_PlayerCreate>();
  add.operator()<Handler_PlayerDelete>();
  add.operator()<Handler_PlayerDeleteCancen>();
  add.operator()<Handler_PlayerAddSlot>();
  add.operator()<Handler_LoadField>();
  add.operator()<Handler_PlayerDetail>();
  add.operator()<Handler_PlayerVp>();
  add.operator()<Handler_SwitchServerReady>();
  add.operator()<Handler_SystemNotice>();
  return handlers;
}
