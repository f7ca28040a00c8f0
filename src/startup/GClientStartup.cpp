#include "startup/GClientStartup.h"

#include <memory>

#include "account/AccountComponentTypes.h"
#include "combat/CombatComponentTypes.h"
#include "core/GSeams.h"
#include "player/PlayerComponentTypes.h"
#include "presentation/PresentationComponentTypes.h"
#include "net/NetComponentTypes.h"
#include "startup/GAssetBundleError.h"
#include "startup/GComponentTypes.h"
#include "ui/framework/UIComponentTypes.h"
#include "world/WorldComponentTypes.h"

void GClientStartup::BindSeams() {
  // The patch-error dialog is the platform's alert.
  GSeams::Bind(std::static_pointer_cast<GAssetBundleErrorPresenter>(std::make_shared<GAssetBundleErrorNative>()));
  // Every other seam of the ledger waits for its subsystem and keeps its
  // neutral default until then: the message box stays headless until the
  // common widgets bind the box window's presenter.
}

void GClientStartup::RegisterComponentTypes() {
  RegisterStartupComponentTypes();
  RegisterAccountComponentTypes();
  RegisterNetComponentTypes();
  RegisterUIComponentTypes();
  RegisterPlayerComponentTypes();
  RegisterWorldComponentTypes();
  RegisterPresentationComponentTypes();
  RegisterCombatComponentTypes();
}

void GClientStartup::Run() {
  BindSeams();
  RegisterComponentTypes();
}
