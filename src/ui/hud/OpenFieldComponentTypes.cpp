#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "ui/framework/GUI3dUITexture.h"
#include "ui/hud/GUIStateMessenger.h"
#include "ui/hud/HudComponentTypes.h"
#include "ui/widgets/GUIKavraFont.h"

void RegisterOpenFieldComponentTypes() {
  engine::RegisterComponent<GUIStateMessenger>("GUIStateMessenger")
      .Base("GUIWndBase")
      .Method("On_Click", &GUIStateMessenger::On_Click)
      .Method("OnChangeAnimation", &GUIStateMessenger::OnChangeAnimation);
}
