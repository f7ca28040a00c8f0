/*
 * Hooks one step into the making of the window manager and one into the reset.
 */
#include "ui/lobby/LobbyHooks.h"

#include "core/GSeams.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIMgrSteps.h"
#include "ui/lobby/GDisableSystemUI.h"
#include "ui/lobby/GUICommand.h"
#include "ui/lobby/loading/GLoadingPageFactory.h"

namespace {

// The component is added just when it is absent, so repeating the step adds no second one.
void OnWindowManagerMade(GUIMgr& mgr) {
  if (GDisableSystemUI* systemUI = GDisableSystemUI::Get()) systemUI->DisableNavUI();
  // The shortcut verbs register themselves for the whole run.
  if (!mgr.GetComponent<GUICommand>()) mgr.gameObject()->AddComponent<GUICommand>();
}

}  // namespace

void RegisterLobbyHooks() {
  GUIMgrSteps::AddCreateStep(&OnWindowManagerMade);
  // The knob is static and would otherwise survive the reset.
  GSeams::AddReset([] { GLoadingPageFactory::s_ShowWindow = nullptr; });
}
