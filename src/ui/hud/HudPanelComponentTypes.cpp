#include "engine/TemplateFields.h"
#include "ui/framework/GUI3dUITexture.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/hud/GUICutsceneFrameWindow.h"
#include "ui/hud/GUIDialogBase.h"
#include "ui/hud/GUIDialogBaseWindow.h"
#include "ui/hud/HudComponentTypes.h"

void RegisterHudPanelComponentTypes() {
  // Dialogue panels.
  engine::RegisterComponent<GUIDialogBase>("GUIDialogBase").Base("GUIWndBase");
  engine::RegisterComponent<GUIDialogBaseWindow>("GUIDialogBaseWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUICutsceneFrameWindow>("GUICutsceneFrameWindow").Base("GUIWndBase");
}
