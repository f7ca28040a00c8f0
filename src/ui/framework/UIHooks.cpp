#include "ui/framework/UIHooks.h"

#include "core/ExtensionsClass.h"
#include "core/GSeams.h"
#include "core/GCommandHandlers.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/framework/eNOTIFY_MSG.h"

void RegisterUIHooks() {
  GSeams::AddReset(&GCommandHandlers::Clear);
  // Notifications posted on scene objects go to the window parts above them.
  ExtensionsClass::BindNotifyReceiver(
      [](engine::GameObject* node, engine::GameObject* source, eNOTIFY_MSG msg, const ObjectArray& param) {
        GUIWndBase* part = node->GetComponent<GUIWndBase>();
        return part && part->NotifyMsgDispense(source, msg, param);
      });
}
