#include "ui/hud/HudComponentTypes.h"

#include "engine/TemplateFields.h"
#include "ui/hud/GUIOpenFieldWindow.h"

void RegisterHudComponentTypes() {
  engine::RegisterComponent<GUIOpenFieldWnd>("GUIOpenFieldWnd").Base("GUIWndBase");
}
