/*
 * Registers three component types under text names so that object templates can create them; the
 * two interface types also name their base as text.
 */
#include "ui/devtools/UIDevToolComponentTypes.h"

#include "engine/TemplateFields.h"
#include "ui/devtools/GTrainSceneTester.h"
#include "ui/devtools/GUIEditorJoyStick.h"
#include "ui/devtools/GUIFieldTesterWindow.h"

void RegisterUIDevToolComponentTypes() {
  engine::RegisterComponent<GUIFieldTesterWindow>("GUIFieldTesterWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIEditorJoyStick>("GUIEditorJoyStick").Base("GUIWndBase");
  engine::RegisterComponent<GTrainSceneTester>("GTrainSceneTester");
}
